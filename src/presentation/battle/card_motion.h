#pragma once

#include "battle/battle_fwd.h"
#include "presentation/battle/table_places.h"

// What all the movements of a battle card are made of.
namespace ostrel {

class MonoBattleCard;

// These answer null for a card that is gone or has no view on screen.
MonoBattleCard* ViewOf(IBattleViewCard* card);
MonoBattleCard* ViewOf(const BattleCardPtr& card);

/// Ends whatever the card was doing. With a time of 0 it is there at once.
void MoveCard(MonoBattleCard& card, const CardPose& pose, float time, float delay = 0.0f);

/// With a time of 0 at once.
void FadeGrey(MonoBattleCard& card, float alpha, float time);

} // namespace ostrel
