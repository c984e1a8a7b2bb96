#pragma once

#include "engine/ui/layout.h"

namespace engine {

/// Keeps its node's width and height in a fixed ratio.
class AspectFitter : public LayoutController {
public:
    enum class Mode { WidthControlsHeight, HeightControlsWidth, FitInParent, CoverParent };

    static void Describe(Schema<AspectFitter>& schema);

    Mode CurrentMode() const { return mode; }
    void SetMode(Mode value) { Change(mode, value); }

    /// Width divided by height.
    float AspectRatio() const { return aspectRatio; }
    void SetAspectRatio(float value) { Change(aspectRatio, value); }

    void Arrange(Axis axis) override;

protected:
    void OnParentChanged() override { MarkDirty(); }

private:
    void FollowParent();

    Mode mode = Mode::FitInParent;
    float aspectRatio = 1.0f;
};

} // namespace engine
