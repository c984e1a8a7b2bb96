#pragma once

#include "battle/battle_fwd.h"
#include "content/locale/qorv_string.h"

namespace ostrel {

/// Something that favour can buy, on the map or in battle.
struct FavourData : engine::Record {
    static void Describe(engine::Schema<FavourData>& schema);

    /// Whether its condition, if it has one, holds now. None does during a battle.
    bool Validate() const;

    /// 1, 2 or 3, and also the option's place on the panel.
    int cost = 0;
    std::shared_ptr<const CardAction> action;

    /// May hold "{CLASS}".
    QorvString Description;

    /// Without one, the button shows the description.
    QorvString BattleLabel;
    bool canPerformInDungeon = false;
    bool canPerformInBattle = false;

    /// In battle the action goes along with the next card, instead of running at once.
    bool bonusAction = false;
    std::shared_ptr<const Condition> condition;
};

} // namespace ostrel
