/*
 * Sets the scale of its node's canvas from the screen's size, on enabling, at each update and when
 * the match changes.
 */
#include "engine/ui/canvas_scaler.h"

#include "engine/render/canvas.h"
#include "engine/render/screen_space.h"
#include "engine/ui/layout_math.h"

namespace engine {

static const Registration<CanvasScaler> registration;

void CanvasScaler::Describe(Schema<CanvasScaler>& schema) {
    schema.Field("referenceSize", &CanvasScaler::referenceSize);
    schema.Field("match", &CanvasScaler::match);
    schema.AfterRead([](const CanvasScaler& scaler) {
        if (scaler.Self().Get<Canvas>() == nullptr) {
            throw Error("a scaler needs a Canvas on its node");
        }
    });
}

void CanvasScaler::SetMatch(std::optional<float> value) {
    match = value;
    Apply();
}

void CanvasScaler::Apply() {
    const Vec2 ratio = ScreenSize() / referenceSize;
    // Without a match the tighter side decides: a screen of 1920 by 1440 against 2560 by 1440
    // gives 0.75 and 1, so 0.75.
    const float scale = match ? MatchScale(ScreenSize(), referenceSize, *match) : std::min(ratio.x, ratio.y);

    Canvas* canvas = Self().Get<Canvas>();
    // This runs at every update, so an unchanged scale is not set again.
    if (canvas != nullptr && canvas->ScaleFactor() != scale) {
        canvas->SetScaleFactor(scale);
    }
}

} // namespace engine
