#include "app/game_manager.h"
#include "app/options/options.h"
#include "app/prefab_cache.h"
#include "app/widgets/tooltip.h"
#include "content/bark_type.h"
#include "content/card.h"
#include "content/hero.h"
#include "content/locale/qorv_string.h"
#include "content/monster.h"
#include "content/monster_view.h"
#include "content/records/monster_data.h"
#include "content/records/treasure_data.h"
#include "engine/core/schema.h"
#include "engine/render/painter.h"
#include "engine/render/screen_space.h"
#include "engine/text/label.h"
#include "home/model/ostrel_room_data.h"
#include "interaction/input/prompt.h"
#include "interaction/tutorial/tutorial_prompt.h"
#include "interaction/tutorial/tutorial_run.h"
#include "interaction/tutorial/tutorial_stage.h"
#include "interaction/tutorial/tutorial_step.h"
#include "map/dungeon_layout.h"
#include "map/dungeon_tile.h"
#include "map/fountain_data.h"
#include "map/map_fixture.h"
#include "map/views/dungeon_fountain.h"
#include "map/views/item_details.h"
#include "persistence/game_settings.h"
#include "presentation/battle/favour.h"
#include "presentation/battle/favour_entry.h"
#include "presentation/cards/mono_card.h"
#include "run/hand_bar.h"
#include "run/objectives/gold_values.h"
#include "run/objectives/objective_column.h"
#include "run/objectives/objective_label.h"
#include "run/sheet/character_sheet.h"
#include "support/proofreading.h"
#include "support/quest_game.h"

#include <functional>

namespace ostrel {
namespace {

using enum CardType;

const TutorialCards KnownHand{{TILE, "RegularStraight:EW"},
                              {MONSTER, "CellarRat"},
                              {TREASURE, "LooseChange"},
                              {TILE, "RoundEnd:N"},
                              {MONSTER, "RafterBat"}};

const std::vector<engine::Int2> Shapes{{1280, 720}, {2400, 1080}, {1024, 768}};

/// Each test of these is run at each of the shapes.
class MapHoverAt : public testing::TestWithParam<engine::Int2> {};
INSTANTIATE_TEST_SUITE_P(Shapes, MapHoverAt, testing::ValuesIn(Shapes), [](const auto& shape) {
    return fmt::format("{}x{}", shape.param.x, shape.param.y);
});

/// Two traits, whose two tooltips stand beside the monster's details.
void GiveTwoTraits(Monster& monster) {
    monster.AddTrait(Trait::Sleepy);
    monster.AddTrait(Trait::Sluggish);
}

/// A row of three rooms with the hero in the first and a rat put in the second, whose panels are looked at.
class Hovering : public QuestGame {
public:
    explicit Hovering(engine::Int2 pixels, LOCALE language = LOCALE::EN,
                      PointerKind pointer = PointerKind::Mouse)
        : QuestGame({.pixels = pixels,
                     .pointer = pointer,
                     .settings = [language](GameSettings& settings) { settings.SetLocale(language); }}),
          run(Begin("TrialBoard")) {
        run.wipeHand();
        run.DrawHand(0, &KnownHand);
        run.SetHandPlayable();
        RunFor(2.0f);
        Drag(CommonDungeonManager::ViewOf(*run.CardInHand(1))->front, At(1));
        RunFor(0.5f);
        RunUntil([this] { return run.CurrentState() == DungeonState::PlayCards; });
        RunFor(1.0f);
    }

    DungeonTile& Cell(int x) const { return *run.dungeonLayout->getTileAt(x, 0, false); }
    engine::Vec2 At(int x) const { return engine::ScreenPositionOf(Cell(x).Self()); }
    Monster& Rat() const { return *Cell(1).GetMonster(); }

    /// Slides the map so that the cell stands at those shares of the screen's width and height, from its
    /// bottom left, as a player may scroll it.
    void BringTo(int x, engine::Vec2 shares) { BringTo(Cell(x), shares); }

    void BringTo(const DungeonTile& cell, engine::Vec2 shares) {
        run.dungeonLayout->SetCameraLimits(-10, -10);
        run.dungeonLayout->SetCameraLimits(10, 10);
        engine::Node& map = run.dungeonLayout->Self();
        for (int pass = 0; pass < 2; ++pass) {
            const engine::Vec2 shift =
                (engine::ScreenPositionOf(cell.Self()) - shares * engine::ScreenSize()) / PixelsPerCell();
            map.SetLocalPosition(map.LocalPosition() - engine::Vec3(shift, 0.0f));
            RunFor(0.2f);
        }
    }

    /// Puts a fountain of that kind in the third room, and the monster if there is one, and waits for the
    /// fountain to rise: only then does it show its page.
    void FurnishThirdRoom(FountainData::Name fountain, std::shared_ptr<const MonsterData> monster = nullptr,
                          Exits doors = W) {
        LayoutTile room = RoomOf(doors, 2, 0);
        room.fountain = fountain;
        room.monster = std::move(monster);
        Cell(2).SetTile(room, false);
        RunFor(FountainRises);
    }

    /// Whether the fountain in the cell shows its page.
    bool ShowsFountainPage(int x) const {
        const auto* fountain = Cell(x).Self().GetInChildren<DungeonFountain>();
        return fountain != nullptr && fountain->Page() != nullptr && fountain->Page()->IsShowing();
    }

    /// The top of the hand's highest card on the screen.
    float HandTop() const {
        float top = 0.0f;
        for (const engine::Node* card : run.handBar->hand->Children()) {
            top = std::max(top, engine::ScreenRectOf(*card).max.y);
        }
        return top;
    }

    static constexpr float FountainRises = 2.0f;

