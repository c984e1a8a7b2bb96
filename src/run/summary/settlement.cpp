/*
 * Turns the outcome of a run into lasting changes to the home and the hero's record, and returns
 * the payout and bonuses for display. Settle drives the helpers: it works out the payout before a
 * lost run buries the hero, then passes one bonus list along, so the order of the calls is the
 * order of the bonuses. The gold is paid last and the save follows, so that the save takes in all
 * of it. CheckAchievements stands apart and only reads the home and the hero.
 */
#include "run/summary/settlement.h"

#include "app/game_manager.h"
#include "content/game_context.h"
#include "content/hero.h"
#include "content/quests/quest_data.h"
#include "content/quests/quest_manager.h"
#include "content/quests/region_data.h"
#include "content/records/class_data.h"
#include "engine/core/utf8.h"
#include "home/model/ostrel.h"
#include "home/model/ostrel_room_data.h"
#include "persistence/game_settings.h"
#include "persistence/online/achievement_id.h"

namespace ostrel {

namespace {

using Bonuses = std::vector<QuestBonuses>;

constexpr int BonusGoldFactor = 5;
constexpr int TrophyRoomTier = 2;
constexpr int GraveyardTier = 3;
constexpr int MausoleumTrophies = 3;
constexpr int FinalAdventure = 20;
constexpr std::size_t VeteranRuns = 10;
constexpr int RichHero = 1000;
constexpr int VeryRichHero = 5000;

void GrantBaseRoom(Ostrel& ostrel, int tier, std::string_view systemName, Bonuses& bonuses) {
    if (ostrel.SetGroupTierLevel(TierGroup::Base, tier, true)) {
        bonuses.push_back({.room = Ostrel::GetRoomData(systemName)});
    }
}

// Can add up to three bonuses: the trophy room, the trophy itself and the quest's own reward room.
// The trophy is counted and listed even when the room's tier call reports false.
void GrantFirstWin(Ostrel& ostrel, const QuestData& quest, Bonuses& bonuses) {
    if (quest.IsLast()) {
        ++ostrel.unseenTrophies;
        GrantBaseRoom(ostrel, TrophyRoomTier, "TrophyRoom", bonuses);
        bonuses.push_back({.quest = quest.adventure, .trophy = true});
    }

    if (quest.rewardRoom) {
        const OstrelRoomData::Id id = quest.rewardRoom->UnlockId();
        if (ostrel.SetGroupTierLevel(id.number, id.letter, true)) {
            bonuses.push_back({.room = quest.rewardRoom});
        }
    }
}

// No roll is made for a hero who can take no more scars, and a roll may itself give None. Both
// cases leave the bonuses and the home alone.
void RollScar(Ostrel& ostrel, HeroData& record, Bonuses& bonuses) {
    const Trait scar = record.CanAddScar() ? record.RollForScar() : Trait::None;
    if (scar != Trait::None) {
        bonuses.push_back({.scar = scar});
        ostrel.UpdateSkillLevelByScar(scar);
    }
}

void Bury(Ostrel& ostrel, Hero& hero, Bonuses& bonuses) {
    GrantBaseRoom(ostrel, GraveyardTier, "Graveyard", bonuses);

    using enum EquipmentSlot;
    // The graveyard holds the items of the latest burial only. Empty slots are skipped, so it has
    // up to four entries and a position in the list does not tell the slot.
    ostrel.graveyard_equipment.clear();
    for (const EquipmentSlot slot : {Body, Head, Weapon, Offhand}) {
        if (auto item = hero.GetSlotItem(slot)) {
            ostrel.graveyard_equipment.push_back(std::move(item));
        }
    }

    // The hero is read again below, so the removal must leave the object itself alive.
    hero.Kill();
    ostrel.RemoveWendrake(hero);

    // The flag belongs to the home, so a second fallen hero with three trophies adds no further
    // entry.
    if (!ostrel.showedMausoleumTrophy && hero.heroData()->NumTrophies() >= MausoleumTrophies) {
        ostrel.showedMausoleumTrophy = true;
        bonuses.emplace_back();
    }
}

// The thresholds are tested on the new sum: 900 and a payment of 150 make 1050, which earns the
// first achievement, while 5000 earns both. The same gold goes to the record and to the home.
void Pay(Ostrel& ostrel, HeroData& record, int gold) {
    record.gold += gold;
    if (record.gold >= VeryRichHero) {
        AwardAchievement(AchievementID::Wendrake5000);
    }
    if (record.gold >= RichHero) {
        AwardAchievement(AchievementID::Wendrake1000);
    }

    ostrel.GainGold(gold);
}

bool IsChump(const std::shared_ptr<HeroData>& record) {
    return engine::utf8::ToLower(record->classData()->className.text).find("chump") != std::string::npos;
}

} // namespace

// Without settings the factor is 1. With the gold option on, a cap of 40 becomes 200.
GoldLines GoldCaps(const QuestData& quest) {
    const int factor = PlayerSettings() != nullptr && PlayerSettings()->BonusGold() ? BonusGoldFactor : 1;
    return {quest.mapGoldCap * factor, quest.monsterGoldCap * factor, quest.lootGoldCap * factor};
}

GoldLines WithEquipment(GoldLines gold, const Hero& hero) {
    gold.loot += hero.EquipmentValue();
    return gold;
}

Settlement Settle(Ostrel& ostrel, Hero& hero, const QuestData& quest, const RunResult& result) {
    HeroData& record = *hero.heroData();
    const bool counts = result.won && !result.debugRun;

    // A lost run or a debug run passes 0 as the reward, but its found gold still goes into the
    // payout.
    Settlement settlement{.won = result.won,
                          .payout = WorkOutPayout(WithEquipment(result.gold, hero), GoldCaps(quest),
                                                  counts ? quest.reward : 0, result.snowmanShare)};
    if (counts) {
        ostrel.QuestComplete(quest);
    }
    record.kills += result.monstersDefeated;

    if (result.won && !result.rematch) {
        GrantFirstWin(ostrel, quest, settlement.bonuses);
    }
    if (result.won && !quest.ignoreScars) {
        RollScar(ostrel, record, settlement.bonuses);
    }
    if (!result.won) {
        Bury(ostrel, hero, settlement.bonuses);
    }

    // The exchange empties the list, so an opened adventure is reported in one settlement only.
    // The bonus keeps a bare pointer, so something else must hold the adventure for as long as the
    // settlement is in use.
    for (const int id : std::exchange(ostrel.bonusUnlocked, {})) {
        if (const auto adventure = GameContext::Current().Quests()->getAdventureByIndex(id)) {
            settlement.bonuses.push_back({.quest = adventure.get()});
        }
    }

    Pay(ostrel, record, settlement.payout.Paid());
    ostrel.TrySave();
    return settlement;
}

// The outcome is not checked here, so call it for won runs only.
void CheckAchievements(const Ostrel& ostrel, const Hero& hero, const QuestData& quest) {
    if (hero.Level() == 1) {
        AwardAchievement(AchievementID::StraightToBoss);
    }

    if (quest.adventure && quest.adventure->Id() == FinalAdventure) {
        AwardAchievement(AchievementID::WonGame);
        if (ostrel.deadWendrakes.empty()) {
            AwardAchievement(AchievementID::PerfectCampaign);
        }
    }

    // With no dead at all, none_of is true, so a home without losses qualifies too.
    if (std::ranges::none_of(ostrel.deadWendrakes, IsChump) && IsChump(hero.heroData()) &&
        hero.heroData()->runs.size() >= VeteranRuns) {
        AwardAchievement(AchievementID::OriginalChump10);
    }
}

} // namespace ostrel
