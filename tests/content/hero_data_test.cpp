/*
 * Tests the part of a hero that is saved: its JSON form, the class it resolves to, what its list
 * of runs implies, and the random choice of scars and looks. The fixture registers a chain of
 * three classes, and the tests steer the rest through the fields of `game`. Random results are
 * checked by rolling many times, either for the exact set of outcomes or for counts within a
 * tolerance.
 */
#include "content/content_rig.h"
#include "content/quests/quest_data.h"
#include "content/quests/quest_manager.h"
#include "content/quests/region_data.h"
#include "engine/core/strings.h"
#include "support/test_locale.h"

#include <set>

namespace ostrel {
namespace {

/// Has the chain of classes First, Second, Third.
class HeroDataTest : public testing::Test {
protected:
    HeroDataTest() {
        auto list = std::make_shared<ClassList>();
        std::shared_ptr<ClassData> next;
        // Built from the end, because each class needs its upgrade to exist already. The exchange
        // stores the class made before and keeps this one for the next pass, so Third has no
        // upgrade and First leads to Second.
        for (const std::string name : {"Third", "Second", "First"}) {
            auto data = MakeAsset<ClassData>(name);
            data->className.text = name + " Class";
            data->upgrade = std::exchange(next, data);
            data->Link();
            list->classes.push_back(data);
        }
        ClassData::SetClassList(list);
    }

