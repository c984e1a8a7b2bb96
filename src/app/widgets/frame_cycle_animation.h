#pragma once

#include "engine/scene/component.h"

namespace engine {
class SpriteRenderer;
struct Sprite;
} // namespace engine

namespace ostrel {

/// Shows the sprites "name_0", "name_1" and so on of a cached atlas in turn.
class FrameCycleAnimation : public engine::Component {
public:
    static void Describe(engine::Schema<FrameCycleAnimation>& schema);

    struct AnimationData {
        static void Describe(engine::Schema<AnimationData>& schema);

        std::string atlasName;
        int numFrames = 4;
        float timeBetweenFrames = 0.25f;

        /// When empty, the name of the sprite that is shown.
        std::string spriteName;
        bool playOnAwake = true;
        bool loopAnim = true;
    };

    void Enable(AnimationData animation);
    void SetSprites(const std::string& baseSpriteName);
    void Animate() { animating = !sprites.empty(); }
    bool IsAnimating() const { return animating; }

private:
    void OnCreated() override { Initialise(); }
    void OnUpdate() override;

    void Initialise();
    engine::SpriteRenderer* Renderer() const;

    AnimationData data;
    std::vector<std::shared_ptr<const engine::Sprite>> sprites;
    bool animating = false;
    std::size_t currentAnimationFrame = 0;
    float animationTimer = 0.0f;
};

} // namespace ostrel
