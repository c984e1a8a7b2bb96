#pragma once

#include "engine/scene/component.h"

namespace engine {
class Animator;
}

namespace ostrel {

/// One heart of a row: it pops in when it is first shown, and then fills and empties.
class Heart : public engine::Component {
public:
    static void Describe(engine::Schema<Heart>& schema);

    /// True when the heart is newly shown; `index` is how many others appear before it.
    bool SetHeart(bool full, int index);

    /// Whether `SetHeart` would now play something that ends in `completeCallback`.
    bool CanAnimate(bool full) const;

    /// A forced heart shows full whenever it is switched on.
    void ForcedDisplay(bool force);
    void Deactivate();

    /// Taken and fired when appearing, filling or emptying ends.
    engine::Event<> completeCallback;

private:
    enum class Look { Hidden, Full, Empty };

    void OnEnabled() override;

    engine::Animator& Animator() const;
    void Show(Look wanted);
    void HeartComplete() { completeCallback.TakeAndFire(); }

    bool forceDisplay = false;

    /// The animator forgets this whenever the row is switched off.
    Look look = Look::Hidden;
};

} // namespace ostrel
