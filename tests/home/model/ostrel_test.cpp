/*
 * Exercises the home's rules for saving, quests, purchases, treasure and hiring against a tiny
 * tree and campaign built in code, along with reading a save and composing obituaries. The fixture
 * is itself the GameContext, so questions put to the context lead back to the home under test. Its
 * constructor installs the context, sets the tree and fills the catalogue before it creates the
 * Ostrel; the tests then drive that home through short helpers. Within a test the steps build on
 * the state that earlier steps left, so their order matters.
 */
#include "home/model/ostrel.h"

#include "content/game_context.h"
#include "content/hero.h"
#include "content/quests/quest_data.h"
#include "content/quests/quest_manager.h"
#include "content/quests/region_data.h"
#include "content/records/blessing_data.h"
#include "content/records/class_data.h"
#include "content/records/skill_data.h"
#include "content/records/treasure_data.h"
#include "engine/text/markup.h"
#include "home/model/ostrel_room_data.h"
#include "home/records/obit_data.h"
#include "run/dunegeon_session.h"
#include "support/stage.h"

namespace ostrel {
namespace {

using enum TierGroup;

template <class T>
std::shared_ptr<T> Named(const std::string& name) {
    auto record = std::make_shared<T>();
    record->SetAssetPath(name);
    return record;
}

std::shared_ptr<ClassData> MakeClass(const std::string& name) {
    auto heroClass = Named<ClassData>(name);
    heroClass->className.text = name;
    // An empty skill record, so that battleCards is not null on the classes made here.
    heroClass->battleCards = std::make_shared<SkillData>();
    return heroClass;
}

// The prefix of a room's name carries its place in the tree: 0B_Gym is the second tier of the
// first group. Build and the saved rooms use only the part after the underscore.
std::shared_ptr<OstrelRoomData> MakeRoom(const std::string& name,
                                         std::shared_ptr<ClassData> housed = nullptr) {
    auto room = Named<OstrelRoomData>(name);
    room->roomClass = std::move(housed);
    return room;
}

std::shared_ptr<TreasureData> MakeTreasure(const std::string& name, int glory, bool randomPool) {
    auto treasure = Named<TreasureData>(name);
    treasure->glory = glory;
    treasure->randomPool = randomPool;
    return treasure;
}

/// A small world of its own, so that the rules' numbers do not move with the game's content.
class OstrelTest : public testing::Test, public GameContext {
protected:
    OstrelTest() {
        Install();
        MakeTree();
        MakeCampaign();
        // No save is passed, so the home starts new.
        home = std::make_unique<Ostrel>(nullptr);
    }

    const QuestManager* Quests() const override { return &catalogue; }
    // While the Ostrel constructor runs, home is still null, since the pointer is assigned only
    // afterwards; a question asked that early gets level 0.
    int ClassLevel(std::string_view name) const override { return home ? home->ClassLevel(name) : 0; }
    int AdventureProgress(int id) const override { return home->AdventureProgress(id); }

    void MakeTree() {
        // Chump is the one class here with an upgrade, which the Gym's classUpgrades entry brings
        // into play.
        const auto chump = MakeClass("Chump");
        chump->upgrade = MakeClass("SuperChump");
        chump->Link();

        const auto gym = MakeRoom("0B_Gym");
        gym->classUpgrades = {{Skill::Chump, 1}};
        gym->health = 2;
        gym->healthMinimumTier = 2;

        // Shared by Melee and Scholar, so that 15 gold pays for one of them and leaves too little
        // for the other.
        const OstrelTierData first{.cost = 10, .chainded = false};
        const OstrelTierData hall{.room = MakeRoom("0A_Hall", chump),
                                  .equipment = {MakeTreasure("Spoon", 0, false)},
                                  .treasures = {MakeTreasure("Penny", 1, true), MakeTreasure("Ring", 2, true),
                                                MakeTreasure("Map", 3, false)}};

        auto tree = std::make_shared<OstrelTierTree>();
        // The empty tiers matter by their number: a save read against this tree is written back
        // with five flags for Base and two for Rogue.
        tree->baseGroup = {{Base, TierSection::Base, {hall, {.room = gym, .cost = 50}, {}, {}, {}}}};
        tree->wendrakesGroup = {{Rogue,
                                 TierSection::Wendrakes,
                                 {{.room = MakeRoom("1A_Stage", MakeClass("Mime")), .chainded = false}, {}}},
                                {Melee, TierSection::Wendrakes, {first, {.chainded = false}}},
                                {Arts, TierSection::Wendrakes, {{}, {}}},
                                {Scholar, TierSection::Wendrakes, {first}}};
        tree->blessingsGroup = {{Crone,
                                 TierSection::Blessings,
                                 {{.chainded = false, .blessing = Named<BlessingData>("Wart")}, {}, {}}}};
        tree->ParseData();
        Ostrel::SetTree(tree);
    }

