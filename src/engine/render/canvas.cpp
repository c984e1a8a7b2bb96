/*
 * Fits an outermost canvas to the screen through its node's size, position and scale, and leaves
 * world canvases and nested ones alone. The setters and the lifecycle hooks all lead to the same
 * fit, which reads the current screen and the parent's pose afresh.
 */
#include "engine/render/canvas.h"

#include "engine/render/screen_space.h"

namespace engine {

static const Registration<Canvas> registration;

void Canvas::Describe(Schema<Canvas>& schema) {
    schema.Base<Sortable>();
    schema.Field("mode", &Canvas::mode);
    schema.Field("overrideSorting", &Canvas::overrideSorting);
    schema.Field("scaleFactor", &Canvas::scaleFactor);
}

void Canvas::SetMode(CanvasMode value) {
    mode = value;
    FitToScreen();
}

Canvas& Canvas::Root() {
    // The search starts at the parent, or the canvas would find itself.
    const Node* parent = Self().Parent();
    Canvas* outer = parent ? parent->GetInParents<Canvas>() : nullptr;
    return outer ? outer->Root() : *this;
}

void Canvas::SetScaleFactor(float value) {
    scaleFactor = value;
    FitToScreen();
}

/// Sets only what has changed, because a new pose makes every node below work out its own again.
void Canvas::FitToScreen() {
    if (mode == CanvasMode::World || scaleFactor <= 0.0f || !IsRoot()) {
        return;
    }

    Node& self = Self();
    const Vec2 screen = ScreenSize();
    if (self.Size() != screen / scaleFactor) {
        self.SetSize(screen / scaleFactor);
    }

    const Affine parentToScreen =
        ViewOf(self) * Affine::Flatten(self.Parent() ? self.Parent()->WorldMatrix() : Mat4(1.0f));
    const auto toParent = parentToScreen.Inverse();
    if (!toParent) {
        return;
    }

    const Vec2 position = *toParent * (screen * self.Pivot());
    if (Vec2(self.LocalPosition()) != position) {
        self.SetLocalPosition(position);
    }

    // The length is parent units per pixel. At 108 pixels to the unit and a factor of 2, 540
    // canvas units times 2 / 108 give 10 units, or 1080 pixels.
    const Vec3 scale(scaleFactor * glm::length(toParent->yAxis));
    if (self.LocalScale() != scale) {
        self.SetLocalScale(scale);
    }
}

} // namespace engine
