#pragma once

#include "engine/core/event.h"
#include "interaction/input/navigable.h"

namespace ostrel {

class Card;

/// What a card's hook is given.
struct CardEvent {
    Card& card;

    /// A handler sets this when it has used the gesture, and the view then claims the pointer.
    bool handled = false;
};

using CardCallback = engine::Event<CardEvent&>;

/// The on-screen side of a `Card`.
class IViewCard : public virtual INavigable {
public:
    /// Redraws from the card's data and type.
    virtual void refreshCard() = 0;

    /// Orders a hand from left to right.
    virtual float HandPosition() const = 0;
    virtual void destroy() = 0;
    virtual void MoveTo(engine::Vec3 position, float time, float delay) = 0;
    virtual void Disable(bool disabled) = 0;
    virtual void SetForceHighlight(bool force) = 0;

    /// The card may stop being examined again. A view that grows under the pointer runs its hover exit.
    virtual void OnExamineReleased() {}

    /// A view that can be clicked also highlights under the pointer.
    virtual void SetOnClickCallback(CardCallback callback) { OnClickCallback = std::move(callback); }

    /// Keeps `ExamineCallback`, on which a tutorial may be waiting.
    void ClearCallbacks();

    CardCallback OnClickCallback;
    CardCallback OnEnterCallback;
    CardCallback OnExitCallback;
    CardCallback OnPointerDownCallback;
    CardCallback OnPointerUpCallback;
    CardCallback ExamineCallback;
};

} // namespace ostrel