    void MakeCampaign() {
        struct Row {
            int id;
            int quests;
            std::vector<std::string> needs;
            std::vector<std::string> opens;
        };

        auto region = std::make_shared<RegionData>();
        region->region = Region::Grasslands;
        // Each row gives id, number of quests, adventures needed and adventures opened. Nothing
        // lists 7 among what it opens, "5|6" offers alternatives, and "x" is an entry that is no
        // id.
        for (const Row& row : {Row{1, 3, {}, {"9", "5|6", "x"}}, Row{5, 1, {"1"}, {"5|6"}},
                               Row{6, 1, {"9"}, {}}, Row{7, 3, {"5"}, {}}, Row{9, 1, {"5"}, {}}}) {
            auto adventure = Named<AdvantureData>(fmt::format("{}-place", row.id));
            adventure->questPrereqs = row.needs;
            adventure->questUnlocks = row.opens;
            for (int index = 0; index < row.quests; ++index) {
                // The letter comes from a three-letter string, so a row may have at most three
                // quests.
                adventure->quests.push_back(
                    Named<QuestData>(fmt::format("{}-place-{}", row.id, "ABC"[index])));
            }
            region->adventures.push_back(adventure);
        }
        catalogue.AddRegion(region);
    }

    // The record carries nothing but its name, so the home has to work out adventure and quest
    // from text such as 1-place-B.
    void Win(const std::string& quest) { home->QuestComplete(*Named<QuestData>(quest)); }
    void Build(const char* room) { home->AddRoom(Ostrel::GetRoomData(room), 1, 0, false); }

    std::string Hire(std::string_view forced = {}) {
        const auto hero = home->HireWendrakes(false, forced);
        return hero ? hero->classData()->AssetName() : "nobody";
    }

    // Buries the latest hire; wendrakes must not be empty.
    void Bury() { home->RemoveWendrake(*home->wendrakes.back()); }

