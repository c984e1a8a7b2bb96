#pragma once

#include "content/hero_views.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class Label;
class ParticleSystem;
} // namespace engine

namespace ostrel {

class HeroLayers;

/// A hero on a map or in a room at home: it walks, speaks, dances and minds being poked.
class DungeonHero : public engine::Component, public IDungeonHero {
public:
    static void Describe(engine::Schema<DungeonHero>& schema);

    const std::shared_ptr<Hero>& Data() const { return data; }
    void SetHero(std::shared_ptr<Hero> hero, Role role) override;
    void refreshHero() override;
    void SetExpression(Expression face) override;

    /// With a time of 0 the figure is there at once, and no move is reported.
    void SetTile(DungeonTile* tile, float time) override;

    /// Without `autoHide` the bubble stays until `ForceHideBubble`, and does not count as barking.
    void Say(const std::string& text, bool autoHide, Expression face) override;
    bool IsBarking() const override { return bubble_hide_coro.IsRunning(); }
    void ForceHideBubble() override;

    void Celebrate(engine::Event<> onComplete) override;
    void Poked();

    /// The bubble stays on its own layer.
    void SetSorting(std::string_view layer);

    /// Under the snow: its badge goes under with it, and no later change of the hero brings it back.
    void Bury();

    engine::Ref<HeroLayers> layers;
    engine::Ref<engine::Label> level;
    engine::Ref<engine::Label> bubbleText;
    engine::Ref<engine::Node> pokeCollider;

private:
    void OnStart() override;

    engine::Sequence Move(float seconds);
    void HideBubble();
    void BarkComplete();

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Node> bubble;
    engine::Ref<engine::ParticleSystem> celebrationParticles;
    float danceDuration = 1.0f;

    std::shared_ptr<Hero> data;
    Expression current_expression = Expression::Happy;
    engine::SequenceHandle bubble_hide_coro;
    engine::SequenceHandle bubble_hide_safety_coro;
};

} // namespace ostrel
