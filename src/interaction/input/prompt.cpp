/*
 * Fills the hint bar with text and slides it in and out. SetText swaps placeholders for button
 * markup, puts the bar offscreen and starts SlideIn; Hide starts SlideOut, which fires the
 * completion callback. The two sequences share the node's tween and the showing flag, so SlideOut
 * stops a pending show before it moves the bar.
 */
#include "interaction/input/prompt.h"

#include "app/game_manager.h"
#include "app/project_settings.h"
#include "content/locale/qorv_string.h"
#include "content/locale/texts.h"
#include "engine/animation/tween.h"
#include "engine/core/strings.h"
#include "engine/engine.h"
#include "engine/platform/host.h"
#include "engine/render/canvas_group.h"
#include "engine/text/label.h"
#include "engine/ui/layout_group.h"
#include "interaction/input/input_manager.h"

namespace ostrel {

static const engine::Registration<Prompt> registration;

namespace {

constexpr float ShowSeconds = 0.2f;
constexpr float HideSeconds = 0.15f;
constexpr float SmallestMobilePadding = 60.0f;

struct Glyph {
    std::string_view placeholder;
    std::string_view sprite;

    /// A letter on an empty key cap, where the keyboard has the button on a letter key.
    std::string_view onKeyboard;
};

constexpr Glyph Glyphs[] = {
    {"{SUBMIT}", "A"},
    {"{CANCEL}", "B"},
    {"{CONTEXT1}", "X", R"(<sprite name="blank"><space=0.1em><color="white">E</color>)"},
    {"{CONTEXT2}", "Y", R"(<sprite name="blank"><color="white">Q</color>)"},
    {"{LS}", "LS"},
    {"{L1}", "L1"},
    {"{L2}", "L2"},
    {"{L3}", "L3"},
    {"{R1}", "R1"},
    {"{R2}", "R2"},
    {"{R3}", "R3"},
};

// The letter caps apply only to the keyboard style; without an input service the sprite is used.
// Asian locales draw the sprite at half size, but not the letter caps.
std::string MarkupFor(const Glyph& glyph) {
    const InputManager* input = InputManager::Find();
    if (!glyph.onKeyboard.empty() && input &&
        input->CurrentStyle() == InputManager::ControllerStyle::Keyboard) {
        return std::string(glyph.onKeyboard);
    }

    const std::string tag = fmt::format(R"(<sprite name="{}">)", glyph.sprite);
    return IsAsian(CurrentLocale()) ? fmt::format("<size=50%>{}</size>", tag) : tag;
}

// The target's name goes in last, so a name that happens to contain a button placeholder is shown
// as written.
std::string FillPlaceholders(std::string hint, const std::optional<std::string>& targetName) {
    for (const Glyph& glyph : Glyphs) {
        hint = engine::ReplaceAll(hint, glyph.placeholder, MarkupFor(glyph));
    }
    return targetName ? engine::ReplaceAll(hint, "{TARGET}", fmt::format("<B>{}</B>", *targetName)) : hint;
}

} // namespace

void Prompt::Describe(engine::Schema<Prompt>& schema) {
    schema.Required("text", &Prompt::text);
    schema.Required("layout", &Prompt::layout);
    schema.Field("offscreen", &Prompt::offscreen);
}

void Prompt::SetText(const QorvString* message, const std::optional<std::string>& targetName, bool animate) {
    Self().SetActive(true);
    KeepClearOfNotch();
    text->SetText(message ? FillPlaceholders(message->Text(), targetName) : "");

    // A tween still running would go on moving the bar after it has been put offscreen.
    Self().Tween().Stop();
    Self().SetLocalPosition(offscreen);
    stopShow();

    // An empty hint starts no slide, so the bar stays offscreen.
    if (!text->Text().empty()) {
        showSequence = Start(SlideIn(animate));
    }
}

void Prompt::SetGivingWay(bool value) {
    if (value == givingWay) {
        return;
    }
    givingWay = value;
    auto* group = Self().Get<engine::CanvasGroup>();
    // The canvas group is added on first need. Alpha hides the bar without touching its position,
    // and raycasts are let through so that the unseen bar does not catch clicks.
    if (group == nullptr) {
        group = Self().Add<engine::CanvasGroup>();
    }
    group->SetAlpha(givingWay ? 0.0f : 1.0f);
    group->SetBlocksRaycasts(!givingWay);
}

void Prompt::Hide() {
    // Restarting replaces an unfinished hide, so its completion is not reported separately.
    hideSequence.Stop();
    hideSequence = Start(SlideOut());
}

void Prompt::KeepClearOfNotch() {
    if (ProjectSettings::CurrentPlatform() != Platform::MOBILE) {
        return;
    }

    const engine::Rect safeArea = engine::Engine::Current().GetHost().CurrentDisplay().SafeArea();
    engine::Vec4 padding = layout->Padding();
    // A safe area starting at 44.7 gives 60, and one starting at 90.5 gives 90. The other three
    // paddings stay as they are.
    padding.x = std::max(SmallestMobilePadding, std::floor(safeArea.min.x));
    layout->SetPadding(padding);
}

engine::Sequence Prompt::SlideIn(bool animate) {
    // The bar has its width only once it has been laid out.
    co_await engine::NextFrame();
    engine::RebuildLayout(Self());

    // With the pivot on the right edge, a bar 400 wide sits at x = 400 and covers 0 to 400. The
    // offset is read only now, so a SetOffset made right after SetText still counts.
    const engine::Vec3 onscreen(Self().Size().x, offset.y, 0.0f);
    if (animate) {
        Self().Tween().Move(onscreen, ShowSeconds);
        co_await engine::Seconds(ShowSeconds);
    } else {
        Self().SetLocalPosition(onscreen);
    }
    // Not reached if the show is stopped midway.
    showing = true;
}

engine::Sequence Prompt::SlideOut() {
    stopShow();

    // At an animation speed of 2 the hide takes 0.075 seconds. The wait uses the same value, so it
    // matches the move.
    const float seconds = HideSeconds / AnimationSpeed();
    Self().Tween().Stop();
    Self().Tween().Move(offscreen, seconds);
    co_await engine::Seconds(seconds);

    // Cleared before the callback, so listeners already see the bar as hidden.
    showing = false;
    HideCompleteCallback.FireAndClear();
}

} // namespace ostrel
