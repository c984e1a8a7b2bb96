/*
 * Plays whole battles through BattlePlayer and checks that the screen agrees with the rules.
 * Tournament::Fight seeds the generators, starts a battle, then alternates the player's move with
 * a step of the arena until there is an outcome. On the way it compares card piles and hearts with
 * their nodes, and gathers the actions played and prices paid. The tests then look for leftover
 * nodes, compare the two kinds of player, and check how Foresee values a card.
 */
#include "playtest/battle_player.h"
#include "playtest/card_sense.h"

#include "battle/actions/card_action.h"
#include "battle/battle_card.h"
#include "battle/battle_icon.h"
#include "battle/card_data.h"
#include "content/hero.h"
#include "persistence/game_settings.h"
#include "presentation/battle/battle_entity_layout.h"
#include "presentation/battle/card_motion.h"
#include "presentation/battle/heart.h"
#include "presentation/battle/mono_battle_icon.h"
#include "presentation/cards/mono_battle_card.h"
#include "support/arena.h"
#include "support/run_size.h"

#include <fmt/ranges.h>

#include <set>

namespace ostrel::playtest {
namespace {

// Engine time that may pass with neither the turn nor the state changing.
constexpr float StallSeconds = 60.0f;
// Lower than the player's own HopelessRound of 60, so Fight ends a long battle before the player
// would abandon it.
constexpr int GiveUpTurn = 25;

/// Battles between random fighters, one after another on one screen.
class Tournament : public Arena {
public:
    explicit Tournament(PointerKind pointer) : Arena({.pointer = pointer}), fighters(Assets(), dice) {}

    /// With `abandonAt` the player gives up after that many moments, whatever is going on.
    VictoryState Fight(int seed, PlayerKind kind, int abandonAt = -1) {
        // Both generators are seeded anew for each fight, so their draws do not depend on earlier
        // fights. The complement keeps the two seeds apart: 7 gives -8.
        dice.Seed(seed);
        engine::Rng().Seed(~seed);

        // Hardly any rolled hero has the card that asks whether to keep or discard.
        const Side peeker{
            .cards = std::vector<TestCard>(4, {Special("KeepDiscard", "target Enemy, quantity 1"), Hit(2)})};
        // Seeds 4, 29, 54 and so on get the peeker. SeededBattles starts at multiples of 25, so
        // even a run of six battles meets one, at index 4.
        const std::shared_ptr<Hero> hero = seed % 25 == 4 ? MakeHero(peeker) : fighters.RollHero();
        hero->heroData()->Randomise();
        Start(hero, fighters.RollMonster());

        BattlePlayer player(kind, seed);
        std::pair progress{0, BattleState::None};
        int checkedTurn = 0;
        double progressTime = engine::Now();

        for (int moment = 0; !outcome; ++moment) {
            // The exchange stores the new pair on each pass and yields the old one, so any change
            // of turn or state restarts the stall clock.
            if (const std::pair now{Battle().Turn, Battle().GetState()};
                std::exchange(progress, now) != now) {
                progressTime = engine::Now();
                NoteActions();
            } else if (engine::Now() - progressTime > StallSeconds) {
                Snap(fmt::format("stall-{}", seed));
                throw engine::Error("battle {} stalled in {}", seed, Battle().DebugState());
            }

            // The turn is marked as checked only once it is the hero's. With the operands swapped,
            // it would be marked too early and its check skipped.
            if (IsHerosTurn() && std::exchange(checkedTurn, Battle().Turn) != Battle().Turn) {
                // A monster whose next card shows may still be reshuffling for it.
                RunUntil([this] { return !Screen().monsterLayout->DiscardToDeckCallback.IsArmed(); });
                RunFor(1.0f);
                CheckSide(*Screen().heroLayout);
                CheckSide(*Screen().monsterLayout);
            }
            // Moments count from 0, so the default of -1 never matches. The state test keeps a
            // finished battle from being ended again.
            if ((moment == abandonAt || Battle().Turn >= GiveUpTurn) &&
                Battle().GetState() != BattleState::GameOver) {
                Battle().GameOver(VictoryState::Lose);
            }

            // Measured around Act alone, so favour that changes during Step is not taken for a
            // price. Moves that cost nothing add 0 to the set.
            const int favourBefore = hero->Favour();
            player.Act(*this);
            pricesPaid.insert(favourBefore - hero->Favour());
            Step();
        }

        Step();
        return *outcome;
    }

    /// Leaves out the tokens that wait in their pool.
    std::multiset<std::string> Nodes() const {
        // Nodes may share a path, hence a multiset: a path found once before and twice after a
        // battle still shows up as one leftover.
        const engine::Node* pool = Screen().Self().Find("iconPool");
        std::multiset<std::string> paths;
        Screen().Self().Visit([&](const engine::Node& node) {
            if (!node.IsWithin(pool)) {
                paths.insert(node.Path());
            }
        });
        return paths;
    }

    std::set<std::string> actionsPlayed;
    std::set<int> pricesPaid;

private:
    void NoteActions() {
        for (const BattleCardPtr& card : {Battle().hero->cards.played, Battle().monster->cards.played}) {
            // Either side may have no card in play, in which case an empty list stands in.
            for (const CardActionSet& set : card ? card->Actions() : CardActionSets{}) {
                // A reference to the object, not the pointer, so that typeid can name the concrete
                // action.
                const CardAction& action = *set.action;
                actionsPlayed.insert(typeid(action).name());
            }
        }
    }