    /// Gives the column's first goal those words.
    void WordFirstGoal(const std::string& words) {
        for (engine::Node* goal : run.Objectives().Self().Children()) {
            if (goal->Get<ObjectiveLabel>() != nullptr) {
                goal->GetInChildren<engine::Label>()->SetText(words);
                return;
            }
        }
    }

    /// Rests the pointer on the cell until its panels have shown, and saves a picture under that name.
    void LookAt(int x, const std::string& picture) {
        Hover(At(x));
        RunFor(1.5f);
        Snap(picture);
    }

    /// The same, with the screen changed under the panels once they have been placed.
    void LookAtWhile(int x, const std::function<void()>& change, const std::string& picture) {
        Hover(At(x));
        RunFor(0.7f);
        change();
        RunFor(2.0f);
        Snap(picture);
    }

    /// Fails the test for each covered text whose label's path holds the one name and whose cover's path
    /// holds the other.
    void ExpectNoneCovered(std::string_view label, std::string_view by) {
        for (const std::string& fault : Covered(label, by)) {
            ADD_FAILURE() << fault;
        }
    }

    /// The covered text whose label's path holds the one name and whose cover's path holds the other.
    std::vector<std::string> Covered(std::string_view label, std::string_view by) {
        constexpr std::string_view Between = " is covered by ";
        std::vector<std::string> found;
        for (const std::string& fault : FindCoveredText(GetWorld())) {
            const std::size_t split = fault.find(Between);
            if (split != std::string::npos && fault.substr(0, split).find(label) != std::string::npos &&
                fault.find(by, split) != std::string::npos) {
                found.push_back(fault);
            }
        }
        return found;
    }

    DungeonStateManager& run;

private:
    float PixelsPerCell() const { return std::abs(At(1).x - At(0).x); }
};

// The trait tooltips of a monster stand beside its details, never on them, wherever the cell lies on the
// screen: at its right edge, where both would not fit on the side away from the hero, at its left, and in
// the middle.
TEST_P(MapHoverAt, TraitTooltipsKeepOffTheDetailsTheyExplain) {
    const engine::Int2 pixels = GetParam();
    for (const float share : {0.8f, 0.5f, 0.12f}) {
        SCOPED_TRACE(fmt::format("at {}", share));
        Hovering game(pixels);
        GiveTwoTraits(game.Rat());
        game.BringTo(1, {share, 0.5f});

        game.LookAt(1, fmt::format("traits-{}-{}", pixels.x, static_cast<int>(share * 100)));
        game.ExpectNoneCovered("ItemDetails", "traitTooltips");
    }
}

// The hover panels of the map never lie over the screen's own: the hand, the count of cards to play, the
// goals and the hero's sheet, wherever the cell is scrolled to.
TEST_P(MapHoverAt, PanelsKeepClearOfTheScreensOwn) {
    struct Place {
        std::string_view name;
        engine::Vec2 shares;
        int heroAt = 0;
    };
    const std::vector<Place> places{{"over-hand", {0.45f, 0.36f}},
                                    {"beside-slip", {0.7f, 0.4f}},
                                    {"under-goals", {0.72f, 0.8f}},
                                    {"under-sheet", {0.35f, 0.8f}, 2}};
    const engine::Int2 pixels = GetParam();
    for (const auto& [name, shares, heroAt] : places) {
        SCOPED_TRACE(fmt::format("{}", name));
        Hovering game(pixels);
        GiveTwoTraits(game.Rat());
        game.run.hero->SetTile(&game.Cell(heroAt), 0.0f);
        game.BringTo(1, shares);

        game.LookAt(1, fmt::format("screen-{}-{}", pixels.x, name));
        game.ExpectNoneCovered("dungeonScene/canvas", "map/layout");
    }
}

// The tutorial's hint bar, out from the screen's left edge, is one of the screen's panels: the panels of a
// monster's room across it leave its words readable, for they have room on the side towards the hero.
TEST_P(MapHoverAt, PanelsKeepClearOfTheHintBar) {
    const QorvString hint{.text = "Press and hold End turn"};
    const engine::Int2 pixels = GetParam();
    for (const float across : {0.2f, 0.3f}) {
        SCOPED_TRACE(fmt::format("at {}", across));
        Hovering game(pixels);
        GiveTwoTraits(game.Rat());
        game.run.hero->SetTile(game.run.dungeonLayout->AddTile(RoomOf(W, 3, 0)), 0.0f);
        Prompt& bar = *GameManager::instance->labelPrompt;
        bar.SetOffset({0.0f, 150.0f});
        bar.SetText(&hint, std::nullopt, true);
        game.RunFor(0.5f);
        const engine::Rect words = engine::ScreenRectOf(bar.Self());
        game.BringTo(1, engine::Vec2(across, words.Centre().y / engine::ScreenSize().y));

        game.LookAt(1, fmt::format("hint-bar-{}-{}", pixels.x, static_cast<int>(across * 100)));
        game.ExpectNoneCovered("hint/bar", "map/layout");
    }
}

// The lesson's bubble above the hand is as much the screen's as the hint bar: a monster's room scrolled under
// it opens its panels beside it, and neither lies over the other's words.
TEST_P(MapHoverAt, PanelsKeepClearOfTheLessonsBubble) {
    const auto stage = std::make_shared<TutorialStage>();
    stage->steps = engine::FromJson<TutorialSteps>(
        R"([{"action": "Prompt", "advanceTrigger": "Click", "size": [820, 210], "anchorTo": "Card",
             "anchorToId": "0.X140.Y440", "anchor": "TopLeft",
             "text": "Each turn deals you five cards. You may play three of them."}])",
        {.source = "test", .authored = true});
    const engine::Int2 pixels = GetParam();
    for (const engine::Vec2 within : {engine::Vec2(0.5f, -0.6f), {1.2f, 0.5f}, {1.1f, -0.4f}}) {
        SCOPED_TRACE(fmt::format("at {}, {}", within.x, within.y));
        Hovering game(pixels);
        GiveTwoTraits(game.Rat());
        // The quests without lessons do not load the bubble's template.
        PrefabCache::LoadPrefabCallback("UI", "TutorialPrompt", [](PrefabCache::Prefab) {});
        game.RunUntil([] { return PrefabCache::getPrefab("TutorialPrompt") != nullptr; });
        TutorialRun lesson(stage);
        lesson.Bind(&game.run, nullptr, nullptr, MakeTutorialBubble(game.run.UiCanvas()), nullptr);
        lesson.GetNextStep();
        game.RunFor(2.0f);
        const TutorialPrompt& bubble = *lesson.CanvasBubble();
        ASSERT_TRUE(bubble.IsShown());
        const engine::Rect words =
            engine::ScreenRectOf(bubble.Panel().GetInChildren<engine::Label>()->Self());
        game.BringTo(1, (words.min + within * words.Size()) / engine::ScreenSize());

        game.LookAt(1, fmt::format("bubble-{}-{}-{}", pixels.x, static_cast<int>(within.x * 100),
                                   static_cast<int>(within.y * 100)));
        for (const std::string& fault : FindCoveredText(game.GetWorld())) {
            EXPECT_EQ(fault.find("TutorialPrompt"), std::string::npos) << fault;
        }
    }
}

