#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Scales the canvas on its node so that a design made for one screen size suits them all.
class CanvasScaler : public Component {
public:
    static void Describe(Schema<CanvasScaler>& schema);

    /// 0 keeps the design's width and 1 its height. Without one, all of the design is in view at any shape.
    std::optional<float> Match() const { return match; }
    void SetMatch(std::optional<float> value);

private:
    void OnEnabled() override { Apply(); }
    void OnUpdate() override { Apply(); }

    void Apply();

    Vec2 referenceSize{2560.0f, 1440.0f};
    std::optional<float> match;
};

} // namespace engine
