#pragma once

#include "engine/ui/aspect_fitter.h"
#include "engine/ui/scroll_view.h"

namespace ostrel {

/// Follows its height on a screen at least as wide as its own shape, and else its width.
class AspectRatioFitterAuto : public engine::AspectFitter {
private:
    void OnUpdate() override;
};

/// Has the scaler on its node match the width on screens narrower than 16:9, and else the height.
class CanvasAspectFitter : public engine::Component {
public:
    void ratioChange(float ratio);

private:
    void OnEnabled() override;
    void OnStart() override;
    void OnDisabled() override;
};

/// Keeps its node square.
class RectLockAspect : public engine::LayoutController {
public:
    static void Describe(engine::Schema<RectLockAspect>& schema);

    /// The side that is locked is the one that the other follows.
    bool LockWidth() const { return lockWidth; }
    void SetLockWidth(bool value) { Change(lockWidth, value); }
    bool LockHeight() const { return lockHeight; }
    void SetLockHeight(bool value) { Change(lockHeight, value); }

    void Arrange(engine::Axis axis) override;

private:
    bool lockWidth = false;
    bool lockHeight = false;
};

/// A scroll view whose handle keeps its authored size, however long the content.
class ScrollRectFix : public engine::ScrollView {
private:
    void UpdateScrollbars() override;
};

} // namespace ostrel
