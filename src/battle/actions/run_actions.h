#pragma once

#include "battle/actions/adv_card_action.h"
#include "content/card_type.h"

// The special actions that reach into the dungeon run. All but the last are favours spent on the map.
namespace ostrel {

/// Burns a class card of the player's choice for the rest of the run. Declining cancels it.
class BurnClassCardAction : public SpecialAction<BurnClassCardAction> {
public:
    void Execute(BattleEntity* entity) override;
    BattleIconType IconType() const override { return BattleIconType::None; }
    int IconQuantity(const BattleEntity&) const override { return 0; }

private:
    void Confirm(const BattleCardPtr& picked);
    void Burn(const BattleCardPtr& confirmed);
    void Decline();
    void cleanup();

    /// The copies on show, and at the same places the class cards that they were made from.
    BattleCardList cards;
    std::vector<std::shared_ptr<const BattleCard>> origs;
};

/// Throws the dungeon hand away and deals a new one.
class DungeonDiscardHandAction : public SpecialAction<DungeonDiscardHandAction> {
public:
    static void Describe(engine::Schema<DungeonDiscardHandAction>& schema);

    void Execute(BattleEntity* entity) override;

    int drawCount = 7;
};

/// Deals one dungeon card. Only treasure can be dealt this way; with nothing to deal it is cancelled.
class DungeonDrawAction : public SpecialAction<DungeonDrawAction> {
public:
    static void Describe(engine::Schema<DungeonDrawAction>& schema);

    void Execute(BattleEntity* entity) override;

    CardType cardtype = CardType::TILE;
};

/// Raises the monster's share of the run's gold by `quantity` per cent.
class GoldAction : public SpecialAction<GoldAction> {
public:
    void Execute(BattleEntity* entity) override;
    BattleIconType IconType() const override { return BattleIconType::Coin; }

private:
    std::string OwnDescription() const override;
    CardRows FaceRows() const override;
};

} // namespace ostrel
