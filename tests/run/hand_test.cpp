/*
 * Plays the hand of cards in a small dungeon by touch, mouse and gamepad, and checks what the run,
 * the map and the screen show afterwards. Board swaps the dealt hand for a known one, so tests can
 * name cards by index and cells by column. A typical test acts, lets game time pass until the
 * state it needs is reached, and then reads the run. Indexes refer to the hand as it is at that
 * moment, so playing a card moves the later ones down by one.
 */
#include "app/widgets/tooltip.h"
#include "battle/actions/run_actions.h"
#include "battle/favour_data.h"
#include "content/card.h"
#include "content/hero.h"
#include "content/locale/locale_manager.h"
#include "content/locale/text_tables.h"
#include "content/locale/texts.h"
#include "content/monster.h"
#include "content/quests/quest_data.h"
#include "engine/core/schema.h"
#include "engine/core/strings.h"
#include "engine/render/painter.h"
#include "engine/render/screen_space.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "home/model/ostrel.h"
#include "home/model/ostrel_tier_tree.h"
#include "interaction/tutorial/tutorial_run.h"
#include "interaction/tutorial/tutorial_stage.h"
#include "interaction/tutorial/tutorial_step.h"
#include "map/dungeon_layout.h"
#include "map/dungeon_tile.h"
#include "map/views/dungeon_monster.h"
#include "map/views/item_details.h"
#include "persistence/game_settings.h"
#include "presentation/battle/favour.h"
#include "presentation/cards/card_carosel.h"
#include "presentation/cards/mono_battle_card.h"
#include "presentation/cards/mono_card.h"
#include "run/card_presenter.h"
#include "run/hand_bar.h"
#include "run/loot/loot_selection.h"
#include "run/sheet/character_sheet.h"
#include "run/summary/game_over_summary.h"
#include "support/proofreading.h"
#include "support/quest_game.h"

namespace ostrel {
namespace {

using enum CardType;
using State = DungeonState;

// Tests rely on this order: 0 is a straight room, 1 the rat, 2 the treasure, 3 a dead end and 4
// the bat. Changing it changes what the indexes below mean.
const TutorialCards KnownHand{{TILE, "RegularStraight:EW"},
                              {MONSTER, "CellarRat"},
                              {TREASURE, "LooseChange"},
                              {TILE, "RoundEnd:N"},
                              {MONSTER, "RafterBat"}};

/// A row of three rooms with the hero in the first, a door to the east, and a hand that is always the same.
class Board : public QuestGame {
public:
    // The base is built before the members, so Begin can already be called to initialise run.
    explicit Board(GameOptions options = {}) : QuestGame(std::move(options)), run(Begin("TrialBoard")) {
        // The dealt cards have to go before the known ones come in, or the indexes would not match
        // KnownHand. The two seconds let the new cards settle before a test touches them.
        run.wipeHand();
        run.DrawHand(0, &KnownHand);
        run.SetHandPlayable();
        RunFor(2.0f);
    }

    // The card must exist and have a view, as both are dereferenced.
    MonoCard& View(int i) const { return *CommonDungeonManager::ViewOf(*run.CardInHand(i)); }
    DungeonTile& Cell(int x) const { return *run.dungeonLayout->getTileAt(x, 0, false); }
    // Worked out at each call, so it follows the map when that scrolls. A position kept from
    // earlier goes stale.
    engine::Vec2 At(int x) const { return engine::ScreenPositionOf(Cell(x).Self()); }
    std::string CardsLeft() { return Find<engine::Label>("cardsLeft").Text(); }

    // Waits just long enough for the drop to register. A test that needs the hand ready again
    // calls AwaitHand afterwards.
    void Play(int card, int x) {
        Drag(View(card).front, At(x));
        RunFor(0.3f);
    }

    // Favour is first brought to exactly 3, whatever was left, so the price can be read from what
    // remains: buying for 2 leaves 1. Slots count from 0 and costs from 1, hence cost - 1.
    void BuyFavour(int cost) {
        run.hero->AddFavour(3 - run.hero->Favour());
        run.UpdateFavour();
        Tap(run.favour->favourStone);
        RunFor(0.6f);
        Snap("favour");
        Tap(run.favour->Slots()[cost - 1]);
    }

