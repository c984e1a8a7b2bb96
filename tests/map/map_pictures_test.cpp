/*
 * Runs maps inside the full game and judges them by what is painted on the screen. A test lays
 * rooms, triggers something that moves, then advances the game in small steps, paints each frame
 * and looks for text that is covered by something else. Other checks measure the painted box of
 * one node, in pixels or in cell heights, to see that it stays in its room, rises or swells. Every
 * map needs the game's own scene switched off first and the figures loaded before content is
 * placed.
 */
#include "content/hero_views.h"
#include "content/records/class_data.h"
#include "engine/core/random.h"
#include "engine/render/graphic.h"
#include "engine/render/painter.h"
#include "engine/render/screen_space.h"
#include "map/map_fixture.h"
#include "map/views/dungeon_monster.h"
#include "support/game.h"
#include "support/proofreading.h"

#include <optional>
#include <set>

namespace ostrel {
namespace {

/// Builds a busy map in the real game's frame. With OSTREL_SHOTS set, it also leaves pictures to look at.
class MapPictures : public testing::TestWithParam<DungeonStyle> {
protected:
    MapPictures() {
        // The game starts with a scene of its own, which would otherwise be painted together with
        // the map.
        game.Manager().ActiveScene()->SetActive(false);
        TestMap::LoadFigures();
    }

    template <class T>
    std::shared_ptr<const T> Asset(const std::string& path) {
        return game.Assets().Get<T>("Data/" + path);
    }

    static void Grow(TestMap& map, int rooms) {
        // Cards that fit nowhere within three columns of the centre are dropped and another is
        // drawn, so the loop ends only when enough rooms are laid. The caller has to leave enough
        // cells inside the limits.
        while (std::ssize(map->GetCurrentState()) < rooms) {
            const LayoutTile room = map->DrawRandomTile(0);
            std::vector<DungeonTile*> offered = map->GetValidHighlights(room.tile.exits);
            std::erase_if(offered, [](const DungeonTile* cell) { return std::abs(cell->X()) > 3; });
            if (!offered.empty()) {
                Commit(*engine::Rng().Pick(offered), room);
            }
        }
    }

