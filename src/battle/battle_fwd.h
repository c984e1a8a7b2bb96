/*
 * Forward declares the battle types and names the shared card and action lists, so headers can
 * mention them without including each other. CardActionSet is incomplete here, so code that fills
 * or walks a CardActionSets needs its full definition.
 */
#pragma once

#include <memory>
#include <vector>

namespace ostrel {

class BasicCardAction;
class BattleCard;
class BattleEntity;
class BattleIcon;
class BattleManager;
class CardAction;
class HeroBattleEntity;
class IBattleIconHolder;
class IBattleIconLaneGroup;
class IBattleIconSpanwer;
class IBattleView;
class IBattleViewCard;
class IBattleViewEffect;
class IBattleViewEntity;
class IBattleViewIcon;
class IBattleViewTrait;
class IEntityLayout;
class MonsterBattleEntity;
struct BattleEffect;
struct CardActionSet;
struct CardData;

using BattleCardPtr = std::shared_ptr<BattleCard>;
using BattleCardList = std::vector<BattleCardPtr>;
using CardActionPtr = std::shared_ptr<CardAction>;
using CardActionSets = std::vector<CardActionSet>;

} // namespace ostrel
