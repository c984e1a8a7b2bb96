#pragma once

#include "engine/scene/component.h"

namespace engine {
class Camera;
}

namespace ostrel {

/// Eases a floating panel back into view when its place would leave it, and shrinks it on narrow screens.
class ForceOnScreen : public engine::Component {
public:
    static void Describe(engine::Schema<ForceOnScreen>& schema);

    /// The node whose scale turns the panel's sizes into the world's; by default its anchor.
    void SetScaler(engine::Node* node) { scaler = node; }
    void SetCamera(engine::Camera* camera);

    /// As shares of the screen's width.
    void setLimits(float left, float right);

    static void ScaleCentered(float& min, float& max, float scale);

    /// Puts the panel at once where it would come to rest from where its anchor stands now, so that a
    /// layout can measure it there.
    void Settle();

private:
    void OnStart() override;
    void OnEnabled() override;
    void OnUpdate() override;

    engine::Vec2 Target(float shrink) const;
    float Shrink() const;

    /// The panel is its own anchor, in place of its parent.
    bool checkSelf = false;

    /// Keeps a margin from the screen's edges.
    bool buffer = false;
    engine::Ref<engine::Node> scaler;

    engine::Ref<engine::Camera> cam;
    engine::Vec3 home_size{1.0f};
    engine::Rect limits{{0.0f, 0.0f}, {1.0f, 1.0f}};
};

} // namespace ostrel
