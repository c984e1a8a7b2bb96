#pragma once

#include "battle/trait.h"
#include "content/records/skill_set.h"
#include "content/region.h"
#include "engine/core/event.h"
#include "home/model/ostrel_save_data.h"
#include "home/model/ostrel_tier_tree.h"
#include "map/layout_tile.h"

namespace ostrel {

class Hero;
class QuestData;
struct DunegeonSession;

/// What a stored run in progress stands for; whatever no longer fits the home is null.
struct QuestSetup {
    std::shared_ptr<Hero> hero;
    std::shared_ptr<const BlessingData> blessing;
    std::shared_ptr<const QuestData> quest;
};

/// The home of the slot being played: its gold, heroes, rooms, unlocks and progress. It has no presence on
/// screen. Changes mark it dirty unless they say otherwise.
class Ostrel {
public:
    using Mode = OstrelMode;
    using Items = std::vector<std::shared_ptr<const TreasureData>>;

    /// How many groups of a section must own a tier before the next can be bought.
    static constexpr int OwnersToAdvance = 2;

    /// Without a record it is a new game's.
    explicit Ostrel(const OstrelSaveData* data);
    Ostrel(const Ostrel&) = delete;
    Ostrel& operator=(const Ostrel&) = delete;

    // The unlock tree, which all homes share. Until it has loaded the lookups answer null.

    /// The game cannot go on without the tree, so a failed load is fatal and calls nobody.
    static void GetOstrelData(engine::Event<> callback);
    static const OstrelTierTree* Tree();
    static void SetTree(std::shared_ptr<const OstrelTierTree> tree);
    static const OstrelTierData* GetGroupTierData(TierGroup group, int tier);
    static std::shared_ptr<const OstrelRoomData> GetRoomData(std::string_view systemName);

    // Saving

    void dirt() { dirty = dirty || !dirty_lock; }
    void LockDirty(bool locked) { dirty_lock = locked; }
    bool IsDirty() const { return dirty; }
    void Clean() { dirty = false; }

    /// Hands a fresh record to `SaveCallback`, when forced or dirty.
    void TrySave(bool force = false);
    std::shared_ptr<OstrelSaveData> GetSaveState() const;

    // Gold. Nothing keeps it from going below 0.

    int Gold() const { return gold; }
    void SetGold(int value);
    void GainGold(int amount);
    void SpendGold(int amount) { GainGold(-amount); }

    // Rooms

    void AddRoom(std::shared_ptr<const OstrelRoomData> roomData, int x, int y, bool basic);
    int BonusHealth(int questTier) const;

    /// How many upgrades the rooms grant to the class with this asset name.
    int ClassLevel(std::string_view className) const;

    /// Rooms that are owned and not yet built.
    std::vector<std::shared_ptr<const OstrelRoomData>> GetMissingRooms() const;

    // Tiers, which count from 1

    bool HasUnlock(TierGroup group, int tier) const;

    /// True when this made the tier owned. Rebuilds the pools: keep no reference into them.
    bool SetGroupTierLevel(TierGroup group, int tier, bool enabled);

    /// The same, by a room's unlock id.
    bool SetGroupTierLevel(int groupNumber, char tierLetter, bool enabled);
    void SetGroupLevel(TierGroup group, const std::vector<int>& levels);

    /// How many groups of the section own the tier.
    int NumSectionTierUnlocks(TierGroup group, int tier) const;
    int NumSectionTierUnlocks(TierSection section, int tier) const;

    bool CanBuy(TierGroup group, int tier) const;

    /// Pays for the tier and owns it, unless the rules refuse.
    bool Buy(TierGroup group, int tier);

    /// The best that is owned, or null.
    std::shared_ptr<const BlessingData> GetGroupBlessing(TierGroup group) const;

    /// The unlocked equipment of hope 1, 2 or 3; null for any other.
    const Items* GetLevelEquipment(int hope) const;
    std::shared_ptr<const TreasureData> GetEquipmentByName(std::string_view id, bool searchAll) const;
    const Items& Treasures() const { return treasures; }
    std::shared_ptr<const TreasureData> GetTreasureByName(std::string_view id) const;

