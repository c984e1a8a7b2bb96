/*
 * Throws out bursts of particles, moves them and draws them. Emit copies the burst's settings into
 * each particle, so those in flight no longer depend on the style they came from. OnUpdate ages
 * and moves them by a fixed step and removes the expired ones. Draw works out fade, size and turn
 * from the age alone, and leaves the particles as they are.
 */
#include "engine/render/particle_system.h"

#include "engine/core/random.h"
#include "engine/render/draw_list.h"

namespace engine {

namespace {

const Registration<ParticleSystem> registration;

float AnyOf(Vec2 range) {
    return DecorRng().Range(range.x, range.y);
}

// The unit vector at an angle: 0 gives (1, 0) and 90 gives (0, 1).
Vec2 Heading(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

} // namespace

void BurstStyle::Describe(Schema<BurstStyle>& schema) {
    schema.Field("sprites", &BurstStyle::sprites);
    schema.Field("colors", &BurstStyle::colors);
    schema.Field("count", &BurstStyle::count);
    schema.Field("lifetime", &BurstStyle::lifetime);
    schema.Field("size", &BurstStyle::size);
    schema.Field("speed", &BurstStyle::speed);
    schema.Field("direction", &BurstStyle::direction);
    schema.Field("rotation", &BurstStyle::rotation);
    schema.Field("spin", &BurstStyle::spin);
    schema.Field("radius", &BurstStyle::radius);
    schema.Field("gravity", &BurstStyle::gravity);
    schema.Field("drag", &BurstStyle::drag);
    schema.Field("endScale", &BurstStyle::endScale);
    schema.Field("fadeShare", &BurstStyle::fadeShare);
}

void ParticleSystem::Describe(Schema<ParticleSystem>& schema) {
    schema.Base<Graphic>();
    schema.Field("burst", &ParticleSystem::style);
    schema.Field("playOnEnable", &ParticleSystem::playOnEnable);
    schema.Operation("Play", &ParticleSystem::Play);
}

// Uses the particle system the target already has, or adds one. Only the burst is handed over: the
// target's own style stays as it was.
void ParticleSystem::PlayOn(Node& target) const {
    ParticleSystem* there = target.Get<ParticleSystem>();
    (there ? there : target.Add<ParticleSystem>())->Emit(style);
}

void ParticleSystem::OnEnabled() {
    if (playOnEnable) {
        Play();
    }
}

// Adds to the particles already in flight, so bursts may overlap. Does nothing while the component
// is not live.
void ParticleSystem::Emit(const BurstStyle& burst) {
    if (!IsLive()) {
        return;
    }

    for (int i = 0; i < burst.count; ++i) {
        // One heading serves both the start and the velocity, so a particle flies straight
        // outwards: at 90 degrees, with 10 drawn for the distance and 300 for the speed, it starts
        // at (0, 10) and moves by (0, 300) a second.
        const Vec2 heading = Heading(AnyOf(burst.direction));
        // An empty list of sprites gives a null sprite, which Draw shows as a square. The lifetime
        // is at least one step, because Draw divides by it.
        particles.push_back({.sprite = burst.sprites.empty() ? nullptr : DecorRng().Pick(burst.sprites),
                             .color = burst.colors.empty() ? Color{} : DecorRng().Pick(burst.colors),
                             .position = heading * AnyOf({0.0f, burst.radius}),
                             .velocity = heading * AnyOf(burst.speed),
                             .size = AnyOf(burst.size),
                             .angle = AnyOf(burst.rotation),
                             .spin = AnyOf(burst.spin),
                             .lifetime = std::max(AnyOf(burst.lifetime), StepSeconds),
                             .gravity = burst.gravity,
                             .drag = burst.drag,
                             .endScale = burst.endScale,
                             .fadeShare = burst.fadeShare});
    }
}

void ParticleSystem::OnUpdate() {
    for (Particle& particle : particles) {
        particle.age += StepSeconds;
        // The exponential makes the loss the same however time is cut into steps: a drag of 2
        // leaves about 0.37 of the speed after half a second.
        particle.velocity *= std::exp(-particle.drag * StepSeconds);
        particle.velocity.y -= particle.gravity * StepSeconds;
        // The velocity has been updated by now, so this step's drag and gravity already count in
        // the move.
        particle.position += particle.velocity * StepSeconds;
        particle.angle += particle.spin * StepSeconds;
    }

    // Whatever stays is younger than its lifetime, so in Draw the share lived is below 1.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::Draw(DrawList& list) {
    // Taken once, before the loop: each particle replaces the list's transform, and reading it
    // back inside would pile one particle's placement on another's.
    const Affine toScreen = list.Transform();

    for (const Particle& particle : particles) {
        const float lived = particle.age / particle.lifetime;
        const float left = 1.0f - lived;
        // With a fadeShare of 0.4 and 0.2 of its life left, a particle is at half opacity. A
        // fadeShare of 0 never gets to the division, as what is left is above 0.
        const float opacity = left < particle.fadeShare ? left / particle.fadeShare : 1.0f;
        const Color shade = GetColor() * particle.color * Color{}.WithAlpha(opacity);

        // The particle's own x axis, as long as its present size; the y axis below is the same
        // turned by 90 degrees. A size of 40 with an endScale of 0.5 is 30 halfway through.
        const Vec2 across = Heading(particle.angle) * particle.size * Lerp(1.0f, particle.endScale, lived);
        list.SetTransform(toScreen * Affine{across, {-across.y, across.x}, particle.position});

        if (const SpritePtr& sprite = particle.sprite) {
            // Dividing by the width makes the sprite 1 wide and keeps its shape: 64 by 32 becomes
            // 1 by 0.5. The particle's size is thus the width drawn.
            list.AddSprite(*sprite, Rect::FromCentre({}, sprite->size / sprite->size.x), shade);
        } else {
            list.AddRect(Rect::FromCentre({}, Vec2(1.0f)), shade);
        }
    }
}

} // namespace engine
