/*
 * Grows a speech bubble in beside its origin, keeps it by a moving target and shrinks it away.
 * SetPrompt lays out the panel and arrow at scale zero and starts ShowAfter, which unlocks input
 * once both have grown; Hide locks input and starts Shrink, which ends by firing HideComplete.
 * Meanwhile OnLateUpdate follows the target and pushes the panel back inside the screen. Growing
 * works on the scale and being away on the alpha, so neither disturbs the other.
 */
#include "interaction/tutorial/tutorial_prompt.h"

#include "app/game_manager.h"
#include "engine/animation/tween.h"
#include "engine/render/canvas_group.h"
#include "engine/render/screen_space.h"
#include "engine/text/label.h"
#include "engine/ui/layout.h"
#include "interaction/input/input_manager.h"

namespace ostrel {

static const engine::Registration<TutorialPrompt> registration;

namespace {

/// Which corner or edge of the panel lies next to the arrow, for each anchor.
engine::Vec2 PanelPivot(PromptAnchor anchor) {
    // Left anchors give x 1 and right anchors x 0, so the panel spreads away from the arrow and
    // not across it.
    switch (anchor) {
    case PromptAnchor::TopLeft:
        return {1.0f, 0.0f};
    case PromptAnchor::TopCentre:
        return {0.5f, 0.0f};
    case PromptAnchor::TopRight:
        return {0.0f, 0.0f};
    case PromptAnchor::LeftCentre:
        return {1.0f, 0.5f};
    case PromptAnchor::RightCentre:
        return {0.0f, 0.5f};
    case PromptAnchor::BottomLeft:
        return {1.0f, 1.0f};
    case PromptAnchor::BottomCentre:
        return {0.5f, 1.0f};
    case PromptAnchor::BottomRight:
        return {0.0f, 1.0f};
    case PromptAnchor::Centre:
        break;
    }
    return {0.5f, 0.5f};
}

/// The least room, in screen pixels, between a panel and the screen's edge.
constexpr float ScreenMargin = 12.0f;

} // namespace

engine::Vec2 PushOnScreen(const engine::Rect& box, engine::Vec2 screen, float margin) {
    engine::Vec2 push{};
    for (const int axis : {0, 1}) {
        // The two axes are settled apart. On a screen 800 high with a margin of 12 the room is
        // 776; a box of just that size is centred, which leaves 12 on either side.
        const float room = screen[axis] - 2.0f * margin;
        if (box.Size()[axis] >= room) {
            // Too big to fit: it is centred, and loses as much on either side.
            push[axis] = screen[axis] * 0.5f - box.Centre()[axis];
        } else if (box.min[axis] < margin) {
            push[axis] = margin - box.min[axis];
        } else if (box.max[axis] > screen[axis] - margin) {
            // On a screen 1920 wide with a margin of 12, a box that ends at 1930 is moved by 1908
            // - 1930 = -22.
            push[axis] = screen[axis] - margin - box.max[axis];
        }
    }
    return push;
}

void TutorialPrompt::Describe(engine::Schema<TutorialPrompt>& schema) {
    schema.Required("arrow", &TutorialPrompt::arrow);
    schema.Required("panel", &TutorialPrompt::panel);
    schema.Required("arrowPositions", &TutorialPrompt::arrowPositions);
    schema.Required("panelPositions", &TutorialPrompt::panelPositions);
    schema.Required("text", &TutorialPrompt::text);
}

void TutorialPrompt::SetPrompt(PromptAnchor anchor, const std::string& message, engine::Vec2 size,
                               float delay) {
    Self().SetActive(true);
    Self().SetLocalScale(1.0f);

    // The template has nine of each, in the order of the anchors.
    const int at = static_cast<int>(anchor);
    if (engine::Node* place = arrowPositions->Child(at)) {
        arrow->SetParent(place, engine::Keep::LocalPose);
    }
    if (engine::Node* place = panelPositions->Child(at)) {
        panel->SetParent(place, engine::Keep::LocalPose);
    }
    // An earlier show may still be running, and its tweens would go on changing the scales that
    // are zeroed next.
    stopShow();

    arrow->SetLocalPosition(engine::Vec3(0.0f));
    arrow->SetLocalRotation(0.0f);
    arrow->SetLocalScale(0.0f);
    arrow->SetActive(anchor != PromptAnchor::Centre);
    panel->SetLocalPosition(engine::Vec3(0.0f));
    panel->SetLocalScale(0.0f);
    panel->SetPivot(PanelPivot(anchor));
    if (size.x > 0.0f && size.y > 0.0f) {
        panel->SetSize(size);
    }

    text->SetText(message);
    // The new text has to be laid out before the panel is measured, or the push is worked out from
    // the old box.
    engine::RebuildLayout(*panel);
    KeepPanelOnScreen();
    show_coro = Start(ShowAfter(delay));
}

void TutorialPrompt::Rewrite(const std::string& message) {
    text->SetText(message);
    engine::RebuildLayout(*panel);
    KeepPanelOnScreen();
}

// Stopping the sequence alone is not enough: once ShowAfter has started the tweens, they run on
// without it.
void TutorialPrompt::stopShow() {
    show_coro.Stop();
    show_coro = {};
    panel->Tween().Stop();
    arrow->Tween().Stop();
}

void TutorialPrompt::Hide() {
    if (InputManager* input = InputManager::Find()) {
        input->Lock();
    }
    stopShow();
    shown = false;
    Start(Shrink());
}

void TutorialPrompt::Follow(engine::Node* target, engine::Vec2 shift, std::function<engine::Node*()> again) {
    followed = target;
    // Kept apart from `followed`, so that a target lost later counts as away and not as none asked
    // for.
    following = target != nullptr || again != nullptr;
    followShift = shift;
    findAgain = std::move(again);
    OnLateUpdate();
}

void TutorialPrompt::OnLateUpdate() {
    if (following && findAgain) {
        followed = findAgain();
    }
    targetAway = IsTargetAway();
    if (followed) {
        engine::MoveToScreenPosition(Self(), engine::ScreenPositionOf(*followed));
        Self().SetLocalPosition(Self().LocalPosition() + engine::Vec3(followShift, 0.0f));
    }
    KeepPanelOnScreen();
    ShowOrHide();
}

bool TutorialPrompt::IsTargetAway() const {
    if (!following) {
        return false;
    }
    if (!followed || !followed->IsActive()) {
        return true;
    }
    const engine::Vec2 at = engine::ScreenPositionOf(*followed);
    const engine::Vec2 screen = engine::ScreenSize();
    // The target's position is tested, not its extent, and the edge itself is still on screen: at
    // a width of 1920, x = 1920 stays and 1921 is away.
    return at.x < 0.0f || at.y < 0.0f || at.x > screen.x || at.y > screen.y;
}

void TutorialPrompt::ShowOrHide() {
    auto* group = Self().Get<engine::CanvasGroup>();
    if (group == nullptr) {
        group = Self().Add<engine::CanvasGroup>();
    }
    const bool away = IsAway();
    group->SetAlpha(away ? 0.0f : 1.0f);
    group->SetBlocksRaycasts(!away);
}

void TutorialPrompt::KeepPanelOnScreen() {
    // Measured at its full size, as it will be once it has grown in, from its own place beside the arrow.
    const engine::Vec3 scale = panel->LocalScale();
    // The push starts from nothing at each call. Measured where the last push left it, the panel
    // would seem to fit and would not slide back beside the arrow.
    panel->SetLocalPosition(engine::Vec3(0.0f));
    panel->SetLocalScale(1.0f);
    const engine::Rect box = engine::ScreenRectOf(*panel);
    panel->SetLocalScale(scale);

    const engine::Vec2 push = PushOnScreen(box, engine::ScreenSize(), ScreenMargin);
    engine::Node* holder = panel->Parent();
    if (holder == nullptr || push == engine::Vec2(0.0f)) {
        return;
    }
    const engine::Vec2 from = engine::ScreenPositionOf(*panel);
    const std::optional<engine::Vec2> here = engine::ScreenToLocal(*holder, from);
    // The push is in screen pixels, the panel's position in its holder's units. Where one unit
    // covers two pixels, the difference of the converted points turns a push of 20 into 10.
    const std::optional<engine::Vec2> there = engine::ScreenToLocal(*holder, from + push);
    if (here && there) {
        panel->SetLocalPosition(engine::Vec3(*there - *here, 0.0f));
    }
}

std::string TutorialPrompt::Text() const {
    return text->Text();
}

engine::Sequence TutorialPrompt::ShowAfter(float delay) {
    shown = false;
    if (delay > 0.0f) {
        co_await engine::Seconds(delay);
    }

    // The arrow starts 0.2 seconds in and takes 0.1, so it finishes with the panel at 0.3. At
    // double speed that is 0.15; the delay above is not scaled.
    panel->Tween().Scale(1.0f, 0.3f / AnimationSpeed());
    co_await engine::Seconds(0.2f / AnimationSpeed());
    arrow->Tween().Scale(1.0f, 0.1f / AnimationSpeed());
    co_await engine::Seconds(0.1f / AnimationSpeed());

    // Settled before input is unlocked, because TutorialRun::OnSubmit takes no press as an answer
    // while IsGrowing holds.
    show_coro = {};
    shown = true;
    if (InputManager* input = InputManager::Find()) {
        input->Unlock();
    }
}

engine::Sequence TutorialPrompt::Shrink() {
    panel->Tween().Scale(0.0f, 0.2f / AnimationSpeed());
    arrow->Tween().Scale(0.0f, 0.15f / AnimationSpeed());
    co_await engine::Seconds(0.2f / AnimationSpeed());

    // Emptied first: the next step may hide this bubble again from inside the call.
    HideComplete.TakeAndFire();
}

} // namespace ostrel