// A room right of the middle, with a fountain and a monster of two traits in it, and another figure beside
// it: the three trait tooltips stand at the screen's right edge between the gold and the count of cards to
// play, and rise clear of the count, though that leaves the next figure's badge under the details.
TEST(MapHover, TraitTooltipsAtTheRightEdgeRiseClearOfTheCardsToPlay) {
    for (const engine::Int2 pixels : {engine::Int2(1920, 1080), {2400, 1080}, {1440, 1080}}) {
        for (const engine::Vec2 shares : {engine::Vec2(0.61f, 0.51f), {0.61f, 0.46f}}) {
            SCOPED_TRACE(fmt::format("{}x{} at {}, {}", pixels.x, pixels.y, shares.x, shares.y));
            Hovering game(pixels, LOCALE::JA);
            game.FurnishThirdRoom(FountainData::Name::Decay,
                                  MonsterData::Resolve(game.Assets(), "LooseBoulder"));
            LayoutTile next = RoomOf(W, 3, 0);
            next.monster = game.Rat().monsterData();
            game.run.dungeonLayout->AddTile(next);
            game.run.hero->SetTile(&game.Cell(1), 0.0f);
            game.RunFor(2.0f);
            game.BringTo(2, shares);

            game.LookAt(2, fmt::format("right-edge-{}-{}", pixels.x, static_cast<int>(shares.y * 100)));
            EXPECT_TRUE(game.ShowsFountainPage(2));
            game.ExpectNoneCovered("actionsLeft", "map/layout/");
            const engine::Rect slip = engine::ScreenRectOf(*game.run.handBar->Self().Find("slip"));
            for (Tooltip* shown : game.Cell(2).Self().GetAllInChildren<Tooltip>()) {
                if (shown->IsShowing()) {
                    EXPECT_FALSE(shown->OnScreen().Overlaps(slip)) << shown->Self().Path();
                }
            }
        }
    }
}

// A room beside the hero, with a fountain and a monster of two traits, under a goal of two lines at the
// screen's right: the details stand clear of the goal, and so do the fountain's page and the tooltips.
TEST_P(MapHoverAt, PanelsOfAFountainsRoomBesideTheHeroKeepClearOfTheGoals) {
    const engine::Int2 pixels = GetParam();
    for (const engine::Vec2 shares : {engine::Vec2(0.593f, 0.504f), {0.6f, 0.55f}}) {
        SCOPED_TRACE(fmt::format("at {}, {}", shares.x, shares.y));
        Hovering game(pixels);
        game.FurnishThirdRoom(FountainData::Name::Combustion,
                              MonsterData::Resolve(game.Assets(), "LongWorm"));
        game.run.hero->SetTile(&game.Cell(1), 0.0f);
        game.WordFirstGoal("The roof gives way in 3 turns, and the cellar floods with the river");
        game.RunFor(2.0f);
        game.BringTo(2, shares);

        game.LookAt(2, fmt::format("fountain-goals-{}-{}", pixels.x, static_cast<int>(shares.x * 100)));
        EXPECT_TRUE(game.ShowsFountainPage(2));
        game.ExpectNoneCovered("objectives", "map/layout/");
    }
}

// A room up and to the right of the hero, with a fountain and a wandering cannon, under a goal of two lines
// and a wide count of gold.
class UnderTheGoals : public Hovering {
public:
    explicit UnderTheGoals(engine::Int2 pixels) : Hovering(pixels, LOCALE::JA) {
        FurnishThirdRoom(FountainData::Name::Combustion, MonsterData::Resolve(Assets(), "LooseCannon"), NESW);
        Cell(2).AddTreasure(TreasureData::Resolve(Assets(), "FatPurse"), true);
        run.dungeonLayout->AddTile(RoomOf(NESW, 2, -1));
        run.hero->SetTile(run.dungeonLayout->AddTile(RoomOf(E, 1, -1)), 0.0f);
        WordFirstGoal("海図をたどって年金を2つ見つける");
        run.Objectives().Gold()->Self().Find("slide")->Find("label")->Get<engine::Label>()->SetText("68/80");
        RunFor(0.5f);
    }
};

