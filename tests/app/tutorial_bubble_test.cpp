/*
 * Puts tutorial bubbles on the real home, dungeon, battle and loot screens and checks where they
 * land, what text they cover and whether their panel stays on the screen. Most tests make a
 * bubble, bind a TutorialRun to the managers in play and hand a step straight to PlaceBubble, past
 * the run's own sequence. The tests in a fight call GetNextStep instead, to see when a step waits
 * and when it completes. A run knows only what it was last bound to, so a test that goes on to
 * another screen binds again, and moves the bubble to that screen's canvas where its position
 * matters.
 */
#include "app/prefab_cache.h"
#include "battle/battle_card.h"
#include "battle/battle_manager.h"
#include "battle/hero_battle_entity.h"
#include "battle/views/entity_layout.h"
#include "content/card.h"
#include "content/hero.h"
#include "content/hero_data.h"
#include "content/monster.h"
#include "content/records/class_data.h"
#include "content/records/treasure_data.h"
#include "engine/core/schema.h"
#include "engine/render/screen_space.h"
#include "engine/text/label.h"
#include "home/model/ostrel.h"
#include "home/model/ostrel_save_data.h"
#include "home/screens/home_screen.h"
#include "home/screens/ostrel_map.h"
#include "interaction/tutorial/tutorial_actions.h"
#include "interaction/tutorial/tutorial_lookups.h"
#include "interaction/tutorial/tutorial_prompt.h"
#include "interaction/tutorial/tutorial_run.h"
#include "interaction/tutorial/tutorial_stage.h"
#include "map/dungeon_layout.h"
#include "map/dungeon_tile.h"
#include "map/views/dungeon_monster.h"
#include "presentation/battle/battle_canvas.h"
#include "presentation/battle/battle_entity_layout.h"
#include "presentation/cards/mono_battle_card.h"
#include "presentation/cards/mono_card.h"
#include "presentation/figures/dungeon_hero.h"
#include "run/dungeon_state_manager.h"
#include "run/loot/loot_selection.h"
#include "run/loot/preview_row.h"
#include "run/sheet/character_sheet.h"
#include "run/sheet/sheet_hearts.h"
#include "support/proofreading.h"
#include "support/quest_game.h"