    Game game;
};

TEST_P(MapPictures, ABusyMapShowsWithoutAnError) {
    const std::string style(engine::EnumName(GetParam()));
    const auto crossing = RoomData::GetDrawableNames(GetParam(), RoomData::NamedType::Cross);
    const auto quest = std::make_shared<QuestData>();
    quest->style = GetParam();
    quest->dungeonLimits = {{.type = DungeonLimits::Type::Up, .limit = 2},
                            {.type = DungeonLimits::Type::Down, .limit = -2}};
    for (int x = -2; x <= 2; ++x) {
        // The columns -2 to 2 use the pictures 0 to 4, so each tested style must have at least
        // five crossings to draw.
        quest->dungeonLayout.push_back(RoomOf(NESW, x, 0, std::string(crossing[x + 2])));
        // The rooms at -2, -1 and 0 are explored; those at 1 and 2 are not, so both looks appear
        // in one picture.
        quest->dungeonLayout.back().explored = x < 1;
    }

    // The index is the column plus two: entry 3 is the room at x = 1. The references stay valid
    // because the loop above was the last to add to the vector.
    LayoutTile& spring = quest->dungeonLayout[3];
    spring.fountain = FountainData::Name::Combustion;
    spring.monster = Asset<MonsterData>("Monsters/PantrySlime");
    spring.treasure = Asset<TreasureData>("Treasures/FatPurse");
    LayoutTile& lair = quest->dungeonLayout[0];
    lair.spawnList = {{.monster = Asset<MonsterData>("Monsters/CellarRat")}};
    lair.spawnCooldown = 3;
    quest->dungeonLayout[4].treasure = Asset<TreasureData>("Treasures/OldTrunk");
    quest->dungeonLayout[2].favour = true;
    quest->dungeonLayout[4].hostage = Asset<ClassData>("Classes/Chump");

    TestMap map(quest);
    EXPECT_NE(map.At(2, 0).Hostage(), nullptr);
    // Seeded with the style just before the map grows, so that each style draws the same run of
    // cards every time.
    engine::Rng().Seed(static_cast<int>(GetParam()));
    Hero& hero = map.PutHero(map.At(-1, 0));
    hero.heroData()->SetClass(Asset<ClassData>("Classes/Chump"));
    hero.SetDungeonView(game.Instantiate<IDungeonHero>("Dungeon/DungeonHero"));
    // Zero seconds puts the figure in place at once, and only after it has been attached, so that
    // the new view is the one that is moved.
    hero.SetTile(&map.At(-1, 0), 0.0f);
    // The limits exclude their own rows, leaving rows -1 to 1. With the seven columns that Grow
    // accepts there are 21 cells for the 15 rooms.
    Grow(map, 15);
    if (GetParam() == DungeonStyle::Pirate || GetParam() == DungeonStyle::Mines) {
        game.Instantiate(style == "Pirate" ? "Dungeon/Sea" : "Dungeon/Chasm", &map->Self())
            ->SetLocalPosition(engine::Vec2(0, -2));
    }

    const LayoutTile held = RoomOf(NESW, 0, 0, std::string(crossing[0]));
    for (DungeonTile* cell : map->GetValidHighlights(NESW)) {
        LayoutTile room = held;
        // The card in hand is shown on each cell it could go to, as during play, and takes the
        // quest's style so that it matches the rooms around it.
        room.style = GetParam();
        cell->SetHighlight(room);
        cell->Draw(true, 0.3f);
    }
    // The planned route begins with the cell the hero already stands in, not with his first step.
    EXPECT_EQ(PlacesOf(map.PlanRoute()).front(), std::pair(-1, 0));
    map.At(-2, 0).HighlightOn();
    game.RunFor(1.5f);
    game.Snap("map-" + style);
    map.At(-2, 0).HighlightOff();

    // The room at (0, 0) is the one with the rune, so this picture catches its tooltip. The
    // earlier highlight is taken off first to keep the two apart.
    map.At(0, 0).HighlightOn();
    game.RunFor(1.5f);
    game.Snap("map-" + style + "-rune");
    map.At(0, 0).HighlightOff();

    // The boss joins after the rooms are laid, in the spawner's room, and speaks while guides and
    // another room's details are open, to crowd the last picture as much as possible.
    const auto boss = std::make_shared<Monster>(Asset<MonsterData>("Monsters/SquireGnawbury"), true);
    map.At(-2, 0).AddMonster(boss, {});
    boss->View()->Say("Off my land! I shall have this corridor panelled.", Expression::None);
    map.At(0, 0).ShowGuides(InterestMode::Monster);
    map.At(1, 0).HighlightOn();
    game.RunFor(1.5f);
    game.Snap("map-" + style + "-details");
}

// A room's badges are read over whatever else it holds: a fountain in the room with a monster leaves the
// monster's level in view, both in a room laid long ago and all the while a room dealt in play turns its
// fountain over, read every tenth of a second.
TEST(MapFountains, LeaveTheLevelOfAMonsterInTheirRoomReadable) {
    for (const bool dealt : {false, true}) {
        SCOPED_TRACE(dealt ? "dealt in play" : "laid before");
        // A new game for each pass, so that nothing painted for the first case can cover text in
        // the second.
        Game game;
        game.Manager().ActiveScene()->SetActive(false);
        TestMap::LoadFigures();
        const auto quest = std::make_shared<QuestData>();
        for (int x = -1; x <= 1; ++x) {
            quest->dungeonLayout.push_back(RoomOf(EW, x, 0));
            quest->dungeonLayout.back().explored = true;
        }
        TestMap map(quest);
        map.PutHero(map.At(-1, 0));

        LayoutTile room = RoomOf(EW, 2, 0);
        room.fountain = FountainData::Name::Combustion;
        room.monster = game.Assets().Get<MonsterData>("Data/Monsters/PantrySlime");
        room.explored = true;
        // Both flags follow the same case: the map is told that a card is expected, and the commit
        // is animated. Otherwise the room appears as if it had been there before.
        map.awaitingCard = dealt;
        Commit(map.At(2, 0), room, dealt);
        std::set<std::string> faults;
        // Forty steps of 0.1 seconds watch 4 seconds in all, long enough to see the fountain turn
        // over and settle.
        for (int tenth = 0; tenth < 40; ++tenth) {
            game.RunFor(0.1f);
            if (tenth == 14) { // the fountain stands swollen, half turned
                game.Snap(fmt::format("map-fountain-and-monster-{}", dealt ? "dealt" : "laid"));
            }
            for (const std::string& fault : FindCoveredText(game.GetWorld())) {
                // A fault tends to last for many frames; the set reports it once, with the moment
                // it was first seen.
                if (faults.insert(fault).second) {
                    ADD_FAILURE() << "after " << tenth + 1 << " tenths: " << fault;
                }
            }
        }
    }
}

/// All that the frame draws of what lies below the node, on the screen; nothing when it draws none of it.
std::optional<engine::Rect> DrawnBox(const engine::Painter& painter, const engine::Node& node) {
    // Left empty until a quad is found, so that a node that paints nothing is not mistaken for one
    // with a box at the origin.
    std::optional<engine::Rect> box;
    for (const engine::Painter::Stroke& stroke : painter.Strokes()) {
        // A stroke belongs to one graphic, so a single test on its node decides for all of its
        // quads.
        if (!stroke.graphic->Self().IsWithin(&node)) {
            continue;
        }
        // The quads are read from the painter's last list, so the painter must have painted the
        // frame before this is called.
        for (const auto& quad : painter.LastList().Quads().subspan(stroke.firstQuad, stroke.quadCount)) {
            const engine::Rect bounds = engine::BoundsOf(quad.corners);
            box = box ? engine::Rect{glm::min(box->min, bounds.min), glm::max(box->max, bounds.max)} : bounds;
        }
    }
    return box;
}

// A fountain dealt in play turns over drawn above every figure on the map, so it keeps inside its own room
// all the while: the level of a boss or a monster in the room above stays in view. It still turns, edge on
// between its faces, and swells as it does.
TEST(MapFountains, TurnOverInsideTheirRoomClearOfTheLevelsAbove) {
    for (const bool boss : {true, false}) {
        SCOPED_TRACE(boss ? "a boss above" : "a monster above");
        Game game;
        game.Manager().ActiveScene()->SetActive(false);
        TestMap::LoadFigures();
        const auto quest = std::make_shared<QuestData>();
        quest->dungeonLayout = {RoomOf(EW, -1, 0), RoomOf(NESW, 0, 0)};
        for (LayoutTile& room : quest->dungeonLayout) {
            room.explored = true;
        }
        // An ordinary monster comes with the room's record, while a boss has to be made as a
        // Monster with its flag set and added once the map exists.
        if (!boss) {
            quest->dungeonLayout.back().monster = game.Assets().Get<MonsterData>("Data/Monsters/PantrySlime");
        }
        TestMap map(quest);
        map.PutHero(map.At(-1, 0));
        if (boss) {
            map.At(0, 0).AddMonster(std::make_shared<Monster>(
                                        game.Assets().Get<MonsterData>("Data/Monsters/SquireGnawbury"), true),
                                    {});
        }

        LayoutTile room = RoomOf(NS, 0, -1);
        room.fountain = FountainData::Name::Combustion;
        room.explored = true;
        map.awaitingCard = true;
        DungeonTile& cell = map.At(0, -1);
        Commit(cell, room, true);
        const engine::Vec2 centre = engine::ScreenPositionOf(cell.Self());
        // The distance on the screen between two neighbouring rows serves as the length of one
        // cell, so the limits below hold at any zoom or window size.
        const float unit = engine::ScreenPositionOf(map.At(0, 0).Self()).y - centre.y;
        const engine::Rect inside = engine::Rect::FromCentre(centre, engine::Vec2(unit + 1.0f));

        std::set<std::string> faults;
        float narrowest = unit;
        float tallest = 0.0f;
        std::optional<engine::Rect> drawn;
        std::optional<engine::Rect> reach;
        for (int tenth = 0; tenth < 40; ++tenth) {
            game.RunFor(0.1f);
            if (tenth == 15) { // the fountain stands swollen at its highest, half turned
                game.Snap(fmt::format("map-fountain-under-{}", boss ? "boss" : "monster"));
            }
            engine::Painter painter;
            painter.Paint(game.GetWorld());
            for (const std::string& fault : FindCoveredText(painter)) {
                if (faults.insert(fault).second) {
                    ADD_FAILURE() << "after " << tenth + 1 << " tenths: " << fault;
                }
            }
            // Looked up afresh in each frame, since the figure may be absent in some of them; an
            // absent one leaves no box.
            const engine::Node* fountain = cell.Self().Find("DungeonFountain");
            drawn = fountain != nullptr ? DrawnBox(painter, *fountain->Find("spinner")) : std::nullopt;
            if (drawn) {
                // Joins the boxes of all frames, so one frame outside the room is enough to fail
                // the check after the loop.
                reach = reach
                            ? engine::Rect{glm::min(reach->min, drawn->min), glm::max(reach->max, drawn->max)}
                            : *drawn;
                // The spinner turns about its upright axis, so turning shows in the width alone
                // and swelling can be read from the height.
                narrowest = std::min(narrowest, drawn->Width());
                tallest = std::max(tallest, drawn->Height());
            }
        }
        // The last frame's box is the size at rest that the next checks compare with. The
        // assertion also guards the reads of both optionals, as reach is set whenever drawn is.
        ASSERT_TRUE(drawn.has_value());
        EXPECT_TRUE(inside.Contains(reach->min) && inside.Contains(reach->max))
            << fmt::format("the fountain reaches {:.2f}..{:.2f} across and {:.2f}..{:.2f} up of its room",
                           (reach->min.x - centre.x) / unit, (reach->max.x - centre.x) / unit,
                           (reach->min.y - centre.y) / unit, (reach->max.y - centre.y) / unit);
        // A fifth of the resting width counts as edge on, because steps of 0.1 seconds will seldom
        // hit the exact moment when the width is zero.
        EXPECT_LT(narrowest, 0.2f * drawn->Width()) << "it never stood edge on";
        EXPECT_GT(tallest, 1.1f * drawn->Height()) << "it never swelled";
    }
}

// What the hero picks up in a room rises from it and goes: a rune of favour, a purse, a chest, and a fountain
// that is drunk with its name unrolled over it. Drawn above the figures on the map, each leaves the levels of
// a boss, a monster or a treasure in the room above readable, and the badges of its own room, all the while,
// read every twentieth of a second; and the picture still rises and swells as it goes.
TEST(MapPickUps, RiseClearOfTheLevelsInTheRoomAbove) {
    enum class PickUp { Rune, Treasure, Chest, Fountain };
    const struct {
        PickUp pickUp;
        const char* name;
    } pickUps[] = {{PickUp::Rune, "rune"},
                   {PickUp::Treasure, "treasure"},
                   {PickUp::Chest, "chest"},
                   {PickUp::Fountain, "fountain"}};
    for (const auto& [pickUp, kind] : pickUps) {
        // Each of the four things to pick up is tried under each of the three neighbours, twelve
        // games in all, and the name tells the failures and pictures apart.
        for (const std::string_view above : {"boss", "monster", "treasure"}) {
            const std::string name = fmt::format("{}-under-{}", kind, above);
            SCOPED_TRACE(name);
            Game game;
            game.Manager().ActiveScene()->SetActive(false);
            TestMap::LoadFigures();
            const auto quest = std::make_shared<QuestData>();
            quest->dungeonLayout = {RoomOf(NS, 0, -1), RoomOf(NESW, 0, 0)};
            LayoutTile& room = quest->dungeonLayout.front();
            switch (pickUp) {
            case PickUp::Rune:
                room.favour = true;
                break;
            case PickUp::Treasure:
                room.treasure = game.Assets().Get<TreasureData>("Data/Treasures/FatPurse");
                break;
            case PickUp::Chest:
                room.treasure = game.Assets().Get<TreasureData>("Data/Treasures/OldTrunk");
                break;
            case PickUp::Fountain:
                room.fountain = FountainData::Name::Combustion;
                break;
            }
            for (LayoutTile& each : quest->dungeonLayout) {
                each.explored = true;
            }
            if (above == "monster") {
                quest->dungeonLayout.back().monster =
                    game.Assets().Get<MonsterData>("Data/Monsters/PantrySlime");
            } else if (above == "treasure") {
                quest->dungeonLayout.back().treasure =
                    game.Assets().Get<TreasureData>("Data/Treasures/FatPurse");
            }
            TestMap map(quest);
            DungeonTile& cell = map.At(0, -1);
            // The hero stands in the lower room, so his figure and the badges of that room are
            // also in the frame while the picture rises.
            map.PutHero(cell);
            if (above == "boss") {
                map.At(0, 0).AddMonster(
                    std::make_shared<Monster>(game.Assets().Get<MonsterData>("Data/Monsters/SquireGnawbury"),
                                              true),
                    {});
            }
            // Lets the figures come to rest, because the box measured next is the baseline for
            // both the rise and the swelling.
            game.RunFor(1.0f);
            const engine::Node* lifted = nullptr;
            // Picks the node that will move, not the whole figure, so that parts which stay behind
            // do not enter the measured box. It is used until the last step below.
            switch (pickUp) {
            case PickUp::Rune:
                lifted = cell.Self().Find("runeLift");
                break;
            case PickUp::Treasure:
            case PickUp::Chest:
                lifted = cell.Self().Find("hoard");
                break;
            case PickUp::Fountain:
                lifted = cell.Self().Find("fountain")->Find("visuals");
                break;
            }
            ASSERT_TRUE(lifted != nullptr);
            const engine::Vec2 centre = engine::ScreenPositionOf(cell.Self());
            const float unit = engine::ScreenPositionOf(map.At(0, 0).Self()).y - centre.y;
            std::optional<engine::Rect> resting;
            {
                engine::Painter painter;
                painter.Paint(game.GetWorld());
                resting = DrawnBox(painter, *lifted);
                // Text that is covered before anything moves is reported under its own message, so
                // it is not put down to the pick-up.
                for (const std::string& fault : FindCoveredText(painter)) {
                    ADD_FAILURE() << "before it is picked up: " << fault;
                }
            }
            ASSERT_TRUE(resting.has_value()) << "nothing of it was drawn";
            // Each branch first asserts that the thing is there; collecting from an empty room
            // would leave nothing to measure and give a misleading failure.
            switch (pickUp) {
            case PickUp::Rune:
                ASSERT_TRUE(cell.HasFavour());
                cell.CollectFavour();
                break;
            case PickUp::Treasure:
            case PickUp::Chest:
                ASSERT_TRUE(cell.Treasure() != nullptr);
                cell.CollectTreasure();
                break;
            case PickUp::Fountain:
                ASSERT_TRUE(cell.HasFountain());
                cell.CollectFountain();
                break;
            }

            std::set<std::string> faults;
            float highest = 0.0f;
            float widest = 0.0f;
            bool snapped = false;
            // A treasure is held up for as long as the run waits on it, a chest while its lid opens; the
            // others end on their own.
            const int held = pickUp == PickUp::Treasure ? 16 : pickUp == PickUp::Chest ? 8 : -1;
            for (int step = 0; step < 40; ++step) {
                if (step == held) {
                    cell.CollectTreasureComplete();
                }
                game.RunFor(0.05f);
                engine::Painter painter;
                painter.Paint(game.GetWorld());
                for (const std::string& fault : FindCoveredText(painter)) {
                    if (faults.insert(fault).second) {
                        ADD_FAILURE() << "after " << (step + 1) * 5 << " hundredths: " << fault;
                    }
                }
                const std::optional<engine::Rect> drawn = DrawnBox(painter, *lifted);
                // Once the picture has gone there is nothing to measure, but the loop runs on for
                // the covered text, and the peaks found so far are kept.
                if (!drawn) {
                    continue;
                }
                // Measured in cells above the centre of the room, so 0.5 is the border to the room
                // above.
                highest = std::max(highest, (drawn->max.y - centre.y) / unit);
                widest = std::max(widest, drawn->Width() / resting->Width());
                // Step 6 ends 0.35 seconds after the pick-up. The flag takes the first frame from
                // then on in which something is drawn.
                if (!snapped && step >= 6) { // risen and swollen
                    game.Snap("map-pick-up-" + name);
                    snapped = true;
                }
            }
            // The top edge must climb at least a twentieth of a cell above where it stood at rest.
            EXPECT_GT(highest, (resting->max.y - centre.y) / unit + 0.05f) << "it never rose";
            EXPECT_GT(widest, 1.1f) << "it never swelled";
        }
    }
}

// A cell's trait tooltips stand beside it, on the side away from the hero, wherever he stands in its row.
TEST(MapTraitTooltips, StandOnTheSideAwayFromTheHero) {
    Game game;
    game.Manager().ActiveScene()->SetActive(false);
    TestMap::LoadFigures();

    const auto quest = std::make_shared<QuestData>();
    for (int x = -2; x <= 2; ++x) {
        quest->dungeonLayout.push_back(RoomOf(NESW, x, 0));
        quest->dungeonLayout.back().explored = true;
    }
    quest->dungeonLayout[2].fountain = FountainData::Name::Combustion;

    for (const int heroX : {-2, -1, 0, 1, 2}) {
        SCOPED_TRACE(heroX);
        // The map is built anew for each place of the hero, while the game and the quest are
        // shared, so no tooltip from the last round is left over.
        TestMap map(quest);
        DungeonTile& spring = map.At(0, 0);
        map.PutHero(map.At(heroX, 0));

        spring.HighlightOn();
        game.RunFor(1.0f);
        const engine::Rect tooltips = engine::ScreenRectOf(*spring.Self().Find("traitTooltips"));
        const float cellX = engine::ScreenRectOf(*spring.HeroPosition()).Centre().x;
        const float heroSideX = engine::ScreenRectOf(*map.At(heroX, 0).HeroPosition()).Centre().x;
        // An empty rectangle would contain no point and could pass the next check without any
        // tooltip on the screen.
        ASSERT_GT(tooltips.Size().x, 0.0f);

        // Tests the hero's column at the height of the tooltips, so they must not cover it even
        // when he stands two cells away.
        EXPECT_FALSE(tooltips.Contains({heroSideX, tooltips.Centre().y}));
        // With the hero to the left, the tooltips begin right of the cell's centre. In the other
        // cases they end left of it, and that includes the hero standing in the cell itself.
        if (heroX < 0) {
            EXPECT_GT(tooltips.min.x, cellX);
        } else {
            EXPECT_LT(tooltips.max.x, cellX);
        }
        spring.HighlightOff();
    }
}

// Each style runs the busy map once, and its name becomes part of the picture's file name, so the
// five do not overwrite one another.
INSTANTIATE_TEST_SUITE_P(Styles, MapPictures,
                         testing::Values(DungeonStyle::Stone, DungeonStyle::Jungle, DungeonStyle::Mines,
                                         DungeonStyle::Pirate, DungeonStyle::Snow));

} // namespace
} // namespace ostrel
