/*
 * Checks how objectives count monsters, treasures and destinations, and how gold is totalled
 * against its caps. The progress tests feed ObjectiveProgress one item at a time and read what
 * remains. The column test sends events through a quest game instead, where several objectives
 * compete for the same kill.
 */
#include "content/quests/quest_data.h"
#include "map/dungeon_layout.h"
#include "map/dungeon_tile.h"
#include "run/objectives/gold_values.h"
#include "run/objectives/objective_column.h"
#include "run/scripts/data_executable.h"
#include "support/quest_game.h"
#include "support/test_locale.h"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

using Type = ObjectiveData::Type;
using Family = MonsterData::MonsterClass;

std::shared_ptr<const MonsterData> Kind(std::string name, int dread, Family family = Family::None) {
    auto kind = std::make_shared<MonsterData>();
    kind->monsterName.text = std::move(name);
    kind->dread = dread;
    kind->monsterClass = family;
    return kind;
}

// Execute is const, so the counter has to be mutable.
struct CountingScript : DataExecutable {
    void Execute(const FuncArgs*) const override { ++runs; }

    mutable int runs = 0;
};

TEST(ObjectiveProgress, CountsOnlyTheMonstersThatItAsksFor) {
    const auto rat = Kind("Rat", 1);
    const auto ghoul = Kind("Ghoul", 2, Family::Undead);
    const auto wisp = Kind("Wisp", 1, Family::Undead);

    struct Case {
        const char* what;
        ObjectiveData objective;
        int counted;
    };
    // The five kills below are rat, ghoul, rat, ghoul, wisp. Dread must match exactly: level 1
    // takes both rats and the wisp, level 2 with Undead takes only the ghouls. The last case sets
    // no quantity, because its list supplies it: 9.9 is cut to 9, and two rats leave 7.
    const Case cases[] = {
        {"any", {.quantity = 9}, 5},
        {"by dread", {.targetLevel = 1, .quantity = 9}, 3},
        {"by family", {.quantity = 9, .targetClass = Family::Undead}, 3},
        {"by family and dread", {.targetLevel = 2, .quantity = 9, .targetClass = Family::Undead}, 2},
        {"each name once", {.targetTypes = true, .quantity = 9, .targetClass = Family::Undead}, 2},
        {"a list overrules the rest",
         {.targetMonsters = {{9.9f, rat}}, .targetLevel = 2, .targetClass = Family::Undead},
         2},
    };

    // Taken by copy, since the table is const and the type is still to be filled in. Nine is more
    // than the five kills, so no Count may report completion.
    for (Case each : cases) {
        each.objective.type = Type::Defeat;
        ObjectiveProgress progress(each.objective);
        for (const auto& beaten : {rat, ghoul, rat, ghoul, wisp}) {
            EXPECT_FALSE(progress.Count(*beaten)) << each.what;
        }
        EXPECT_EQ(progress.Remaining(), 9 - each.counted) << each.what;
    }
}

TEST(ObjectiveProgress, CountsDownInWords) {
    Stage stage;
    TestLocale locale;
    const ObjectiveData objective{.type = Type::Defeat, .quantity = 3};
    ObjectiveProgress progress(objective);

    for (const char* text : {"Beat 3 monsters", "Beat 2 more monsters", "Beat 1 more monster"}) {
        EXPECT_EQ(progress.Text(), text);
        // Read before Count, which lowers the number; only the kill that brings it to zero returns
        // true.
        const bool isLast = progress.Remaining() == 1;
        EXPECT_EQ(progress.Count(*Kind("Rat", 1)), isLast);
    }
}