// The details fit neither between the goal and the fountain's page nor beside them: they stand over the room
// above the hero, where he would speak, before they lie over the goal's words.
TEST(MapHover, PanelsUnderTheGoalsTakeTheRoomWhereTheHeroWouldSpeak) {
    std::vector<engine::Int2> shapes = Shapes;
    shapes.emplace_back(1920, 1080);
    for (const engine::Int2 pixels : shapes) {
        for (const float high : {0.7f, 0.72f, 0.74f}) {
            SCOPED_TRACE(fmt::format("{}x{} at {}", pixels.x, pixels.y, high));
            UnderTheGoals game(pixels);
            game.BringTo(2, {0.612f, high});

            game.LookAt(2, fmt::format("under-goals-{}-{}", pixels.x, static_cast<int>(high * 100)));
            EXPECT_TRUE(game.ShowsFountainPage(2));
            game.ExpectNoneCovered("dungeonScene/canvas", "map/layout/");
        }
    }
}

// While he does speak, the panels give way to what he says.
TEST(MapHover, PanelsGiveWayToTheHeroWhenHeSpeaks) {
    for (const engine::Int2 pixels : {engine::Int2(1920, 1080), {1280, 720}}) {
        SCOPED_TRACE(fmt::format("{}x{}", pixels.x, pixels.y));
        UnderTheGoals game(pixels);
        game.BringTo(2, {0.612f, 0.72f});

        game.LookAtWhile(
            2, [&game] { game.run.hero->Bark(BarkType::Random); }, fmt::format("hero-speaks-{}", pixels.x));
        ASSERT_TRUE(game.run.hero->IsBarking());
        for (const std::string_view panel : {"ItemDetails", "traitTooltips", "fountain/"}) {
            game.ExpectNoneCovered(panel, "balloon");
        }
        game.ExpectNoneCovered("balloon", "_2_0");
    }
}

// A monster's details and tooltips leave the level badge of a figure on the next cell in view, where rising
// or sinking beside the monster does so.
TEST_P(MapHoverAt, PanelsLeaveTheNextFiguresBadgeInView) {
    const engine::Int2 pixels = GetParam();
    Hovering game(pixels);
    game.Rat().AddTrait(Trait::Sleepy);
    game.Drag(CommonDungeonManager::ViewOf(*game.run.CardInHand(1))->front, game.At(2));
    game.RunFor(1.0f);
    ASSERT_NE(game.Cell(2).Treasure(), nullptr);
    game.BringTo(1, {0.5f, 0.55f});

    game.LookAt(1, fmt::format("badges-{}", pixels.x));
    game.ExpectNoneCovered("badge/level", "map/layout/");
}

// A goal that slides into the column after a cell's panels were placed comes to rest clear of them: they
// keep clear of where the goals rest, not of where they are on their way.
TEST_P(MapHoverAt, PanelsKeepClearOfAGoalThatSlidesInLater) {
    const engine::Int2 pixels = GetParam();
    Hovering game(pixels);
    GiveTwoTraits(game.Rat());
    game.BringTo(1, {0.72f, 0.8f});
    std::vector<ObjectiveLabel*> goals;
    for (engine::Node* goal : game.run.Objectives().Self().Children()) {
        if (auto* label = goal->Get<ObjectiveLabel>()) {
            label->Hide();
            goals.push_back(label);
        }
    }
    game.RunFor(2.0f);

    game.LookAtWhile(
        1,
        [&goals] {
            for (ObjectiveLabel* label : goals) {
                label->Show();
            }
        },
        fmt::format("goals-{}", pixels.x));
    game.ExpectNoneCovered("objectives", "map/layout");
}

// A goal brought into play after a cell's panels were placed pushes the column's other goals down: the
// panels give way to where the goals stand then.
TEST_P(MapHoverAt, PanelsGiveWayToAGoalBroughtIntoPlayLater) {
    const engine::Int2 pixels = GetParam();
    Hovering game(pixels);
    GiveTwoTraits(game.Rat());
    engine::Node& held = *game.run.Objectives().Self().Children().front();
    held.SetActive(false);
    game.RunFor(0.5f);
    game.BringTo(1, {0.6f, 0.8f});

    game.LookAtWhile(
        1,
        [&held] {
            held.SetActive(true);
            held.Get<ObjectiveLabel>()->Show();
        },
        fmt::format("goal-in-play-{}", pixels.x));
    game.ExpectNoneCovered("objectives", "map/layout");
}

// A boss, whose picture is larger than the cell's other figures, leaves the level of the treasure that it
// stands on in view: in a room of its own, and in any room that it walks into where a treasure lies.
TEST_P(MapHoverAt, ABossLeavesTheLevelOfItsRoomsTreasureInView) {
    const engine::Int2 pixels = GetParam();
    Hovering game(pixels);
    const auto boss = std::make_shared<Monster>(MonsterData::Resolve(game.Assets(), "SquireGnawbury"), true);
    game.Cell(2).AddTreasure(TreasureData::Resolve(game.Assets(), "FatPurse"), true);
    game.Cell(2).AddMonster(boss, 0.0f, {.force = true});
    game.BringTo(2, {0.5f, 0.55f});
    game.RunFor(1.0f);
    game.Snap(fmt::format("boss-{}", pixels.x));
    game.ExpectNoneCovered("hoard/", "boss/");
}

