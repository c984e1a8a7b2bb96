#pragma once

#include "engine/scene/component.h"
#include "interaction/input/navigable.h"

namespace ostrel {

/// What one finished adventure leaves on the trophy room's wall.
class Trophy : public engine::Component, public INavigable {
public:
    static void Describe(engine::Schema<Trophy>& schema);

    void HoverEnter();
    void HoverExit();

    /// Where its pop-up stands, given the world x between which one has room.
    engine::Vec3 PopupPosition(float left, float right) const;

    engine::Vec3 ScreenPosition() const override { return Self().WorldPosition(); }
    void OnNavFocus() override { highlight->SetActive(true); }
    void OnNavDefocus() override;
    bool IsActive() const override { return Self().IsActiveSelf(); }

    int advIndex = 0;

private:
    engine::Ref<engine::Node> popupPos;
    engine::Ref<engine::Node> altPopupPos;
    engine::Ref<engine::Node> highlight;
};

} // namespace ostrel