    /// One whose glory is within `range` of `level` if there is one; null when nothing is unlocked.
    std::shared_ptr<const TreasureData> GetRandomTreasure(int level, int range) const;

    // Heroes

    /// Hires at most one hero, for the newest room that lacks one. `forceHireClass`, an English class name,
    /// is hired even while it waits on a cooldown.
    std::shared_ptr<Hero> HireWendrakes(bool nohire = false, std::string_view forceHireClass = {});

    /// Moves a hero who has died to the graveyard.
    void RemoveWendrake(const Hero& hero);
    void TickHireCooldowns();
    int DeadClassCount(std::string_view englishClassName) const;
    void LastRun(std::string heroId, TierGroup blessing);

    // Quests

    /// How many of its quests are won without a gap; -1 for an adventure that is not open.
    int AdventureProgress(int advIndex) const;
    bool UnlockAdventure(int index);
    void VerifyAdventureProgress();
    void QuestComplete(const QuestData& quest);

    /// The adventures that are finished, in the order in which they were opened.
    std::vector<int> CompleteQuests() const;
    int NumCompleteRegionRuns(Region region) const;
    bool PiratesUnlocked() const;
    QuestSetup GetValidQuestSetupFromSession(const DunegeonSession& session) const;

    // What has been seen

    bool HasSeenJournalPage(int page) const;
    void JournalPageSeen(int page);
    bool HasBardPlayed(int id) const;
    void BardPlayed(int id);
    bool IsOstrelTutorialCompleted(const std::string& tutId) const;
    void CompleteOstrelTutorial(const std::string& tutId);

    // These four do not mark it dirty: the run saves at the start of each turn anyway.
    void CompleteDungeonTutorial() { dungeonTutorialCompleted = true; }
    void UpdateDiscoveredMonster(const std::string& monsterName);
    void UpdateSkillLevelsReached(const std::vector<SkillSet>& heroSkills);
    void UpdateSkillLevelByScar(Trait scar);

    Mode mode = Mode::Standard;
    std::vector<OstrelTierLevel> tierLevels;
    LayoutTileList layout;

    /// In the order of hiring, and of dying.
    std::vector<std::shared_ptr<Hero>> wendrakes;
    std::vector<std::shared_ptr<HeroData>> deadWendrakes;
    std::vector<HireCooldown> hireCooldowns;

    /// The class whose last hero died; the home screen clears it once it has said so.
    std::optional<QorvString> newHireNeededClass;

    /// For each open adventure, 1 or 0 for each of its quests.
    SerializableDictionary<int, std::vector<int>> questLog;

    /// Adventures opened since the last quest's summary, which empties this.
    std::vector<int> bonusUnlocked;
    std::vector<int> mapAdventuresToReveal;
    std::vector<int> adventuresToTryToUnlock;
    std::vector<Region> unlockedRegions;

    /// What the last hero to be lost was wearing.
    Items graveyard_equipment;
    int unseenGraves = 0;
    int unseenTrophies = 0;
    bool showedMausoleumTrophy = false;
    std::string lastWendrake;
    TierGroup lastBlessing = TierGroup::None;
    std::vector<int> journal;
    std::vector<int> bard;
    std::vector<std::string> ostrelTutorialComplete;
    bool dungeonTutorialCompleted = false;
    std::vector<std::string> discoveredMonsters;
    std::vector<MaxSkillLevelReached> skillLevelsReached;

    engine::Event<std::shared_ptr<OstrelSaveData>> SaveCallback;

private:
    void Read(const OstrelSaveData& data);
    void ReadGraveyardEquipment(const std::vector<std::string>& names);
    void DeriveFromQuestLog();

    void populateTierLevels();
    void ParseUnlocks();
    std::vector<const OstrelTierData*> OwnedTiers() const;

    void RetryPendingUnlocks();
    void FollowUnlock(const std::string& text);

    std::array<Items, 3> equipment;
    Items treasures;
    int gold = 0;
    bool dirty_lock = false;
    bool dirty = false;
};

} // namespace ostrel
