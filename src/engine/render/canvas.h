#pragma once

#include "engine/render/sortable.h"

namespace engine {

enum class CanvasMode {
    /// A panel that stands in the world wherever its node is put.
    World,
    /// Fills the screen. World positions below it are those of the main camera's world.
    Camera,
    /// Fills the screen. World positions below it are screen pixels.
    Overlay,
};

/// The top of a piece of UI: the graphics below it are drawn in the order of the tree and can be picked.
/// Within another canvas it has no mode of its own, and matters only while it overrides sorting. Disabled, it
/// hides all that is below it.
class Canvas : public Sortable {
public:
    static void Describe(Schema<Canvas>& schema);

    CanvasMode Mode() const { return mode; }
    void SetMode(CanvasMode value);

    /// The outermost canvas at or above this one.
    Canvas& Root();
    bool IsRoot() { return &Root() == this; }

    /// Gives a canvas within another a place of its own in the order, and frees it from the masks above it.
    bool OverrideSorting() const { return overrideSorting; }
    void SetOverrideSorting(bool value) { overrideSorting = value; }

    /// Screen pixels to the canvas unit, for a canvas that fills the screen.
    float ScaleFactor() const { return scaleFactor; }
    void SetScaleFactor(float value);

private:
    void OnCreated() override { FitToScreen(); }
    void OnEnabled() override { FitToScreen(); }
    void OnUpdate() override { FitToScreen(); }
    void OnLateUpdate() override { FitToScreen(); }

    void FitToScreen();

    CanvasMode mode = CanvasMode::World;
    bool overrideSorting = false;
    float scaleFactor = 1.0f;
};

} // namespace engine