namespace ostrel {
namespace {

// For a step that goes straight to PlaceBubble and needs no stage around it.
TutorialStep StepOf(std::string_view text) {
    return engine::FromJson<TutorialStep>(text, {.source = "test", .authored = true});
}

// Takes a JSON array of steps. An empty one, "[]", is enough for a run that only serves
// PlaceBubble, since the step is then passed in by hand.
std::shared_ptr<TutorialStage> StageOf(std::string_view steps) {
    auto stage = std::make_shared<TutorialStage>();
    stage->steps = engine::FromJson<TutorialSteps>(steps, {.source = "test", .authored = true});
    return stage;
}

/// The quests without lessons do not load the bubble's template.
TutorialPrompt* MakeBubble(Game& game, engine::Node* parent) {
    // The callback does nothing because the wait below asks the cache itself; the template has to
    // be there before the bubble is made from it.
    PrefabCache::LoadPrefabCallback("UI", "TutorialPrompt", [](PrefabCache::Prefab) {});
    game.RunUntil([] { return PrefabCache::getPrefab("TutorialPrompt") != nullptr; });
    return MakeTutorialBubble(parent);
}

/// A home whose journal holds those pages, with one hero of the first class to send.
OstrelSaveData HomeWithAChump(Game& game, std::vector<int> journal) {
    OstrelSaveData save = game.FreshHome();
    save.journal = std::move(journal);
    auto hero = std::make_shared<HeroData>();
    hero->SetClass(ClassData::GetClassData("Chump", 0));
    hero->Randomise();
    // Replaces the whole list, so this hero is the only one the home can send.
    save.wendrakes = {hero};
    return save;
}

/// Such a home after its first visit, on the page of its first adventure, from the map.
void OpenTheFirstAdventure(Game& game) {
    OstrelSaveData save = HomeWithAChump(game, {0, 1, 2, 3, 4});
    save.mapAdventuresToReveal.clear();
    game.Play(save);
    game.RunFor(3.0f);
    // The state and the rest are awaited together before each tap. The order is fixed: ExploreBtn
    // is on the home, and adventure1/btn is on the map that it opens.
    game.RunUntil([] { return HomeScreen().CurrentState() == OstrelState::Idle && HomeScreen().IsAtRest(); });
    game.Tap("ExploreBtn");
    game.RunUntil([] { return HomeScreen().CurrentState() == OstrelState::Map && HomeScreen().IsAtRest(); });
    game.RunFor(3.0f);
    game.Tap("adventure1/btn");
    game.RunUntil(
        [] { return HomeScreen().CurrentState() == OstrelState::MapAdventure && HomeScreen().IsAtRest(); });
    game.RunFor(1.0f);
}

/// The bubble of the home's first visit at its step that points at `anchor`, shown on the home's screen.
struct HomeVisitBubble {
    // The home's screen must be up before this is built, since the bubble is made on its canvas.
    // Both members are initialised before the body runs, so the body can bind the run to the
    // bubble.
    HomeVisitBubble(Game& game, TutorialStep::AnchorTo anchor)
        : bubble(MakeBubble(game, HomeScreen().canvas.Get())) {
        const auto stage = game.Assets().GetFile<TutorialStage>("Data/Tutorials/HomeFirstVisit");
        // Googletest's fatal assertions cannot be used in a constructor, so a failure is recorded
        // by hand and the constructor returns. The bubble then exists but is never placed.
        if (stage == nullptr) {
            ADD_FAILURE() << "The home's first visit is not there";
            return;
        }
        // Where several steps share the anchor, the first one is taken.
        const auto step = std::ranges::find_if(
            stage->steps, [&](const TutorialStep& each) { return each.anchorTo == anchor; });
        if (step == stage->steps.end()) {
            ADD_FAILURE() << "The home's first visit has no step that points there";
            return;
        }
        run.Bind(nullptr, nullptr, &HomeScreen(), bubble, bubble);
        PlaceBubble(run, *step);
        game.RunUntil([&] { return bubble->IsShown(); });
        game.RunFor(0.5f);
    }

    engine::Ref<TutorialPrompt> bubble;
    // A member and not a local, so that the run and its binding last as long as the object that
    // the test holds.
    TutorialRun run{StageOf("[]")};
};

// Casts across from the card's interface to the component that implements it. A null view, or one
// that is no component, gives null, which ExpectLandings reports as a missing target.
engine::Node* NodeOfView(IBattleViewCard* view) {
    auto* card = dynamic_cast<engine::Component*>(view);
    return card ? &card->Self() : nullptr;
}

/// A step's target and the detail that it names, and the node that its bubble must end up on.
struct Landing {
    const char* anchorTo;
    const char* anchorToId;
    // A function, so that the node is looked up when its landing is tried and not when the list is
    // written.
    std::function<engine::Node*()> target;
    // Goes between the brackets of the step's coords, so "3,4" becomes [3,4]. Only the landings on
    // a monster set it.
    std::string coords = "0, 0";
};

/// Each bubble starts in the corner of the screen, so that one left where it was is seen to be wrong.
void ExpectLandings(Game& game, TutorialRun& run, const std::vector<Landing>& landings) {
    // The run must be bound to a bubble already, because the bubble is taken from the run. A
    // missing target ends this function but not the test that called it.
    TutorialPrompt& bubble = *run.CanvasBubble();
    for (const Landing& landing : landings) {
        SCOPED_TRACE(fmt::format("{} {}", landing.anchorTo, landing.anchorToId));
        engine::Node* target = landing.target();
        ASSERT_NE(target, nullptr);
        // Lets go of the previous landing's target first, so that the bubble is not still tied to
        // it when it is moved to the corner.
        bubble.Follow(nullptr, {});
        engine::MoveToScreenPosition(bubble.Self(), {5.0f, 5.0f});

        // Doubled braces are fmt's way to write a single one; the plain pairs take the anchor, the
        // detail and the coords in that order.
        PlaceBubble(run,
                    StepOf(fmt::format(R"({{"action": "Prompt", "advanceTrigger": "Click", "anchorTo": "{}",
                                                 "anchorToId": "{}", "coords": [{}]}})",
                                       landing.anchorTo, landing.anchorToId, landing.coords)));
        game.RunFor(0.1f);
        const engine::Vec2 landed = engine::ScreenPositionOf(bubble.Self());
        const engine::Vec2 wanted = engine::ScreenPositionOf(*target);
        EXPECT_NEAR(landed.x, wanted.x, 1.0f);
        EXPECT_NEAR(landed.y, wanted.y, 1.0f);
        // Guards the check itself. A target at (5.5, 5.5) would be within the tolerance of 1 of a
        // bubble that never moved from (5, 5).
        EXPECT_GT(glm::distance(wanted, engine::Vec2(5.0f)), 20.0f)
            << "the target lies where the bubble began";
    }
}

