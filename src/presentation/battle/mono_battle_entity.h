#pragma once

#include "battle/views/battle_view_parts.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
}

namespace ostrel {

class UIHero;

/// A fighter's portrait. It lunges, reels from hits, and is torn in two when beaten.
class MonoBattleEntity : public engine::Component, public IBattleViewEntity {
public:
    static void Describe(engine::Schema<MonoBattleEntity>& schema);

    void SetEntity(BattleEntity* shown) override;
    void Cleanup() override;
    void Attack() override;
    void Settle() override;
    void SetExpression(Expression exp) override;
    void SetParticles(DungeonUIParticles* particles) override;
    void BattleVictory() override;
    void BattleDefeat() override;

private:
    enum class Wobble { None, Out, Back };

    void OnCreated() override;
    void OnUpdate() override;

    engine::Animator& Animator() const;
    void LaunchIcons();
    void AttackSettled();
    void OnHitVisuals(BattleIconType type);

    engine::Ref<engine::Node> visuals;

    /// Null for a monster.
    engine::Ref<UIHero> hero;
    engine::Ref<engine::Node> rip1;
    engine::Ref<engine::Node> rip2;
    engine::Ref<engine::Node> hitTarget;
    engine::Ref<engine::Node> damageParticleRenderTexture;

    // The amounts are the hero's; a monster reels the other way.
    float hitAnimationRotationSpeed = 8.0f;
    float hitAnimationMovementSpeed = 8.0f;
    float hitAnimationRotationAmount = 8.0f;
    float hitAnimationMovementAmount = -20.0f;

    engine::Ref<BattleEntity> entity;
    engine::Ref<DungeonUIParticles> damageParticles;
    engine::SequenceHandle exp_coro;

    Wobble wobble = Wobble::None;
    float targetTilt = 0.0f;
    engine::Vec3 targetPosition{};
};

} // namespace ostrel
