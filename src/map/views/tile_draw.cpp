/*
 * Draws a tile gradually through the shader value `_Amount`, or fades in its outline as a preview.
 * One sequence at a time is kept in `drawing`, and both entry points stop it before they change
 * anything.
 */
#include "map/views/tile_draw.h"

#include "app/game_manager.h"
#include "engine/render/sprite_renderer.h"

namespace ostrel {

namespace {

/// The walls are traced by now, and the floor not yet begun.
constexpr float OutlineAmount = 0.495f;
constexpr float PreviewAlpha = 0.5f;

} // namespace

static const engine::Registration<TileDraw> registration;

void TileDraw::SetTile() {
    // A sequence left running would overwrite the full amount on its next frame.
    drawing.Stop();
    setProgress(1.0f);
}

void TileDraw::StartDraw(bool highlight, float duration, float delay) {
    drawing.Stop();
    drawing = Start(draw(highlight, duration / AnimationSpeed(), delay / AnimationSpeed()));
}

void TileDraw::setProgress(float amount) {
    Self().Get<engine::SpriteRenderer>()->OwnValues().Set("_Amount", amount);
}

engine::Sequence TileDraw::draw(bool highlight, float duration, float delay) {
    auto& sprite = *Self().Get<engine::SpriteRenderer>();
    const double start = engine::Now() + delay;

    while (true) {
        const auto elapsed = static_cast<float>(engine::Now() - start);
        // During the delay the elapsed time is negative and clamps to 0. A duration of zero skips
        // the division and finishes on the first pass, delay or not.
        const float progress = duration > 0.0f ? engine::Clamp01(elapsed / duration) : 1.0f;
        // Halfway through a highlight the alpha is 0.5 * 0.5 = 0.25, while the outline amount
        // stays fixed.
        sprite.SetAlpha(highlight ? PreviewAlpha * progress : 1.0f);
        setProgress(highlight ? OutlineAmount : progress);

        if (progress >= 1.0f) {
            co_return;
        }
        co_await engine::NextFrame();
    }
}

} // namespace ostrel
