/*
 * Derives one side of a node from the other, or both from its parent, so that they keep the aspect
 * ratio. Both sides are dealt with in the horizontal pass.
 */
#include "engine/ui/aspect_fitter.h"

#include "engine/ui/layout_math.h"

namespace engine {

static const Registration<AspectFitter> registration;

void AspectFitter::Describe(Schema<AspectFitter>& schema) {
    schema.Field("mode", &AspectFitter::mode);
    schema.Field("aspectRatio", &AspectFitter::aspectRatio);
}

void AspectFitter::Arrange(Axis axis) {
    // A ratio of zero or less leaves the node alone, which also keeps the division below from
    // zero.
    if (axis != Axis::Horizontal || aspectRatio <= 0.0f) {
        return;
    }

    if (mode == Mode::WidthControlsHeight) {
        // A width of 300 at a ratio of 1.5 gives a height of 200.
        SetLength(Self(), Axis::Vertical, Self().Size().x / aspectRatio);
    } else if (mode == Mode::HeightControlsWidth) {
        SetLength(Self(), Axis::Horizontal, Self().Size().y * aspectRatio);
    } else if (Self().Parent() != nullptr) {
        FollowParent();
    }
}

void AspectFitter::FollowParent() {
    // Stretched, the node changes size with its parent, and so hears when to fit again.
    Self().SetAnchors(Vec2(0.0f), Vec2(1.0f));

    const Vec2 room = Self().Parent()->Size();
    // Arrange has dealt with the two modes that need no parent, so anything but FitInParent is
    // CoverParent here.
    const Vec2 size = mode == Mode::FitInParent ? FitInside(room, aspectRatio) : Cover(room, aspectRatio);
    SetLength(Self(), Axis::Horizontal, size.x);
    SetLength(Self(), Axis::Vertical, size.y);
}

} // namespace engine