// What a boss or a monster says leaves the level badges of the figures around in view: of the monster in the
// room straight above, and of those beside it; and it stays readable.
TEST_P(MapHoverAt, ASpeechBalloonLeavesTheBadgesAroundInView) {
    const std::string line = "You are behind with the rent, Cellar Rat, and the roof leaks.";
    const engine::Int2 pixels = GetParam();
    for (const bool boss : {true, false}) {
        for (const bool besideToo : {false, true}) {
            SCOPED_TRACE(
                fmt::format("{}{}", boss ? "boss" : "monster", besideToo ? " with neighbours beside" : ""));
            Hovering game(pixels);
            const auto speaker = std::make_shared<Monster>(
                MonsterData::Resolve(game.Assets(), boss ? "SquireGnawbury" : "CellarRat"), boss);
            game.Cell(2).AddMonster(speaker, 0.0f, {.force = true});
            for (const int x : besideToo ? std::vector{1, 2, 3} : std::vector{2}) {
                LayoutTile above = RoomOf(S, x, 1);
                above.monster = game.Rat().monsterData();
                game.run.dungeonLayout->AddTile(above);
            }
            if (besideToo) {
                LayoutTile right = RoomOf(W, 3, 0);
                right.monster = game.Rat().monsterData();
                game.run.dungeonLayout->AddTile(right);
            }
            game.RunFor(0.5f);
            game.BringTo(2, {0.5f, 0.45f});

            speaker->View()->Say(line, Expression::None);
            game.RunFor(1.0f);
            game.Snap(fmt::format("balloon-{}-{}-{}", pixels.x, boss ? "boss" : "monster", besideToo));
            game.ExpectNoneCovered("badge/level", "bubble/balloon");
            // Only bosses speak in a quest, and only theirs may shrink.
            for (const std::string& fault : ProofreadLabels(game.run.dungeonLayout->Self())) {
                EXPECT_FALSE(boss) << fault;
            }
        }
    }
}

// A monster put into the room above while a boss speaks has its level badge left in view too, and what the
// boss says stays readable: the balloon gives way to it as to the badges that were there when it opened.
TEST_P(MapHoverAt, ASpeechBalloonGivesWayToAMonsterPutBesideWhileItSpeaks) {
    const std::string line = "That Cellar Rat was a paying lodger, and the roof still leaks.";
    const engine::Int2 pixels = GetParam();
    Hovering game(pixels);
    const auto boss = std::make_shared<Monster>(MonsterData::Resolve(game.Assets(), "SquireGnawbury"), true);
    game.Cell(2).AddMonster(boss, 0.0f, {.force = true});
    DungeonTile& above = *game.run.dungeonLayout->AddTile(RoomOf(S, 2, 1));
    game.RunFor(0.5f);
    game.BringTo(2, {0.5f, 0.45f});

    boss->View()->Say(line, Expression::None);
    game.RunFor(0.5f);
    above.AddMonster(game.Rat().monsterData(), false);
    game.RunFor(1.0f);
    game.Snap(fmt::format("balloon-late-{}", pixels.x));
    game.ExpectNoneCovered("badge/level", "bubble/balloon");
    for (const std::string& fault : ProofreadLabels(game.run.dungeonLayout->Self())) {
        ADD_FAILURE() << fault;
    }
}

// A home room's tooltip stands below the room where above it would lie over the goals or the hero's sheet.
TEST_P(MapHoverAt, ARoomsTooltipKeepsClearOfTheGoalsAndTheSheet) {
    auto bunkhouse = std::make_shared<OstrelRoomData>();
    bunkhouse->roomName.text = "Bunkhouse";
    bunkhouse->description.text = "Straw beds for the weary, and a lamp that is never out.";
    bunkhouse->roomTooltip = true;
    const engine::Int2 pixels = GetParam();
    for (const engine::Vec2 shares : {engine::Vec2(0.8f, 0.7f), {0.2f, 0.7f}, {0.5f, 0.3f}, {0.45f, 0.36f}}) {
        for (const int x : {1, 2}) {
            SCOPED_TRACE(fmt::format("at {}, {}, room {}", shares.x, shares.y, x));
            Hovering game(pixels);
            LayoutTile room = RoomOf(x == 2 ? W : EW, x, 0);
            room.ostrelRoom = bunkhouse;
            game.Cell(x).SetTile(room, false);
            game.RunFor(0.5f);
            game.BringTo(x, shares);

            game.LookAt(x, fmt::format("room-tooltip-{}-{}-{}-{}", pixels.x, static_cast<int>(shares.x * 100),
                                       static_cast<int>(shares.y * 100), x));
            game.ExpectNoneCovered("dungeonScene/canvas", "tooltipPos");
        }
    }
}

// A room with a fountain and a monster in it shows the fountain's page and the monster's details at once,
// with the trait tooltips of both: none of them lies over another, over the screen's own panels, or over the
// level badges of the figures beside them. Nor does the panel of a room that spawns monsters, nor the
// tooltip of a rune in the room, with the room high on the screen too.
TEST_P(MapHoverAt, AFountainsPageAndASpawnersPanelTakeTheirPlacesBesideTheDetails) {
    struct Room {
        std::string_view name;
        bool fountain = false;
        bool monster = false;
        bool spawner = false;
        bool rune = false;
    };
    const std::vector<Room> rooms{{"fountain-and-monster", true, true},
                                  {"fountain", true},
                                  {"spawner", false, false, true},
                                  {"fountain-and-rune", true, false, false, true}};
    const engine::Int2 pixels = GetParam();
    for (const Room& kind : rooms) {
        std::vector<engine::Vec2> places{{0.5f, 0.55f}, {0.2f, 0.6f}, {0.45f, 0.36f}};
        if (kind.rune) {
            places.emplace_back(0.4f, 0.88f);
        }
        for (const engine::Vec2 shares : places) {
            SCOPED_TRACE(fmt::format("{} at {}, {}", kind.name, shares.x, shares.y));
            Hovering game(pixels);
            game.Rat().AddTrait(Trait::Sleepy);
            LayoutTile room = RoomOf(W, 2, 0);
            if (kind.fountain) {
                room.fountain = FountainData::Name::Clairvoyance;
            }
            if (kind.monster) {
                room.monster = game.Rat().monsterData();
            }
            if (kind.spawner) {
                room.spawnList.push_back({.monster = game.Rat().monsterData()});
            }
            room.favour = kind.rune;
            game.Cell(2).SetTile(room, false);
            game.RunFor(Hovering::FountainRises);
            game.BringTo(2, shares);

            game.LookAt(2, fmt::format("{}-{}-{}", kind.name, pixels.x, static_cast<int>(shares.x * 100)));
            EXPECT_EQ(game.ShowsFountainPage(2), kind.fountain);
            game.ExpectNoneCovered("", "map/layout/");
        }
    }
}

