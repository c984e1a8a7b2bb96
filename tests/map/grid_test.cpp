/*
 * Checks the rules of the dungeon's grid: which cells are offered, which door sets fit them, what
 * counts as connected to the start, and how room cards are drawn. Most tests lay a few rooms by
 * hand and compare lists of places or door sets, since a room's doors must agree with each
 * neighbour's side. The last test builds random dungeons and holds the map's own idea of
 * connection against a plain flood fill. Coordinates grow to the east and to the north, so N of
 * (0, 0) is (0, 1).
 */
#include "content/content_rig.h"
#include "engine/core/random.h"
#include "map/map_fixture.h"
#include "map/sides.h"
#include "support/run_size.h"

#include <set>

namespace ostrel {
namespace {

using Grid = MapTest;

// The sets come back in the order of ALL_EXITS, and the expected vectors have to follow that order
// too.
std::vector<Exits> FittingSets(DungeonTile& cell) {
    std::vector<Exits> sets;
    std::ranges::copy_if(RoomData::ALL_EXITS, std::back_inserter(sets),
                         [&](Exits exits) { return cell.CanFitTile(exits); });
    return sets;
}

// The map lists a door set once for each unit of weight, so counting the repeats gives its share
// of the draw.
std::map<Exits, int> Weights(const TestMap& map) {
    std::map<Exits, int> weights;
    for (const Exits exits : map->WeightedExits()) {
        ++weights[exits];
    }
    return weights;
}

TEST_F(Grid, AQuestStartsConnectedAndExploredWithCellsBeforeTheDoorsInsideItsLimits) {
    quest->dungeonLayout = {RoomOf(NESW), RoomOf(NS, 0, 2), RoomOf(W, 1, 0)};
    quest->dungeonLayout[1].name = "goal";
    quest->dungeonLimits = {{.type = DungeonLimits::Type::Down, .limit = -1}};
    const TestMap built(quest);

    // The start has four doors. East is taken by a room, and south is row -1, which the Down limit
    // shuts out, leaving north and west. The room at (0, 2) is not connected, so nothing is
    // offered beyond it.
    EXPECT_EQ(PlacesOf(built->Highlights()), (Places{{0, 1}, {-1, 0}}));
    EXPECT_TRUE(built->StartingTile()->IsExplored());
    EXPECT_TRUE(built.At(1, 0).IsConnected());
    EXPECT_FALSE(built.At(1, 0).IsExplored());
    EXPECT_FALSE(built.At(0, 2).IsConnected());
    EXPECT_EQ(built->GetTileByName("goal"), &built.At(0, 2));
    EXPECT_EQ(built->GetTileByName(""), nullptr);
    EXPECT_EQ(built->GetBossRoom(), nullptr);
    EXPECT_EQ(built->GetCurrentState().size(), 3U);

    built->StartingTile()->Explore();
    EXPECT_EQ(built.roomsExplored, 1);
}

TEST_F(Grid, EveryLimitExcludesItsOwnRow) {
    using enum DungeonLimits::Type;
    // Up is set twice, and the later 3 is the one that holds.
    map->SetLimit(Up, 9);
    for (const auto& [type, limit] : {std::pair{Up, 3}, {Down, -1}, {Left, -2}, {Right, 1}}) {
        map->SetLimit(type, limit);
    }

    // A limit names the first row or column outside: with Up 3 and Down -1 the rows 0 to 2 remain,
    // and with Left -2 and Right 1 the columns -1 and 0.
    const std::tuple<int, int, bool> cases[] = {{0, 2, true},  {0, 3, false},  {0, -1, false},
                                                {-1, 0, true}, {-2, 0, false}, {1, 0, false}};
    for (const auto& [x, y, inside] : cases) {
        EXPECT_EQ(map->IsInLimits(x, y), inside) << x << ", " << y;
    }
}

TEST_F(Grid, TheHomeIsBuiltOnceEvenFromCachedArtAndKeepsItsEntranceFree) {
    // The second visit finds the art loaded already, so the layout may complete along a different
    // path, and it must still build just once.
    for (int visit = 0; visit < 2; ++visit) {
        auto* home = stage.Instantiate<DungeonLayout>("Dungeon/Map");
        int builds = 0;
        std::function<void()> count = [&] {
            ++builds;
            // Adds itself again on each call, so a second completion would be counted even if the
            // callback drops its listeners after use.
            home->initLayoutComplete.Add(count);
        };
        home->initLayoutComplete.Add(count);
        home->SetOstrel({RoomOf(NESW, 0, 0, "entrancehall"), RoomOf(NESW, 0, 1, "chapel")});
        stage.Assets().CompleteRequests();

        EXPECT_EQ(builds, 1);
        EXPECT_TRUE(home->getTileAt(0, 1, true)->IsExplored());
        // The hall at (0, 0) has a south door as well, but (0, -1) is not among the offers: that
        // side is the way in.
        EXPECT_EQ(PlacesOf(home->GetValidHighlights(NESW)),
                  (Places{{1, 0}, {-1, 0}, {0, 2}, {1, 1}, {-1, 1}}));
    }
}

TEST_F(Grid, TheFiftiethRoomMakesABigDungeonAndAReusedCellDoesNotCount) {
    const TestGame game;
    for (int room = 0; room < 49; ++room) {
        // Three columns apart, these 49 rooms never touch one another. The room at (0, 1) brings
        // the total to fifty.
        map.Room(room * 3, 0);
    }
    map.Room(0, 1);
    EXPECT_TRUE(game.awarded.empty());

    map->UpdateDungeonSizeAchievement();
    EXPECT_EQ(game.awarded, std::vector{AchievementID::BigDungeon});
}

TEST_F(Grid, ARoomFitsWhereItAnswersEveryDoorAndWall) {
    map.Room(0, 0, N);
    DungeonTile& cell = map.At(0, 1);
    // The room below has a north door, so the sets that fit are the eight with a south door; the
    // other sides are still free.
    EXPECT_EQ(FittingSets(cell), (std::vector{S, NS, ES, SW, NES, NSW, ESW, NESW}));

    map.Room(0, 2, S);
    EXPECT_EQ(FittingSets(cell), (std::vector{NS, NES, NSW, NESW}));

    map.Room(1, 1, E);
    // The new room to the east has no west door, so each set with an east door drops out: NES and
    // NESW go.
    EXPECT_EQ(FittingSets(cell), (std::vector{NS, NSW}));
    // The cell at (2, 1) touches only the room at (1, 1), whose single door leads east and which
    // is not joined to the start.
    EXPECT_EQ(FittingSets(*map->AddHighlight(2, 1)), std::vector<Exits>{});

    map->SetLimit(DungeonLimits::Type::Up, 1);
    EXPECT_EQ(FittingSets(cell), std::vector<Exits>{});
}

TEST_F(Grid, CardsNeedAPlaceAndARunMayForceOne) {
    DungeonTile& start = map.Room(0, 0, EW);
    // The two open cells lie east and west of the start and need a W or an E door; NS has neither.
    EXPECT_FALSE(map->CanPlayCard(CardType::TILE, NS, &start));
    EXPECT_FALSE(map->CanPlayCard(CardType::MONSTER, N, &start));
    EXPECT_EQ(PlacesOf(map->GetValidHighlights(EW)), (Places{{1, 0}, {-1, 0}}));

    map.forcedCell = {-1, 0};
    EXPECT_EQ(PlacesOf(map->GetValidHighlights(EW)), (Places{{-1, 0}}));

    map.Room(1, 0, W).AddTreasure(TreasureOf(1), true);
    EXPECT_TRUE(map->CanPlayCard(CardType::MONSTER, N, &start));
    EXPECT_FALSE(map->CanPlayCard(CardType::TREASURE, N, &start));
}

TEST_F(Grid, APreviewConnectsWhatItWouldJoinUntilItIsCleared) {
    map.Room(0, 0, N);
    const DungeonTile& near = map.Room(0, 2, NS);
    const DungeonTile& far = map.Room(0, 3, ES);

    Preview(map.At(0, 1), RoomOf(NS));
    EXPECT_TRUE(far.IsConnected());
    EXPECT_FALSE(far.IsNonTempConnected());
    // The previewed cell counts as a neighbour for as long as the preview lasts, and the list runs
    // north before south.
    EXPECT_EQ(PlacesOf(near.Neighbours()), (Places{{0, 3}, {0, 1}}));

    map->ClearTileTemps();
    EXPECT_FALSE(far.IsConnected());
    // Two doors open onto the empty cell again: the north door of (0, 0) and the south door of (0,
    // 2).
    EXPECT_EQ(map.At(0, 1).NumOpenExits(), 2);

    Commit(map.At(0, 1), RoomOf(NS));
    EXPECT_TRUE(far.IsNonTempConnected());
    EXPECT_EQ(PlacesOf(map->Highlights()), (Places{{1, 3}}));
}

TEST_F(Grid, ABuriedRoomStaysCutOffWhenOneIsBuiltBesideIt) {
    DungeonTile& start = map.Room(0, 0);
    DungeonTile& buried = map.Room(0, 1);
    map.Room(1, 0);
    buried.Disconnect();
    EXPECT_FALSE(start.HasNeighbour(N));
    EXPECT_EQ(map->getTileAt(0, 1, true), nullptr);

    EXPECT_FALSE(map.Room(1, 1).HasNeighbour(W));
    EXPECT_FALSE(buried.IsConnected());
}

TEST_F(Grid, TheDrawFavoursCrossingsStraightsAndImportantCells) {
    map.Room(0, 0, N);
    using Table = std::map<Exits, int>;
    // Only (0, 1) is open. The dead end S would fit it but is left out, as it would close the last
    // way on. A straight counts 2, a crossing 4 and the rest 1.
    EXPECT_EQ(Weights(map), (Table{{NS, 2}, {ES, 1}, {SW, 1}, {NES, 1}, {NSW, 1}, {ESW, 1}, {NESW, 4}}));

    quest->importantTiles = {{0, 0}, {0, 1}, {5, 5}};
    // Only (0, 1) is both important and open. It adds 4 to most sets, so NS goes from 2 to 6 and
    // ES from 1 to 5, but 2 to the crossing, from 4 to 6.
    EXPECT_EQ(Weights(map), (Table{{NS, 6}, {ES, 5}, {SW, 5}, {NES, 5}, {NSW, 5}, {ESW, 5}, {NESW, 6}}));

    map.Room(-1, 1, W);
    map.Room(1, 1, E);
    EXPECT_EQ(Weights(map), (Table{{NS, 1}}));

    map.Room(0, 2, N);
    // With walls on three sides only the dead end fits, so it is dealt after all.
    EXPECT_EQ(Weights(map), (Table{{S, 1}}));

    Commit(map.At(0, 1), RoomOf(S));
    // Nothing is open any more, and the draw falls back to a single crossing instead of an empty
    // list.
    EXPECT_EQ(Weights(map), (Table{{NESW, 1}}));
}

TEST_F(Grid, DeadEndsAreDealtWhileARoomHasTwoOpenDoors) {
    map.Room(0, 0, EW);
    EXPECT_EQ(Weights(map)[E], 1);
    EXPECT_EQ(Weights(map)[EW], 2);
    EXPECT_EQ(Weights(map)[NS], 0);
}

TEST_F(Grid, RoomCardsCarryFountainsAndRunesByChanceAndForHunters) {
    struct Case {
        std::vector<Trait> traits;
        int index;
        float fountains;
        float runes;
    };
    // A rune is rolled only for cards without a fountain: 85 in 100 have none, and 30 in 100 of
    // those get a rune, about 0.255 overall.
    const float byChance = 0.85f * 0.3f;
    const Case cases[] = {
        {{}, 0, 0.15f, byChance},
        {{Trait::FountainHunter}, 0, 1.0f, 0.0f},
        {{Trait::RuneHunter}, 0, 0.0f, 1.0f},
        {{Trait::RuneHunter}, 1, 0.15f, byChance},
        {{Trait::FountainHunter, Trait::RuneHunter}, 0, 1.0f, 0.0f},
        {{Trait::FountainHunter, Trait::RuneHunter}, 1, 0.0f, 1.0f},
    };
    // At 3000 cards the standard error of a share near 0.255 is about 0.008, so a tolerance of
    // 0.03 leaves room for chance.
    constexpr int Cards = 3000;

    DungeonTile& start = map.Room(0, 0);
    for (const Case& each : cases) {
        // A hunter trait claims one card by its index: a lone trait takes card 0, and with both
        // the fountain takes card 0 and the rune card 1. Other cards go by chance.
        map.PutHero(start, each.traits);
        float fountains = 0.0f;
        float runes = 0.0f;
        for (int card = 0; card < Cards; ++card) {
            const LayoutTile room = map->DrawRandomTile(each.index);
            ASSERT_EQ(RoomData::ShapeOf(room.tile.roomName), RoomData::ShapeOf(room.tile.exits));
            fountains += room.fountain != FountainData::Name::None ? 1.0f : 0.0f;
            runes += room.favour ? 1.0f : 0.0f;
        }
        EXPECT_NEAR(fountains / Cards, each.fountains, 0.03f);
        EXPECT_NEAR(runes / Cards, each.runes, 0.03f);
    }
}

TEST_F(Grid, ANamedRoomCardIsReadFromItsId) {
    EXPECT_EQ(map->DrawNamedTileById(" PitTee:ESW ").tile, (RoomData{ESW, "PitTee"}));
    EXPECT_EQ(map->DrawNamedTileById("RackEnd:up").tile, (RoomData{N, "RackEnd"}));
    EXPECT_THROW(map->DrawNamedTileById("RackEnd"), engine::Error);
}

/// Goes by the rooms' doors alone, and fails where one faces a wall.
std::set<const DungeonTile*> Flood(const TestMap& map) {
    std::vector<const DungeonTile*> frontier{map->StartingTile()};
    std::set<const DungeonTile*> reached(frontier.begin(), frontier.end());

    while (!frontier.empty()) {
        const DungeonTile* room = frontier.back();
        frontier.pop_back();

        for (const Exits side : RoomData::Sides) {
            const engine::Int2 at = room->coords() + StepTo(side);
            const DungeonTile* next = map->getTileAt(at.x, at.y, true);
            const bool hasDoor = RoomData::HasDoor(room->Data()->tile.exits, side);
            if (next == nullptr) {
                // A door without a room behind it must lead past the limits or to a cell that
                // exists and can still be filled.
                EXPECT_TRUE(!hasDoor || !map->IsInLimits(at.x, at.y) || map->getTileAt(at.x, at.y, false));
                continue;
            }

            EXPECT_EQ(hasDoor, RoomData::HasDoor(next->Data()->tile.exits, Opposite(side)));
            // The insert reports whether the room is new, which keeps loops of rooms from being
            // walked for ever.
            if (hasDoor && reached.insert(next).second) {
                frontier.push_back(next);
            }
        }
    }
    return reached;
}

TEST_F(Grid, RandomBuildsNeverPutADoorAgainstAWallAndConnectAsAFloodDoes) {
    engine::Random& rng = engine::Rng();
    quest->dungeonLimits = {{.type = DungeonLimits::Type::Down, .limit = -2},
                            {.type = DungeonLimits::Type::Right, .limit = 4}};

    for (int seed = 0; seed < RunSize(40, 1000); ++seed) {
        SCOPED_TRACE(seed);
        // Seeded before the layout is picked, so the seed in a failure's trace repeats the whole
        // build.
        rng.Seed(seed);
        quest->dungeonLayout = {RoomOf(NESW)};
        for (const auto& [x, y] : Places{{0, 2}, {2, 0}, {-2, 1}, {2, 3}}) {
            quest->dungeonLayout.push_back(RoomOf(rng.Pick(RoomData::ALL_EXITS), x, y));
        }

        TestMap built(quest);
        built.PutHero(*built->StartingTile());
        for (int card = 0; card < 30; ++card) {
            const LayoutTile room = built->DrawRandomTile(card % 5);
            if (const auto offered = built->GetValidHighlights(room.tile.exits); !offered.empty()) {
                // The preview and the commit pick their cells separately, so a preview is often
                // left for another cell and must leave no trace in the connections.
                Preview(*rng.Pick(offered), room);
                Commit(*rng.Pick(offered), room);
            }

            const auto reached = Flood(built);
            for (const DungeonTile* cell : built->AllTiles()) {
                ASSERT_EQ(cell->IsConnected(), reached.contains(cell));
            }
        }
        stage.Step();
    }
}

} // namespace
} // namespace ostrel