/// The details that a step can name, on each screen where they are: parts of a card, of a fighter, of the
/// sheet, of the loot preview and of the map.
TEST(TutorialBubble, LandsOnThePartOfATargetThatItsStepNames) {
    QuestGame game;
    DungeonStateManager& dungeon = game.Begin("TrialFight");
    engine::Ref<TutorialPrompt> bubble = MakeBubble(game, dungeon.UiCanvas());
    TutorialRun run(StageOf("[]"));

    run.Bind(&dungeon, nullptr, nullptr, bubble, bubble);
    // Asks for the view by its place in the hand, counted from zero, so "1.level" below is matched
    // with the level label of the second card.
    const auto handCard = [&](int i) { return CommonDungeonManager::ViewOf(*dungeon.CardInHand(i)); };
    ExpectLandings(game, run,
                   {{"Card", "1.level", [&] { return NodeOf(handCard(1)->LevelLabel()); }},
                    {"CharSheet", "health", [&] { return dungeon.charsheet->Hearts()->FirstRow(); }}});
    // A detail lies away from the middle of what holds it, where the bubble would go without it.
    const auto apart = [](const engine::Node& detail, const engine::Node& whole) {
        return glm::distance(engine::ScreenPositionOf(detail), engine::ScreenPositionOf(whole));
    };
    EXPECT_GT(apart(handCard(1)->LevelLabel()->Self(), handCard(1)->Self()), 20.0f);
    EXPECT_GT(apart(*dungeon.charsheet->Hearts()->FirstRow(), dungeon.charsheet->Self()), 20.0f);

    // On the map: the hero's figure and its level, and a monster's figure and level on the cell that holds
    // it.
    DungeonTile* lair = nullptr;
    // Runs through all the cells and keeps the last one with a monster; which one it is does not
    // matter, as the step names it by its coords.
    for (const auto& cell : dungeon.dungeonLayout->AllTiles()) {
        lair = cell->GetMonster() ? cell.Get() : lair;
    }
    ASSERT_NE(lair, nullptr) << "the quest has no monster on its map";
    auto* monster = dynamic_cast<DungeonMonster*>(lair->GetMonster()->View());
    auto* hero = dynamic_cast<DungeonHero*>(dungeon.hero->DungeonView());
    const std::string coords = fmt::format("{},{}", lair->coords().x, lair->coords().y);
    ExpectLandings(game, run,
                   {{"Hero", "level", [&] { return NodeOf(hero->level.Get()); }},
                    {"Monster", "", [&] { return &monster->Self(); }, coords},
                    {"Monster", "level", [&] { return NodeOf(monster->LevelLabel()); }, coords}});

    BattleManager& battle = game.WalkIntoBattle();
    auto& screen = *dynamic_cast<BattleCanvas*>(battle.View());
    // The battle has a canvas of its own, so the bubble moves there, and the run is bound again to
    // know the battle. Without the second binding the run would have no battle in which to find
    // the cards and icon lanes.
    bubble->Self().SetParent(&screen.Self());
    run.Bind(&dungeon, &battle, nullptr, bubble, bubble);
    const auto battleCard = [&](int i) {
        return dynamic_cast<MonoBattleCard*>(battle.hero->cards.hand.at(i)->ViewCard.Get());
    };
    // A lane is named by side, damage type and index, parted by colons. Without an index it is
    // lane 0, and spaces around a colon do not count, as "hero : physical" shows.
    ExpectLandings(game, run,
                   {{"BattleCard", "0.actions", [&] { return battleCard(0)->ActionRows(); }},
                    {"BattleCard", "1", [&] { return NodeOfView(battleCard(1)); }},
                    {"IconLane", "monster:magical:2",
                     [&] { return NodeOf(screen.monsterLayout->getIconLane(DamageType::Magical, 2)); }},
                    {"IconLane", "hero : physical",
                     [&] { return NodeOf(screen.heroLayout->getIconLane(DamageType::Physical, 0)); }}});
    // The two sides must have different nodes for the same lane, or a step that mixed up hero and
    // monster would still land correctly.
    EXPECT_NE(NodeOf(screen.monsterLayout->getIconLane(DamageType::Magical, 2)),
              NodeOf(screen.heroLayout->getIconLane(DamageType::Magical, 2)));

    // The preview of a loot card shows the cards that wearing it would take out of the deck and put in.
    battle.GameOver(VictoryState::Win);
    game.RunUntil([&] { return dungeon.lootSelection->AwaitsChoice(); });
    // With the battle won, the loot is chosen on the dungeon's canvas, so the bubble goes back
    // there and the battle is dropped from the binding.
    bubble->Self().SetParent(dungeon.UiCanvas());
    run.Bind(&dungeon, nullptr, nullptr, bubble, bubble);
    LootSelection& loot = *dungeon.lootSelection;
    Card& offered = *loot.Cards().front();
    const auto item = offered.DataAs<TreasureData>();
    // The preview has a lost card only if the hero wears something that the offered item would
    // replace. The loop goes up through the equipment of each level from 1, putting on items for
    // the same slot, until a lost card appears or a level has no list.
    for (int hope = 1; CurrentOstrel()->GetLevelEquipment(hope) != nullptr && !loot.lostRow->CardAt(0);
         ++hope) {
        for (const auto& worn : *CurrentOstrel()->GetLevelEquipment(hope)) {
            if (worn->slot == item->slot && worn != item) {
                dungeon.hero->AddItem(worn);
                // The highlight is taken off and put on again so that the preview is worked out
                // anew with the item just added.
                loot.CardUnhighlighted(offered);
                loot.CardHighlighted(offered);
                game.RunFor(1.0f);
                // This leaves the inner loop only; the outer one then stops because its condition
                // finds the lost card.
                if (loot.lostRow->CardAt(0) != nullptr) {
                    break;
                }
            }
        }
    }
    ASSERT_NE(loot.lostRow->CardAt(0), nullptr) << "the hero wears nothing that the item would replace";
    ExpectLandings(game, run,
                   {{"LoseCard", "0", [&] { return NodeOf(loot.lostRow->CardAt(0)); }},
                    {"GainCard", "0", [&] { return NodeOf(loot.gainedRow->CardAt(0)); }}});
}

