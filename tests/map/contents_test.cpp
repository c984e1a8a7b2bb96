/*
 * Checks what a dungeon cell does with the things it holds: monsters, treasures, fountains, runes,
 * tooltips and the drawing of the room itself. A test places content on a cell, either directly or
 * through a room record, then lets stage time pass and looks at the model and the node tree
 * separately, because the model changes at once while figures arrive, leave or fade over time.
 * Many expectations therefore depend on how long the stage has run between two calls, and the
 * durations bracket a delay from both sides.
 */
#include "app/widgets/tooltip.h"
#include "content/content_rig.h"
#include "content/records/class_data.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/label.h"
#include "home/model/ostrel_room_data.h"
#include "map/func_args.h"
#include "map/map_fixture.h"
#include "map/views/dungeon_fountain.h"
#include "map/views/dungeon_monster.h"
#include "map/views/dungeon_treasure.h"
#include "map/views/item_details.h"

namespace ostrel {
namespace {

using engine::Ref;

class Cell : public MapTest {
protected:
    Cell() {
        TestMap::LoadFigures();
        stage.Build(R"({"Camera": {}})");
    }

    static DungeonMonster* FigureOf(const Monster& monster) {
        // The result is null when the monster has no view or a view of another type, so callers
        // that depend on the figure assert on it first.
        return dynamic_cast<DungeonMonster*>(monster.View());
    }

    static int TooltipsShown(const DungeonTile& cell) {
        // Counts live tooltips only; one that exists below the cell but is not live adds nothing.
        return static_cast<int>(
            std::ranges::count_if(cell.Self().GetAllInChildren<Tooltip>(), &Tooltip::IsLive));
    }

