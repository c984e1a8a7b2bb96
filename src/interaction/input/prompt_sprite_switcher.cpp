/*
 * Chooses a set of button glyphs for the input style and hands it to the label on the same node.
 * The base class triggers Apply, which does nothing if there is no label.
 */
#include "interaction/input/prompt_sprite_switcher.h"

#include "engine/text/label.h"

namespace ostrel {

static const engine::Registration<PromptSpriteSwitcher> registration;

void PromptSpriteSwitcher::Describe(engine::Schema<PromptSpriteSwitcher>& schema) {
    schema.Required("keyboard", &PromptSpriteSwitcher::keyboard);
    schema.Required("nintendo", &PromptSpriteSwitcher::nintendo);
    schema.Required("playstation", &PromptSpriteSwitcher::playstation);
    schema.Required("xbox", &PromptSpriteSwitcher::xbox);
}

engine::SpriteSetPtr PromptSpriteSwitcher::GetAsset(Style style) const {
    switch (style) {
    case Style::Keyboard:
        return keyboard;
    case Style::Xbox:
        return xbox;
    case Style::Sony:
        return playstation;
    case Style::Switch:
        return nintendo;
    // Styles without a case of their own, such as mouse and touch, end here, and Apply passes the
    // null on to the label.
    default:
        return nullptr;
    }
}

void PromptSpriteSwitcher::Apply(Style style) {
    if (auto* label = Self().Get<engine::Label>()) {
        label->SetSprites(GetAsset(style));
    }
}

} // namespace ostrel
