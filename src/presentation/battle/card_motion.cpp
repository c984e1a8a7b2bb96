/*
 * Finds the on-screen view of a battle card and gives it the basic movements and grey fades that
 * the layout's sequences are built from.
 */
#include "presentation/battle/card_motion.h"

#include "app/widgets/fader.h"
#include "battle/battle_card.h"
#include "engine/animation/tween.h"
#include "presentation/cards/mono_battle_card.h"

namespace ostrel {

MonoBattleCard* ViewOf(IBattleViewCard* card) {
    return dynamic_cast<MonoBattleCard*>(card);
}

MonoBattleCard* ViewOf(const BattleCardPtr& card) {
    return card ? ViewOf(card->ViewCard) : nullptr;
}

void MoveCard(MonoBattleCard& card, const CardPose& pose, float time, float delay) {
    engine::Tweener tween = card.Self().Tween();
    // Without this an earlier tween would go on pulling the card towards its old pose.
    tween.Stop();
    tween.Move(pose.position, time, {.delay = delay});
    tween.Rotate(pose.rotation, time, {.delay = delay});
    tween.Scale(pose.scale, time, {.delay = delay});
}

void FadeGrey(MonoBattleCard& card, float alpha, float time) {
    Fader& grey = *card.greyOut;
    if (time > 0.0f) {
        // Starts from the present alpha, so interrupting a fade causes no jump.
        grey.FadeTo(grey.Alpha(), alpha, time);
    } else {
        grey.End(alpha);
    }
}

} // namespace ostrel
