#pragma once

#include "battle/card_data.h"
#include "content/game_context.h"
#include "content/quests/quest_data.h"
#include "content/quests/quest_manager.h"
#include "home/model/ostrel.h"
#include "support/stage.h"

#include <set>

namespace ostrel {

struct FavourData;

/// The game's own catalogue and unlock tree, and everything that a player who finishes them can meet.
class Campaign : public testing::Test, public GameContext {
protected:
    Campaign();

    const QuestManager* Quests() const override { return &catalogue; }
    int AdventureProgress(int id) const override { return home->AdventureProgress(id); }

    /// The next quest of each open adventure.
    std::vector<const QuestData*> OpenQuests() const;

    /// Settles a won quest as the run does, but with no gold beyond its reward.
    void Win(const QuestData& quest);

    /// The cards that these skills give to one side.
    static std::vector<const CardData*> CardsOf(const std::vector<SkillSet>& skills, bool hero);

    /// The highest level that a hero of this class can reach by what it wears.
    int BestLevel(Skill skill, const std::string& className = "Chump") const;

    Stage stage;
    QuestManager catalogue;
    std::shared_ptr<const OstrelTierTree> tree;
    std::unique_ptr<Ostrel> home;

    std::vector<const AdvantureData*> adventures;
    std::vector<const QuestData*> quests;
    std::vector<const OstrelTierData*> tiers;
    std::vector<std::shared_ptr<const FavourData>> favours;
    std::set<std::shared_ptr<const ClassData>> classes;
    std::set<std::shared_ptr<const TreasureData>> treasures;
    std::set<const MonsterData*> monsters;
    std::set<const CardData*> cards;
    std::set<const CardAction*> actions;
    std::set<const DataExecutable*> scripts;
    std::set<Trait> traits;

private:
    void MeetTier(const OstrelTierData& tier);
    void MeetQuest(const QuestData& quest);
    void MeetRoom(const LayoutTile& room);
    void MeetTraits(const TraitStateList& changes);
    void MeetCardsAndTraits();
    void MeetAction(const CardAction& action);
};

} // namespace ostrel
