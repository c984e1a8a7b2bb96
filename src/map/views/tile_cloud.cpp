/*
 * Grows a fog cloud in when it is enabled and later blows it away while shrinking it. Random sizes
 * and delays keep neighbouring clouds from moving in step. Once `dispersed` is set, neither step
 * runs again.
 */
#include "map/views/tile_cloud.h"

#include "app/game_manager.h"
#include "engine/animation/tween.h"
#include "engine/core/random.h"

namespace ostrel {

namespace {

constexpr float LargestScale = 1.1f;
constexpr float LongestDelay = 0.3f;

float RandomDelay() {
    // At an animation speed of 2 the longest delay is 0.3 / 2 = 0.15 seconds.
    return engine::DecorRng().Range(0.0f, LongestDelay) / AnimationSpeed();
}

} // namespace

static const engine::Registration<TileCloud> registration;

void TileCloud::Describe(engine::Schema<TileCloud>& schema) {
    schema.Required("image", &TileCloud::image);
    schema.Required("dispersePos", &TileCloud::dispersePos);
    schema.Field("scaleTime", &TileCloud::scaleTime);
    schema.Field("disperseSpeed", &TileCloud::disperseSpeed);
}

void TileCloud::OnEnabled() {
    if (dispersed) {
        return;
    }

    const float targetScale = engine::DecorRng().Range(1.0f, LargestScale);
    image->SetLocalScale(animate ? 0.0f : targetScale);
    if (animate) {
        image->Tween().Scale(targetScale, scaleTime / AnimationSpeed(), {.delay = RandomDelay()});
    }
}

void TileCloud::Disperse() {
    if (std::exchange(dispersed, true)) {
        return;
    }

    const float delay = RandomDelay();
    // This is a rate and not a time, so it is multiplied by the animation speed where `scaleTime`
    // is divided by it.
    const float speed = disperseSpeed * AnimationSpeed();

    // The cloud may still be growing, and that tween would work against the shrinking below.
    image->Tween().Stop();
    image->Tween().Move(dispersePos->LocalPosition(), speed,
                        {.delay = delay, .ease = engine::Ease::OutCubic, .bySpeed = true});
    image->Tween().Scale(0.0f, speed, {.delay = delay, .ease = engine::Ease::InQuad, .bySpeed = true});
}

} // namespace ostrel
