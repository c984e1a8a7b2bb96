/*
 * Adjusts interface layout to the shape of the screen or of a node. One fitter chooses the
 * controlling side every update, another sets a canvas scaler's match when the aspect ratio
 * changes, and a third makes a node square from one of its sides. The last holds the vertical
 * scrollbar's size at zero.
 */
#include "app/widgets/fitters.h"

#include "app/game_manager.h"
#include "engine/render/screen_space.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/scrollbar.h"

namespace ostrel {

static const engine::Registration<AspectRatioFitterAuto, CanvasAspectFitter, RectLockAspect, ScrollRectFix>
    registration;

namespace {

constexpr float WideScreen = 1.7777778f;

// Width over height: 1920 by 1080 gives about 1.78.
float ScreenAspect() {
    const engine::Vec2 screen = engine::ScreenSize();
    return screen.x / screen.y;
}

} // namespace

void AspectRatioFitterAuto::OnUpdate() {
    // Keeps the whole content within a parent shaped like the screen. Content of ratio 1.5 on a
    // screen of 2.0 takes its width from the height, filling 1.5 of the 2.0 available.
    SetMode(AspectRatio() <= ScreenAspect() ? Mode::HeightControlsWidth : Mode::WidthControlsHeight);
}

void CanvasAspectFitter::ratioChange(float ratio) {
    if (auto* scaler = Self().Get<engine::CanvasScaler>()) {
        // The match is one end or the other, never between: 1024 by 768 (1.33) gives 0, and 2400
        // by 1080 (2.22) gives 1.
        scaler->SetMatch(ratio < WideScreen ? 0.0f : 1.0f);
    }
}

void CanvasAspectFitter::OnEnabled() {
    if (GameManager::instance) {
        auto& changed = GameManager::instance->AspectRatioChangeCallback;
        // OnStart runs this method a second time, so the earlier registration is removed first;
        // otherwise each change would be handled twice.
        changed.RemoveAll(this);
        changed.Add(this, &CanvasAspectFitter::ratioChange);
    }
    // Applied at once, as the callback only reports later changes.
    ratioChange(ScreenAspect());
}

// On the persistent scene it is enabled before the controller above it exists.
void CanvasAspectFitter::OnStart() {
    OnEnabled();
}

void CanvasAspectFitter::OnDisabled() {
    if (GameManager::instance) {
        GameManager::instance->AspectRatioChangeCallback.RemoveAll(this);
    }
}

void RectLockAspect::Describe(engine::Schema<RectLockAspect>& schema) {
    schema.Field("lockWidth", &RectLockAspect::lockWidth);
    schema.Field("lockHeight", &RectLockAspect::lockHeight);
}

void RectLockAspect::Arrange(engine::Axis axis) {
    const engine::Vec2 size = Self().Size();
    // The locked side is kept and the other copies it. With lockHeight, 300 by 200 becomes 200 by
    // 200 on the horizontal pass; with lockWidth it becomes 300 by 300 on the vertical one.
    if (axis == engine::Axis::Horizontal && lockHeight) {
        engine::SetLength(Self(), axis, size.y);
    } else if (axis == engine::Axis::Vertical && lockWidth) {
        engine::SetLength(Self(), axis, size.x);
    }
}

void ScrollRectFix::UpdateScrollbars() {
    // The base class goes first, so that any size it gives the bar is replaced by the zero below.
    ScrollView::UpdateScrollbars();
    if (engine::Scrollbar* bar = VerticalScrollbar()) {
        bar->SetSize(0.0f);
    }
}

} // namespace ostrel
