#pragma once

#include "home/records/ostrel_room_zoomer.h"
#include "interaction/input/navigable.h"

namespace engine {
class Animator;
}

namespace ostrel {

/// What the graveyard and the trophy room share: a scrolling view that fades in over its room.
class RecordRoom : public OstrelRoomZoomer {
public:
    static void Describe(engine::Schema<RecordRoom>& schema);

    bool IsShowing() const;
    const NavList& Navs() const { return navs; }
    virtual void Close();

protected:
    void ShowAfterFocus() override;
    engine::Animator& Animation() const;

    /// Makes it the element that the home screen's focus comes back to.
    static void RememberFocus(INavigable& nav);

    NavList navs;

private:
    void AnimationComplete();
};

/// The scroll position for something `share` of the way along, stretched so that the ends can be reached.
float OvershootingScroll(float share);

/// A scroll position one step nearer to its target, which is dropped once it is all but reached.
float GlideScroll(float position, std::optional<float>& target);

} // namespace ostrel
