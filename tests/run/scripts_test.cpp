/*
 * Checks where quest scripts find room on the map and what they change in a run. The MapSites
 * tests call the search functions on a small map built by hand, where N is one up in y and E one
 * up in x. The QuestScripts tests start a whole game and either lay rooms that set a script off or
 * call Execute themselves, which they do after Begin so that there is a run to act on.
 */
#include "app/atlas_cache.h"
#include "content/quests/quest_manager.h"
#include "content/quests/region_data.h"
#include "engine/render/sprite_renderer.h"
#include "home/model/ostrel.h"
#include "map/map_fixture.h"
#include "map/views/dungeon_treasure.h"
#include "map/views/tile_parts.h"
#include "run/objectives/objective_column.h"
#include "run/objectives/objective_progress.h"
#include "run/scripts/map_sites.h"
#include "run/scripts/quest_scripts.h"
#include "support/quest_game.h"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

using engine::Int2;

class MapSites : public MapTest {
protected:
    DungeonLayout& Layout() const { return *map.operator->(); }

    /// Four rooms round (5, 0), of which the western one has a door facing in.
    void WallInAPocket() {
        // The rooms at (6, 0), (5, 1) and (5, -1) turn their doors outwards. The door at (4, 0)
        // does open on the pocket, but no path joins that room to the start.
        map.Room(4, 0, E);
        map.Room(6, 0, E);
        map.Room(5, 1, N);
        map.Room(5, -1, S);
    }
};

TEST_F(MapSites, ADeadEndGoesBeyondTheFirstGapAndFacesIt) {
    map.Room(0, 0, N);
    // The start's north door opens on the gap (0, 1). The site is one cell further, at (0, 2), and
    // its exit S looks back at the gap.
    auto site = FindDeadEndSite(Layout());
    ASSERT_TRUE(site);
    EXPECT_EQ(site->cell, Int2(0, 2));
    EXPECT_EQ(site->exit, S);

    // North of the gap now stands a lone room, and east of it a cell that touches another.
    map.Room(0, 2, N);
    map.Room(2, 1, E);
    // Of the cells round the gap, (0, 2) is taken and (1, 1) touches (2, 1). That leaves (-1, 1),
    // whose exit E faces the gap.
    site = FindDeadEndSite(Layout());
    ASSERT_TRUE(site);
    EXPECT_EQ(site->cell, Int2(-1, 1));
    EXPECT_EQ(site->exit, E);
}

TEST_F(MapSites, GroundIsReachedOnlyThroughADoorOfAConnectedRoom) {
    map.Room(0, 0, N);
    WallInAPocket();

    // Open ground counts as reached at any distance, so (40, -30) passes by way of the gap at (0,
    // 1). Once a room with a lone S door fills that gap, nothing outside can be reached.
    EXPECT_TRUE(canReach(Layout(), {0, 1}));
    EXPECT_TRUE(canReach(Layout(), {40, -30}));
    EXPECT_FALSE(canReach(Layout(), {5, 0}));

    map.At(0, 1).SetTile(RoomOf(S), false);
    EXPECT_FALSE(canReach(Layout(), {40, -30}));
}

TEST_F(MapSites, TheXGoesWhereItIsWantedOrElseNearAGap) {
    map.Room(0, 0, N);
    EXPECT_EQ(FindTreasureSpot(Layout(), {0, 1}, {}), &map.At(0, 1));

    // The start's own cell is taken, which leaves the other three sides of the only gap.
    const DungeonTile* spot = FindTreasureSpot(Layout(), {0, 0}, {});
    ASSERT_NE(spot, nullptr);
    // Any of three cells would do, so the test checks the distance from the gap and not the
    // coordinates.
    EXPECT_TRUE(spot->IsHighlight());
    EXPECT_EQ(spot->StepsToTile(map.At(0, 1)), 1.0f);

    EXPECT_EQ(FindTreasureSpot(Layout(), {-4, 3}, {})->coords(), Int2(-4, 3));
    // The cell (5, 0) is still empty after this but can no longer be reached, so being free is not
    // enough for a wanted spot.
    WallInAPocket();
    EXPECT_NE(FindTreasureSpot(Layout(), {5, 0}, {})->coords(), Int2(5, 0));
}

