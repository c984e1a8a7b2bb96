/*
 * Drives whole battles through the battle screen and checks what a player would see and what the
 * rules did in response. Each test builds an Arena, starts a fight from short descriptions of the
 * two sides, sends taps, drags, hovers or keys, and lets time run before it looks, since cards and
 * tokens take time to move. Some tests call the layout, the tokens or the favour panel directly to
 * reach states that input reaches only in passing. The later ones repeat one scene over several
 * screen shapes, save pictures of it, and search the drawn text for faults.
 */
#include "app/widgets/tooltip.h"
#include "battle/battle_card.h"
#include "battle/battle_icon.h"
#include "content/hero.h"
#include "content/monster.h"
#include "content/quests/quest_data.h"
#include "content/records/monster_data.h"
#include "engine/render/screen_space.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "map/views/item_details.h"
#include "persistence/game_settings.h"
#include "persistence/online/achievement_manager.h"
#include "presentation/battle/battle_entity_layout.h"
#include "presentation/battle/card_motion.h"
#include "presentation/battle/favour.h"
#include "presentation/battle/mono_battle_icon.h"
#include "presentation/battle/mono_battle_trait.h"
#include "presentation/cards/card_carosel.h"
#include "presentation/cards/mono_battle_card.h"
#include "support/arena.h"
#include "support/proofreading.h"
#include "support/text_floor.h"

namespace ostrel {
namespace {

using engine::Vec2;

// The three cards hit for different amounts, so the health that the other side loses tells which
// card was played.
const Side Brawler{.cards = {{Hit(1)}, {Hit(2)}, {Hit(3)}}};
// A point on the table clear of the hand: cards are dropped here to play them, and taps here move
// a speech on.
constexpr Vec2 TableMiddle{960.0f, 600.0f};

// The hero's health comes first, the monster's second, so one comparison covers both and a failure
// prints the two together.
std::pair<int, int> Healths(const Arena& arena) {
    return {arena.Battle().hero->Health(), arena.Battle().monster->Health()};
}

// Keeps the awards in the order they arrive, repeats included, so a test can compare the whole
// list and notice an award given twice or too soon.
struct AwardLog final : IAchivementManager {
    void AwardAchievement(AchievementID id) override { awarded.push_back(id); }