// A room in the corner under the goals, with a fountain and a monster in it, shows the fountain's page whole:
// the monster's details, crowded off the edge of the screen, never settle on it.
TEST_P(MapHoverAt, AFountainsPageStaysClearOfTheDetailsInACrowdedCorner) {
    const engine::Int2 pixels = GetParam();
    for (const FountainData::Name kind : {FountainData::Name::Power, FountainData::Name::Clairvoyance}) {
        for (const engine::Vec2 shares : {engine::Vec2(0.8f, 0.78f), {0.9f, 0.78f}}) {
            SCOPED_TRACE(fmt::format("fountain {} at {}, {}", static_cast<int>(kind), shares.x, shares.y));
            Hovering game(pixels);
            game.FurnishThirdRoom(kind, game.Rat().monsterData());
            game.RunFor(0.5f);
            game.BringTo(2, shares);

            game.LookAt(2, fmt::format("corner-{}-{}-{}", pixels.x, static_cast<int>(kind),
                                       static_cast<int>(shares.x * 100)));
            EXPECT_TRUE(game.ShowsFountainPage(2));
            game.ExpectNoneCovered("fountain/", "map/layout/");
        }
    }
}

// A room just above the hero, with a fountain and a wandering monster of many traits in it, shows the
// fountain's page clear of the monster's details, with the room high or low on the screen.
TEST_P(MapHoverAt, AFountainsPageStaysClearOfTheDetailsAboveTheHero) {
    const engine::Int2 pixels = GetParam();
    for (const engine::Vec2 shares : {engine::Vec2(0.62f, 0.69f), {0.5f, 0.55f}, {0.75f, 0.69f}}) {
        SCOPED_TRACE(fmt::format("at {}, {}", shares.x, shares.y));
        Hovering game(pixels);
        game.FurnishThirdRoom(FountainData::Name::Combustion,
                              MonsterData::Resolve(game.Assets(), "LooseCannon"), SW);
        DungeonTile& below = *game.run.dungeonLayout->AddTile(RoomOf(N, 2, -1));
        game.run.hero->SetTile(&below, 0.0f);
        game.RunFor(0.5f);
        game.BringTo(2, shares);

        game.LookAt(2, fmt::format("above-hero-{}-{}", pixels.x, static_cast<int>(shares.x * 100)));
        EXPECT_TRUE(game.ShowsFountainPage(2));
        game.ExpectNoneCovered("fountain/", "map/layout/");
    }
}

// A room at the top of the screen, partly under a goal of two lines, with the hero two rooms down and one
// across, shows its fountain's page clear of the goal and of where the hero speaks.
TEST(MapHover, AFountainsPageKeepsClearOfTheGoalsAtTheTop) {
    std::vector<engine::Int2> shapes = Shapes;
    shapes.emplace_back(1920, 1080);
    for (const engine::Int2 pixels : shapes) {
        for (const engine::Vec2 shares : {engine::Vec2(0.6125f, 0.902f), {0.59f, 0.93f}, {0.63f, 0.9f}}) {
            SCOPED_TRACE(fmt::format("{}x{} at {}, {}", pixels.x, pixels.y, shares.x, shares.y));
            Hovering game(pixels);
            game.FurnishThirdRoom(FountainData::Name::Stupidity);
            DungeonTile& low = *game.run.dungeonLayout->AddTile(RoomOf(N, 1, -2));
            game.run.hero->SetTile(&low, 0.0f);
            game.WordFirstGoal("Give the old miller his spectacles back");
            game.RunFor(0.5f);
            game.BringTo(2, shares);

            game.LookAt(2, fmt::format("page-top-{}-{}", pixels.x, static_cast<int>(shares.x * 100)));
            EXPECT_TRUE(game.ShowsFountainPage(2));
            for (const auto& [label, by] :
                 {std::pair("dungeonScene/canvas", "fountain/"), {"fountain/", "canvas/"}}) {
                game.ExpectNoneCovered(label, by);
            }
        }
    }
}

// A room low on the screen, just above the hand or partly under it and below the hero, shows its rune's
// tooltip, its spawner's panel or its monster's trait tooltips where they leave every card of the hand and
// the hero readable.
TEST_P(MapHoverAt, PanelsOfARoomBesideTheHandLeaveTheCardsReadable) {
    struct Room {
        std::string_view name;
        bool rune = false;
        bool spawner = false;
        bool traits = false;
    };
    const std::vector<Room> rooms{{"rune", true}, {"spawner", false, true}, {"traits", false, false, true}};
    // How far the cell's middle stands above the top of the hand, in cells.
    const std::vector<std::pair<std::string_view, float>> heights{{"above", 0.6f}, {"under", 0.1f}};
    const engine::Int2 pixels = GetParam();
    for (const Room& kind : rooms) {
        for (const auto& [where, cells] : heights) {
            for (const float across : {0.5f, 0.3f}) {
                SCOPED_TRACE(fmt::format("{} {} the hand at {}", kind.name, where, across));
                Hovering game(pixels);
                LayoutTile below = RoomOf(N, 0, -1);
                below.favour = kind.rune;
                if (kind.spawner) {
                    below.spawnList.push_back({.monster = game.Rat().monsterData()});
                }
                if (kind.traits) {
                    below.monster = game.Rat().monsterData();
                }
                DungeonTile& low = *game.run.dungeonLayout->AddTile(below);
                if (kind.traits) {
                    GiveTwoTraits(*low.GetMonster());
                }
                game.RunFor(0.5f);
                const float handTop = game.HandTop();
                const float cell = std::abs(game.At(1).x - game.At(0).x);
                const engine::Vec2 size = engine::ScreenSize();
                game.BringTo(low, {across, (handTop + cells * cell) / size.y});

                game.Hover(engine::ScreenPositionOf(low.Self()) + engine::Vec2(0.0f, 0.3f * cell));
                game.RunFor(1.5f);
                game.Snap(fmt::format("low-{}-{}-{}-{}", kind.name, where, pixels.x,
                                      static_cast<int>(across * 100)));
                game.ExpectNoneCovered("dungeonScene/canvas", "map/layout/");
            }
        }
    }
}

