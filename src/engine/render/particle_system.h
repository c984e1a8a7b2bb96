#pragma once

#include "engine/render/graphic.h"
#include "engine/render/sprite.h"

namespace engine {

/// What one burst looks like. Lengths are in the units of the node it plays on, angles in degrees, and each
/// pair is a range to draw from.
struct BurstStyle {
    static void Describe(Schema<BurstStyle>& schema);

    /// Each particle takes one of the sprites, or is a plain square, and one of the colours.
    std::vector<SpritePtr> sprites;
    std::vector<Color> colors;
    int count = 12;
    Vec2 lifetime{0.5f, 0.8f};
    Vec2 size{30.0f, 50.0f};
    Vec2 speed{300.0f, 600.0f};

    /// 0 is to the right and 90 is up.
    Vec2 direction{0.0f, 360.0f};
    Vec2 rotation{0.0f, 360.0f};
    Vec2 spin{-180.0f, 180.0f};

    /// How far from the node a particle may start.
    float radius = 0.0f;
    float gravity = 0.0f;

    /// How quickly the starting speed is lost: after 1 / drag seconds about a third is left.
    float drag = 0.0f;
    float endScale = 1.0f;

    /// The share of its life, at the end, in which a particle fades.
    float fadeShare = 0.4f;
};

/// Throws out bursts of particles, in the world or on a canvas. They are lost when it is switched off.
class ParticleSystem : public Graphic {
public:
    static void Describe(Schema<ParticleSystem>& schema);

    ParticleSystem() { SetRaycastTarget(false); }

    void Play() { Emit(style); }

    /// Plays this system's burst on another node, at that node's place in the order of drawing.
    void PlayOn(Node& target) const;

    void Clear() { particles.clear(); }
    bool IsPlaying() const { return !particles.empty(); }

    void Draw(DrawList& list) override;

private:
    struct Particle {
        SpritePtr sprite;
        Color color;
        Vec2 position{};
        Vec2 velocity{};
        float size = 0.0f;
        float angle = 0.0f;
        float spin = 0.0f;
        float age = 0.0f;
        float lifetime = 0.0f;
        float gravity = 0.0f;
        float drag = 0.0f;
        float endScale = 1.0f;
        float fadeShare = 0.0f;
    };

    void OnEnabled() override;
    void OnDisabled() override { Clear(); }
    void OnUpdate() override;

    void Emit(const BurstStyle& burst);

    BurstStyle style;
    bool playOnEnable = false;
    std::vector<Particle> particles;
};

} // namespace engine
