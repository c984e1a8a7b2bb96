#pragma once

#include "engine/scene/component.h"

namespace engine {
class Animator;
}

namespace ostrel {

enum class OstrelMode;

/// The border round the play view, and the part of the screen in which the map keeps the cell in focus.
class Frame : public engine::Component {
public:
    static void Describe(engine::Schema<Frame>& schema);

    /// Over that many seconds.
    void ShowBase(float time) { SlideBase(true, time); }
    void HideBase(float time) { SlideBase(false, time); }
    void SetMode(OstrelMode mode);

    /// In screen pixels, for the screen's present shape.
    static engine::Rect ScreenLimits();

    /// Both take a point of the world.
    static bool isPointInScreenLimits(engine::Vec2 p);

    /// The world's point at the screen position that equals the shift, in pixels, which brings `p` inside.
    static engine::Vec2 GetTileOnScreenPosition(engine::Vec2 p);

private:
    void SlideBase(bool showing, float time);

    engine::Ref<engine::Animator> animator;
    std::vector<engine::Ref<engine::Node>> standard;
    std::vector<engine::Ref<engine::Node>> iron;
};

} // namespace ostrel
