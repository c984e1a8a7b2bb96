/*
 * Fills a plaque with an effect's name and its damage tokens, and punches it on request, firing
 * PunchCompleteCallback afterwards.
 */
#include "presentation/battle/mono_battle_effect.h"

#include "battle/actions/card_action.h"
#include "battle/battle_effect.h"
#include "engine/animation/tween.h"
#include "engine/text/label.h"
#include "presentation/battle/mono_battle_icon.h"
#include "presentation/battle/pace.h"

namespace ostrel {

namespace {

const engine::Registration<MonoBattleEffect> registration;

constexpr float PunchAmount = 1.1f;
constexpr float PunchSeconds = 1.0f;

} // namespace

void MonoBattleEffect::Describe(engine::Schema<MonoBattleEffect>& schema) {
    schema.Required("effectName", &MonoBattleEffect::effectName);
    schema.Required("icons", &MonoBattleEffect::icons);
}

void MonoBattleEffect::SetEffect(const BattleEffect& effect) {
    effectName->SetText(effect.effectName);

    // The tokens are the children already under icons, so their number is the limit: with 5
    // children, damage 3 turns on the first three and damage 7 shows five. ShowKind is called on
    // hidden ones too, so every child needs a MonoBattleIcon.
    for (int index = 0; index < icons->ChildCount(); ++index) {
        engine::Node& token = *icons->Child(index);
        token.SetActive(index < effect.action->damage);
        token.Get<MonoBattleIcon>()->ShowKind(effect.action->IconType());
    }
}

void MonoBattleEffect::Punch() {
    Self().Tween().PunchScale(engine::Vec3(PunchAmount), Scaled(PunchSeconds));
    After(PunchSeconds, [this] { PunchCompleteCallback.TakeAndFire(); });
}

} // namespace ostrel
