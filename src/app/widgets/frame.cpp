/*
 * Drives the border's slide animation and its decorations for each mode, and tests world points
 * against a pixel rectangle inset from the screen's edges. The point helpers are static and go
 * through the main camera, which has to exist.
 */
#include "app/widgets/frame.h"

#include "app/widgets/clip_speed.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/screen_space.h"
#include "home/model/ostrel_save_data.h"

namespace ostrel {

static const engine::Registration<Frame> registration;

namespace {

constexpr engine::Vec2 MarginBottomLeft{300.0f, 300.0f};
constexpr engine::Vec2 MarginTopRight{300.0f, 400.0f};

} // namespace

void Frame::Describe(engine::Schema<Frame>& schema) {
    schema.Required("animator", &Frame::animator);
    schema.Field("standard", &Frame::standard);
    schema.Field("iron", &Frame::iron);
}

void Frame::SlideBase(bool showing, float time) {
    // The speed is set before the flag, so that the slide which the flag starts already runs at
    // it.
    animator->SetFloat("speed", ClipSpeed(time));
    animator->SetBool("showing", showing);
}

// A mode other than these two switches both sets off.
void Frame::SetMode(OstrelMode mode) {
    for (const auto& decoration : standard) {
        decoration->SetActive(mode == OstrelMode::Standard);
    }
    for (const auto& decoration : iron) {
        decoration->SetActive(mode == OstrelMode::Ironman);
    }
}

engine::Rect Frame::ScreenLimits() {
    // A screen of 1920 by 1080 gives (300, 300) to (1620, 680).
    return {MarginBottomLeft, engine::ScreenSize() - MarginTopRight};
}

bool Frame::isPointInScreenLimits(engine::Vec2 p) {
    return ScreenLimits().Contains(engine::Camera::Main()->WorldToScreen(p));
}

engine::Vec2 Frame::GetTileOnScreenPosition(engine::Vec2 p) {
    const engine::Camera& camera = *engine::Camera::Main();
    const engine::Rect limits = ScreenLimits();
    const engine::Vec2 onScreen = camera.WorldToScreen(p);
    // With limits from x = 300, a point at x = 100 gives a shift of 200. Inside the limits the
    // shift is (0, 0), and the result is the world point at that screen position.
    return camera.ScreenToWorld(glm::clamp(onScreen, limits.min, limits.max) - onScreen);
}

} // namespace ostrel