    std::vector<AchievementID> awarded;
};

TEST(BattleScreen, AFingerSelectsFirstAndALaterDragElsewherePlaysNothing) {
    Arena arena;
    arena.Begin(Brawler, {});

    // The first tap only selects the card. The drag that follows starts away from the hand, and
    // though it moves up by 500 it must not count as playing the selected card.
    arena.Tap(arena.HandCard(1).front);
    arena.Drag(Vec2(100.0f, 400.0f), Vec2(100.0f, 900.0f), 0.5f);
    arena.Step(5);
    EXPECT_EQ(arena.Battle().hero->cards.played, nullptr);

    // The second tap on the same card plays it. Card 1 is Hit(2), so the monster goes from 10 to 8
    // while the hero keeps 10.
    arena.Tap(arena.HandCard(1).front);
    arena.RunToHerosTurn();
    EXPECT_EQ(Healths(arena), std::pair(10, 8));
}

TEST(BattleScreen, OnlyADragUpAndOutOfTheHandPlaysAtAnyShapeOfScreen) {
    Arena arena;
    arena.Begin(Brawler, {});

    // One battle is resized between turns instead of starting afresh, so the edge of the hand has
    // to follow the screen while the game is running. Each round plays from a different place in
    // the hand.
    for (const auto& [place, pixels] :
         {std::pair{0, engine::Int2(2400, 1080)}, {1, {1024, 768}}, {2, {1280, 720}}}) {
        arena.Resize(pixels);
        arena.Step(2);
        const Vec2 grip = engine::ScreenPositionOf(arena.HandCard(place).Self());
        // Screen y grows upwards, so the top edge of the hand is its max.y, and a drag has to end
        // above that value to play the card.
        const float edge = arena.Screen().handrect().max.y;

        // The edge lies just above the cards, which are 300 screen pixels high.
        EXPECT_NEAR(edge - grip.y, 172.5f, 1.0f);
        // Letting go 10 pixels short of the edge must leave the card unplayed, and 10 pixels past
        // it must play it, which pins the border to a band of 20 pixels. The half second lets the
        // card return before it is gripped again at the same point.
        arena.Drag(grip, Vec2(grip.x, edge - 10.0f));
        arena.RunFor(0.5f);
        ASSERT_EQ(arena.Battle().hero->cards.played, nullptr);

        arena.Drag(grip, Vec2(grip.x, edge + 10.0f));
        arena.Step(3);
        ASSERT_NE(arena.Battle().hero->cards.played, nullptr);
        // By the hero's next turn the played card has been cleared away. The next round depends on
        // that, as it first asserts that nothing is played.
        arena.RunToHerosTurn();
    }
}

TEST(BattleScreen, ADraggedCardWhosePlayIsRefusedGoesBackIntoTheHand) {
    Arena arena;
    arena.Begin(Brawler, {});
    BattleEntityLayout& side = *arena.Screen().heroLayout;

    // Puts the layout into its caroselling state by hand, during which a card dropped on the table
    // is refused. The state has to end before the last step, where the same card must be playable.
    side.Caroselling();
    arena.Drag(arena.HandCard(0).front, TableMiddle);
    side.StoppedCaroselling();
    arena.RunFor(1.0f);

    // The card must be back in the carousel's count and also back at its resting height. Playing
    // it afterwards shows that the refused drag left nothing behind that blocks it.
    EXPECT_EQ(side.handCarosel->Count(), 3);
    EXPECT_NEAR(arena.HandCard(0).Self().LocalPosition().y, 0.0f, 0.5f);
    arena.PlayCard(0);
    EXPECT_NE(arena.Battle().hero->cards.played, nullptr);
}

TEST(BattleScreen, HooksCanBeArmedFromInsideAndFireEvenWhenNothingMoves) {
    Arena arena;
    // Without blanks the deck is just the three cards, which are all in the hand. Sorting the deck
    // therefore has nothing to move, yet its hook still has to fire.
    arena.Begin({.cards = {{}, {}, {}}, .blanks = 0}, {});
    BattleEntityLayout& side = *arena.Screen().heroLayout;
    // This is a copy, not a reference, so hand[1] still means the second card after the first has
    // been discarded from the battle's own list.
    const BattleCardList hand = arena.Battle().hero->cards.hand;
    std::vector<std::string> fired;

    side.DeckCallback.Add([&] { fired.emplace_back("deck"); });
    // A sort with all times at zero does not fire the hook. It stays armed, and the sort of 0.3
    // below is the one that sets it off.
    side.SortDeck(0.0f, 0.0f, 0.0f);
    arena.Step(2);
    EXPECT_TRUE(fired.empty());

    side.SortDeck(0.3f, 0.0f, 0.0f);
    side.HealthUpdatedCallback.Add([&] { fired.emplace_back("hearts"); });
    // The health hook is not called from within updateHP but on a later step, which is why the
    // list is still empty on the next line.
    side.updateHP(10);
    EXPECT_TRUE(fired.empty());
    arena.Step();

    // The outer hook arms a new one while it is itself being fired, then starts another discard.
    // The new hook must neither be lost when the first is cleared nor fire for the first card; it
    // belongs to hand[1].
    side.DiscardCallback.Add([&] {
        side.DiscardCallback.Add([&] { fired.emplace_back("second discard"); });
        side.DiscardCard(hand[1]);
    });
    side.DiscardCard(hand[0]);
    arena.RunFor(1.0f);
    // The exact list checks the order as well as the number of calls: a hook that fired twice
    // would add an entry.
    EXPECT_EQ(fired, (std::vector<std::string>{"deck", "hearts", "second discard"}));
}

TEST(BattleScreen, ATokenReportsItsFlipAndItsBlockOnceHoweverEarlyItIsCalledBack) {
    Arena arena;
    arena.Begin(Brawler, {.cards = {{Block("Physical", 0)}}});
    auto& token = *arena.Battle().monster->all_icons.front()->viewIcon.As<MonoBattleIcon>();
    IBattleIconHolder* lane = arena.Screen().monsterLayout->getIconLane(DamageType::Physical, 1);

    // The token already lies at its place, so what follows is not held up by a move still under
    // way.
    ASSERT_EQ(token.Self().LocalPosition().x, 0.0f);
    // The flip holds the battle back from the moment it is called, and releases it after a single
    // step although it is given 0.5. If the release were lost, the battle could not go on.
    token.Flip(0.5f);
    EXPECT_FALSE(arena.Battle().ReadyToAdvance());
    arena.Step();
    EXPECT_TRUE(arena.Battle().ReadyToAdvance());

    // Settling comes once straight after the block starts and once two seconds into it, so the
    // report is checked both for a block cut short and for one that had time to play.
    for (const float held : {0.0f, 2.0f}) {
        int reports = 0;
        token.Blocking({.holder = lane, .index = 4}, true);
        arena.RunFor(held);
        token.BlockSettle(lane);

        // The hook is added only after BlockSettle, so the report must still come. It arms a
        // second hook from inside, which must not be called for the same block: that would make
        // the count 2.
        token.HitCallback.Add([&] {
            ++reports;
            token.HitCallback.Add([&] { ++reports; });
        });
        arena.RunFor(3.0f);
        // The inner hook is still armed here and refers to reports, which ends with this round of
        // the loop. Left in place, it would write to a dead variable when the next block settles.
        token.HitCallback.Clear();
        EXPECT_EQ(reports, 1) << held;
    }
}

TEST(BattleScreen, AChoiceIgnoresAnswersUntilItsCardsHaveArrived) {
    Arena arena;
    arena.Begin({.cards = {{Special("KeepDiscard", "target Enemy, quantity 1")}}}, Brawler);
    arena.PlayCard(0);
    // The card exists from this moment but has not yet arrived, which is the gap in which an
    // answer must be ignored.
    arena.RunUntil([&] { return arena.Screen().presentCards->ChildCount() == 1; });

    // Both ways of answering too early are tried, by button and by key. Only the submit that
    // follows IsAwaitingChoice may settle the choice.
    arena.Tap(arena.Screen().presentCancelButton);
    arena.PressKey(engine::Key::Enter);
    arena.RunUntil([&] { return arena.Screen().IsAwaitingChoice(); });
    arena.Tap(arena.Screen().presentSubmitButton);
    arena.RunToHerosTurn();

    // The monster has a card in play from the start of the battle, so the one seen here is its
    // next. Which card that is shows how the choice was settled.
    EXPECT_EQ(arena.Battle().monster->cards.played->groupIndex, 2);
}

TEST(BattleScreen, ADeckIsReorderedByTheArrowsOnItsCards) {
    // The arrows have to work for both kinds of pointer: a finger taps them outright, while a
    // mouse first has to come to rest on the card.
    for (const PointerKind pointer : {PointerKind::Touch, PointerKind::Mouse}) {
        Arena arena({.pointer = pointer});
        arena.Begin({.cards = {{Special("ReorderDeck", "target Enemy, secondaryTarget TopDeck, range 2")}}},
                    Brawler);
        arena.PlayCard(0);
        arena.RunUntil([&] { return arena.Screen().IsAwaitingChoice(); });

        // The card at child 1 is the second of the two on offer, so its left arrow moves it ahead
        // of the first.
        const MonoBattleCard& top = *arena.Screen().presentCards->Child(1)->Get<MonoBattleCard>();
        const engine::Node& arrow = *top.Self().Find("arrowLeft");
        // The mouse goes to the face of the card and from there to the arrow, as a player's would,
        // so the arrow must stay usable while the pointer travels to it.
        if (pointer == PointerKind::Mouse) {
            arena.Hover(top.front);
            arena.MoveTo(arrow);
        }
        arena.Tap(arrow);
        arena.Tap(arena.Screen().presentSubmitButton);
        arena.RunToHerosTurn();

        // The new order shows in play: the monster's next card is the one that was moved forward.
        EXPECT_EQ(arena.Battle().monster->cards.played->groupIndex, 2);
    }
}

TEST(BattleScreen, ACopiedPlayedCardGoesBackToWhereItLay) {
    Arena arena;
    arena.Begin({.cards = {{Special("Clone", "target Enemy, secondaryTarget playedCard")}}}, Brawler);
    const engine::Node& original = ViewOf(arena.Battle().monster->cards.played)->Self();
    // The home is noted before the card is played, because the copying moves the original to
    // another parent for show.
    const engine::Node* home = original.Parent();

    arena.PlayCard(0);
    // The journey is followed in two stages, away from home and then away from the place of show.
    // A single check for the home parent would pass at once, before the card had left.
    arena.RunUntil([&] { return original.Parent() != home; });
    const engine::Node* onShow = original.Parent();
    arena.RunUntil([&] { return original.Parent() != onShow; });
    EXPECT_EQ(original.Parent(), home);
}

TEST(BattleScreen, ABattleAbandonedDuringAChoiceLeavesTheNextOnePlayable) {
    Arena arena;
    arena.Begin({.cards = {{Special("KeepDiscard", "target Enemy, quantity 1")}}}, Brawler);
    arena.PlayCard(0);
    arena.RunUntil([&] { return arena.Screen().IsAwaitingChoice(); });

    // The battle ends while the screen still waits for an answer. What the open choice left behind
    // must not reach the second battle, which runs on the same arena.
    arena.Battle().GameOver(VictoryState::Lose);
    arena.RunUntil([&] { return arena.outcome.has_value(); });
    EXPECT_EQ(arena.Manager().CurrentState(), GameManager::State::Menu);

    // One health is enough for card 0, a Hit(1), to win. The comparison with Win also shows that
    // the Lose of the first battle has not been left in outcome.
    arena.Begin(Brawler, {.health = 1});
    arena.PlayCard(0);
    arena.RunUntil([&] { return arena.outcome.has_value(); });
    EXPECT_EQ(arena.outcome, VictoryState::Win);
}

TEST(BattleScreen, ABeatenBossSaysItsLinesAndFallsEvenWithoutAny) {
    Arena arena;

    // The second round has an entry for the beaten boss with an empty list of lines, so it tests a
    // speech with nothing to say, which must not keep the battle from ending.
    for (const std::vector<std::string>& lines : {std::vector<std::string>{"Ow.", "Well then."}, {}}) {
        auto quest = std::make_shared<QuestData>();
        DialogueLines& speech = quest->dialogueLines.emplace_back();
        speech.trigger = DialogueLines::Trigger::Beatboss;
        for (const std::string& line : lines) {
            speech.lines.list.emplace_back().text = line;
        }

        arena.Start(MakeHero({.cards = {{Hit(1)}}, .blanks = 0}),
                    std::make_shared<Monster>(MakeMonster({.health = 1}), true), quest);
        // Battles begun with Start are run on to the hero's turn before a card is played; Begin is
        // followed by a play straight away.
        arena.RunToHerosTurn();
        arena.PlayCard(0);

        for (const std::string& line : lines) {
            // Each line has to appear in its turn before a tap moves on to the next, so a line
            // that is skipped or out of order makes the wait fail.
            arena.RunUntil([&] { return arena.Find<engine::Label>("barker").Text() == line; });
            arena.RunFor(0.5f);
            arena.Snap("battle-boss");
            arena.Tap(TableMiddle);
        }
        // With no lines to tap through, the fall gets a longer limit, 15 instead of 5.
        arena.RunUntil([&] { return arena.outcome.has_value(); }, lines.empty() ? 15.0f : 5.0f);
    }
}

TEST(BattleScreen, TakesItsTokensWithItWhenDestroyedInMidBattle) {
    Arena arena;
    arena.Begin(Brawler, Brawler);
    // The screen is destroyed with tokens of both sides on the table. The steps that follow let
    // the removal take effect before anything is counted.
    arena.Screen().Self().Destroy();
    arena.Step(2);

    EXPECT_EQ(arena.Manager().ActiveBattle(), nullptr);
    // The pool is shared by the whole program, so tokens kept idle and tokens still lent out are
    // added together. A zero means that neither kind outlives the screen.
    EXPECT_EQ(BattleIcon::pool.Count() + BattleIcon::pool.LentCount(), 0);
}

TEST(BattleScreen, AGamepadPlaysCardsAndSpendsFavour) {
    Arena arena;
    arena.Begin(Brawler, {}, 2);
    // Twenty steps after each key give the focus and the panel time to settle, so the next key
    // acts on what it finds there.
    const auto press = [&](engine::Key key) {
        arena.PressKey(key);
        arena.Step(20);
    };

    press(engine::Key::W);
    // The style is set before Q, the key that has to open the favour panel.
    arena.Manager().Input()->SetStyle(InputManager::ControllerStyle::Xbox);
    press(engine::Key::Q);
    EXPECT_TRUE(arena.Screen().favour->IsOpen());
    press(engine::Key::UpArrow);
    press(engine::Key::Enter);
    arena.RunToHerosTurn();
    arena.RunFor(1.0f);
    EXPECT_FALSE(arena.Screen().favour->IsOpen());

    // Of three cards and the monster's, the second has the focus.
    press(engine::Key::RightArrow);
    press(engine::Key::Enter);
    arena.RunToHerosTurn();
    // The monster has lost 5 of its 10 health over the turns played, and the hero has lost
    // nothing.
    EXPECT_EQ(Healths(arena), std::pair(10, 5));
}

// However many cards a hand holds, the text on each stays readable and on the screen, at every shape.
TEST(BattleScreen, AHandOfManyCardsStaysReadable) {
    for (const engine::Int2 pixels : {engine::Int2(1920, 1080), {2400, 1080}, {1440, 1080}}) {
        for (const int drawn : {4, 6, 10}) {
            SCOPED_TRACE(fmt::format("{} cards at {}", drawn + 3, pixels.x));
            // A new arena for each size keeps one hand from affecting the next.
            Arena arena({.pixels = pixels, .pointer = PointerKind::Mouse});
            Side side{
                .cards = {{Draw(drawn)}, {Spell(1, "unblockable true")}, {Block("Physical", 2), Heal(1)}},
                .blanks = 14};
            // These cards carry text, so the hand that is drawn has labels to proofread and is not
            // made up of blanks alone.
            side.cards.insert(side.cards.end(), 11, {Spell(2, "unblockable true")});
            arena.Begin(side, Brawler);
            arena.PlayCard(0);
            arena.RunToHerosTurn();
            arena.RunFor(1.0f);
            arena.Snap(fmt::format("battle-hand-{}-{}", drawn + 3, pixels.x));

            const BattleCardList& hand = arena.Battle().hero->cards.hand;
            // The hand begins at three, loses the card played, gains those it draws, and has one
            // more by the next turn: for 4 drawn, 3 - 1 + 4 + 1 = 7. A hand of another size would
            // test a different fan, so the test stops here.
            ASSERT_EQ(std::ssize(hand), drawn + 3);
            for (const BattleCardPtr& card : hand) {
                for (const std::string& fault : ProofreadLabels(*ViewOf(card)->front)) {
                    ADD_FAILURE() << fault;
                }
                const engine::Rect face = engine::ScreenRectOf(*ViewOf(card)->front);
                // A wide hand runs out at the left or the right, so those are the two edges that
                // are compared.
                EXPECT_GE(face.min.x, 0.0f);
                EXPECT_LE(face.max.x, engine::ScreenSize().x);
            }
        }
    }
}

// A hand that grows past a dozen fans out far from its centre card. The far cards lie ever deeper behind the
// near ones, but none shrinks below the smallest that the fan uses, nor turns over.
TEST(BattleScreen, AFarFannedHandKeepsItsCardsReadable) {
    for (const engine::Int2 pixels : {engine::Int2(1280, 720), {2400, 1080}, {1024, 768}}) {
        for (const int held : {16, 20, 22, 26}) {
            SCOPED_TRACE(fmt::format("{} cards at {}", held, pixels.x));
            Arena arena({.pixels = pixels, .pointer = PointerKind::Mouse});
            // The draw is worked back from the wanted size: to hold 16 the card draws 13, since 3
            // - 1 + 13 + 1 = 16. The 30 blanks keep the deck from running out even for 26.
            Side side{.cards = {{Draw(held - 3)}, {Spell(1, "unblockable true")}, {Heal(1)}}, .blanks = 30};
            arena.Begin(side, Brawler);
            arena.PlayCard(0);
            arena.RunToHerosTurn();
            arena.RunFor(1.5f);
            arena.Snap(fmt::format("battle-fan-{}-{}", held, pixels.x));

            const BattleCardList& hand = arena.Battle().hero->cards.hand;
            ASSERT_EQ(std::ssize(hand), held);
            for (const BattleCardPtr& card : hand) {
                // A scale of zero would hide the card and a negative one would mirror it, so both
                // count as failures.
                EXPECT_GT(ViewOf(card)->Self().LocalScale().x, 0.0f);
                for (const std::string& fault : ProofreadLabels(*ViewOf(card)->front)) {
                    ADD_FAILURE() << fault;
                }
            }
        }
    }
}

// A monster that is Predictable shows its next card face up on its deck. It is read there, and hovered, at
// every size and in a language of tall letters, as well as any card of the hand.
TEST(BattleScreen, TheMonstersNextCardShownFaceUpIsDrawnAboveTheFloor) {
    const struct {
        engine::Int2 pixels;
        LOCALE language;
    } cases[] = {{{1024, 576}, LOCALE::EN},
                 {{1280, 720}, LOCALE::EN},
                 {{2400, 1080}, LOCALE::EN},
                 {{1024, 576}, LOCALE::JA},
                 {{1280, 720}, LOCALE::JA}};
    for (const auto& [pixels, language] : cases) {
        // The language is part of the name because the same size occurs in two languages, and
        // their pictures would otherwise overwrite each other.
        const std::string name = fmt::format("{}x{}-{}", pixels.x, pixels.y, static_cast<int>(language));
        SCOPED_TRACE(name);
        Arena arena({.pixels = pixels,
                     .pointer = PointerKind::Mouse,
                     .settings = [language](GameSettings& settings) { settings.SetLocale(language); }});
        arena.Begin(Brawler,
                    {.cards = {{Hit(2)}, {Spell(1)}, {Hit(1), Spell(1)}}, .traits = {Trait::Predictable}});
        arena.RunFor(1.5f);

        MonoBattleCard& next = *ViewOf(arena.Battle().monster->cards.getTopDeckCard());
        // Without this check a card lying face down could pass, as its text would not be on show.
        ASSERT_TRUE(next.ShowingFront());
        arena.Snap(fmt::format("battle-next-card-{}", name));
        for (const std::string& fault : FindTextBelowTheFloor(next.Self())) {
            ADD_FAILURE() << fault;
        }

        // Hovering changes how the card is drawn, so the floor is checked again once it has
        // settled. The search for covered text then takes in the whole world, as the hovered card
        // may hide something beside it.
        arena.Hover(next.front);
        arena.RunFor(2.0f);
        arena.Snap(fmt::format("battle-next-card-{}-hovered", name));
        for (const std::string& fault : FindTextBelowTheFloor(next.Self())) {
            ADD_FAILURE() << "hovered: " << fault;
        }
        for (const std::string& fault : FindCoveredText(arena.GetWorld())) {
            ADD_FAILURE() << "hovered: " << fault;
        }
    }
}

// The card turned over on a Predictable monster's deck is drawn larger than the deck, and must lie clear of
// the names of the effects on the monster, at every shape of the screen.
TEST(BattleScreen, TheMonstersNextCardShownFaceUpLeavesItsEffectsReadable) {
    for (const engine::Int2 pixels : {engine::Int2{1024, 576}, engine::Int2{1280, 720},
                                      engine::Int2{2400, 1080}, engine::Int2{1024, 768}}) {
        const std::string name = fmt::format("{}x{}", pixels.x, pixels.y);
        SCOPED_TRACE(name);
        Arena arena({.pixels = pixels, .pointer = PointerKind::Mouse});
        arena.Begin(Brawler, {.cards = {{Hit(2)}, {Spell(1)}, {Hit(1), Spell(1)}},
                              .traits = {Trait::Predictable, Trait::Burn}});
        arena.RunFor(1.5f);

        ASSERT_TRUE(ViewOf(arena.Battle().monster->cards.getTopDeckCard())->ShowingFront());
        // Burn is there to put an effect on the monster. With no effect there would be no name to
        // cover, and the search below would prove nothing.
        ASSERT_FALSE(arena.Battle().monster->effects.empty());
        arena.Snap(fmt::format("battle-next-card-effects-{}", name));
        for (const std::string& fault : FindCoveredText(arena.GetWorld())) {
            ADD_FAILURE() << fault;
        }

        // The hovered card gets a check of its own, since it may reach over names that it leaves
        // clear at rest.
        arena.Hover(ViewOf(arena.Battle().monster->cards.getTopDeckCard())->front);
        arena.RunFor(2.0f);
        arena.Snap(fmt::format("battle-next-card-effects-{}-hovered", name));
        for (const std::string& fault : FindCoveredText(arena.GetWorld())) {
            ADD_FAILURE() << "hovered: " << fault;
        }
    }
}

TEST(FavourPanel, OffersOnlyWhatCanBeHad) {
    struct Case {
        Side hero;
        int favour;
        std::array<bool, 3> offered;
    };

    // With 2 favour the third option is out of reach. FateCursed closes the panel's options even
    // with 9. With only three blanks, all of them in the hand, the first option, which draws a
    // card, has nothing to draw.
    for (const Case& wanted : std::vector<Case>{{{}, 2, {true, true, false}},
                                                {{.traits = {Trait::FateCursed}}, 9, {false, false, false}},
                                                {{.blanks = 3}, 3, {false, true, true}}}) {
        Arena arena;
        arena.Begin(wanted.hero, {}, wanted.favour);
        for (int index = 0; index < Favour::OptionCount; ++index) {
            EXPECT_EQ(arena.Screen().favour->Slots()[index]->IsInteractable(), wanted.offered[index])
                << wanted.favour;
        }
    }
}

TEST(FavourPanel, ClosesAfterATapOnAnOptionWhetherOrNotItWasBought) {
    Arena arena;
    arena.Begin({}, {}, 1);
    const Favour& panel = *arena.Screen().favour;

    // With 1 favour the third slot cannot be bought, so the hand stays at 3, and the favour is
    // still there for the first slot, which brings it to 4. The stone opens the panel anew each
    // time.
    for (const auto& [slot, cardsInHand] : {std::pair{panel.slot3, 3}, {panel.slot1, 4}}) {
        arena.Tap(panel.favourStone);
        arena.RunFor(0.5f);
        arena.Tap(slot);
        arena.RunFor(1.0f);

        EXPECT_FALSE(panel.IsOpen());
        EXPECT_EQ(std::ssize(arena.Battle().hero->cards.hand), cardsInHand);
    }
    // Only the successful purchase was paid for: 1 - 1 = 0.
    EXPECT_EQ(panel.favourStone->GetInChildren<engine::Label>()->Text(), "0");
}

TEST(BattleScreen, AwardsAllSixFavoursAndAnAlchemistsFifteenDrawnHearts) {
    Arena arena;
    arena.Begin({.name = "Alchemist"}, {});
    const auto log = std::make_shared<AwardLog>();
    // The log takes over only after the battle has begun, so it holds nothing from the setting up.
    arena.Manager().achievementManager = log;

    for (int use = 0; use < 6; ++use) {
        EXPECT_TRUE(log->awarded.empty());
        // The six calls are the six pairs of an option from 1 to 3 with true or false: 1, 2, 3
        // with true, then 1, 2, 3 with false. The check before each call shows that five are not
        // enough.
        arena.Screen().favour->CheckForAchievement(use % 3 + 1, use < 3);
    }
    // The hero starts at 10, so 25 is a gain of 15 and 24 is one short. The monster reaching 25
    // must not count, which is why it comes before the hero's own 25.
    arena.Screen().heroLayout->updateHP(24);
    arena.Screen().monsterLayout->updateHP(25);
    arena.Screen().heroLayout->updateHP(25);

    EXPECT_EQ(log->awarded, (std::vector{AchievementID::AllFavourOptions, AchievementID::WinQuestAlchemist}));
}

// Pointed at, a trait's badge explains itself in a tooltip that hides none of the other badges' names, in a
// short row of whole names as in a crowded row of two columns.
TEST(BattleScreen, ATraitsTooltipHidesNoOtherBadge) {
    const std::vector<std::vector<Trait>> rows{
        {Trait::Wise, Trait::Retribution, Trait::Tenacious},
        {Trait::Wise, Trait::Skilled, Trait::Tenacious, Trait::Greedy, Trait::Loner, Trait::Tough}};
    for (const engine::Int2 pixels : {engine::Int2(1280, 720), {2400, 1080}, {1024, 768}}) {
        for (const std::vector<Trait>& traits : rows) {
            SCOPED_TRACE(fmt::format("{} traits at {}", traits.size(), pixels.x));
            Arena arena({.pixels = pixels, .pointer = PointerKind::Mouse});
            // Both fighters get the same traits, so the same row is tried on each side of the
            // table.
            arena.Begin({.cards = Brawler.cards, .traits = traits},
                        {.cards = Brawler.cards, .traits = traits});
            arena.RunFor(1.0f);
            // The hero and the monster are of different types, so they are reached through their
            // common base.
            for (const BattleEntity* fighter : std::array<const BattleEntity*, 2>{
                     arena.Battle().hero.get(), arena.Battle().monster.get()}) {
                // The pointer goes from badge to badge without leaving the row, so a tooltip left
                // open by the badge before would also show up as covering text.
                for (std::size_t index = 0; index < fighter->Traits.size(); ++index) {
                    auto& badge = *fighter->Traits[index].viewTrait.As<MonoBattleTrait>();
                    const std::string name =
                        fmt::format("{}-{}", fighter->IsHero() ? "hero" : "monster", index);
                    SCOPED_TRACE(name);
                    arena.Hover(badge.Self());
                    arena.RunFor(0.5f);
                    arena.Snap(fmt::format("battle-trait-{}-of-{}-{}", name, traits.size(), pixels.x));
                    // The tooltip must really be open, or a search for text that it covers would
                    // pass for want of a tooltip.
                    ASSERT_TRUE(badge.GetTooltip()->IsShowing());
                    for (const std::string& fault : FindCoveredText(arena.GetWorld())) {
                        ADD_FAILURE() << fault;
                    }
                }
            }
        }
    }
}

// A trait gained or lost while a tooltip is open changes the row above it: a badge more, or the whole row
// wider and longer. The tooltip keeps below the row as it now stands.
TEST(BattleScreen, AnOpenTraitTooltipStaysBelowARowThatChanges) {
    struct Change {
        std::vector<Trait> traits;
        bool gains;
    };
    // Four and a bonus make a crowded row of two columns, which one trait fewer widens into a longer column.
    const std::vector<Change> changes{
        {{Trait::Sluggish}, true}, {{Trait::Wise, Trait::Skilled, Trait::Tenacious, Trait::Greedy}, false}};
    for (const engine::Int2 pixels : {engine::Int2(1280, 720), {2400, 1080}, {1024, 768}}) {
        for (const Change& change : changes) {
            for (const bool hero : {true, false}) {
                SCOPED_TRACE(fmt::format("{} traits, {} at {} on the {}", change.traits.size(),
                                         change.gains ? "gaining" : "losing", pixels.x,
                                         hero ? "hero" : "monster"));
                Arena arena({.pixels = pixels, .pointer = PointerKind::Mouse});
                arena.Begin({.cards = Brawler.cards, .traits = change.traits},
                            {.cards = Brawler.cards, .traits = change.traits});
                // The casts give both branches the same type, so that the result refers to the
                // fighter itself and the bonus trait reaches the one in battle.
                BattleEntity& fighter = hero ? static_cast<BattleEntity&>(*arena.Battle().hero)
                                             : static_cast<BattleEntity&>(*arena.Battle().monster);
                if (!change.gains) {
                    // The trait to be lost is added before the tooltip opens, so the row starts
                    // with five badges and falls to four. In the other case it grows from one to
                    // two.
                    fighter.AddBonusTrait(Trait::Cursed, 2);
                }
                arena.RunFor(1.0f);

                // The first badge is there both before and after the change, so its tooltip has no
                // reason to close.
                auto& badge = *fighter.Traits.front().viewTrait.As<MonoBattleTrait>();
                arena.Hover(badge.Self());
                arena.RunFor(0.5f);
                if (change.gains) {
                    fighter.AddBonusTrait(Trait::Cursed, 2);
                } else {
                    fighter.RemoveBonusTrait(Trait::Cursed);
                }
                arena.RunFor(0.5f);
                arena.Snap(fmt::format("battle-trait-{}-{}-{}-{}", hero ? "hero" : "monster",
                                       change.traits.size(), change.gains ? "gains" : "loses", pixels.x));
                // The tooltip has to stay open through the change; if it simply closed, nothing
                // would be covered and the search would prove nothing.
                EXPECT_TRUE(badge.GetTooltip()->IsShowing());
                for (const std::string& fault : FindCoveredText(arena.GetWorld())) {
                    ADD_FAILURE() << fault;
                }
            }
        }
    }
}

// Pointed at, the badge of the fountains that the hero drank opens their pages side by side, clear of the
// monster's played card and of the hand.
TEST(BattleScreen, TheFountainsPagesHideNoneOfTheTable) {
    const std::vector<std::vector<FountainData::Name>> drunk{
        {FountainData::Name::Knowledge},
        {FountainData::Name::Knowledge, FountainData::Name::Power, FountainData::Name::Clairvoyance}};
    for (const engine::Int2 pixels : {engine::Int2(1280, 720), {2400, 1080}, {1024, 768}}) {
        for (const std::vector<FountainData::Name>& fountains : drunk) {
            SCOPED_TRACE(fmt::format("{} fountains at {}", fountains.size(), pixels.x));
            Arena arena({.pixels = pixels, .pointer = PointerKind::Mouse});
            // The fountains are added before the battle starts, as the badge for them is looked up
            // among the traits that the battle gives the hero. It is not one of the traits listed
            // here.
            const std::shared_ptr<Hero> hero = MakeHero({.cards = Brawler.cards, .traits = {Trait::Wise}});
            for (const FountainData::Name fountain : fountains) {
                hero->AddFountain(fountain);
            }
            arena.Start(hero,
                        std::make_shared<Monster>(MakeMonster({.cards = Brawler.cards,
                                                               .traits = {Trait::Sluggish, Trait::Loner},
                                                               .skill = Skill::Alpine})));
            arena.RunToHerosTurn();
            arena.RunFor(1.0f);

            const auto& traits = arena.Battle().hero->Traits;
            const auto badge = std::ranges::find(traits, Trait::Fountains, &BattleTrait::trait);
            // The iterator is used on the next line, so the test has to stop if the badge is
            // missing.
            ASSERT_NE(badge, traits.end());
            arena.Hover(badge->viewTrait.As<MonoBattleTrait>()->Self());
            arena.RunFor(1.0f);
            arena.Snap(fmt::format("battle-fountains-{}-{}", fountains.size(), pixels.x));
            const std::vector<ItemDetails*> pages = arena.Screen().Self().GetAllInChildren<ItemDetails>();
            // The single badge opens one page for each fountain, so three fountains must give
            // three pages, and all of them must be showing before their places are compared.
            ASSERT_EQ(pages.size(), fountains.size());
            ASSERT_TRUE(std::ranges::all_of(pages, &ItemDetails::IsShowing));

            std::vector<const engine::Node*> table{
                arena.Screen().monsterLayout->played->GetInChildren<MonoBattleCard>()->front};
            for (const BattleCardPtr& card : arena.Battle().hero->cards.hand) {
                table.push_back(ViewOf(card)->front);
            }
            for (const ItemDetails* page : pages) {
                // The list within the page is measured, not the whole page, against the face of
                // each card. The message names the page and the card that meet.
                const engine::Rect rect = engine::ScreenRectOf(*page->Self().Find("list"));
                for (const engine::Node* card : table) {
                    EXPECT_FALSE(rect.Overlaps(engine::ScreenRectOf(*card)))
                        << page->Self().Name() << " on " << card->Parent()->Name();
                }
            }
            for (const std::string& fault : FindCoveredText(arena.GetWorld())) {
                ADD_FAILURE() << fault;
            }
        }
    }
}

} // namespace
} // namespace ostrel