// A monster's room low on the screen and mostly beyond its right edge shows its details pushed back into view
// beside the hand, and its trait tooltips on the other side of them: those rise on their own clear of the
// cards, where rising with the details would take those over the hero's room, and neither hides the count of
// cards to play.
TEST(MapHover, TraitTooltipsOfARoomAtTheEdgeRiseClearOfTheHand) {
    std::vector<engine::Int2> shapes = Shapes;
    shapes.emplace_back(1440, 1080);
    for (const engine::Int2 pixels : shapes) {
        for (const float across : {0.98f, 1.0f}) {
            SCOPED_TRACE(fmt::format("{}x{} at {}", pixels.x, pixels.y, across));
            Hovering game(pixels);
            LayoutTile below = RoomOf(N, 1, -1);
            below.monster = game.Rat().monsterData();
            DungeonTile& low = *game.run.dungeonLayout->AddTile(below);
            GiveTwoTraits(*low.GetMonster());
            game.RunFor(0.5f);
            const float handTop = game.HandTop();
            const float cell = std::abs(game.At(1).x - game.At(0).x);
            const engine::Vec2 size = engine::ScreenSize();
            game.BringTo(low, {across, (handTop + 0.4f * cell) / size.y});

            game.Hover(glm::min(engine::ScreenPositionOf(low.Self()), size - engine::Vec2(4.0f)));
            game.RunFor(1.5f);
            game.Snap(fmt::format("edge-{}-{}", pixels.x, static_cast<int>(across * 100)));
            game.ExpectNoneCovered("dungeonScene/canvas", "map/layout/");
        }
    }
}

