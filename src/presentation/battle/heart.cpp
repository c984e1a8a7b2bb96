/*
 * Drives a heart's animator from a stored look, which OnEnabled puts back after the node has been
 * off. SetHeart chooses between a change of a visible heart and a staggered first appearance, and
 * the animation's end reports through HeartComplete.
 */
#include "presentation/battle/heart.h"

#include "engine/animation/animator.h"

namespace ostrel {

static const engine::Registration<Heart> registration;

namespace {

constexpr float StaggerSeconds = 0.075f;

} // namespace

void Heart::Describe(engine::Schema<Heart>& schema) {
    schema.Field("forceDisplay", &Heart::forceDisplay);
    schema.AwaitedOperation("HeartComplete", &Heart::HeartComplete);
}

bool Heart::SetHeart(bool full, int index) {
    if (Self().IsActiveSelf()) {
        const bool alreadyThere = Animator().StateName() == (full ? "Full" : "Empty");
        Show(full ? Look::Full : Look::Empty);

        // A change that is taken back before it has begun plays nothing, but may still be waited for.
        if (alreadyThere && completeCallback.IsArmed()) {
            After(0.0f, {this, &Heart::HeartComplete});
        }
        return false;
    }

    if (!full) {
        return false;
    }

    // OnEnabled shows the stored look, so Hidden keeps the heart from popping in before its turn.
    // The delayed call reads look when it runs: index 4 waits 0.3 s, and a heart emptied meanwhile
    // comes up empty.
    look = Look::Hidden;
    Self().SetActive(true);
    look = Look::Full;
    After(static_cast<float>(index) * StaggerSeconds, {this, [this] { Show(look); }});
    return true;
}

bool Heart::CanAnimate(bool full) const {
    if (!Self().IsActiveSelf()) {
        return full;
    }
    // In a state that is neither of the two, the answer is false for both values.
    return Animator().StateName() == (full ? "Empty" : "Full");
}

void Heart::ForcedDisplay(bool force) {
    forceDisplay = force;
    if (force) {
        Show(Look::Full);
    }
}

void Heart::Deactivate() {
    Self().SetLocalScale(0.0f);
    Show(Look::Hidden);
    Self().SetActive(false);
}

void Heart::OnEnabled() {
    Show(forceDisplay ? Look::Full : look);
}

engine::Animator& Heart::Animator() const {
    return *Self().Get<engine::Animator>();
}

void Heart::Show(Look wanted) {
    look = wanted;
    Animator().SetBool("ScaleIn", look != Look::Hidden);
    Animator().SetBool("Full", look == Look::Full);
    Animator().SetBool("Empty", look == Look::Empty);
}

} // namespace ostrel