TEST_F(MapSites, OnAClosedMapTheXGoesBesideTheHero) {
    map.Room(0, 0, N);
    map.At(0, 1).SetTile(RoomOf(S), false);

    EXPECT_EQ(FindTreasureSpot(Layout(), {0, 1}, {})->coords(), Int2(-1, -1));
    EXPECT_TRUE(stage.HasLogged("placing X at -1, -1"));
}

TEST(QuestScripts, AMapLeadsToATreasureAndTheTreasureToAWayOut) {
    QuestGame game;
    DungeonStateManager& run = game.Begin("TrialTreasureMap");
    DungeonLayout& map = run.Map();
    game.PassTurn();

    // The two corridors lead east to (3, 0), the marked spot, which gains its treasure and its
    // monster when the room is laid.
    map.getTileAt(2, 0, false)->SetTile(RoomOf(EW, 2, 0), false);
    DungeonTile& spot = *map.getTileAt(3, 0, false);
    spot.SetTile(RoomOf(EW, 3, 0), false);
    ASSERT_NE(spot.Treasure(), nullptr);
    EXPECT_EQ(spot.Treasure()->Data()->AssetName(), "GoldGoblet");
    EXPECT_NE(spot.GetMonster(), nullptr);

    game.PassTurn();
    game.PassTurn();
    ASSERT_FALSE(run.HasEnded());
    EXPECT_EQ(run.Objectives().Open().at(0)->Data().type, ObjectiveType::Arrive);

    const DungeonTile* exit = map.GetTileByName("exit");
    ASSERT_NE(exit, nullptr);
    // The corridor's open end is the gap (4, 0), and the way out stands beyond it at (4, 1). Its
    // exit is turned to S to face the gap, while the orphan tile it came from must keep its N.
    EXPECT_EQ(exit->coords(), Int2(4, 1));
    EXPECT_EQ(exit->Data()->tile.exits, S);
    EXPECT_EQ(exit->GetObjectiveType(), ObjectiveType::Arrive);
    EXPECT_EQ(run.GetOrphanTile("exit")->tile.exits, N);
}

TEST(QuestScripts, WithNowhereToBuildTheWayOutIsTheWayIn) {
    QuestGame game;
    DungeonStateManager& run = game.Begin("TrialTreasureMap");
    // A lone W door closes the corridor, so there is no gap to build beyond and the script must
    // fall back on the starting tile.
    run.Map().getTileAt(2, 0, false)->SetTile(RoomOf(W, 2, 0), false);

    GetToDaChoppa script;
    script.tileToPromote = "exit";
    script.Execute(nullptr);

    EXPECT_EQ(run.Map().StartingTile()->Name(), "exit");
    EXPECT_EQ(run.Objectives().Open().size(), 2U);
}

TEST(QuestScripts, LeaveAPictureAndOpenTheCoastOnce) {
    QuestGame game;
    DungeonStateManager& run = game.Begin("TrialWalk");

    TileMiscSprite souvenir;
    souvenir.spritename = TreasureData::Resolve(game.Assets(), "FatPurse")->GetSpriteNameWhite().value();
    souvenir.Execute(nullptr);
    const engine::SpritePtr shown =
        run.Map().PlayerTile()->Self().GetInChildren<TileParts>()->miscSprite->GetSprite();
    // Two null sprites would also compare equal, so the picture is first shown to exist.
    EXPECT_NE(shown, nullptr);
    EXPECT_EQ(shown, AtlasCache::getAtlasSprite("ItemsWhite", souvenir.spritename));

    const auto wreck = std::make_shared<AdvantureData>();
    wreck->SetAssetPath("21-Wreck");
    const auto coast = std::make_shared<RegionData>();
    coast->adventures = {wreck};
    game.Manager().Quests()->AddRegion(coast);

    UnlockPirates().Execute(nullptr);
    // The second call must add nothing: 21, the number that begins the adventure's asset name, is
    // listed once.
    UnlockPirates().Execute(nullptr);
    EXPECT_EQ(CurrentOstrel()->bonusUnlocked, std::vector{21});
}

} // namespace
} // namespace ostrel