TEST(ObjectiveProgress, CollectsByHopeUnlessItHasAList) {
    const auto coin = std::make_shared<TreasureData>();
    const auto crown = std::make_shared<TreasureData>();
    crown->hope = 3;

    // Each check builds a new ObjectiveProgress, so nothing counted in one carries over to the
    // next.
    const ObjectiveData byHope{.type = Type::Collect, .targetLevel = 3, .quantity = 1};
    EXPECT_FALSE(ObjectiveProgress(byHope).Count(*coin));
    EXPECT_TRUE(ObjectiveProgress(byHope).Count(*crown));

    const ObjectiveData listed{.type = Type::Collect, .targetTreasures = {{1.0f, coin}}, .targetLevel = 3};
    EXPECT_TRUE(ObjectiveProgress(listed).Count(*coin));
    // The crown has the hope of 3 that targetLevel asks for, yet is refused because it is not on
    // the list.
    EXPECT_FALSE(ObjectiveProgress(listed).Count(*crown));
}

TEST(ObjectiveProgress, NeedsEveryDestinationAndRunsItsScriptOnceForEach) {
    const auto script = std::make_shared<CountingScript>();
    const ObjectiveData objective{.type = Type::Arrive, .strArg = "a,b", .onProgress = script};
    ObjectiveProgress progress(objective);

    EXPECT_TRUE(progress.DestinationReached("a"));
    // A repeated or empty name is no progress and must not run the script, which is why the count
    // ends at 2 after four calls.
    EXPECT_FALSE(progress.DestinationReached("a"));
    EXPECT_FALSE(progress.DestinationReached(""));
    EXPECT_FALSE(progress.DestinationsComplete());

    EXPECT_TRUE(progress.DestinationReached("b"));
    EXPECT_TRUE(progress.DestinationsComplete());
    EXPECT_EQ(script->runs, 2);
}

TEST(ObjectiveColumn, CompletesOneObjectiveForAnEventAndIgnoresThoseHeldBack) {
    QuestGame game;
    const auto quest = game.Quest("TrialTimer");
    quest->objectives = {{.type = Type::Defeat, .quantity = 2},
                         {.type = Type::Defeat, .quantity = 2},
                         {.type = Type::Defeat, .quantity = 1, .startsActive = false}};
    ObjectiveColumn& column = game.Begin(quest).Objectives();
    const auto rat = Kind("Rat", 1);
    // The event holds a bare pointer, so rat has to outlive it.
    const ObjectiveEvent kill{.type = Type::Defeat, .monster = rat.get()};

    EXPECT_FALSE(column.CheckObjectives(kill));
    EXPECT_FALSE(column.CheckObjectives(kill));
    ASSERT_EQ(column.Open().size(), 1U);
    // The first kill lowers both active objectives from 2 to 1. The second completes one and is
    // used up by it, so the other still needs 1 instead of closing too.
    EXPECT_EQ(column.Open().front()->Remaining(), 1);

    // The finished slip still counts as a child here, and is gone after two seconds of play.
    const int slips = column.Self().ChildCount();
    game.RunFor(2.0f);
    EXPECT_EQ(column.Self().ChildCount(), slips - 1);

    // True although the third objective was never met: one that starts inactive does not hold up
    // completion.
    EXPECT_TRUE(column.CheckObjectives(kill));
}

TEST(GoldValues, HoldsEachKindToItsCapIfItHasOne) {
    Stage stage;
    TestLocale locale;
    auto* slip = stage.Instantiate<GoldValues>("Dungeon/GoldObjective");

    slip->SetGoldMax({10, 5, 20});
    slip->SetGold({14, 3, 25});
    // Each kind is cut to its own cap before adding: 10 + 3 + 20 = 33, out of 10 + 5 + 20 = 35.
    EXPECT_EQ(slip->Text(), "33/35");

    // A cap of 0 means no cap, so all 14 count and the sum is 14 + 3 + 20 = 37. With one kind
    // unlimited there is no maximum to show after a slash.
    slip->SetGoldMax({0, 5, 20});
    slip->SetGold({14, 3, 25});
    EXPECT_EQ(slip->Text(), "37");
}

} // namespace
} // namespace ostrel