TEST(TutorialBubble, LandsOnTheHeroWhoGoesOnTheQuest) {
    Game game;
    OpenTheFirstAdventure(game);

    engine::Ref<TutorialPrompt> bubble = MakeBubble(game, &HomeScreen().map->Self());
    TutorialRun run(StageOf("[]"));
    run.Bind(nullptr, nullptr, &HomeScreen(), bubble, bubble);
    // With no detail named, the bubble has to land on the place of the hero's card itself.
    ExpectLandings(game, run, {{"QuestHero", "", [] { return HomeScreen().map->HeroCardPosition(); }}});
}

// The last bubble of the first visit home points at the way into the first quest, and hides no text of the
// adventure's page.
TEST(TutorialBubble, ThatPointsAtTheWayIntoTheFirstQuestHidesNoTextOfThePage) {
    for (const engine::Int2 pixels : {engine::Int2(1280, 720), {2400, 1080}, {1024, 768}}) {
        SCOPED_TRACE(pixels.x);
        Game game({.pixels = pixels});
        OpenTheFirstAdventure(game);

        // Held in a named variable, so that the run and its binding last until the search for
        // covered text is done.
        const HomeVisitBubble shown(game, TutorialStep::AnchorTo::EnterDungeonButton);
        game.Snap(fmt::format("enter-bubble-{}", pixels.x));
        for (const std::string& fault : FindCoveredText(game.GetWorld())) {
            // The search covers the whole world, but only text hidden by the bubble counts here;
            // other faults it reports are passed over.
            if (fault.find("TutorialPrompt") != std::string::npos) {
                ADD_FAILURE() << fault;
            }
        }
    }
}

