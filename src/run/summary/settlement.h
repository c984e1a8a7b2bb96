#pragma once

#include "battle/trait.h"
#include "run/run_gold.h"

#include <memory>
#include <vector>

namespace ostrel {

class AdvantureData;
class Hero;
class Ostrel;
class OstrelRoomData;
class QuestData;

/// Something other than gold that a run has brought. With nothing set, it is a place in the mausoleum.
struct QuestBonuses {
    Trait scar = Trait::None;
    std::shared_ptr<const OstrelRoomData> room;

    /// An adventure that has opened or, with `trophy`, the one that was finished.
    const AdvantureData* quest = nullptr;
    bool trophy = false;
};

/// How a run went.
struct RunResult {
    bool won = false;
    bool rematch = false;

    /// A developer's run earns no reward and completes nothing.
    bool debugRun = false;

    /// The worn items are not yet counted in, nor the caps applied.
    GoldLines gold;
    float snowmanShare = 0.0f;
    int monstersDefeated = 0;
};

struct Settlement {
    bool won = false;
    Payout payout;
    std::vector<QuestBonuses> bonuses;
};

/// The most that the quest pays of each kind, with the player's settings as they are.
GoldLines GoldCaps(const QuestData& quest);

/// Adds the worth of what the hero wears to the loot.
GoldLines WithEquipment(GoldLines gold, const Hero& hero);

/// Books a finished run into the home and the hero's record, and saves.
Settlement Settle(Ostrel& ostrel, Hero& hero, const QuestData& quest, const RunResult& result);

/// Awards what a won run has earned.
void CheckAchievements(const Ostrel& ostrel, const Hero& hero, const QuestData& quest);

} // namespace ostrel
