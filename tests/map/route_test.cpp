/*
 * Covers how routes are found, how a tile is scored as a goal, and how the hero's planned route is
 * chosen and drawn. Each test builds a small map, changes one thing at a time and compares
 * coordinates or scores after each change. The steps within a test build on one another, so their
 * order matters.
 */
#include "engine/render/sprite_renderer.h"
#include "map/map_fixture.h"

namespace ostrel {
namespace {

class Routes : public MapTest {
protected:
    Routes() { TestMap::LoadFigures(); }

    // The starting tile is not part of the result, so a route to the tile itself is empty, while
    // nullopt means that there is none.
    std::optional<Places> Way(std::pair<int, int> from, std::pair<int, int> to, bool partial = false,
                              float monsterCost = 0.0f) const {
        const auto route =
            map.At(from.first, from.second).PathToTile(map.At(to.first, to.second), monsterCost, partial);
        return route ? std::optional(PlacesOf(*route)) : std::nullopt;
    }

    TestLocale locale;
};

TEST_F(Routes, TakeNorthBeforeEastOnATieAndGoRoundWhatCostsMore) {
    for (const auto& [x, y] : Places{{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
        map.Room(x, y);
    }
    EXPECT_EQ(Way({0, 0}, {1, 1}), (Places{{0, 1}, {1, 1}}));
    EXPECT_EQ(Way({0, 0}, {0, 0}), Places{});
    EXPECT_EQ(Way({0, 0}, {2, 0}), std::nullopt);

    // Being explored now makes the northern room dearer than a monster that costs nothing, so the
    // route turns east. At a monster cost of 2 the northern way wins again.
    map.At(0, 1).Explore();
    map.At(1, 0).AddMonster(MonsterOf(1), true);
    EXPECT_EQ(Way({0, 0}, {1, 1}), (Places{{1, 0}, {1, 1}}));
    EXPECT_EQ(Way({0, 0}, {1, 1}, false, 2.0f), (Places{{0, 1}, {1, 1}}));
}

TEST_F(Routes, AChaserWithNoWayComesNearerOrStays) {
    map.Corridor(6);
    map.At(2, 0).Disconnect();
    EXPECT_EQ(Way({5, 0}, {0, 0}), std::nullopt);
    // A partial route is one step long here: (4, 0) is returned although (3, 0) is also within
    // reach. From (3, 0) no step leads nearer, so the tile itself comes back, and once (5, 0) is
    // cut off from its neighbour there is no route at all.
    EXPECT_EQ(Way({5, 0}, {0, 0}, true), (Places{{4, 0}}));
    EXPECT_EQ(Way({3, 0}, {0, 0}, true), (Places{{3, 0}}));

    map.At(4, 0).Disconnect();
    EXPECT_EQ(Way({5, 0}, {0, 0}, true), std::nullopt);

    map.At(5, 0).AddTreasure(TreasureOf(3), true);
    // A tile that the hero cannot reach scores zero whatever lies on it.
    EXPECT_EQ(map.At(5, 0).EvaluateTile(map.PutHero(map.At(0, 0))), 0.0f);
}

TEST_F(Routes, AMonsterScoresByItsDreadAgainstTheHerosLevelAndTemper) {
    struct Case {
        int dread;
        std::vector<Trait> traits;
        bool boss;
        float score;
    };
    const Case cases[] = {
        {0, {}, false, 1},
        {1, {}, false, 2},
        {2, {}, false, -2},
        {3, {}, false, -5},
        {5, {}, true, -4},
        {1, {Trait::Hubris}, false, 7},
        {1, {Trait::Deathwish}, false, 2},
        {2, {Trait::Deathwish}, false, 3},
        {2, {Trait::Deathwish, Trait::Hubris}, false, 3},
    };

    const auto cells = map.Corridor(2);
    for (const Case& each : cases) {
        // The cell still holds the monster of the previous case, so the new one has to be forced
        // in.
        cells[1]->AddMonster(std::make_shared<Monster>(MonsterOf(each.dread), each.boss), {.force = true});

        // Unexplored, and one step away.
        EXPECT_EQ(cells[1]->EvaluateTile(map.PutHero(*cells[0], each.traits)), each.score + 3 - 1)
            << each.dread;
    }
}

TEST_F(Routes, DistanceLootGoalsAndRecentVisitsAddUp) {
    quest->turnLimitActions = {{.type = TurnTimerAction::Type::FailDungeon, .turns = 10}};
    const auto cells = map.Corridor(4);
    DungeonTile& far = *cells[3];
    Hero& hero = map.PutHero(*cells[0]);
    EXPECT_EQ(far.EvaluateTile(hero), 3 - 3);

    cells[2]->Explore();
    // An explored room on the way no longer counts as a step, so the distance falls from 3 to 2.
    EXPECT_EQ(far.EvaluateTile(hero), 3 - 2);

    far.Explore();
    far.AddTreasure(TreasureOf(1, true), true);
    EXPECT_EQ(far.EvaluateTile(hero), 5 - 2);

    far.Data()->fountain = FountainData::Name::Decay;
    far.Data()->favour = true;
    // Fountain and favour add nothing until the hero has the matching trait, which is then worth 5
    // each.
    EXPECT_EQ(far.EvaluateTile(hero), 3);
    hero.AddTrait(Trait::FountainHunter);
    EXPECT_EQ(far.EvaluateTile(hero), 8);
    hero.AddTrait(Trait::RuneHunter);
    EXPECT_EQ(far.EvaluateTile(hero), 13);

    map.monstersAreTargets = true;
    far.AddMonster(MonsterOf(1), false);
    // The monster brings its own 2 as in the table of scores, and 2.5 more for being a target.
    EXPECT_EQ(far.EvaluateTile(hero), 13 + 2 + 2.5f);

    map.turnsRemaining = 4;
    far.SetObjectiveType(ObjectiveType::Arrive);
    EXPECT_EQ(far.EvaluateTile(hero), 13 + 2 + 5 + 3);

    map.turn = 7;
    // A recent visit costs 0.05, less 0.01 for each turn since, and never becomes a bonus. In turn
    // 7, a visit in turn 5 costs 0.03 and one in turn 2 nothing.
    for (const auto& [visited, score] : {std::pair{7, 22.95f}, {5, 22.97f}, {2, 23.0f}, {1, 23.0f}}) {
        far.lastVisited = visited;
        EXPECT_FLOAT_EQ(far.EvaluateTile(hero), score);
    }
}

TEST_F(Routes, ATieGoesToThePreviewThenTheNewestThenTheFirstBuilt) {
    map.PutHero(map.Room(0, 0));
    map.Room(-1, 0);
    map.Room(1, 0);
    // A planned route starts with the hero's own tile, unlike the result of Way. Both neighbours
    // date from the same turn, and (1, 0) is taken although (-1, 0) was built before it.
    EXPECT_EQ(PlacesOf(map.PlanRoute()), (Places{{0, 0}, {1, 0}}));

    map.turn = 1;
    map.Room(0, -1);
    EXPECT_EQ(PlacesOf(map.PlanRoute()), (Places{{0, 0}, {0, -1}}));

    Preview(map.At(0, 1), RoomOf(S));
    // The age is set just above the current turn of 1, and the preview is preferred to the room
    // built in that turn.
    map.At(0, 1).SetTempAge(1.1f);
    EXPECT_EQ(PlacesOf(map.PlanRoute()), (Places{{0, 0}, {0, 1}}));
}

TEST_F(Routes, ArrowsAreSolidForThisTurnsStepsAndGoAsTheHeroPasses) {
    const auto cells = map.Corridor(4);
    map.PutHero(*cells[3]);
    cells[2]->Explore();
    cells[0]->AddTreasure(TreasureOf(3), true);
    map.PlanRoute();

    // A hidden arrow and a fully transparent one both count as 0.
    const auto strength = [&](int x, const char* name) {
        const engine::Node& arrow = *cells[x]->Self().Find(name);
        return arrow.IsActive() ? arrow.GetInChildren<engine::SpriteRenderer>()->Alpha() : 0.0f;
    };
    // The route runs from cell 3 down to cell 0. In each cell path1 is the half that comes in and
    // path2 the half that goes out, so the ends have one each. The first two steps are solid and
    // the third is at half strength.
    const float expected[][2] = {{0.5f, 0.0f}, {1.0f, 0.5f}, {1.0f, 1.0f}, {0.0f, 1.0f}};
    for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(strength(x, "path1"), expected[x][0]) << x;
        EXPECT_EQ(strength(x, "path2"), expected[x][1]) << x;
    }
    EXPECT_EQ(cells[3]->Self().Find("path2")->LocalRotation().z, 180.0f);

    cells[3]->PathStep(2);
    // The arrow needs time to go, so the frames have to run before it is read.
    stage.RunFor(0.5f);
    EXPECT_EQ(strength(3, "path2"), 0.0f);
}

} // namespace
} // namespace ostrel