// The bubble that points the way to the map belongs to the home's own screen: the shop, the roster and the
// compendium that open over that screen, and the unlock that the shop opens, are read whole, and it is back
// when they close.
TEST(TutorialBubble, ThatPointsAtTheMapHidesNothingOfThePagesThatOpenOverTheHome) {
    for (const engine::Int2 pixels : {engine::Int2(1280, 720), {2400, 1080}, {1024, 768}}) {
        SCOPED_TRACE(pixels.x);
        Game game({.pixels = pixels, .pointer = PointerKind::Mouse});
        OstrelSaveData save = HomeWithAChump(game, {0});
        save.gold = 500;
        game.Play(save);
        // The state is checked again after a further second, which catches a screen that arrives
        // and then moves on by itself. The assertion returns from this lambda only, so a failed
        // page does not stop the ones after it.
        const auto reach = [&](OstrelState state) {
            game.RunUntil([&] { return HomeScreen().CurrentState() == state && HomeScreen().IsAtRest(); });
            game.RunFor(1.0f);
            ASSERT_EQ(HomeScreen().CurrentState(), state);
        };
        reach(OstrelState::Idle);

        const HomeVisitBubble shown(game, TutorialStep::AnchorTo::Explore);

        const auto expectNothingCovered = [&](std::string_view where) {
            game.Snap(fmt::format("map-bubble-{}-{}", where, pixels.x));
            for (const std::string& fault : FindCoveredText(game.GetWorld())) {
                if (fault.find("TutorialPrompt") != std::string::npos) {
                    ADD_FAILURE() << where << ": " << fault;
                }
            }
        };
        expectNothingCovered("home");
        // These form one route, not separate cases: each button is on the screen that the one
        // before it opened. slot_3A needs the shop, unlock_back returns to it, and each page is
        // closed to the home before the next is opened, so the order cannot be changed freely.
        const auto pages = {
            std::pair{"ExpandBtn", OstrelState::Expand},    {"slot_3A", OstrelState::ExpandDetails},
            {"unlock_back", OstrelState::Expand},           {"unlock_close", OstrelState::Idle},
            {"WendrakesBtn", OstrelState::Wendrakes},       {"roster_close", OstrelState::Idle},
            {"EncyclopediaBtn", OstrelState::Encyclopedia}, {"compendium_close", OstrelState::Idle}};
        for (const auto& [button, state] : pages) {
            game.Tap(button);
            reach(state);
            expectNothingCovered(button);
        }
        // The route ends on the home's own screen, where the bubble must still be shown after all
        // the pages that lay over it.
        EXPECT_TRUE(shown.bubble->IsShown());
    }
}

