#pragma once

#include "engine/scene/authored_event.h"
#include "interaction/input/navigable.h"

namespace engine {
class ScrollView;
}

namespace ostrel {

/// Lets any piece of UI take the focus of a keyboard or a gamepad.
class UISelectable : public engine::Component, public INavigable {
public:
    static void Describe(engine::Schema<UISelectable>& schema);

    engine::Vec3 ScreenPosition() const override;
    void OnNavFocus() override;
    void OnNavDefocus() override;
    bool IsActive() const final { return Self().IsActive(); }

    void MoveScrollRect();
    void MatchTargetRect();

    engine::AuthoredEvent<> onFocus;
    engine::AuthoredEvent<> onDefocus;

    /// Shown while it has the focus.
    engine::Ref<engine::Node> highlight;

    /// In screen pixels.
    engine::Vec3 offset{};

    /// Its x is where the options scroll to for this element.
    engine::Vec2 layoutPosition{};

    // On focus it takes this node's place and size, and moves this view to that position.
    engine::Ref<engine::Node> targetHighlightRect;
    engine::Ref<engine::ScrollView> scrollRect;
    float scrollFocusPos = 1.0f;
};

} // namespace ostrel