    Stage stage;
    TestGame game;
    HeroData hero;
};

TEST_F(HeroDataTest, IsSavedFieldByFieldAndFindsItsClassAgain) {
    const std::string saved =
        R"({"heroName":"Zoë","nameLocale":3,"runs":["1A","2R"],"gold":12,"kills":4,"dead":true,"killedBy":"",)"
        R"("scars":[71,72],"graveloot":"Fork","obitId":"0.1.2.3","hair":43,"hairColour":2,"bodyColour":1,)"
        R"("facialHair":12,"misc":16,"voice":1,"gender":0,"breasts":true,"eyelashes":false,"className":"{}"})";
    // Fills the class name into the otherwise fixed text. Loading accepts the display name "First
    // Class", while saving writes the asset name "First", so the two texts differ in that field
    // alone.
    const auto withClass = [&saved](std::string_view name) { return engine::ReplaceAll(saved, "{}", name); };

    hero = engine::FromJson<HeroData>(withClass("First Class"));
    EXPECT_EQ(engine::ToJson(hero), withClass("First"));
    EXPECT_EQ(hero.classData(), ClassData::classList()->GetClass("First"));
    EXPECT_EQ(hero.RunsString(), "1A,2R");

    // The match is case sensitive, and an empty name is an error too rather than a hero without a
    // class.
    for (const char* unknown : {"first", ""}) {
        EXPECT_THROW(engine::FromJson<HeroData>(withClass(unknown)), engine::Error);
    }
}

TEST_F(HeroDataTest, FollowsTheOstrelsUpgradesButKeepsItsId) {
    hero.SetClass(ClassData::GetClassData("First", 0));

    // The levels go up and down to show that the class is worked out afresh each time. Level 5 is
    // past the end of the chain and stays at Third, while the id keeps naming the base class.
    for (const auto& [upgrades, name] : {std::pair{0, "First"}, {2, "Third"}, {1, "Second"}, {5, "Third"}}) {
        game.upgrades = upgrades;
        EXPECT_EQ(hero.classData()->AssetName(), name);
        EXPECT_EQ(hero.IdName(), "First:wendrake");
        EXPECT_EQ(ClassData::GetClassData("First", upgrades)->BaseClass().AssetName(), "First");
    }
}

TEST_F(HeroDataTest, ReadsTrophiesAndTheLastRegionFromItsRuns) {
    QuestManager quests;
    game.quests = &quests;
    for (const auto& [name, count, place] :
         {std::tuple{"1-One", 2, Region::Tutorial}, {"12-Two", 1, Region::Mines}}) {
        auto adventure = MakeAsset<AdvantureData>(name);
        adventure->quests.assign(count, std::make_shared<QuestData>());
        auto region = std::make_shared<RegionData>();
        region->region = place;
        region->adventures = {adventure};
        quests.AddRegion(region);
    }

    // The last entry alone decides the region, so an unknown "99A" at the end gives None even
    // after "12A". Text around the number and letter is skipped, as in "x7y12R!", but a bare "12"
    // names no run. The one quest of adventure 12 earns its trophy with "12A", and the over-long
    // number must be ignored, not overflow.
    const std::tuple<std::vector<std::string>, int, Region> cases[] = {
        {{}, 0, Region::None},
        {{"1B"}, 0, Region::Tutorial},
        {{"1A", "1B", "12A"}, 1, Region::Mines},
        {{"1R", "12", "12A", "x7y12R!"}, 1, Region::Mines},
        {{"99A", "99999999999999A", "12"}, 0, Region::None},
        {{"12A", "99A"}, 1, Region::None},
        {{"", ""}, 0, Region::None},
    };
    for (const auto& [runs, trophies, region] : cases) {
        hero.runs = runs;
        EXPECT_EQ(hero.NumTrophies(), trophies) << hero.RunsString();
        EXPECT_EQ(hero.getLastRegion(), region) << hero.RunsString();
    }
}

TEST_F(HeroDataTest, TheSecondScarIsAnyOtherCommonOne) {
    std::set<Trait> rolled;
    // With 13 equally likely scars, 500 rolls would miss one with a chance of about 13 *
    // (12/13)^500, far below one in a trillion.
    for (int roll = 0; roll < 500; ++roll) {
        hero.scars = {Trait::Oracle};
        rolled.insert(hero.RollForScar());
    }

    EXPECT_EQ(rolled.size(), 13u);
    EXPECT_FALSE(rolled.contains(Trait::Oracle) || rolled.contains(Trait::Hubris));
    EXPECT_TRUE(hero.CanAddScar());
}

TEST_F(HeroDataTest, TheThirdScarGrowsOutOfAnEarlierOneAndLikelierWithEachRun) {
    constexpr int Rolls = 3000;
    // The chances match one in (6 - runs), and certainty once that falls below 2: 500, 1500 and
    // 3000 of the 3000 rolls. Hubris and Seer share them evenly.
    for (const auto& [runs, expected] : {std::pair{0, Rolls / 6}, {4, Rolls / 2}, {9, Rolls}}) {
        hero.runs.resize(runs);
        game.awarded.clear();

        std::map<Trait, int> rolled;
        for (int roll = 0; roll < Rolls; ++roll) {
            // Both scars are put back so that every roll starts from the same pair.
            hero.scars = {Trait::Oracle, Trait::Agile};
            ++rolled[hero.RollForScar()];
        }

        EXPECT_NEAR(rolled[Trait::Hubris], expected / 2, 80);
        EXPECT_NEAR(rolled[Trait::Seer], expected / 2, 80);
        EXPECT_EQ(std::ssize(game.awarded), Rolls - rolled[Trait::None]);
    }
    EXPECT_FALSE(hero.CanAddScar());

    // This pair has nothing to grow into, so the result is None even though the hero still has 9
    // runs.
    hero.scars = {Trait::Fury, Trait::Wise};
    EXPECT_EQ(hero.RollForScar(), Trait::None);
}

TEST_F(HeroDataTest, RandomLooksCoverExactlyTheDrawnRanges) {
    TestLocale locale;
    locale.SwitchTo(LOCALE::KO);

    std::set<int> hairs;
    std::set<int> accessories;
    std::map<int, int> beards;
    for (int roll = 0; roll < 2000; ++roll) {
        hero.Randomise();
        hairs.insert(hero.hair);
        accessories.insert(hero.misc);
        ++beards[hero.facialHair];
    }

    EXPECT_EQ(hairs.size(), 44u);
    EXPECT_EQ(accessories.size(), 17u);
    // The map is sorted, so its last key is the highest beard drawn. Beard 0 should come up in
    // about 60% of the rolls, 1200 of 2000.
    EXPECT_EQ(beards.rbegin()->first, 12);
    EXPECT_NEAR(beards[0], 1200, 70);
    EXPECT_EQ(hero.nameLocale, LOCALE::KO);
    EXPECT_NE(hero.heroName, "wendrake");
}

} // namespace
} // namespace ostrel
