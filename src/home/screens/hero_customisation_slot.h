/*
 * Declares a row of the customisation panel as an element that can take the focus. Focus only
 * switches its highlight, while Page goes through the panel that the row refers to.
 */
#pragma once

#include "engine/scene/component.h"
#include "interaction/input/navigable.h"

namespace ostrel {

class HeroCustomise;

/// One row of the customisation panel: a feature between two arrows.
class HeroCustomisationSlot : public engine::Component, public INavigable {
public:
    // None is the value before a feature is read, and paging it changes nothing.
    enum class Type { None, Hair, HairColour, Body, FacialHair, Misc, Voice };

    static void Describe(engine::Schema<HeroCustomisationSlot>& schema);

    void Page(int dir);

    engine::Vec3 ScreenPosition() const override { return Self().WorldPosition(); }
    void OnNavFocus() override { highlight->SetActive(true); }
    void OnNavDefocus() override { highlight->SetActive(false); }
    // Unlike a trophy, a row counts as active whatever the state of its node.
    bool IsActive() const override { return true; }

private:
    Type type = Type::None;
    engine::Ref<engine::Node> highlight;
    engine::Ref<HeroCustomise> heroCustomise;
};

} // namespace ostrel
