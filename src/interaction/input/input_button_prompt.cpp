/*
 * Chooses and shows the picture for one button, to suit the input style in use. Apply does the
 * work: it hides everything if IsHiddenFor says so, and otherwise takes a glyph from the style's
 * atlas, or a blank key with a letter written on it. It runs for a style and again when the state
 * enabler reports a change, so it sets the visible parts afresh instead of relying on what was
 * shown before.
 */
#include "interaction/input/input_button_prompt.h"

#include "app/atlas_cache.h"
#include "app/game_manager.h"
#include "engine/core/utf8.h"
#include "engine/render/image.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/label.h"
#include "interaction/input/ostrel_controls.h"
#include "interaction/input/state_enabler.h"

namespace ostrel {

static const engine::Registration<InputButtonPrompt> registration;

namespace {

using Button = InputManager::Button;

std::string_view GlyphName(Button button) {
    switch (button) {
    case Button::Submit:
        return "A";
    case Button::Cancel:
        return "B";
    case Button::Context1:
        return "X";
    case Button::Context2:
        return "Y";
    default:
        return engine::EnumName(button);
    }
}

/// The action of a button that the keyboard has on a letter key.
const engine::InputAction* LetterAction(Button button) {
    // The service must exist by now. The returned pointer refers to an action inside its controls,
    // so it is not to be kept.
    const OstrelControls::BattleActions& actions = InputManager::Find()->Controls().Battle;
    switch (button) {
    case Button::Context1:
        return &actions.Context1;
    case Button::Context2:
        return &actions.Context2;
    case Button::L2:
        return &actions.TriggerLeft;
    case Button::R2:
        return &actions.TriggerRight;
    default:
        return nullptr;
    }
}

std::optional<std::string> KeyLetter(Button button) {
    constexpr std::string_view Keyboard = "<Keyboard>/";

    std::optional<std::string> letter;
    if (const engine::InputAction* action = LetterAction(button)) {
        for (const engine::InputBinding& binding : action->Bindings()) {
            if (binding.path.starts_with(Keyboard)) {
                // A binding of "<Keyboard>/q" gives "Q". If an action has several keyboard
                // bindings, the last one wins.
                letter = engine::utf8::ToUpper(binding.path.substr(Keyboard.size()));
            }
        }
    }
    return letter;
}

void Show(engine::Component* part, bool shown) {
    if (part) {
        // This switches the part's whole node, along with whatever else is on it.
        part->Self().SetActive(shown);
    }
}

} // namespace

void InputButtonPrompt::Describe(engine::Schema<InputButtonPrompt>& schema) {
    schema.Field("icon", &InputButtonPrompt::icon);
    schema.Field("blankLabel", &InputButtonPrompt::blankLabel);
    schema.Field("spriteIcon", &InputButtonPrompt::spriteIcon);
    schema.Field("worldBlankLabel", &InputButtonPrompt::worldBlankLabel);
    schema.Field("buttonType", &InputButtonPrompt::buttonType);
}

void InputButtonPrompt::OnEnabled() {
    // Looked up before the base class is enabled, so that an Apply made from there already finds
    // it in IsHiddenFor.
    stateEnabler = Self().Get<IStateEnabler>();
    if (stateEnabler) {
        stateEnabler->StateChangeCallback.Add(this, [this] { ApplyCurrentStyle(); });
    }
    StyleFollower::OnEnabled();
}

void InputButtonPrompt::OnDisabled() {
    if (stateEnabler) {
        stateEnabler->StateChangeCallback.RemoveAll(this);
    }
    StyleFollower::OnDisabled();
}

void InputButtonPrompt::Apply(Style style) {
    if (IsHiddenFor(style)) {
        ShowLetter(std::nullopt);
        Show(icon, false);
        Show(spriteIcon, false);
        return;
    }

    // Only Context1, Context2, L2 and R2 can have a letter. Other buttons use a named glyph on the
    // keyboard too, such as "A" for Submit.
    const std::optional<std::string> letter = style == Style::Keyboard ? KeyLetter(buttonType) : std::nullopt;
    ShowLetter(letter);

    const std::string_view atlas = style == Style::Sony ? "Playstation" : engine::EnumName(style);
    // Context1 takes "X" from the "Xbox" atlas in Xbox style; in Keyboard style, when bound to a
    // key, it takes "blank" from "Keyboard".
    const engine::SpritePtr sprite =
        AtlasCache::getAtlasSprite(atlas, letter ? "blank" : GlyphName(buttonType));

    // The canvas image takes precedence, and spriteIcon is used only when there is no icon.
    engine::SpriteGraphic* graphic = icon;
    graphic = graphic ? graphic : spriteIcon.Get();
    if (graphic) {
        graphic->SetSprite(sprite);
        Show(graphic, sprite != nullptr);
    }
}

bool InputButtonPrompt::IsHiddenFor(Style style) const {
    // This tests bits, so the combined style MouseKeyboard (3) contains Mouse (1) and hides the
    // prompt, while Keyboard (2) does not.
    const bool points =
        InputManager::IsStyle(Style::Mouse, style) || InputManager::IsStyle(Style::Touch, style);
    const bool fading = GameManager::instance && GameManager::instance->WhitingOut();
    return points || fading || (stateEnabler && !stateEnabler->CanEnable());
}

void InputButtonPrompt::ShowLetter(const std::optional<std::string>& letter) {
    engine::Label* label = blankLabel ? blankLabel : worldBlankLabel;
    // The text is set before the label is shown. Without a letter the old text stays in the hidden
    // label.
    if (label && letter) {
        label->SetText(*letter);
    }

    Show(blankLabel, letter.has_value());
    Show(worldBlankLabel, letter.has_value());
}

} // namespace ostrel