    CardPresenter& Presented() {
        CardPresenter& presenter = *run.handBar->presenter;
        // Both conditions are needed before a tap can count as an answer to the presenter; the
        // half second after them lets the view come to rest.
        RunUntil([&] { return presenter.IsWaiting() && presenter.IsPresenting(); });
        RunFor(0.5f);
        return presenter;
    }

    void AwaitHand() {
        // The state turns to PlayCards before the cards have finished moving, so time is added for
        // them to arrive.
        RunUntil([this] { return run.CurrentState() == State::PlayCards; });
        RunFor(2.0f);
    }

    void UseGamepad() {
        PressKey(engine::Key::Q);
        Manager().Input()->SetStyle(InputManager::ControllerStyle::Xbox);
    }

    // Refers to the run that Begin returned, so it is valid for as long as the game is.
    DungeonStateManager& run;
};

TEST(Hand, ThreeCardsGoOnTheMapAndEndTheTurn) {
    for (const PointerKind pointer : {PointerKind::Touch, PointerKind::Mouse}) {
        Board board({.pointer = pointer});
        EXPECT_EQ(board.CardsLeft(), "3 cards to play");

        // The drag is taken apart here, so that the highlight can be seen while the card hangs
        // over the cell and seen to go on release.
        board.Press(board.View(0).front);
        board.MoveTo(board.At(3));
        board.RunFor(0.5f);
        board.Snap("placing");
        EXPECT_TRUE(board.Cell(3).IsHighlight());
        board.Release();
        board.RunFor(0.3f);
        EXPECT_FALSE(board.Cell(3).IsHighlight());
        EXPECT_EQ(board.run.GoldEarned().map, 1);

        // The room has left the hand, so index 0 is now the rat. Once that is down, index 0 is the
        // treasure.
        board.Play(0, 3);
        EXPECT_EQ(board.Cell(3).GetMonster()->monsterData()->AssetName(), "CellarRat");
        EXPECT_FLOAT_EQ(board.Cell(3).Age(), 0.1f);
        // Two of three plays are used, and the wording changes to the singular.
        EXPECT_EQ(board.CardsLeft(), "1 card to play");

        board.Play(0, 2);
        EXPECT_NE(board.Cell(2).Treasure(), nullptr);
        // The third card ends the turn by itself. Two of the five cards were never played, yet the
        // hand is empty by the time the hero moves.
        board.RunTo(State::HeroMove);
        EXPECT_EQ(board.run.CardsInHand(), 0);
    }
}

TEST(Hand, TheCountOfCardsGoesWhenNoneIsLeftAndALessonHoldsTheTurn) {
    Board board;
    const engine::Node& banner = board.Find("actionsLeft/slip");

    // As a lesson does, which keeps the turn in play once the third card is down.
    for (const auto& [card, x] : {std::pair{0, 3}, {0, 3}, {0, 2}}) {
        // Checked before each play, so the last pass still sees the banner with one card to go.
        EXPECT_TRUE(banner.IsActive());
        EXPECT_FALSE(board.CardsLeft().empty());

        // A callback is added ahead of each play, so that none of the three is left to end the
        // turn in the usual way.
        board.run.cardPlayedOverrideCallback.Add([] {});
        board.Play(card, x);
        board.RunFor(1.0f);
    }

    board.Snap("held-after-three");
    EXPECT_EQ(board.run.CurrentState(), State::PlayCards);
    EXPECT_FALSE(banner.IsActive());
}

TEST(Hand, ACardThatFindsNoPlaceStaysInTheHand) {
    Board board;
    // Restricts where the next card may go: cell 1 is refused in the loop, and cell 2 is accepted
    // after it.
    board.run.validPlacing = {2, 0};

    // A room that fits nowhere, then a monster on the hero, on an empty cell and on a barred one.
    for (const auto& [card, x] : {std::pair{3, 3}, {1, 0}, {1, 3}, {1, 1}}) {
        board.Play(card, x);
        board.AwaitHand();

        EXPECT_EQ(board.run.CardsInHand(), 5);
        // Back at full scale and with no monster figure left on the map, the card shows no trace
        // of the failed drop.
        EXPECT_EQ(board.View(card).Self().LocalScale(), engine::Vec3(1.0f));
        EXPECT_TRUE(board.run.Self().GetAllInChildren<DungeonMonster>().empty());
    }

    board.Play(1, 2);
    // With the rat gone, index 3 is the bat. Cell 1 refused a monster in the loop and takes this
    // one, so the restriction ended with the first good placing: 3 - 2 = 1 left.
    board.Play(3, 1);
    EXPECT_EQ(board.run.CardsLeftToPlay(), 1);
}

TEST(Hand, AClickPicksACardUpAndTheNextPutsItDownOrBack) {
    Board board({.pointer = PointerKind::Mouse});

    // The column also gives the expected result. Cell 0 holds the hero and refuses the rat, so 5 -
    // 0 = 5 cards stay; cell 1 takes it, so 5 - 1 = 4 remain.
    for (const int x : {0, 1}) {
        board.Click(board.View(1).front);
        board.Hover(board.At(x));
        board.RunFor(0.2f);
        // The button is already up again here, so the card is being carried by the click alone and
        // not by a drag.
        EXPECT_EQ(board.run.CurrentState(), State::PlayingCard);

        board.Click(board.At(x));
        board.AwaitHand();
        EXPECT_EQ(board.run.CardsInHand(), 5 - x);
    }
}

TEST(Hand, ATapOpensACardsDetailsUntilTheNextTap) {
    Board board;
    board.Tap(board.View(1).front);
    board.RunFor(1.0f);
    board.Snap("examine");
    EXPECT_TRUE(board.View(1).IsUnrolled());

    // The closing tap lands on the map, not on the card.
    board.Tap(board.At(3));
    board.RunFor(1.0f);
    EXPECT_FALSE(board.View(1).IsUnrolled());
}

TEST(Hand, TheMapFollowsADragAndScrollsUnderACardAtTheEdge) {
    Board board;
    const engine::Vec2 before = board.At(1);
    board.Drag(before, before - engine::Vec2(200, 0));
    board.Step();
    // The tolerance of 20 allows the map to stop a little off the pointer's path.
    EXPECT_NEAR(board.At(1).x, before.x - 200, 20);

    board.Press(board.View(1).front);
    // The card is first carried clear of the hand and then taken to the left edge, where it is
    // held still while the map scrolls.
    board.MoveTo(engine::Vec2(600, 540));
    board.MoveTo(engine::Vec2(20, 540));
    board.RunFor(0.5f);
    // The map had been dragged 200 to the left, so passing the old position means that the scroll
    // has undone the whole drag and gone further.
    EXPECT_GT(board.At(1).x, before.x);
}

// A card's details, opened by a tap or under a resting mouse, go with the quest's screen when the quest is
// lost, whether the player gives up from the options or the hero falls while the hand is up: none is left
// under the summary.
TEST(Hand, ACardsDetailsGoWhenTheQuestIsLost) {
    // Pairs a name for traces and pictures with a way to lose, so that both losses go through the
    // same checks on both devices.
    struct Loss {
        const char* name;
        std::function<void(Board&)> lose;
    };
    const Loss losses[] = {
        {"given-up",
         [](Board& board) {
             // Giving up takes three taps: the options, the abandon button and the confirmation.
             // The pauses let each panel open before the next tap.
             board.Tap(board.Manager().optionsBtn);
             board.RunFor(0.5f);
             board.Tap("abandon");
             board.RunFor(0.3f);
             board.Tap("btn_yes");
         }},
        {"fallen", [](Board& board) { board.run.GameOver(VictoryState::Lose); }},
    };
    for (const PointerKind pointer : {PointerKind::Touch, PointerKind::Mouse}) {
        for (const Loss& loss : losses) {
            const char* device = pointer == PointerKind::Touch ? "touch" : "mouse";
            SCOPED_TRACE(fmt::format("{}, {}", device, loss.name));
            Board board({.pointer = pointer});
            // The card and its tooltips are looked up before the loss and read again after it, so
            // the checks concern the very objects that were showing.
            MonoCard& bat = board.View(4);
            if (pointer == PointerKind::Touch) {
                board.Tap(bat.front);
            } else {
                board.Hover(bat.front);
            }
            board.RunFor(1.0f);
            const std::vector<Tooltip*> tooltips = bat.Self().GetAllInChildren<Tooltip>();
            // Without a tooltip on show the later checks would pass without proving anything, so
            // the test stops here if none is.
            ASSERT_TRUE(std::ranges::any_of(tooltips, &Tooltip::IsShowing));

            loss.lose(board);
            const GameOverSummary& summary = board.AwaitSummary();
            EXPECT_FALSE(summary.Shown().won);
            board.RunFor(1.0f);
            board.Snap(fmt::format("lost_{}_{}", device, loss.name));
            EXPECT_FALSE(std::ranges::any_of(tooltips, &Tooltip::IsShowing));
            EXPECT_FALSE(bat.IsUnrolled());
            engine::Painter painter;
            // One painted frame serves both searches below. They look at what was drawn, which
            // also catches leftovers that do not belong to this card.
            painter.Paint(board.GetWorld());
            EXPECT_EQ(FindStrayPopUps(painter), std::vector<std::string>{});
            EXPECT_EQ(FindCoveredText(painter), std::vector<std::string>{});
        }
    }
}

// A language chosen in the options reaches the tooltips of the cards already dealt, which are made hidden and
// only shown later: the bat's trait is explained in English after a switch from Chinese.
TEST(Hand, ADealtCardsTooltipsFollowALanguageChosenInPlay) {
    Board board({.settings = [](GameSettings& settings) { settings.SetLocale(LOCALE::ZHHANS); }});
    board.ChooseLanguage(LOCALE::EN);

    MonoCard& bat = board.View(4);
    board.Tap(bat.front);
    board.RunFor(1.0f);
    board.Snap("bat_zhhans_to_en");
    // Fetched after the switch, so its name and description are the English texts to look for.
    const TraitLocale& nightOwl = *LocaleManager::Instance()->GetTraitLocale(Trait::NightOwl);
    int found = 0;
    for (const Tooltip* tooltip : bat.Self().GetAllInChildren<Tooltip>()) {
        std::vector<std::string> texts;
        for (const engine::Label* label : tooltip->Self().GetAllInChildren<engine::Label>()) {
            // Hidden and empty labels are left out, so a stale text in a label that is not shown
            // cannot count.
            if (label->IsLive() && !label->Text().empty()) {
                texts.push_back(label->Text());
            }
        }
        if (tooltip->IsShowing()) {
            // The name is counted over all showing tooltips and must come to 1 in the end, while
            // the description has to stand once in each tooltip that shows. WithHearts brings the
            // locale text into the form that the label holds.
            found += static_cast<int>(std::ranges::count(texts, nightOwl.name.Text()));
            EXPECT_EQ(std::ranges::count(texts, WithHearts(nightOwl.description.Text())), 1)
                << engine::Join(texts, " | ");
        }
    }
    EXPECT_EQ(found, 1) << "no tooltip of the card says " << nightOwl.name.Text();
}

// A monster's details stand where the preview of the card being carried would be seen.
TEST(Hand, AMonstersDetailsGoWhenACardIsPickedUp) {
    for (const PointerKind pointer : {PointerKind::Touch, PointerKind::Mouse}) {
        SCOPED_TRACE(pointer == PointerKind::Touch ? "touch" : "mouse");
        Board board({.pointer = pointer});
        board.Play(1, 2);
        board.AwaitHand();
        // The cast is to a reference, so a view of another type throws instead of giving null.
        const auto& figure = dynamic_cast<DungeonMonster&>(*board.Cell(2).GetMonster()->View());
        const ItemDetails& details = *figure.DetailsPanel()->Get<ItemDetails>();

        if (pointer == PointerKind::Touch) {
            board.Tap(board.At(2));
        } else {
            board.Hover(board.At(2));
        }
        board.RunFor(1.0f);
        // The details must be open first, or their absence later would mean nothing.
        ASSERT_TRUE(details.IsShowing());

        // With the rat on the map, index 3 is the bat. It is kept in hand until the last line, so
        // both checks are made while it is being carried.
        board.Press(board.View(3).front);
        board.MoveTo(board.At(1));
        board.RunFor(0.5f);
        EXPECT_EQ(board.run.CurrentState(), State::PlayingCard);
        EXPECT_FALSE(details.IsShowing());
        board.Release();
    }
}

// A monster's details open on the side away from the hero, so that neither his figure nor what he says is
// hidden.
TEST(Hand, AMonstersDetailsKeepClearOfTheHeroAndHisWords) {
    for (const engine::Int2 pixels : {engine::Int2(1280, 720), {2400, 1080}, {1024, 768}}) {
        SCOPED_TRACE(pixels.x);
        Board board({.pixels = pixels, .pointer = PointerKind::Mouse});
        board.Play(1, 1);
        board.AwaitHand();
        // The pointer leaves the monster before the hero is moved to its other side, so the
        // details open afresh at the next hover and must choose their side from his new place.
        board.Hover(board.At(0));
        board.run.hero->SetTile(&board.Cell(2), 0.0f);
        board.RunFor(0.5f);

        board.Hover(board.At(1));
        board.RunFor(1.0f);
        // He is made to speak while the details are open, so that his words and the panel are on
        // screen together.
        board.run.hero->Bark(BarkType::CardFit, {.card = board.run.CardInHand(2)});
        board.RunFor(1.0f);
        board.Snap(fmt::format("monster-details-{}", pixels.x));
        for (const std::string& fault : FindCoveredText(board.GetWorld())) {
            ADD_FAILURE() << fault;
        }
    }
}

TEST(Hand, AClaimedCardIsKeptAndTheDealFillsUpAroundIt) {
    Board board;
    // Holding a second reference keeps the card alive once it is erased. It is taken out before
    // wipeHand, so that the wipe does not reach it.
    const std::shared_ptr<Card> treasure = board.run.hand[2];
    std::erase(board.run.hand, treasure);
    board.run.wipeHand();

    board.run.ClaimCard(treasure);
    // Set by hand here in place of a real choice of loot; DrawHand is expected to clear it again.
    board.run.selectedLoot = true;
    board.run.DrawHand();
    board.RunFor(2.0f);

    ASSERT_EQ(board.run.CardsInHand(), 5);
    EXPECT_EQ(board.run.hand[0], treasure);
    // The claimed card does not use up a place in the deal: the fixed start of a room and then a
    // monster follows it at 1 and 2.
    EXPECT_EQ(board.run.hand[1]->type, TILE);
    EXPECT_EQ(board.run.hand[2]->type, MONSTER);
    // Five cards stand 300 apart, so the last is at 4 * 300 = 1200.
    EXPECT_EQ(board.View(4).HandPosition(), 1200.0f);
    EXPECT_FALSE(board.run.selectedLoot);
}

TEST(Hand, AGamepadPlaysCardsAndEndsTheTurnByAHold) {
    Board board;
    DungeonStateManager& run = board.run;
    board.UseGamepad();

    run.InputMove({1, 0});
    // The first full push lands on card 0, and a push of 0.3 does not step on from there. The next
    // full push reaches card 1.
    run.InputMove({0.3f, 0});
    EXPECT_EQ(run.NavFocused(), &board.View(0));
    run.InputMove({1, 0});
    EXPECT_TRUE(run.InputSubmit());
    board.Step(2);
    // Cancelling puts the card back and leaves the focus on it, so the submit that follows picks
    // up the rat again.
    EXPECT_TRUE(run.InputCancel());
    board.Step(2);
    EXPECT_EQ(run.NavFocused(), &board.View(1));

    run.InputSubmit();
    board.Step(2);
    // Cell 0 holds the hero, so this submit is refused and the hand stays at five. The card is
    // still being carried, and one step to the right places it in cell 1.
    run.NavSetFocus(&board.Cell(0));
    run.InputSubmit();
    EXPECT_EQ(run.CardsInHand(), 5);
    run.InputMove({1, 0});
    run.InputSubmit();
    board.Step(2);
    EXPECT_NE(board.Cell(1).GetMonster(), nullptr);

    // A bare end-turn input does nothing. After StartEndTrun and half a second, with the fill at
    // 107.5, the same input is accepted.
    run.InputEndTurn();
    EXPECT_EQ(run.NextState(), State::PlayCards);
    run.StartEndTrun(1.0f);
    board.RunFor(0.5f);
    board.Snap("gamepad");
    EXPECT_NEAR(board.Find("holdFill").Size().x, 107.5f, 1.0f);
    run.InputEndTurn();
    EXPECT_EQ(run.NextState(), State::EmptyHand);
}

TEST(Hand, AGamepadWorksThePanels) {
    Board board;
    DungeonStateManager& run = board.run;
    board.UseGamepad();

    // A bump moves the focus from the hand to the map. Cancel brings it back, which shows in the
    // five entries that can be focused, one for each card.
    run.InputBump(-1.0f);
    EXPECT_NE(dynamic_cast<DungeonTile*>(run.NavFocused()), nullptr);
    EXPECT_TRUE(run.InputCancel());
    EXPECT_EQ(run.Navs().size(), 5U);

    // The favour panel refuses what the hero cannot pay for, and then sells it.
    run.InputTrigger(1.0f);
    board.RunFor(0.5f);
    run.InputButton(InputManager::Button::Submit);
    EXPECT_EQ(run.CurrentState(), State::FavourOpen);
    // One point is enough for the option in focus, and the same button that was refused now buys a
    // sixth card.
    run.hero->AddFavour(1);
    run.InputButton(InputManager::Button::Submit);
    board.AwaitHand();
    EXPECT_EQ(run.CardsInHand(), 6);

    // The panels are opened one after another in the same run, so each has to be closed and the
    // hand awaited before the next.
    run.charsheet->OnDeckButton();
    board.RunFor(1.0f);
    EXPECT_EQ(run.CurrentState(), State::DeckDisplay);
    const INavigable* front = run.NavFocused();
    run.InputBump(1.0f);
    EXPECT_NE(run.NavFocused(), front);
    EXPECT_TRUE(run.InputCancel());
    board.AwaitHand();

    run.Loot(1);
    // The loot takes no input until its cards have been presented, so the move must wait for
    // AwaitsChoice.
    board.RunUntil([&] { return run.lootSelection->AwaitsChoice(); });
    run.InputMove({1, 0});
    board.RunFor(1.0f);
    EXPECT_EQ(run.lootSelection->CurrentHighlight(), run.lootSelection->Cards().front().get());
    EXPECT_TRUE(run.InputSubmit());
    EXPECT_EQ(run.hero->numEquippedItems, 1);
}

TEST(Hand, TheDeckDisplayOpensOnlyWhileCardsArePlayed) {
    Board board;
    board.Tap(board.run.handBar->endturn_btn);
    // Ending the turn takes the run out of PlayCards, so the request for the deck arrives at a
    // moment when it has to be refused.
    board.RunTo(State::HeroMove);

    board.run.charsheet->ShowSkills({Skill::Fire, 1});
    EXPECT_NE(board.run.NextState(), State::DeckDisplay);
}

// The whole deck opens on a page of its own over the hero's sheet: its cards lie over none of the sheet's
// words half read beside them.
TEST(Hand, TheDeckDisplayLeavesNothingOfTheSheetHalfHidden) {
    for (const engine::Int2 pixels : {engine::Int2(1280, 720), {2400, 1080}, {1024, 768}}) {
        SCOPED_TRACE(pixels.x);
        QuestGame game({.pixels = pixels, .pointer = PointerKind::Mouse});
        DungeonStateManager& run = game.Begin("TrialFight");
        // The sheet is opened first, so that the deck really has something beneath it to cover.
        run.charsheet->Toggle();
        game.RunFor(1.0f);
        game.Tap("sheet_deck");
        game.RunFor(1.0f);
        ASSERT_EQ(run.CurrentState(), State::DeckDisplay);
        game.Snap(fmt::format("deck-over-sheet-{}", pixels.x));
        for (const std::string& fault : FindCoveredText(game.GetWorld())) {
            ADD_FAILURE() << fault;
        }
    }
}

TEST(MapFavour, OneBuysATreasureAndTwoANewHand) {
    Board board;
    // Uses one of the three plays and brings the hand to four, so the treasure bought next makes
    // five again.
    board.Play(1, 2);

    board.BuyFavour(1);
    board.AwaitHand();
    EXPECT_EQ(board.run.hero->Favour(), 2);
    ASSERT_EQ(board.run.CardsInHand(), 5);
    EXPECT_EQ(board.run.hand.back()->type, TREASURE);

    const std::shared_ptr<Card> old = board.run.hand.front();
    // Favour is topped up from 2 to 3 and the new hand costs 2, which leaves 1. The plays are not
    // renewed: one was used before, so two remain.
    board.BuyFavour(2);
    board.AwaitHand();
    board.Snap("seven");
    EXPECT_EQ(board.run.hero->Favour(), 1);
    EXPECT_EQ(board.run.CardsInHand(), 7);
    // Cards are compared by pointer. Holding old keeps its address from being used again, so a new
    // card cannot be mistaken for it.
    EXPECT_EQ(std::ranges::count(board.run.hand, old), 0);
    EXPECT_EQ(board.CardsLeft(), "2 cards to play");
    EXPECT_TRUE(board.CanReach(board.View(6).front));
}

TEST(MapFavour, ARedrawDoesNotBringAnEndedTurnBack) {
    Board board({.settings = [](GameSettings& settings) { settings.SetBattleSpeed(1.0f); }});
    board.BuyFavour(2);
    // Waits for the state alone, without AwaitHand's two extra seconds, so the turn is passed as
    // soon as possible after the redraw.
    board.RunTo(State::PlayCards);

    board.PassTurn();
    EXPECT_EQ(board.run.Turn(), 1);
    EXPECT_EQ(board.run.hero->CurrentTile(), &board.Cell(1));
}

TEST(MapFavour, ThreeBurnAClassCardUnlessThePlayerBacksOut) {
    Board board;
    // A copy, so it can be compared with the hero's cards after they change.
    const auto cards = board.run.hero->ClassCards();
    const auto pickSecond = [&] {
        board.BuyFavour(3);
        const auto views = board.Presented().presentCards->Self().GetAllInChildren<MonoBattleCard>();
        board.Snap("burn-pick");
        board.Tap(views.at(1)->front);
        board.Step(2);
    };
    const auto answer = [&](const char* button) {
        board.Presented();
        board.Snap("burn-confirm");
        board.Tap(button);
        board.AwaitHand();
        // Whatever the answer, the presented cards must be gone from the bar once play resumes.
        EXPECT_TRUE(board.run.handBar->Self().GetAllInChildren<MonoBattleCard>().empty());
    };

    // Backs out at the first step, before a card is picked; the next round backs out at the
    // confirmation. Neither may cost favour or a card.
    board.BuyFavour(3);
    answer("presentCancel");
    pickSecond();
    answer("presentCancel");
    EXPECT_EQ(board.run.hero->Favour(), 3);
    EXPECT_EQ(board.run.hero->ClassCards(), cards);

    pickSecond();
    answer("presentSubmit");
    auto left = cards;
    // The second view was tapped, so the card at index 1 is the one that must be missing, with the
    // order of the others unchanged.
    left.erase(left.begin() + 1);
    EXPECT_EQ(board.run.hero->Favour(), 0);
    EXPECT_EQ(board.run.hero->ClassCards(), left);
}

TEST(MapFavour, OneThatCanDoNothingCostsNothing) {
    Board board;
    board.run.hero->AddFavour(1);

    FavourData option;
    option.cost = 1;
    option.canPerformInDungeon = true;
    // With every room of the home given up, there is no treasure to deal.
    for (const OstrelTierGroup* group : Ostrel::Tree()->Groups()) {
        // Tiers are numbered from 1, so the loop includes the size itself.
        for (int tier = 1; tier <= std::ssize(group->tierData); ++tier) {
            CurrentOstrel()->SetGroupTierLevel(group->group, tier, false);
        }
    }
    const auto drawTreasure = std::make_shared<DungeonDrawAction>();
    drawTreasure->cardtype = CardType::TREASURE;

    // Two ways to do nothing: an option with no action at all, and a draw that finds no card. The
    // attempt returns true for both, so the proof is in the favour and the hand, which stay at 1
    // and 5.
    for (const std::shared_ptr<const CardAction>& action :
         {std::shared_ptr<const CardAction>(), {drawTreasure}}) {
        option.action = action;
        EXPECT_TRUE(board.run.AttemptFavour(option));
        board.AwaitHand();
        EXPECT_EQ(board.run.hero->Favour(), 1);
        EXPECT_EQ(board.run.CardsInHand(), 5);
    }
}

TEST(Hand, IsWithinReachAtEveryShape) {
    for (const engine::Int2 pixels : {engine::Int2{1920, 1080}, {2000, 900}, {1200, 900}}) {
        Board board({.pixels = pixels});
        board.Snap(fmt::format("hand-{}", pixels.x));

        // Fills the hand well past its usual five, so that View(8) exists and the cards are close
        // together.
        board.run.DrawHand(9, nullptr, false);
        board.RunFor(2.0f);
        board.run.SortHand();
        board.RunFor(1.0f);
        const engine::Rect last = engine::ScreenRectOf(board.View(8).Self());
        // The right end of the ninth card must stop short of the end-turn button, or the two would
        // compete for the same touch.
        EXPECT_LT(last.max.x, engine::ScreenRectOf(board.run.handBar->endturn_btn->Self()).min.x);
    }
}

// The tutorial's hint at the screen's edge stays readable, and so does the card that the player raises.
TEST(Hand, ARaisedCardAndTheEndTurnHintHideNoTextOfEachOther) {
    for (const engine::Int2 pixels : {engine::Int2(1280, 720), {2400, 1080}, {1024, 768}}) {
        for (const PointerKind pointer : {PointerKind::Mouse, PointerKind::Touch}) {
            SCOPED_TRACE(
                fmt::format("{} wide, {}", pixels.x, pointer == PointerKind::Mouse ? "mouse" : "touch"));
            Board board({.pixels = pixels, .pointer = pointer});
            auto lesson = std::make_shared<TutorialStage>();
            lesson->steps = engine::FromJson<TutorialSteps>(
                R"([{"action": "Prompt", "anchorTo": "EndTurn", "advanceTrigger": "EndTurn", "text": "End it"}])",
                {.source = "test", .authored = true});
            // Declared after board and so destroyed before it, while the run that it is bound to
            // still exists.
            TutorialRun tutorial(lesson);
            tutorial.Bind(&board.run, nullptr, nullptr, nullptr, nullptr);
            // Brings up the first and only step, which puts the hint by the end-turn button. It
            // stays, because the turn is not ended in this test.
            tutorial.GetNextStep();
            board.RunFor(0.5f);

            for (int index = 0; index < board.run.CardsInHand(); ++index) {
                if (pointer == PointerKind::Mouse) {
                    board.Hover(board.View(index).front);
                } else {
                    board.Tap(board.View(index).front);
                }
                board.RunFor(1.0f);
                board.Snap(fmt::format("hint-raised-{}-{}", pixels.x, index));
                // What the cards' own tooltips lie over is a matter of their own.
                for (const std::string& fault : FindCoveredText(board.GetWorld())) {
                    // Faults that do not name the hint's bar are passed over.
                    if (fault.find("hint/bar") != std::string::npos) {
                        ADD_FAILURE() << index << ": " << fault;
                    }
                }
                if (pointer == PointerKind::Touch) {
                    // A second tap lowers the card again, so that one card is raised at a time.
                    // With a mouse, hovering over the next card does this.
                    board.Tap(board.View(index).front);
                    board.RunFor(0.5f);
                }
            }
        }
    }
}

} // namespace
} // namespace ostrel