TEST(TutorialBubble, PushOnScreenMovesABoxJustInsideTheScreen) {
    const engine::Vec2 screen{1920.0f, 1080.0f};
    struct Case {
        const char* name;
        engine::Rect box;
        engine::Vec2 push;
    };
    // With a margin of 10, a left edge at -300 must come to 10, a push of 310. A right edge at
    // 2300 must come to 1910 and a top at 1100 to 1070, which gives -390 and -30. A box too wide
    // to fit is centred instead: its middle at 1000 goes to 960, a push of -40.
    const Case cases[] = {
        {"inside", {{100.0f, 100.0f}, {900.0f, 300.0f}}, {0.0f, 0.0f}},
        {"past the left", {{-300.0f, 100.0f}, {500.0f, 300.0f}}, {310.0f, 0.0f}},
        {"past the right and the top", {{1500.0f, 900.0f}, {2300.0f, 1100.0f}}, {-390.0f, -30.0f}},
        {"below", {{100.0f, -50.0f}, {900.0f, 150.0f}}, {0.0f, 60.0f}},
        {"wider than the screen", {{-100.0f, 100.0f}, {2100.0f, 300.0f}}, {-40.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::Vec2 push = PushOnScreen(c.box, screen, 10.0f);
        EXPECT_NEAR(push.x, c.push.x, 0.01f);
        EXPECT_NEAR(push.y, c.push.y, 0.01f);
    }
}

/// A bubble put beside the screen's edge, on the side away from the middle, still shows the whole of its
/// panel.
TEST(TutorialBubble, KeepsItsPanelWholeOnTheScreen) {
    QuestGame game;
    DungeonStateManager& dungeon = game.Begin("TrialFight");
    engine::Ref<TutorialPrompt> bubble = MakeBubble(game, dungeon.UiCanvas());
    TutorialRun run(StageOf("[]"));
    run.Bind(&dungeon, nullptr, nullptr, bubble, bubble);

    // For these anchors the step's anchorToId holds a shift and not the name of a detail: X or Y
    // with a signed distance, and a dot between the two when both are given.
    const std::pair<const char*, const char*> places[] = {{"LeftCentre", "X-1100"},
                                                          {"RightCentre", "X1100"},
                                                          {"TopCentre", "Y700"},
                                                          {"BottomLeft", "X900.Y-700"}};
    for (const auto& [anchor, shift] : places) {
        SCOPED_TRACE(anchor);
        PlaceBubble(run,
                    StepOf(fmt::format(R"({{"action": "Prompt", "advanceTrigger": "Click", "anchor": "{}",
                                                 "anchorToId": "{}", "text": "A bubble at the edge"}})",
                                       anchor, shift)));
        game.RunFor(1.0f);
        ASSERT_TRUE(bubble->IsShown());
        // Measures the panel that the player sees and not the bubble's own node, whose position
        // alone would not tell whether the panel is cut off.
        const engine::Rect box = engine::ScreenRectOf(bubble->Panel());
        const engine::Vec2 screen = engine::ScreenSize();
        EXPECT_GE(box.min.x, 0.0f);
        EXPECT_GE(box.min.y, 0.0f);
        EXPECT_LE(box.max.x, screen.x);
        EXPECT_LE(box.max.y, screen.y);
    }
}