    // Equal counts, together with each card's parent, show that the holder has no node besides
    // those of its pile.
    static void CheckPile(const BattleCardList& cards, const engine::Node& holder) {
        EXPECT_EQ(holder.ChildCount(), std::ssize(cards)) << holder.Path();
        for (const BattleCardPtr& card : cards) {
            EXPECT_EQ(ViewOf(card)->Self().Parent()->Path(), holder.Path());
        }
    }

    static void CheckSide(const BattleEntityLayout& side) {
        const BattleEntity& fighter = *side.Entity();
        const BattleCardGroup& piles = fighter.cards;
        CheckPile(piles.deck, *side.deck);
        CheckPile(piles.hand, *side.hand);
        CheckPile(piles.discard, *side.discard);
        // The played card is a single pointer that may be null, so it becomes a list of one or
        // none.
        CheckPile(piles.played ? BattleCardList{piles.played} : BattleCardList{}, *side.played);

        for (const BattleCardPtr& card : piles.hand) {
            // The hero's hand faces the player, while the monster's shows its backs.
            EXPECT_EQ(card->ViewCard->ShowingFront(), fighter.IsHero());
        }

        const auto isFull = [](const Heart* heart) { return heart->CanAnimate(false); };
        EXPECT_EQ(std::ranges::count_if(side.hearts->GetAllInChildren<Heart>(), isFull),
                  CountHearts(fighter.Health()).drawn)
            << side.hearts->Path() << " in turn " << fighter.BM()->Turn;
    }

    // Must stay above fighters, which is constructed from it: members are built in the order of
    // declaration.
    engine::Random dice;
    RandomFighters fighters;
};

class SeededBattles : public testing::TestWithParam<float> {};

TEST_P(SeededBattles, AllEndWithTheTableTrueToTheRulesAndNothingLeftBehind) {
    // Gives each speed its own seeds: 0.5 starts at 5000, 1 at 10000 and 5 at 50000.
    const int firstSeed = static_cast<int>(GetParam() * 10000.0f);
    Tournament tournament(PointerKind::Touch);
    PlayerSettings()->SetBattleSpeed(GetParam());
    // Taken before the first fight and never renewed, so leftovers of any battle stand out against
    // it.
    const std::multiset<std::string> nodes = tournament.Nodes();

    for (int index = 0; index < RunSize(6, 150); ++index) {
        SCOPED_TRACE(fmt::format("seed {}", firstSeed + index));
        tournament.Use(index % 2 == 0 ? PointerKind::Touch : PointerKind::Mouse);
        // The cycles of 2, 3 and 5 mix pointer, player and early surrender. Index 2 gives up at
        // moment 46, index 7 at 161, and index 32 at 36, since 736 wraps at 700.
        tournament.Fight(firstSeed + index, index % 3 == 0 ? PlayerKind::Careful : PlayerKind::Random,
                         index % 5 == 2 ? index * 23 % 700 : -1);

        std::vector<std::string> leftBehind;
        // Needs sorted input, which a multiset gives, and reports only paths that were added, not
        // ones that vanished.
        std::ranges::set_difference(tournament.Nodes(), nodes, std::back_inserter(leftBehind));
        ASSERT_EQ(leftBehind, std::vector<std::string>{});
        // Nodes() skips the pool, so tokens still on loan are counted here.
        ASSERT_EQ(BattleIcon::pool.LentCount(), 0);
    }

    RecordProperty("actions", fmt::format("{}", fmt::join(tournament.actionsPlayed, " ")));
    RecordProperty("favours", fmt::format("{}", fmt::join(tournament.pricesPaid, " ")));
}

INSTANTIATE_TEST_SUITE_P(AtEverySpeed, SeededBattles, testing::Values(0.5f, 1.0f, 5.0f));

TEST(BattlePlayer, WinsMoreOftenWhenCareful) {
    Tournament tournament(PointerKind::Mouse);
    PlayerSettings()->SetBattleSpeed(5.0f);

    std::map<PlayerKind, int> wins;
    for (int seed = 0; seed < RunSize(25, 100); ++seed) {
        // Both kinds meet the same seed, and so the same rolled fighters.
        for (const PlayerKind kind : {PlayerKind::Careful, PlayerKind::Random}) {
            wins[kind] += tournament.Fight(seed, kind) == VictoryState::Win ? 1 : 0;
        }
    }

    RecordProperty("wins",
                   fmt::format("{} careful, {} random", wins[PlayerKind::Careful], wins[PlayerKind::Random]));
    EXPECT_GT(wins[PlayerKind::Careful], wins[PlayerKind::Random]);
}

// Blocking every blow of a monster that heals on quiet rounds wins nothing: the battle never ends.
TEST(CardSense, ARestingMonsterMakesAHitWorthMoreThanABlock) {
    const Side hero{.cards = {{Hit(2)}, {Block("Physical", 0)}}, .blanks = 0};
    for (const bool rests : {false, true}) {
        Arena arena;
        arena.Begin(hero, {.cards = {{Hit(2)}},
                           .traits = rests ? std::vector{Trait::Respite} : std::vector<Trait>{},
                           .health = 12});
        std::map<int, float> worth; // by the damage that the card deals
        for (const BattleCardPtr& card : arena.Battle().hero->cards.hand) {
            const Forecast forecast = Foresee(*card, arena.Battle());
            worth[forecast.dealt] = forecast.worth;
        }
        // Worth is keyed by damage, so two cards that dealt the same would overwrite each other
        // and leave one entry.
        ASSERT_EQ(worth.size(), 2u);
        // One check covers both cases: against a resting monster the hit must be worth more,
        // otherwise the block must be worth at least as much.
        EXPECT_EQ(worth[2] > worth[0], rests) << "hit " << worth[2] << ", block " << worth[0];
    }
}

} // namespace
} // namespace ostrel::playtest
