#pragma once

#include "engine/render/affine.h"
#include "engine/scene/component.h"

namespace engine {

/// The view of the world: upright, without perspective, and centred on its node. Screen points are logical
/// pixels from the bottom left; viewport points run from (0, 0) there to (1, 1). Depth passes through
/// unchanged.
class Camera : public Component {
public:
    static constexpr float DefaultHalfHeight = 5.0f;
    static constexpr Color DefaultBackground{0.0f, 0.0f, 0.0f};

    static void Describe(Schema<Camera>& schema);

    /// The live camera that was enabled last, or null.
    static Camera* Main();

    /// From the world to the screen through the main camera or, when there is none, a default one at the
    /// origin.
    static Affine MainView();

    /// In world units.
    float HalfHeight() const { return halfHeight; }
    void SetHalfHeight(float value) { halfHeight = value; }

    Color Background() const { return background; }

    /// Width over height.
    float Aspect() const;

    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;

    Vec2 WorldToScreen(Vec2 point) const { return WorldToScreen(Vec3(point, 0.0f)); }
    Vec2 ScreenToWorld(Vec2 point) const { return ScreenToWorld(Vec3(point, 0.0f)); }
    Vec2 WorldToViewport(Vec2 point) const { return WorldToViewport(Vec3(point, 0.0f)); }
    Vec2 ViewportToWorld(Vec2 point) const { return ViewportToWorld(Vec3(point, 0.0f)); }

private:
    void OnEnabled() override;
    void OnDisabled() override;

    float PixelsPerUnit() const;

    float halfHeight = DefaultHalfHeight;
    Color background = DefaultBackground;
};

} // namespace engine
