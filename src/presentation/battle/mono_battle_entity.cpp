/*
 * Animates a fighter's portrait by two separate means: animator flags for the lunge, victory and
 * defeat, and a hand-stepped wobble of visuals for hits. Attack raises a flag, after which
 * LaunchIcons and AttackSettled, registered as awaited operations, carry the attack on to the
 * icons and the callback. Hits arrive through a callback of the entity and set targets that
 * OnUpdate approaches step by step. SetEntity has to come before Attack, which uses entity
 * unchecked.
 */
#include "presentation/battle/mono_battle_entity.h"

#include "battle/hero_battle_entity.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "presentation/battle/dungeon_ui_particles.h"
#include "presentation/battle/pace.h"
#include "presentation/figures/ui_hero.h"

namespace ostrel {

namespace {

const engine::Registration<MonoBattleEntity> registration;

constexpr float SettleSeconds = 0.15f;
constexpr float HurtSeconds = 0.3f;
constexpr int MagicalBurst = 0;
constexpr int PlainBurst = 1;

// How many degrees short of its target a wobble turns back, and ends.
constexpr float TurnBackDegrees = 2.0f;
constexpr float RestDegrees = 0.1f;

} // namespace

void MonoBattleEntity::Describe(engine::Schema<MonoBattleEntity>& schema) {
    schema.Required("visuals", &MonoBattleEntity::visuals);
    schema.Field("hero", &MonoBattleEntity::hero);
    schema.Required("rip1", &MonoBattleEntity::rip1);
    schema.Required("rip2", &MonoBattleEntity::rip2);
    schema.Required("hitTarget", &MonoBattleEntity::hitTarget);
    schema.Required("damageParticleRenderTexture", &MonoBattleEntity::damageParticleRenderTexture);
    schema.Field("hitAnimationRotationSpeed", &MonoBattleEntity::hitAnimationRotationSpeed);
    schema.Field("hitAnimationMovementSpeed", &MonoBattleEntity::hitAnimationMovementSpeed);
    schema.Field("hitAnimationRotationAmount", &MonoBattleEntity::hitAnimationRotationAmount);
    schema.Field("hitAnimationMovementAmount", &MonoBattleEntity::hitAnimationMovementAmount);
    schema.AwaitedOperation("LaunchIcons", &MonoBattleEntity::LaunchIcons);
    schema.AwaitedOperation("AttackSettled", &MonoBattleEntity::AttackSettled);
}

void MonoBattleEntity::OnCreated() {
    damageParticleRenderTexture->SetActive(false);
}

engine::Animator& MonoBattleEntity::Animator() const {
    return *Self().Get<engine::Animator>();
}

void MonoBattleEntity::SetEntity(BattleEntity* shown) {
    entity = shown;
    entity->OnVisualTakeDamageCallback.Add(this, &MonoBattleEntity::OnHitVisuals);
    Animator().SetBool("FacingRight", entity->IsHero());

    // The last battle may have ended in the middle of a move.
    wobble = Wobble::None;
    for (engine::Node* node : {&Self(), visuals.Get()}) {
        // Tweens stop first, or one left running would pull the node away from the pose just
        // reset.
        node->Tween().Stop();
        node->ResetLocalPose();
    }
}

void MonoBattleEntity::Cleanup() {
    // Removes the copies that BattleDefeat made.
    rip1->DestroyChildren();
    rip2->DestroyChildren();
    AttackSettledCallback.Clear();
}

void MonoBattleEntity::Attack() {
    Animator().SetBool("Attack", true);
    SetExpression(Expression::Angry);

    if (HeroBattleEntity* victim = entity->Opponent()->AsHero()) {
        victim->SetExpression(Expression::Scared);
    }
}

void MonoBattleEntity::LaunchIcons() {
    // Lowered at launch, so that the animator does not see a request for a second lunge.
    Animator().SetBool("Attack", false);
    entity->LaunchIcons();
    SetExpression(Expression::Angry);
}

void MonoBattleEntity::AttackSettled() {
    AttackSettledCallback.TakeAndFire();
    SetExpression(Expression::Worried);
}

void MonoBattleEntity::Settle() {
    const float time = Scaled(SettleSeconds);
    visuals->Tween().Move({}, time);
    visuals->Tween().Rotate({}, time);
    visuals->Tween().Scale(1.0f, time);
    SetExpression(Expression::Worried);
}

void MonoBattleEntity::SetExpression(Expression exp) {
    // Cancels the return from Hurt to Worried. Otherwise a Dead or Happy set within 0.3 s of a hit
    // would be overwritten.
    exp_coro.Stop();
    if (!hero) {
        return;
    }

    hero->SetExpression(exp);
    if (exp == Expression::Hurt) {
        exp_coro = After(HurtSeconds, [this] { hero->SetExpression(Expression::Worried); });
    }
}

void MonoBattleEntity::SetParticles(DungeonUIParticles* particles) {
    damageParticles = particles;
    // Null detaches the particles, and hits then spawn none.
    if (particles != nullptr) {
        particles->renderTexture = damageParticleRenderTexture;
    }
}

void MonoBattleEntity::BattleVictory() {
    Animator().SetBool("Victory", true);
    SetExpression(Expression::Happy);
}

void MonoBattleEntity::BattleDefeat() {
    SetExpression(Expression::Dead);

    // The tear runs down the middle, so the picture must not be reeling.
    wobble = Wobble::None;
    visuals->ResetLocalPose();

    // Each half of the tear gets its own copy of the picture; for a figure without a UIHero that
    // is the whole of visuals.
    const engine::Node& picture = hero ? hero->Self() : *visuals;
    picture.Clone(rip1);
    picture.Clone(rip2);
    Animator().SetBool("Lose", true);
}

void MonoBattleEntity::OnHitVisuals(BattleIconType type) {
    if (damageParticles) {
        damageParticles->Spawn(type == BattleIconType::DmgMagical ? MagicalBurst : PlainBurst);
    }

    // With the default amounts, a hero at rest aims for a tilt of 8 degrees and x = -20, a monster
    // for -8 and +20. The targets build on the present pose, so a second hit at a tilt of 5 aims
    // for 13.
    const float side = hero ? 1.0f : -1.0f;
    wobble = Wobble::Out;
    targetTilt = visuals->LocalRotation().z + side * hitAnimationRotationAmount;
    targetPosition = visuals->LocalPosition() + engine::Vec3(side * hitAnimationMovementAmount, 0.0f, 0.0f);
}

void MonoBattleEntity::OnUpdate() {
    if (wobble == Wobble::None) {
        return;
    }

    // A step covers a fixed share of what is left, so the movement slows and would not land
    // exactly on the target; hence the two thresholds below.
    const float tilt =
        engine::Lerp(visuals->LocalRotation().z, targetTilt, engine::StepSeconds * hitAnimationRotationSpeed);
    visuals->SetLocalRotation(tilt);
    visuals->SetLocalPosition(engine::Lerp(visuals->LocalPosition(), targetPosition,
                                           engine::StepSeconds * hitAnimationMovementSpeed));
    hitTarget->SetWorldPosition(visuals->WorldPosition());

    const float toGo = std::abs(tilt - targetTilt);
    // The tilt alone decides. On the way to 8 degrees it turns back once past 6, then stops within
    // 0.1 of 0 and snaps the rest, position included.
    if (wobble == Wobble::Back && toGo < RestDegrees) {
        wobble = Wobble::None;
        visuals->SetLocalRotation(targetTilt);
        visuals->SetLocalPosition(targetPosition);
    } else if (wobble == Wobble::Out && toGo < TurnBackDegrees) {
        wobble = Wobble::Back;
        targetTilt = 0.0f;
        targetPosition.x = 0.0f;
    }
}

} // namespace ostrel
