/*
 * Converts points between world, screen and viewport, and keeps the enabled cameras in one static
 * list. Enabling a camera appends it and disabling removes it, so the last entry is the main one.
 * The viewport conversions go through the screen ones, which share one scale and the node's
 * position.
 */
#include "engine/render/camera.h"

#include "engine/render/screen_space.h"

namespace engine {

namespace {

const Registration<Camera> registration;

std::vector<Ref<Camera>> liveCameras;

} // namespace

void Camera::Describe(Schema<Camera>& schema) {
    schema.Field("halfHeight", &Camera::halfHeight);
    schema.Field("background", &Camera::background);
}

Camera* Camera::Main() {
    return liveCameras.empty() ? nullptr : liveCameras.back().Get();
}

Affine Camera::MainView() {
    const Camera* main = Main();
    const Vec2 middle = ScreenSize() * 0.5f;
    // On a screen 1080 high with a half height of 5, a unit covers 540 / 5 = 108 pixels along both
    // axes.
    const float scale = middle.y / (main ? main->halfHeight : DefaultHalfHeight);
    return {{scale, 0.0f}, {0.0f, scale}, main ? main->WorldToScreen(Vec2(0.0f)) : middle};
}

float Camera::Aspect() const {
    const Vec2 screen = ScreenSize();
    return screen.x / screen.y;
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    return {Vec2(point - Self().WorldPosition()) * PixelsPerUnit() + ScreenSize() * 0.5f, point.z};
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    return {(Vec2(point) - ScreenSize() * 0.5f) / PixelsPerUnit() + Vec2(Self().WorldPosition()), point.z};
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    // The third component of 1 keeps the division from touching the depth.
    return WorldToScreen(point) / Vec3(ScreenSize(), 1.0f);
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    return ScreenToWorld(point * Vec3(ScreenSize(), 1.0f));
}

void Camera::OnEnabled() {
    liveCameras.emplace_back(this);
}

void Camera::OnDisabled() {
    std::erase_if(liveCameras, [this](const Camera* camera) { return camera == this; });
}

float Camera::PixelsPerUnit() const {
    return ScreenSize().y * 0.5f / halfHeight;
}

} // namespace engine