    Stage stage;
    QuestManager catalogue;
    // Declared last and so destroyed first, while the catalogue and the stage still exist.
    std::unique_ptr<Ostrel> home;
};

TEST_F(OstrelTest, SavesOnlyWhenDirtyOrForced) {
    int saves = 0;
    home->SaveCallback.Add([&](const auto&) { ++saves; });
    // A new home counts as dirty, so the first call saves and the second finds nothing to do.
    home->TrySave();
    home->TrySave();
    EXPECT_EQ(saves, 1);

    // None of these calls leads to a save: the first two leave the home clean, and the gold is
    // spent while the dirty flag is locked. The gold itself still changes, from 0 to -5.
    home->CompleteDungeonTutorial();
    home->UpdateDiscoveredMonster("Rat");
    home->LockDirty(true);
    home->SpendGold(5);
    home->LockDirty(false);
    home->TrySave();
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(home->Gold(), -5);

    home->TrySave(true);
    home->JournalPageSeen(2);
    home->TrySave();
    EXPECT_EQ(saves, 3);
}

TEST_F(OstrelTest, WonQuestsOpenAdventuresNowOrOnceTheyCan) {
    // B is remembered although A comes first, but progress stays at 0 until A is won.
    Win("1-place-B");
    EXPECT_EQ(home->AdventureProgress(1), 0);
    // In turn: no middle part, no numeric id, a fourth quest where there are three, no letter, and
    // an adventure that is not open yet.
    for (const char* malformed : {"1-A", "x-place-A", "1-place-D", "1-place-", "5-place-A"}) {
        Win(malformed);
    }
    EXPECT_EQ(home->AdventureProgress(1), 0);
    EXPECT_EQ(home->AdventureProgress(5), -1);

    // With B already won, these two finish adventure 1. Adventure 5 needs only 1 and opens; 9
    // needs 5 as well, so it waits in the list to be tried again.
    Win("1-place-A");
    Win("1-place-C");
    EXPECT_EQ(home->questLog.Keys(), (std::vector{1, 5}));
    EXPECT_EQ(home->adventuresToTryToUnlock, std::vector{9});

    // Winning 5 meets the need of the waiting 9 and also that of 7. Adventure 6 stays shut, since
    // it needs 9.
    Win("5-place-A");
    home->VerifyAdventureProgress();
    EXPECT_EQ(home->mapAdventuresToReveal, (std::vector{1, 5, 9, 7}));
    EXPECT_EQ(home->adventuresToTryToUnlock, std::vector{-1});
    EXPECT_EQ(home->CompleteQuests(), (std::vector{1, 5}));
    // Three quests of adventure 1 and the single one of adventure 5.
    EXPECT_EQ(home->NumCompleteRegionRuns(Region::Grasslands), 4);
}

TEST_F(OstrelTest, AStoredRunCountsOnlyForTheQuestThatIsNext) {
    Hire();
    DunegeonSession session{.heroId = home->wendrakes[0]->heroData()->IdName(), .questId = "1B"};
    // The hero is found even when the quest is refused: 1B is not next until 1A has been won.
    EXPECT_EQ(home->GetValidQuestSetupFromSession(session).hero, home->wendrakes[0]);
    EXPECT_FALSE(home->GetValidQuestSetupFromSession(session).quest);

    Win("1-place-A");
    EXPECT_EQ(home->GetValidQuestSetupFromSession(session).quest->AssetName(), "1-place-B");
}

TEST_F(OstrelTest, PurchasesFollowGoldChainsAndSections) {
    struct Step {
        TierGroup group;
        int tier;
        bool bought;
        const char* why;
    };

    // The gold runs 15, then 5 after Scholar, then -45 after the Gym at 50, because the purchase
    // in Base is not checked against the purse. The other purchases that succeed are free.
    home->SetGold(15);
    for (const Step& step :
         {Step{Arts, 1, false, "a chained first tier"}, Step{Rogue, 1, true, "free"},
          Step{Rogue, 1, false, "owned"}, Step{Rogue, 2, false, "one owner in the section"},
          Step{Scholar, 1, true, "affordable"}, Step{Melee, 1, false, "too dear"},
          Step{Rogue, 2, true, "two owners"}, Step{Melee, 2, true, "unchained"},
          Step{Arts, 2, false, "chained"}, Step{Rogue, 3, false, "no such tier"},
          Step{Rogue, 0, false, "no such tier"}, Step{Crone, 1, true, "a blessing"},
          Step{Base, 2, true, "unchecked"}}) {
        EXPECT_EQ(home->Buy(step.group, step.tier), step.bought) << step.why;
    }

    EXPECT_EQ(home->Gold(), -45);
    EXPECT_EQ(home->lastBlessing, Crone);
    // The Stage and the Gym are owned but not yet placed.
    EXPECT_EQ(home->GetMissingRooms().size(), 2U);

    EXPECT_TRUE(home->SetGroupTierLevel(8, 'C', true));
    EXPECT_EQ(home->GetGroupBlessing(Crone)->AssetName(), "Wart");
}

TEST_F(OstrelTest, RandomTreasureKeepsToItsBandWhileItCan) {
    // Repeated because the draw is random. Ring is the only pool treasure with glory 2; the only
    // one with glory 3, Map, is outside the pool, so the second draw has to settle for another
    // band.
    for (int draw = 0; draw < 20; ++draw) {
        EXPECT_EQ(home->GetRandomTreasure(2, -1)->AssetName(), "Ring");
        EXPECT_TRUE(home->GetRandomTreasure(3, 0)->randomPool);
    }

    // The treasures hang on the Hall's tier, so without it there is nothing to draw.
    home->SetGroupTierLevel(Base, 1, false);
    EXPECT_FALSE(home->GetRandomTreasure(1, 1));
}

TEST_F(OstrelTest, HiresNewestRoomFirstAndWaitsOutCooldowns) {
    Build("Stage");
    EXPECT_FALSE(home->HireWendrakes(true));
    // The Stage was built after the Hall, so its Mime comes first; after that both classes have
    // their hero.
    EXPECT_EQ(Hire(), "Mime");
    EXPECT_EQ(Hire(), "Chump");
    EXPECT_EQ(Hire(), "nobody");

    Bury();
    // Taking the value also empties it, so the check after the second burial can tell that no new
    // notice was set.
    EXPECT_EQ(std::exchange(home->newHireNeededClass, std::nullopt)->text, "Chump");
    EXPECT_EQ(Hire(), "nobody");
    // A forced class is hired despite its cooldown.
    EXPECT_EQ(Hire("Chump"), "Chump");

    Bury();
    EXPECT_FALSE(home->newHireNeededClass);
    // After this burial one run is not enough; Chump returns after the second.
    home->LastRun("", None);
    EXPECT_EQ(Hire(), "nobody");
    home->LastRun("", None);
    EXPECT_EQ(Hire(), "Chump");
    EXPECT_EQ(home->unseenGraves, 2);
}

TEST_F(OstrelTest, IronmanNeverForgivesButAnUpgradedClassEscapesItsCooldown) {
    home->mode = OstrelMode::Ironman;
    Hire();
    Build("Gym");
    EXPECT_EQ(home->BonusHealth(1), 0);
    // The Gym's healthMinimumTier is 2, so its 2 health starts at that tier.
    EXPECT_EQ(home->BonusHealth(2), 2);

    Bury();
    home->LastRun("", None);
    EXPECT_FALSE(home->newHireNeededClass);
    // The entry outlasts the run and bears the upgraded name, yet the hire below still succeeds.
    EXPECT_EQ(home->hireCooldowns.at(0).classname, "SuperChump");
    EXPECT_EQ(Hire(), "SuperChump");
}

TEST_F(OstrelTest, ReadingDropsWhatIsUnknownAndGrantsWhatWasEarned) {
    OstrelSaveData saved;
    // Curio is not in this tree and is dropped, and Rogue's four flags are cut to its two tiers.
    saved.tierLevels = {{Base, {1}}, {Rogue, {1, 0, 1, 1}}, {Curio, {1}}};
    saved.ostrelRooms = {{"Moat"}, {"Hall", 2, 3, true}};
    saved.graveyardEquipment = {"Spoon", "Sceptre"};
    // The unreadable middle flag is written back as 0, and the keys keep the order in which they
    // were added.
    saved.questLog[28] = "1,x,1";
    saved.questLog[7] = "1,1,1";
    saved.questLog[2] = "0";

    const Ostrel read(&saved);
    const auto written = read.GetSaveState();
    EXPECT_EQ(written->tierLevels.size(), 6U);
    // The fourth flag was not in the save; reading granted that tier.
    EXPECT_EQ(written->tierLevels[0].ToString(), "Base!1,0,0,1,0");
    EXPECT_EQ(written->tierLevels[1].ToString(), "Rogue!1,0");
    EXPECT_EQ(engine::ToJson(written->ostrelRooms), R"([{"roomname":"Hall","x":2,"y":3,"basic":true}])");
    EXPECT_EQ(written->graveyardEquipment, std::vector<std::string>{"Spoon"});
    EXPECT_EQ(engine::ToJson(written->questLog),
              R"({"serialisedKeys":[28,7,2],"serialisedValues":["1,0,1","1,1,1","0"]})");
    EXPECT_EQ(read.unlockedRegions, (std::vector{Region::Grasslands, Region::Glacier}));
}

TEST_F(OstrelTest, AnObituaryFollowsItsIdAndADamagedIdGivesNone) {
    ObitData obits;
    obits.syntax = {{.text = "{NAME} {OPENER}|{REGION}|{TROPHY}"}};
    obits.openers = {{.text = "fell"}, {.text = "tripped"}};
    obits.trophyObits = {{0, 0, {{.text = "no cups"}}}};

    HeroData hero;
    // A name that looks like a placeholder must come out as written, not be filled in.
    hero.heroName = "{REGION}";
    // A hero without an id is given one by this call.
    EXPECT_NE(obits.GetObitForHero(hero), "");
    EXPECT_TRUE(hero.obitId);

    // Syntax 0, opener 1 ("tripped") and trophy text 0 are picked; the region part comes out
    // empty.
    hero.obitId = "0.1.7.0";
    EXPECT_EQ(obits.GetObitForHero(hero), engine::EscapeMarkup("{REGION}") + " tripped||no cups");
    // Too few parts, an opener past the end, a negative one, one that is no number, then a syntax
    // and a trophy text past the end.
    for (const char* damaged : {"0.1.0", "0.2.0.0", "0.-1.0.0", "0.x.0.0", "1.0.0.0", "0.0.0.1"}) {
        hero.obitId = damaged;
        EXPECT_EQ(obits.GetObitForHero(hero), "") << damaged;
    }
}

} // namespace
} // namespace ostrel