/// A bubble may name a card that the screen does not show; nothing is lit then, and playing any card still
/// goes on.
TEST(TutorialRunInAFight, ACardThatIsNotThereIsLeftUnlitInTheBattleAndInTheLoot) {
    QuestGame game;
    DungeonStateManager& dungeon = game.Begin("TrialFight");
    engine::Ref<TutorialPrompt> bubble = MakeBubble(game, dungeon.UiCanvas());
    // The same missing card is named twice, as the one to light and as the one whose play should
    // advance the step. Neither may hold up the run when another card is played.
    const auto stage = StageOf(R"([{"action": "Prompt", "advanceTrigger": "PlayCard", "advanceTriggerId": "9",
                                    "highlight": true, "anchorTo": "Card", "anchorToId": "9", "text": "Play"}])");

    struct Place {
        const char* name;
        std::function<void(TutorialRun&)> bind;
        std::function<void()> play;
    };
    // Set when the first place is bound and used by the second, so the battle has to stay ahead of
    // the loot in the list.
    BattleManager* battle = nullptr;
    const Place places[] = {
        {"battle",
         [&](TutorialRun& run) {
             battle = &game.WalkIntoBattle();
             run.Bind(&dungeon, battle, nullptr, bubble, bubble);
         },
         [&] { battle->cardPlayedCallback.TakeAndFire(); }},
        {"loot",
         [&](TutorialRun& run) {
             battle->GameOver(VictoryState::Win);
             game.RunUntil([&] { return dungeon.lootSelection->AwaitsChoice(); });
             run.Bind(&dungeon, nullptr, nullptr, bubble, bubble);
         },
         [&] { dungeon.lootSelection->SelectionCallback.TakeAndFire(); }},
    };
    for (const Place& place : places) {
        SCOPED_TRACE(place.name);
        // Each place gets a new run over the same stage, so that the step starts afresh and
        // completions are counted for that place alone.
        TutorialRun run(stage);
        int completions = 0;
        run.CompleteCallback.Add([&] { ++completions; });
        place.bind(run);
        run.GetNextStep();
        game.RunFor(1.0f);
        // The step must have begun and still be waiting: a missing card may neither stop the
        // bubble's step nor make the run skip it.
        EXPECT_EQ(run.StepNumber(), 1);
        EXPECT_EQ(completions, 0);

        place.play();
        game.RunFor(1.0f);
        // The stage has one step, so a single play finishes the run, and its callback must fire
        // exactly once.
        EXPECT_EQ(completions, 1);
    }
}

/// Later in a fight the deck is shuffled as the discards come back, so a deal's order waits for that.
TEST(TutorialDealInAFight, SortsTheDeckOnceTheDiscardsAreBackInIt) {
    QuestGame game;
    DungeonStateManager& dungeon = game.Begin("TrialFight");
    BattleManager& battle = game.WalkIntoBattle();
    // The fight has to be under way, since it is then that a deal waits for the discards.
    ASSERT_GT(battle.Turn, 0);
    BattleCardList& deck = battle.hero->cards.deck;
    ASSERT_GE(deck.size(), 2u);

    // The two cards at the bottom of the deck, named top first.
    const auto id = [](const BattleCard& card) {
        // Builds the cardId that a Deal step uses: the name of the skill group, a colon and the
        // card's index in that group.
        return fmt::format("{}:{}", engine::EnumName(card.SkillGroup()), card.groupIndex);
    };
    // The front of the list is the bottom of the deck and the back is its top. Cards from the
    // bottom are named because they are out of place: a deck of A, B must end as B, A, so one left
    // unsorted fails.
    const BattleCardPtr first = deck.front();
    const BattleCardPtr second = deck[1];
    TutorialRun run(StageOf(fmt::format(R"([{{"action": "Deal", "cards": [{{"type": "HERO", "cardId": "{}"}},
                                                                          {{"type": "HERO", "cardId": "{}"}}]}}])",
                                        id(*first), id(*second))));
    // No bubble is bound, as a Deal step has no text to show.
    run.Bind(&dungeon, &battle, nullptr, nullptr, nullptr);
    // A copy of the whole order, so that any early change to the deck shows up in the comparison.
    const BattleCardList unsorted = deck;
    run.GetNextStep();
    EXPECT_EQ(deck, unsorted);

    // Puts the discards back, which is what the deal has been waiting for. Sorting any sooner
    // would be undone by the shuffle that comes with it.
    battle.hero->Layout()->DiscardToDeck(0.0f);
    game.RunFor(1.0f);
    ASSERT_GE(deck.size(), 2u);
    EXPECT_EQ(deck.back(), first);
    EXPECT_EQ(deck[deck.size() - 2], second);
}

} // namespace
} // namespace ostrel
