#include "interaction/tutorial/tutorial_prompt.h"

#include "app/game_manager.h"
#include "engine/animation/tween.h"
#include "engine/render/screen_space.h"
#include "engine/text/label.h"
#include "engine/ui/layout.h"
#include "interaction/input/input_manager.h"

namespace ostrel {

static const engine::Registration<TutorialPrompt> registration;

namespace {

/// Which corner or edge of the panel lies next to the arrow, for each anchor.
engine::Vec2 PanelPivot(PromptAnchor anchor) {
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

} // namespace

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
    engine::RebuildLayout(*panel);
    show_coro = Start(ShowAfter(delay));
}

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

void TutorialPrompt::Follow(engine::Node* target, engine::Vec2 shift) {
    followed = target;
    followShift = shift;
    OnLateUpdate();
}

void TutorialPrompt::OnLateUpdate() {
    if (followed) {
        engine::MoveToScreenPosition(Self(), engine::ScreenPositionOf(*followed));
        Self().SetLocalPosition(Self().LocalPosition() + engine::Vec3(followShift, 0.0f));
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

    panel->Tween().Scale(1.0f, 0.3f / AnimationSpeed());
    co_await engine::Seconds(0.2f / AnimationSpeed());
    arrow->Tween().Scale(1.0f, 0.1f / AnimationSpeed());
    co_await engine::Seconds(0.1f / AnimationSpeed());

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