    TestLocale locale;
    // Members are initialised before the constructor's body runs, so the corridor already stands
    // when the figures are loaded and the camera is built.
    std::vector<DungeonTile*> cells = map.Corridor(3);
};

TEST_F(Cell, OnlyForceDisplacesAMonsterAndNeverTheMoverItself) {
    const auto first = cells[1]->AddMonster(MonsterOf(1), true);
    // The Ref turns null once the figure is destroyed, which is what the check after the fight for
    // the cell reads. A plain pointer would go on holding the old address.
    const Ref<DungeonMonster> firstFigure = FigureOf(*first);
    EXPECT_EQ(cells[1]->AddMonster(MonsterOf(2), true), nullptr);

    const auto boss = std::make_shared<Monster>(MonsterOf(4), true);
    cells[1]->AddMonster(boss, 1.0f, {.force = true});
    ASSERT_NE(FigureOf(*boss), nullptr);

    int arrivals = 0;
    boss->View()->MoveCallback().Add([&] { ++arrivals; });
    stage.RunFor(1.2f);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(firstFigure, nullptr);

    // The boss is forced onto the cell it already holds. If the displacing step did not compare
    // the two monsters, the boss would throw itself out and lose its figure.
    cells[1]->AddMonster(boss, 0.0f, {.force = true});
    stage.Step();
    EXPECT_EQ(cells[1]->GetMonster(), boss);
    ASSERT_NE(FigureOf(*boss), nullptr);
    EXPECT_EQ(FigureOf(*boss)->Self().Parent(), cells[1]->MonsterPosition(true));
}

TEST_F(Cell, APreviewedMonsterSurvivesItsCommitAndComesToRest) {
    const auto monster = std::make_shared<Monster>(MonsterOf(1));
    // With claim off the figure moves to the cell but the cell does not count the monster as its
    // own, so one monster can be previewed on two cells in turn.
    cells[1]->AddMonster(monster, 0.3f, {.claim = false});
    cells[2]->AddMonster(monster, 0.3f, {.claim = false});
    EXPECT_EQ(cells[2]->GetMonster(), nullptr);

    map->ClearTileTemps();
    cells[2]->AddMonster(monster, 0.0f, {});
    EXPECT_EQ(cells[2]->GetMonster(), monster);
    // No stage time has passed since the previews began their 0.3 second moves, so the zero-second
    // commit itself has to end the movement.
    EXPECT_FALSE(monster->IsMoving());
}

TEST_F(Cell, WhatIsTornUpLeavesTheCellAtOnceAndTheScreenLater) {
    // Held weakly, so that the test does not keep the monster alive and the expiry below shows
    // when the cell's side has let go of it.
    const std::weak_ptr<Monster> monster = cells[1]->AddMonster(MonsterOf(1), true);
    const Ref<DungeonTreasure> treasure = cells[1]->AddTreasure(TreasureOf(1), true);
    cells[1]->Explore();

    cells[1]->DestroyMonster(false);
    cells[1]->DestroyTreasure(false);
    // One step is enough for the cell to be passable, yet both the treasure's figure and the
    // monster must still exist, since they take up to a second to leave.
    stage.Step();
    EXPECT_TRUE(cells[1]->CanMoveThrough());
    EXPECT_TRUE(treasure && !monster.expired());

    stage.RunFor(1.0f);
    EXPECT_TRUE(!treasure && monster.expired());
}

TEST_F(Cell, ASpawnerCountsDownAndBringsAMonsterWithItsTraits) {
    LayoutTile room;
    room.spawnList = {{.monster = MonsterOf(2)}};
    room.spawnCooldown = 3;
    room.initSpawnCooldown = 2;
    room.spawnTraits.list = {{.trait = Trait::Enraged}};
    DungeonTile& lair = map.Room(3, 0, W, room);

    // The first countdown starts from 2 and so reads 1, 0. The tick after a zero reloads the timer
    // to spawnCooldown, giving 3, 2, 1, 0. A tick returns true just when it reaches zero.
    for (const int left : {1, 0, 3, 2, 1, 0}) {
        EXPECT_EQ(lair.TickSpawnTimer(), left == 0);
        EXPECT_EQ(lair.SpawnTimer(), left);
    }

    int reports = 0;
    for (const float seconds : {0.35f, 0.05f}) {
        // A listener is added before each spawn and the total is 2, so each listener is called
        // once. One that stayed registered would hear the second spawn too and make it 3.
        lair.SpawnCallback.Add([&] { ++reports; });
        lair.SpawnMonster();
        stage.RunFor(seconds);
    }
    EXPECT_EQ(reports, 2);
    EXPECT_TRUE(lair.GetMonster()->HasTrait(Trait::Enraged));
}

TEST_F(Cell, ATreasureMapsPromiseAppearsWithTheRoom) {
    const auto promise = std::make_shared<TreasureMapArgs>();
    promise->monsterLevel = 2;
    promise->treasure = TreasureOf(3);
    // The promise names a level and no monster; the one that appears is the quest's entry whose
    // dread is 2, not the first in the list.
    quest->monsters = {{.monster = MonsterOf(1)}, {.monster = MonsterOf(2)}};

    DungeonTile& site = *map->AddHighlight(3, 0);
    site.SetX(promise);
    EXPECT_TRUE(site.Self().Find("layer")->IsActive());

    Commit(site, RoomOf(W));
    EXPECT_EQ(site.GetMonster()->monsterData()->dread, 2);
    EXPECT_EQ(site.Treasure()->Data(), promise->treasure);
    EXPECT_FALSE(site.Self().Find("layer")->IsActive());
}

TEST_F(Cell, AHeroWhoComesBeforeTheFiguresStillGetsTheFountainAndTheRune) {
    LayoutTile room = RoomOf(W);
    room.fountain = FountainData::Name::Power;
    room.favour = true;
    DungeonTile& cell = map.At(3, 0);
    Commit(cell, room, true);

    int reports = 0;
    cell.FountainCollectCallback.Add([&] { ++reports; });
    cell.FavourCollectCallback.Add([&] { ++reports; });
    // Collected straight after an animated commit, before any stage time has passed. The cell must
    // answer from its data here, and the figures have to catch up in the 3 seconds that follow.
    EXPECT_EQ(cell.CollectFountain(), FountainData::Name::Power);
    EXPECT_TRUE(cell.CollectFavour());

    stage.RunFor(3.0f);
    EXPECT_EQ(reports, 2);
    EXPECT_FALSE(cell.HasFountain() || cell.CollectFavour());
    EXPECT_EQ(cell.Self().GetInChildren<DungeonFountain>(), nullptr);
    EXPECT_FALSE(cell.Self().Find("rune")->IsActive());
}

TEST_F(Cell, TooltipsWaitStopWithTheHighlightAndGoWithTheRune) {
    LayoutTile room;
    room.favour = true;
    DungeonTile& cell = map.Room(3, 0, W, room);
    const auto shownAfter = [&](float seconds) {
        stage.RunFor(seconds);
        return TooltipsShown(cell);
    };

    cell.HighlightOn();
    // Repeating the highlight must not start a second wait, or two tooltips could come up later.
    // The wait lies above 0.4 and within 0.6 seconds.
    cell.HighlightOn();
    EXPECT_EQ(shownAfter(0.4f), 0);
    cell.HighlightOff();
    EXPECT_EQ(shownAfter(1.0f), 0);

    cell.HighlightOn();
    EXPECT_EQ(shownAfter(0.6f), 1);

    cell.CollectFavour();
    // The rune was the room's only content, so once it is collected a new highlight has nothing to
    // explain, and the tooltip already on show has to go as well.
    cell.HighlightOn();
    EXPECT_EQ(shownAfter(1.0f), 0);
}

TEST_F(Cell, AHomeRoomsTooltipHoldsItsNameAndDescriptionOnly) {
    auto hires = std::make_shared<ClassData>();
    hires->className.text = "Lamplighter";
    auto barracks = std::make_shared<OstrelRoomData>();
    barracks->roomName.text = "Bunkhouse";
    barracks->description.text = "Straw beds for the weary.";
    barracks->roomTooltip = true;
    // The class is attached so that its name could show up; the exact list at the end fails if
    // "Lamplighter" reaches any label.
    barracks->roomClass = hires;

    LayoutTile room;
    room.ostrelRoom = barracks;
    DungeonTile& cell = map.Room(3, 0, W, room);
    cell.HighlightOn();
    stage.RunFor(0.6f);

    const Tooltip* tooltip = cell.Self().GetInChildren<Tooltip>();
    ASSERT_NE(tooltip, nullptr);
    EXPECT_TRUE(tooltip->IsShowing());

    std::vector<std::string> shown;
    for (const engine::Label* label : tooltip->Self().GetAllInChildren<engine::Label>()) {
        if (!label->Text().empty()) {
            shown.push_back(label->Text());
        }
    }
    // Sorted because the order of labels in the node tree is not part of the check.
    std::ranges::sort(shown);
    EXPECT_EQ(shown, (std::vector<std::string>{"Bunkhouse", "Straw beds for the weary."}));
}

TEST_F(Cell, AFountainDealtInPlayKeepsItsSecretUntilItHasFlipped) {
    LayoutTile room;
    room.fountain = FountainData::Name::Decay;
    const auto kind = MonsterOf(1);
    kind->traits = {Trait::Decay, Trait::Loner};
    room.monster = kind;
    map.awaitingCard = true;

    DungeonTile& cell = map.Room(3, 0, W, room);
    // The reference is taken before the fountain turns over and is read again afterwards, so the
    // panel has to stay the same object throughout.
    const ItemDetails& panel =
        *cell.Self().GetInChildren<DungeonFountain>()->Self().GetInChildren<ItemDetails>();
    // The monster has Decay and Loner, but the fountain's panel lists its own trait alone.
    EXPECT_EQ(panel.Traits(), std::vector{Trait::Decay});

    cell.HighlightOn();
    stage.RunFor(2.0f);
    EXPECT_FALSE(panel.IsShowing());
    // While the panel is held back, the two tooltips on show match the monster's two traits.
    EXPECT_EQ(TooltipsShown(cell), 2);

    cell.HighlightOn();
    stage.RunFor(0.6f);
    EXPECT_TRUE(panel.IsShowing());
}

TEST_F(Cell, TraitTooltipsAreFilledAgainAndTheSurplusGoes) {
    const auto kind = MonsterOf(1);
    kind->traits = {Trait::Tough, Trait::Brittle};
    LayoutTile room;
    room.monster = kind;
    DungeonTile& cell = map.Room(3, 0, W, room);
    const engine::Node& holder = *cell.Self().Find("traitTooltips");
    const auto shownTooltips = [&] {
        cell.HighlightOn();
        stage.RunFor(0.6f);
        cell.HighlightOff();
        stage.RunFor(0.1f);
        return holder.GetAllInChildren<Tooltip>();
    };

    const std::vector<Tooltip*> first = shownTooltips();
    ASSERT_EQ(first.size(), 2u);
    // Comparing pointers, not texts, shows that the second highlight fills the same tooltips again
    // instead of building new ones.
    EXPECT_EQ(shownTooltips(), first);

    cell.GetMonster()->RemoveTrait(Trait::Brittle);
    EXPECT_EQ(shownTooltips(), std::vector{first.front()});
}

TEST_F(Cell, AFountainsTextMustNameARealTrait) {
    EXPECT_THROW(
        ReadAuthored<FountainStrings>(
            R"({"fountains": [{"fountain": "Decay", "dungeonDescription": "You have{Trait:Hiccups}"}]})"),
        engine::Error);
}

TEST_F(Cell, AMonstersPanelShowsItAsItIsNow) {
    const auto monster = cells[1]->AddMonster(MonsterOf(1), true);
    monster->AddTrait(Trait::Enraged);
    cells[1]->HighlightOn();
    stage.RunFor(1.0f);

    const ItemDetails& panel = *FigureOf(*monster)->Self().GetInChildren<ItemDetails>();
    EXPECT_EQ(panel.Traits(), std::vector{Trait::Enraged});
    // MonsterOf gives a health of 4, so a label that copied the record could not read 7; the panel
    // shows the monster with its added trait.
    EXPECT_EQ(panel.Self().Find("DetailsHealth")->GetInChildren<engine::Label>()->Text(), "7");
}

TEST_F(Cell, ABarkLastsByItsCharactersAndAlwaysReportsItsEnd) {
    DungeonMonster& figure = *FigureOf(*cells[1]->AddMonster(MonsterOf(1), true));
    int ends = 0;
    figure.BarkCallback().Add([&] { ++ends; });

    std::string accents;
    for (int count = 0; count < 100; ++count) {
        // Each é takes two bytes in UTF-8, so the text has 100 characters but 200 bytes, and the
        // test can tell which of the two sets the duration.
        accents += "é";
    }
    for (const auto& [text, seconds] : {std::pair{std::string("Grr"), 3.0f}, {accents, 5.0f}}) {
        figure.Say(text, Expression::None);
        // The end of the bark is bracketed: still talking 0.1 seconds before it is due, silent 0.1
        // seconds after.
        stage.RunFor(seconds - 0.1f);
        EXPECT_TRUE(figure.IsBarking());
        stage.RunFor(0.2f);
        EXPECT_FALSE(figure.IsBarking());
        stage.RunFor(1.5f);
    }
    EXPECT_EQ(ends, 2);

    figure.Say("Cut short", Expression::None);
    figure.ForceHideBubble();
    stage.RunFor(5.0f);
    // Hiding the bubble early counts as an end, and the 5 seconds show that the cancelled timer
    // does not report a second one.
    EXPECT_EQ(ends, 3);
}

TEST_F(Cell, HeartsFanOutOverTheCellAndFade) {
    const auto monster = cells[1]->AddMonster(MonsterOf(1), true);
    // New hearts are appended behind the cell's existing children, so the three of them sit at the
    // indexes parts to parts + 2.
    const int parts = cells[1]->Self().ChildCount();
    monster->View()->ShowHearts(3, false);
    stage.RunFor(0.4f);

    ASSERT_EQ(cells[1]->Self().ChildCount(), parts + 3);
    EXPECT_FLOAT_EQ(cells[1]->Self().Child(parts)->LocalPosition().x, -0.225f);
    EXPECT_FLOAT_EQ(cells[1]->Self().Child(parts + 2)->LocalRotation().z, -2.5f);

    stage.RunFor(2.0f);
    EXPECT_EQ(cells[1]->Self().ChildCount(), parts);
}

TEST_F(Cell, ThePointerMovesThePreviewOnlyOntoOfferedCellsAndOpensRooms) {
    map.offered = cells[1];
    stage.Hover(cells[1]->Self().Find("collider"));
    EXPECT_EQ(map.previewed, cells[1]);
    stage.Hover(cells[2]->Self().Find("collider"));
    EXPECT_EQ(map.previewed, nullptr);

    int opened = 0;
    cells[0]->OpenCallback.Add([&] { ++opened; });
    cells[0]->HighlightOn();
    stage.Tap(cells[0]->Self().FindWithTag("TileButton"));
    EXPECT_EQ(opened, 1);
}

TEST_F(Cell, APlacedRoomIsDrawnInBeforeItsGroundAndItsFog) {
    DungeonTile& cell = map.At(3, 0);
    const LayoutTile room = RoomOf(W, 0, 0, "RackEnd");
    const auto part = [&](const char* name) { return cell.Self().Find(name)->Get<engine::SpriteRenderer>(); };
    const auto drawn = [&](const char* name) { return part(name)->OwnValues().Float("_Amount"); };

    cell.SetHighlight(room);
    cell.Draw(true, 0.3f);
    stage.RunFor(0.1f);
    EXPECT_EQ(drawn("room"), 0.495f);

    Commit(cell, room, true);
    stage.RunFor(0.25f);
    // The commit starts the drawing again from zero over 0.85 seconds: 0.25 / 0.85 is about 0.29,
    // below the 0.495 that the preview had reached.
    EXPECT_NEAR(drawn("room"), 0.25f / 0.85f, 0.03f);
    EXPECT_EQ(part("room")->Alpha(), 1.0f);
    EXPECT_EQ(drawn("ground"), 0.0f);
    EXPECT_FALSE(cell.Self().Find("fog")->IsActive());

    stage.RunFor(2.0f);
    EXPECT_EQ(drawn("ground"), 1.0f);
    EXPECT_GE(cell.Self().Find("puff0")->LocalScale().x, 1.0f);

    cell.Explore();
    stage.RunFor(1.5f);
    EXPECT_EQ(cell.Self().Find("puff0")->LocalScale().x, 0.0f);
}

TEST_F(Cell, ABossFliesInFromItsPortraitAndTheMapGoesBackToTheHero) {
    map.PutHero(*cells[0]);
    cells[2]->AddMonster(std::make_shared<Monster>(MonsterOf(4), true), {});
    engine::Node& portrait = *stage.Build(R"({"position": [6, 3], "size": [3, 3]})");
    const engine::Node& spot = *cells[2]->MonsterPosition(true);
    // Copied before the animation, because the flight moves this very node and must return it to
    // the exact same place.
    const engine::Vec3 home = spot.LocalPosition();

    cells[2]->AnimateBossIn(portrait, false);
    stage.RunUntil([&] { return spot.IsActive(); });
    EXPECT_FALSE(portrait.IsActive());
    EXPECT_NEAR(spot.WorldPosition().x, 6.0f, 0.1f);

    stage.RunFor(4.0f);
    EXPECT_EQ(spot.LocalPosition(), home);
    // The hero stands in the first cell, at x = 0, so a map centred on him has an x of zero.
    EXPECT_NEAR(map->Self().LocalPosition().x, 0.0f, 0.01f);
}

} // namespace
} // namespace ostrel