// A monster's room under the gold's slip, in from the screen's right edge or beyond it, keeps its details and
// trait tooltips clear of the gold's breakdown that the pointer opens on its way to the slip.
TEST(MapHover, PanelsKeepClearOfTheGoldsBreakdown) {
    std::vector<engine::Int2> shapes = Shapes;
    shapes.emplace_back(1440, 1080);
    for (const engine::Int2 pixels : shapes) {
        for (const float aside : {-0.3f, 0.0f, 0.3f}) {
            SCOPED_TRACE(fmt::format("{}x{} at {}", pixels.x, pixels.y, aside));
            Hovering game(pixels);
            GiveTwoTraits(game.Rat());
            const engine::Rect slip = engine::ScreenRectOf(game.run.Objectives().Gold()->Self());
            const float cell = std::abs(game.At(1).x - game.At(0).x);
            game.BringTo(1, (slip.Centre() + engine::Vec2(aside, -0.3f) * cell) / engine::ScreenSize());

            // Into the room below the slip, and on within it to the slip.
            game.Hover(game.At(1) - engine::Vec2(0.0f, 0.3f * cell));
            game.RunFor(0.1f);
            game.Hover(slip.Centre());
            game.RunFor(1.5f);
            game.Snap(fmt::format("gold-breakdown-{}-{}", pixels.x, static_cast<int>(aside * 10)));
            game.ExpectNoneCovered("GoldObjective", "map/layout/");
        }
    }
}
// A page opened over the map, the hero's sheet or the options, takes a monster's details with the map: those
// of a room tapped or pointed at before it opened, and of a room that lies under the page where the pointer
// now rests on it, by either device.
TEST_P(MapHoverAt, DetailsGoWithTheMapUnderAPageOpenedOverIt) {
    struct Way {
        std::string_view name;
        PointerKind pointer;
        std::string_view button;
        std::string_view page;
    };
    const std::vector<Way> ways{{"sheet-mouse", PointerKind::Mouse, "sheet_toggle", "CharacterSheet/paper"},
                                {"sheet-touch", PointerKind::Touch, "sheet_toggle", "CharacterSheet/paper"},
                                {"options-mouse", PointerKind::Mouse, "optionsBtn", ""},
                                {"options-touch", PointerKind::Touch, "optionsBtn", ""}};
    const engine::Int2 pixels = GetParam();
    for (const auto& [name, pointer, button, page] : ways) {
        SCOPED_TRACE(fmt::format("{}", name));
        Hovering game(pixels, LOCALE::EN, pointer);
        GiveTwoTraits(game.Rat());
        const auto* details = game.Cell(1).Self().GetInChildren<ItemDetails>();
        ASSERT_NE(details, nullptr);
        const auto look = [&] {
            if (pointer == PointerKind::Touch) {
                game.Tap(game.At(1));
            } else {
                game.Hover(game.At(1));
            }
            game.RunFor(1.5f);
        };

        // Opened over the room's details...
        look();
        ASSERT_TRUE(details->IsShowing());
        if (pointer == PointerKind::Touch) {
            game.Tap(game.Find(button));
        } else {
            game.Click(game.Find(button));
        }
        game.RunFor(1.5f);
        EXPECT_FALSE(details->IsShowing()) << "opened over them";

        // ...and over the room, where the pointer then goes.
        const engine::Rect over =
            engine::ScreenRectOf(page.empty() ? GameManager::instance->optionsPane->Self() : game.Find(page));
        game.BringTo(1, over.Centre() / engine::ScreenSize());
        look();
        game.Snap(fmt::format("details-under-{}-{}", pixels.x, name));
        EXPECT_FALSE(details->IsShowing()) << "pointed at through it";
        game.ExpectNoneCovered("", "ItemDetails");
    }
}
// The hero's sheet, unrolled, leaves the map in play beside it: a monster's room just past its edge, with the
// hero on the far side, opens its details away from him, but not over the sheet's words.
TEST_P(MapHoverAt, PanelsKeepClearOfTheUnrolledSheet) {
    const engine::Int2 pixels = GetParam();
    for (const float up : {0.3f, 0.6f}) {
        SCOPED_TRACE(fmt::format("at {}", up));
        Hovering game(pixels);
        GiveTwoTraits(game.Rat());
        game.run.hero->SetTile(&game.Cell(2), 0.0f);
        game.Click(game.Find("sheet_toggle"));
        game.RunFor(1.5f);
        ASSERT_TRUE(game.run.charsheet->Showing());
        const engine::Rect sheet = engine::ScreenRectOf(game.Find("CharacterSheet/paper"));
        const float cell = std::abs(game.At(1).x - game.At(0).x);
        game.BringTo(1, engine::Vec2(sheet.max.x + 0.6f * cell, sheet.min.y + up * sheet.Height()) /
                            engine::ScreenSize());

        game.LookAt(1, fmt::format("beside-sheet-{}-{}", pixels.x, static_cast<int>(up * 10)));
        const auto* details = game.Cell(1).Self().GetInChildren<ItemDetails>();
        ASSERT_TRUE(details != nullptr && details->IsShowing());
        game.ExpectNoneCovered("CharacterSheet", "map/layout");
    }
}
// The battle deck is opened from the unrolled sheet, beside which the map stays in play: a room pointed at
// just before, whose details show or are about to, takes them away under the deck's veil.
TEST(MapHover, DetailsGoUnderTheBattleDeck) {
    for (const float rested : {0.1f, 1.5f}) {
        SCOPED_TRACE(fmt::format("rested {} s", rested));
        Hovering game({2400, 1080});
        game.Click(game.Find("sheet_toggle"));
        game.RunFor(1.5f);
        ASSERT_TRUE(game.run.charsheet->Showing());
        const engine::Rect sheet = engine::ScreenRectOf(game.Find("CharacterSheet/paper"));
        const float cell = std::abs(game.At(1).x - game.At(0).x);
        game.BringTo(1, engine::Vec2(sheet.max.x + 0.6f * cell, sheet.Centre().y) / engine::ScreenSize());
        const auto* details = game.Cell(1).Self().GetInChildren<ItemDetails>();
        ASSERT_NE(details, nullptr);

        game.Hover(game.At(1));
        game.RunFor(rested);
        game.Click(game.Find("sheet_deck"));
        game.RunFor(1.5f);
        ASSERT_EQ(game.run.CurrentState(), DungeonState::DeckDisplay);
        game.Snap(fmt::format("details-under-deck-{}", static_cast<int>(rested * 10)));
        EXPECT_FALSE(details->IsShowing());
        engine::Painter painter;
        painter.Paint(game.GetWorld());
        EXPECT_EQ(FindStrayPopUps(painter), std::vector<std::string>{});
    }
}
// The favour stone's menu, opened while a room's details show (as the controller's focus opens it, or a
// finger that comes to rest on the stone), leaves the map in play above and beside it: the details of a room
// just past its options stand clear of the options' words once it has opened.
TEST_P(MapHoverAt, PanelsKeepClearOfTheOpenFavourMenu) {
    struct Place {
        std::string_view name;
        bool above;
        float along;
    };
    const std::vector<Place> places{{"above-left", true, 0.2f},
                                    {"above-right", true, 0.75f},
                                    {"beside-middle", false, 0.5f},
                                    {"beside-high", false, 0.75f}};
    const engine::Int2 pixels = GetParam();
    for (const auto& [name, above, along] : places) {
        SCOPED_TRACE(fmt::format("{}", name));
        Hovering game(pixels, LOCALE::EN, PointerKind::Touch);
        GiveTwoTraits(game.Rat());
        game.run.hero->SetTile(&game.Cell(2), 0.0f);
        Favour& favour = *game.run.favour;

        // Where its options stand once open.
        game.Tap(favour.favourStone);
        game.RunFor(1.5f);
        ASSERT_TRUE(favour.IsOpen());
        engine::Rect menu = engine::ScreenRectOf(favour.Slots()[0]->Self());
        for (const FavourEntry* option : favour.Slots()) {
            const engine::Rect rect = engine::ScreenRectOf(option->Self());
            menu.min = glm::min(menu.min, rect.min);
            menu.max = glm::max(menu.max, rect.max);
        }
        favour.Minimise();
        game.RunFor(1.5f);
        ASSERT_FALSE(favour.IsOpen());

        const float cell = std::abs(game.At(1).x - game.At(0).x);
        game.BringTo(1, (above ? engine::Vec2(menu.min.x + along * menu.Width(), menu.max.y + 0.6f * cell)
                               : engine::Vec2(menu.max.x + 0.6f * cell, menu.min.y + along * menu.Height())) /
                            engine::ScreenSize());
        game.Tap(game.At(1));
        game.RunFor(1.5f);
        const auto* details = game.Cell(1).Self().GetInChildren<ItemDetails>();
        ASSERT_TRUE(details != nullptr && details->IsShowing());

        favour.Maximise();
        game.RunFor(1.5f);
        ASSERT_TRUE(favour.IsOpen());
        game.Snap(fmt::format("beside-favour-{}-{}", pixels.x, name));
        game.ExpectNoneCovered("favour/menu", "ItemDetails");
    }
}
} // namespace
} // namespace ostrel
