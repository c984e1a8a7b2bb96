/*
 * Keeps a panel inside the camera's view. Each update scales it for the screen's shape, then eases
 * it from where it stands towards the spot that Target works out from its anchor. Shrink feeds
 * both the scale and the target, so they have to use the same value. The allowed part of the view
 * is held in limits as shares from 0 to 1, and without a camera an update changes nothing.
 */
#include "app/widgets/force_on_screen.h"

#include "engine/render/camera.h"

namespace ostrel {

static const engine::Registration<ForceOnScreen> registration;

namespace {

constexpr float WideScreen = 1.7777778f;
constexpr float PhoneScreen = 2.0f;
constexpr engine::Vec2 Margin{0.01f, 0.04f};
constexpr float PhoneMargin = 0.05f;
constexpr float EaseRate = 10.0f;

/// Nearer than this, in world units, the panel is put in place, which lets the screen come to rest.
constexpr float Arrived = 0.0005f;

} // namespace

void ForceOnScreen::Describe(engine::Schema<ForceOnScreen>& schema) {
    schema.Field("checkSelf", &ForceOnScreen::checkSelf);
    schema.Field("buffer", &ForceOnScreen::buffer);
    schema.Field("scaler", &ForceOnScreen::scaler);
}

void ForceOnScreen::SetCamera(engine::Camera* camera) {
    cam = camera;
}

void ForceOnScreen::setLimits(float left, float right) {
    limits.min.x = left;
    limits.max.x = right;
}

void ForceOnScreen::ScaleCentered(float& min, float& max, float scale) {
    const float centre = (min + max) * 0.5f;
    min = centre + (min - centre) * scale;
    max = centre + (max - centre) * scale;
}

// A scale of zero is replaced by 1, because OnUpdate multiplies home_size and could not bring the
// panel back from zero.
void ForceOnScreen::OnStart() {
    const engine::Vec3 scale = Self().LocalScale();
    home_size = scale == engine::Vec3(0.0f) ? engine::Vec3(1.0f) : scale;
}

void ForceOnScreen::OnEnabled() {
    // Enabling goes back to the main camera, so one given through SetCamera has to be given again
    // afterwards.
    cam = engine::Camera::Main();
    if (buffer) {
        limits = {Margin, 1.0f - Margin};
    }
}

void ForceOnScreen::OnUpdate() {
    if (!cam) {
        return;
    }

    const float aspect = cam->Aspect();
    if (buffer) {
        // Only the horizontal limits are written anew here, which overrides a caller's setLimits
        // while buffer is on; the vertical ones stay as OnEnabled left them.
        const float margin = aspect > PhoneScreen ? PhoneMargin : Margin.x;
        setLimits(margin, 1.0f - margin);
    }

    const float shrink = Shrink();
    Self().SetLocalScale(home_size * shrink);

    const engine::Vec2 position = Self().WorldPosition();
    const engine::Vec2 way = Target(shrink) - position;
    Self().SetWorldPosition(position +
                            (glm::length(way) < Arrived ? way : way * EaseRate * engine::StepSeconds));
}

void ForceOnScreen::Settle() {
    if (!cam) {
        cam = engine::Camera::Main();
    }
    if (cam) {
        Self().SetWorldPosition(Target(Shrink()));
    }
}

float ForceOnScreen::Shrink() const {
    const float aspect = cam->Aspect();
    // A 4:3 screen gives 1.333 / 1.778 = 0.75, and from 16:9 upwards the panel keeps its full
    // size.
    return aspect < WideScreen ? aspect / WideScreen : 1.0f;
}

engine::Vec2 ForceOnScreen::Target(float shrink) const {
    const engine::Node& anchor = checkSelf || Self().Parent() == nullptr ? Self() : *Self().Parent();
    const engine::Vec2 home = anchor.WorldPosition();
    const engine::Vec2 scale = (scaler ? *scaler : anchor).WorldScale();

    const engine::Rect whole = Self().LocalRect();
    const engine::Rect box = engine::Rect::FromCentre(whole.Centre(), whole.Size() * shrink);
    const engine::Vec2 low = home + box.min * scale.x;
    const engine::Vec2 high = home + box.max * scale.x;

    engine::Rect room{cam->ViewportToWorld(limits.min), cam->ViewportToWorld(limits.max)};
    ScaleCentered(room.min.y, room.max.y, shrink);

    // An axis on which the panel fits keeps the anchor's place. On x, with the room starting at
    // -5, box.min at -1, a scale of 1 and the anchor at -4.5, the low edge is at -5.5, so the
    // target becomes -4. A panel too large for the room is aligned to its low edge.
    engine::Vec2 target = home;
    for (const int axis : {0, 1}) {
        if (low[axis] < room.min[axis]) {
            target[axis] = room.min[axis] - box.min[axis] * scale[axis];
        } else if (high[axis] > room.max[axis]) {
            target[axis] = room.max[axis] - box.max[axis] * scale[axis];
        }
    }
    return target;
}

} // namespace ostrel
