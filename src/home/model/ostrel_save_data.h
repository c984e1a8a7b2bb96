#pragma once

#include "content/skill.h"
#include "content/tier_group.h"
#include "persistence/serializable_dictionary.h"

namespace ostrel {

class HeroData;

enum class OstrelMode {
    Standard,

    /// A class whose hero has died is never hired again.
    Ironman,
};

/// Which tiers of one group of the unlock tree are owned: 1 or 0 for each.
struct OstrelTierLevel {
    static void Describe(engine::Schema<OstrelTierLevel>& schema);

    /// Levels count from 1.
    bool LevelUnlocked(int level) const;

    /// "Base!1,0,1"
    std::string ToString() const;

    TierGroup group = TierGroup::None;
    std::vector<int> levels;
};

struct OstrelLayoutRoom {
    static void Describe(engine::Schema<OstrelLayoutRoom>& schema);

    std::string roomname;
    int x = 0;
    int y = 0;
    bool basic = false;
};

/// How many more quests must begin before a class is hired again.
struct HireCooldown {
    static void Describe(engine::Schema<HireCooldown>& schema);

    /// A class waits at least until the next quest begins.
    static constexpr int ShortestCooldown = 1;

    std::string classname;
    int cooldown = 0;

private:
    void AfterRead();
};

struct MaxSkillLevelReached {
    static void Describe(engine::Schema<MaxSkillLevelReached>& schema);

    Skill skill = Skill::None;
    int maxLevelReached = 0;
};

/// For each open adventure, its quests' flags as a text: "1,0,0".
using SerializableQuestLogDict = SerializableDictionary<int, std::string>;

/// The home as a slot stores it.
struct OstrelSaveData {
    static void Describe(engine::Schema<OstrelSaveData>& schema);

    /// Far more gold than any campaign earns or owes, and far enough inside the integer's range that no
    /// payout, price or step of the gold counter can overflow it.
    static constexpr int MostGold = 999'999'999;

    /// The same for what grows by one at a time: unseen graves and trophies, quests to wait.
    static constexpr int MostCount = 999'999'999;

    /// Each room is built beside another, and the tree holds nowhere near this many.
    static constexpr int FarthestRoom = 1000;

    static constexpr std::string_view HallName = "Hall";

    /// The adventure that a new game opens with.
    static constexpr int FirstAdventure = 1;

    /// The Hall, its tier, and the first adventure with that many quests open.
    static OstrelSaveData ForNewGame(int firstAdventureQuests, OstrelMode mode);

    std::vector<std::shared_ptr<HeroData>> wendrakes;
    std::vector<std::shared_ptr<HeroData>> graveyard;
    std::vector<OstrelTierLevel> tierLevels;
    std::vector<OstrelLayoutRoom> ostrelRooms;
    SerializableQuestLogDict questLog;
    int gold = 0;
    std::vector<std::string> graveyardEquipment;
    int unseenGraves = 0;
    int unseenTrophies = 0;
    bool showedMausoleumTrophy = false;
    std::string lastWendrake;
    TierGroup lastBlessing = TierGroup::None;
    std::vector<int> journal;
    std::vector<int> bard;
    std::vector<std::string> ostrelTut;
    bool dungeonTutorialCompleted = false;
    std::vector<int> mapAdventuresToReveal{1};
    std::vector<int> adventuresToTryToUnlock;
    std::vector<MaxSkillLevelReached> skillLevelsReached{
        {Skill::Arcane}, {Skill::Armour}, {Skill::Blade}, {Skill::Crush},    {Skill::Fire},
        {Skill::Growth}, {Skill::Holy},   {Skill::Swift}, {Skill::Stupidity}};
    std::vector<std::string> discoveredMonsters;
    std::vector<HireCooldown> hireCooldowns;
    OstrelMode mode = OstrelMode::Standard;

private:
    void AfterRead();
    void KeepRoomsWithinReach();
    void KeepAHall();
    void KeepAnAdventure();
};

/// "1,0,0", and back; a piece that is no number reads as 0.
std::string FlagsText(const std::vector<int>& flags);
std::vector<int> ParseFlags(std::string_view text);

} // namespace ostrel
