/*
 * Plays small battles through the real battle manager and checks the states it passes, the
 * outcome, the health left and the awards. A Duel deals two sides, each described by its cards,
 * traits and health, and Begin runs the battle on to the hero's first choice or to its end. Play
 * then takes one of the hero's cards by its place and runs on again, while Deal with Step or
 * StepUntil lets a test stop in between. Where one Duel serves many cases, each new deal starts
 * the next battle.
 */
#include "duel.h"

#include "battle/battle_icon.h"
#include "battle/favour_data.h"
#include "battle/trait_actions.h"
#include "support/random_battle.h"

namespace ostrel {
namespace {

using enum BattleState;
using Outcomes = std::vector<VictoryState>;
using States = std::vector<BattleState>;

// Outcomes are compared as whole lists, so a battle that reported its result twice would fail as
// well.
const Outcomes Won{VictoryState::Win};
const Outcomes Lost{VictoryState::Lose};

// The name completes the asset's path, so "Draw" loads BattleDraw.
std::shared_ptr<const FavourData> Favour(Duel& duel, std::string_view name) {
    return duel.stage.Assets().Get<FavourData>(fmt::format("Data/CardData/Favours/Battle{}", name));
}

TEST(BattleManager, RunsItsStatesInOrder) {
    Duel duel;
    duel.Begin({.cards = {{Hit(1)}, {Hit(1, "quick true")}}}, {.cards = {{Hit(1)}, {Hit(1)}}});
    // Setup is qualified because testing::Test has a member of that name, which would be found
    // first inside a test body.
    EXPECT_EQ(duel.states, (States{BattleState::Setup, PostSetup, NewTurn, NewTurnSpecials, CheckEffects,
                                   PostEffects, MonsterPlay, HeroShowHand, HeroPlay}));
    EXPECT_EQ(duel.manager.Turn, 1);

    // One full round, from the hero's card being played to the next wait for a card. The record is
    // cleared before each play so that it holds this round alone.
    States turn{HeroPlayed,    Replace,        ReplaceDiscard,  ReplaceReplace, PreCalculate, PreDefend,
                Defend,        ResolveDefend,  DefendSpecials,  PostDefend,     PreAttack,    Attack,
                ResolveAttack, AttackSpecials, PostAttack,      RoundComplete,  EvolvePlayed, DiscardPlayed,
                EndTurn,       NewTurn,        NewTurnSpecials, CheckEffects,   PostEffects,  MonsterPlay,
                HeroShowHand,  HeroPlay};
    duel.states.clear();
    duel.Play(0);
    EXPECT_EQ(duel.states, turn);

    // A quick card adds its five states in one block just ahead of the defence; the rest of the
    // round keeps its order.
    turn.insert(std::ranges::find(turn, PreDefend),
                {PreQuick, Quick, ResolveQuick, QuickSpecials, PostQuick});
    duel.states.clear();
    duel.Play(1);
    EXPECT_EQ(duel.states, turn);
}

TEST(BattleManager, DecidesWhoHasWon) {
    struct Case {
        std::string name;
        Side hero;
        Side monster;
        Outcomes outcomes;

        /// The state that found the battle over.
        BattleState last;
    };

    // A side has 10 health unless told otherwise, so this hit kills in one blow.
    const Side killer{.cards = {{Hit(10)}}};
    const Side quickKiller{.cards = {{Hit(10, "quick true")}}};
    // With no blanks to fill the deck, burning the played card leaves this side with no card at
    // all.
    const Side burnsItself{.cards = {{Special("Burn", "target Self, secondaryTarget playedCard")}},
                           .blanks = 0};

    Duel duel;
    // The cases fix the order of the checks. When both fall in one round the hero loses. A kill is
    // found at RoundComplete, before running out of cards is looked at in EndTurn, so a hero who
    // kills with the last card still wins. A lasting effect strikes only in the next turn, at
    // PostEffects.
    for (const Case& test : std::vector<Case>{
             {"the monster strikes first", killer, killer, Lost, PreAttack},
             {"unless the hero is quick", quickKiller, killer, Won, PostQuick},
             {"a quick monster is no quicker", quickKiller, quickKiller, Won, PostQuick},
             {"both down", {.cards = {{Hit(10), Basic("TakeDamage", "damage 10")}}}, {}, Lost, RoundComplete},
             {"a kill with the only card", {.cards = {{Hit(10)}}, .blanks = 0}, {}, Won, RoundComplete},
             {"a monster out of cards", {}, burnsItself, Won, EndTurn},
             {"a hero out of cards", burnsItself, {}, Lost, EndTurn},
             {"Tenacious needs more than one heart",
              {.traits = {Trait::Tenacious}, .health = 1},
              killer,
              Lost,
              PreAttack},
             {"a lasting effect",
              {.cards = {{Special("Effect", "damageType Physical, damage 10")}}},
              {},
              Won,
              PostEffects},
         }) {
        SCOPED_TRACE(test.name);
        duel.Begin(test.hero, test.monster);
        duel.Play(0);

        ASSERT_EQ(duel.outcomes, test.outcomes);
        // The record closes with the state entered once the battle is over, so the one before it
        // is the state that found it so.
        EXPECT_EQ(duel.states.end()[-2], test.last);
    }
}

TEST(BattleManager, EndsBeforeAnyPlayWhenAFighterCannotGoOn) {
    Duel duel;
    duel.Begin({}, {.blanks = 0});
    EXPECT_EQ(duel.outcomes, Won);

    duel.Begin({.blanks = 0}, {});
    EXPECT_EQ(duel.outcomes, Lost);

    // Here the monster has cards, but its single heart is gone before the hero can choose one.
    duel.Begin({}, {.traits = {Trait::Burn}, .health = 1});
    EXPECT_EQ(duel.outcomes, Won);
}

TEST(BattleManager, FindsTheMonsterACardOrGivesTheHeroTheWin) {
    Duel duel;
    // Deals without running, stops at MonsterPlay and swaps the deck with the chosen pile, so the
    // monster has to look for a card while its cards lie elsewhere. The pile is passed as a
    // pointer to member.
    const auto moveDeckTo = [&duel](BattleCardList BattleCardGroup::*pile) {
        duel.Deal({}, {});
        duel.StepUntil(MonsterPlay);
        std::swap(duel.MonsterSide().cards.deck, duel.MonsterSide().cards.*pile);
        duel.Run();
    };

    // The error has to be announced before the run that logs it. Cards left in the hand do not
    // help the monster, and the hero wins.
    duel.stage.ExpectError("Round 1: Game Over Error: hero=true(10), monster=true(10)");
    moveDeckTo(&BattleCardGroup::hand);
    EXPECT_EQ(duel.outcomes, Won);

    // Cards in the discard do help: they return to the deck and the battle goes on.
    moveDeckTo(&BattleCardGroup::discard);
    EXPECT_TRUE(duel.WaitsForCard());
    EXPECT_EQ(duel.MonsterSide().cards.deck.size(), 5u);
}

TEST(BattleManager, AlwaysLeavesTheHeroSomethingToPlay) {
    Duel duel;
    duel.Begin({.blanks = 3}, {});
    // A copy of the list, so the places stay valid when the hand itself changes.
    const BattleCardList hand = duel.HeroSide().cards.hand;
    hand[0]->Freeze(3, false);
    hand[1]->Freeze(0, true);
    hand[2]->Freeze(1, false);
    // This card is barred by the tutorial as well as frozen, so it must stay unplayable when the
    // other two are freed.
    hand[2]->tut_disabled = true;

    // The battle already waits in HeroPlay, so this enters the same state again, now with a hand
    // that cannot be played.
    duel.manager.SetState(HeroPlay, {.retry = true});
    duel.Run();
    EXPECT_TRUE(hand[0]->Playable() && hand[1]->Playable());
    EXPECT_FALSE(hand[2]->Playable());

    // An empty hand is the other way to have nothing to play; entering the state again must supply
    // one card.
    duel.HeroSide().DiscardHand();
    duel.manager.SetState(HeroPlay, {.retry = true});
    duel.Run();
    EXPECT_EQ(duel.HeroSide().cards.hand.size(), 1u);
}

TEST(BattleManager, RunsEveryEffectEvenWhenItsPunchIsOverAtOnce) {
    Duel duel;
    const Act poison = Special("Effect", "damageType Physical, damage 1");
    duel.Begin({.cards = {{poison}}}, {.cards = {{poison, poison}}});
    duel.Play(0);

    // The hero's card carries one effect of 1 damage and the monster's carries two, so the hero
    // drops from 10 to 8 and the monster to 9. A lost effect would show as a health one higher.
    EXPECT_EQ(duel.Healths(), std::pair(8, 9));
    EXPECT_EQ(duel.HeroSide().damageTaken.physicalEffect, 2);
}

TEST(BattleManager, AnAbandonStandsAtAnyFrameAndLeavesTheScreenFitForTheNextBattle) {
    Duel duel;
    const Side hero{.cards = {{Hit(2, "quick true"), Draw(1)}, {Hit(9, "quick true")}},
                    .traits = {Trait::Respite}};
    const Side monster{
        .cards = {{Special("NoAttack", "target Enemy")}}, .traits = {Trait::Decay, Trait::Burn}, .health = 6};
    duel.view.jitter = 2;

    // Replays the same battle and abandons it one frame later each time, so the break falls in as
    // many different moments as possible, including after the battle has ended.
    for (int frames = 0; frames < 400; ++frames) {
        SCOPED_TRACE(frames);
        duel.Deal(hero, monster);
        for (int frame = 0; frame < frames && !duel.IsOver(); ++frame) {
            duel.Step();
            if (duel.WaitsForCard()) {
                duel.HeroSide().PlayRandomCard();
            }
        }

        // Read before GameOver, which ends the battle itself. If the hero had already won, the
        // abandon must neither change that result nor add a second one.
        const Outcomes expected = duel.IsOver() ? Won : Lost;
        duel.manager.GameOver(VictoryState::Lose);
        duel.Run();

        ASSERT_EQ(duel.outcomes, expected);
        // Icons come from a shared pool, so one not given back would stay lent in the next battle.
        ASSERT_EQ(BattleIcon::pool.LentCount(), 0);
    }
}

TEST(BattleManager, KeepsThePredictionOffTheScreen) {
    Duel duel;
    duel.Begin({.cards = {{Gain("Tough", 2), Special("Effect", "damageType Magical, damage 1")}}}, {});
    duel.Play(0);

    // The card gives one trait and one effect. A count of 2 would mean that working out the card
    // ahead of time had also drawn its views.
    EXPECT_EQ(duel.view.badgesMade, 1);
    EXPECT_EQ(duel.view.effectViewsMade, 1);
}

TEST(BattleManager, RunsTheRealAttackWhenTheTwinReadsTheCardDifferently) {
    Duel duel;
    duel.Begin({.cards = {{Hit(2)}}}, {});
    // Added after Begin, when the hero already holds the card. The hit of 2 must still land in
    // full, leaving the monster at 8.
    duel.HeroSide().AddBonusTrait(Trait::Ranged, 0);
    duel.Play(0);

    EXPECT_EQ(duel.Healths(), std::pair(10, 8));
}

TEST(BattleManager, DoesNotComeBackToAStageThatOnlyGaveABonus) {
    Duel duel;
    duel.Begin({.traits = {Trait::Retribution}}, {.cards = {{Hit(3)}}});
    // Tap chooses the card without running the battle on, so the test can stop at PreDefend and
    // look at the callback before later states touch it.
    Duel::Tap(duel.HeroSide().cards.hand.front());
    duel.StepUntil(PreDefend);

    EXPECT_FALSE(duel.HeroSide().SpecialsCallback.IsArmed());
}

TEST(BattleManager, FightsOnWhenTraitsHaveNoActions) {
    Duel duel;
    // Replaces the actions with an empty set before the battle begins. The plain hits then decide
    // alone: 10 - 3 leaves the hero 7, and 10 - 1 leaves the monster 9.
    TraitActionManager::SetTraitActions(std::make_shared<TraitActions>());
    duel.Begin({.cards = {{Hit(1, "unblockable true")}},
                .traits = {Trait::Ragecaster, Trait::Pyromaniac, Trait::Retribution, Trait::Decay},
                .skill = Skill::Fire},
               {.cards = {{Hit(3)}}});
    duel.Play(0);

    EXPECT_EQ(duel.Healths(), std::pair(7, 9));
}

TEST(BattleManager, LetsTheTutorialTakeAStateOver) {
    struct TutoredRun : TestRun {
        // Answers true once. The turn is tested first, so a call for another turn does not use the
        // answer up.
        bool CheckForBattleTutorial(int turn) override { return turn == 1 && std::exchange(due, false); }
        bool due = true;
    } run;

    Duel duel;
    int waits = 0;
    duel.Deal({}, {});
    duel.manager.SetTutorialWait(MonsterPlay);
    duel.manager.tutWaitCallback.Add([&] { ++waits; });

    // The two holds come in this order: the run's own tutorial stops NewTurnSpecials, then the
    // wait set above stops MonsterPlay. Run throws because the battle no longer moves by itself,
    // and entering the held state again, as a tutorial would when done, lets it continue.
    for (const BattleState held : {NewTurnSpecials, MonsterPlay}) {
        EXPECT_THROW(duel.Run(), engine::Error);
        EXPECT_EQ(duel.manager.GetState(), held);
        duel.manager.SetState(held, {.retry = true});
    }

    duel.Run();
    EXPECT_TRUE(duel.WaitsForCard());
    EXPECT_EQ(waits, 1);
}

TEST(BattleManager, PlaysACardOnTheSecondTouch) {
    Duel duel;
    duel.view.touch = true;
    duel.Begin({}, {});

    // The first touch picks card 0 and the next moves the choice to card 1, so no card is played
    // and the turn stays at 1. Touching card 1 again plays it.
    duel.Play(0);
    duel.Play(1);
    EXPECT_EQ(duel.manager.Turn, 1);

    duel.Play(1);
    EXPECT_EQ(Duel::Places(duel.HeroSide().cards.discard), std::vector{1});
}

TEST(BattleManager, SpendsFavour) {
    Duel duel;
    duel.Begin({}, {.cards = {{Hit(9)}, {Hit(1)}}, .traits = {Trait::Unfavoured}},
               [](Hero& hero) { hero.AddFavour(3); });

    // The three favours use up the three points given at the start, so the next attempt is
    // refused.
    for (const char* name : {"Draw", "Smite", "Rethink"}) {
        ASSERT_TRUE(duel.manager.AttemptFavour(*Favour(duel, name)));
        duel.Run();
    }
    EXPECT_FALSE(duel.manager.AttemptFavour(*Favour(duel, "Draw")));
    EXPECT_EQ(duel.HeroSide().cards.hand.size(), 4u);

    duel.Play(0);
    // The hero loses 1 and not 9, so the monster's Hit(9) was no longer the card it fought with.
    EXPECT_EQ(duel.Healths(), std::pair(9, 8));

    // A point is added first, so the refusal below comes from the trait and not from having
    // nothing to spend.
    duel.hero->AddFavour(1);
    duel.HeroSide().AddBonusTrait(Trait::FateCursed, 0);
    EXPECT_FALSE(duel.manager.AttemptFavour(*Favour(duel, "Draw")));
}

TEST(BattleManager, TurnsFountainsIntoTraits) {
    using enum FountainData::Name;

    Duel duel;
    duel.Begin({}, {}, [](Hero& hero) {
        for (const auto fountain : {Combustion, Blindness, Decay, Clairvoyance, Power, Heroism}) {
            hero.AddFountain(fountain);
        }
    });

    // Blindness and Clairvoyance are not in this list; the checks on the monster's cards below
    // stand for them.
    for (const Trait trait : {Trait::Burn, Trait::Decay, Trait::FountainPower, Trait::FountainHeroism}) {
        EXPECT_TRUE(duel.HeroSide().StartedWithTrait(trait));
    }
    EXPECT_EQ(duel.Healths(), std::pair(9, 9));
    EXPECT_FALSE(duel.MonsterSide().CardRevealed());
    EXPECT_EQ(duel.view.monsterLayout.topCardsShown, 1);
}

TEST(BattleManager, AwardsAchievements) {
    using enum AchievementID;

    struct Case {
        Side hero;
        Side monster;
        std::set<AchievementID> awards;
    };

    // The title goes in as a piece of the card's JSON, such as "cardTitle": "Ignite", and the
    // class name becomes the side's name.
    const auto titled = [](std::string_view title, Act action, std::string className = {}) {
        return Side{.cards = {{std::move(action)}},
                    .name = std::move(className),
                    .firstCard = fmt::format(R"("cardTitle": "{}")", title)};
    };
    // Its one card hits for 1, so a hero who beats it is not unhurt and PerfectBattle stays out of
    // the expected awards.
    const auto foe = [](int health, std::string name = {}, int dread = 0) {
        return Side{.cards = {{Hit(1)}}, .health = health, .name = std::move(name), .dread = dread};
    };

    Duel duel;
    // Near misses mark the limits. Throw Cat against 4 health earns nothing with a hit of 4 but
    // does with 5, while the Grail Knight must match the health exactly: 1 against 1 counts and 2
    // against 1 does not.
    for (const Case& test : std::vector<Case>{
             {titled("Throw Cat", Hit(4)), foe(4), {}},
             {titled("Throw Cat", Hit(5)), foe(4), {WinQuestCatBurglar}},
             {titled("Card Storm", Hit(10)), {}, {MassiveAttack, WinQuestCartomancer, PerfectBattle}},
             {titled("Ignite", Hit(2)), foe(2, "Fire Elemental"), {IgniteElemental}},
             {titled("Cower", Hit(2), "Barbarian"),
              foe(2, "Cinderlord", 3),
              {WinQuestChump, WinQuestBarbarian, BeatMonster1, BeatMonster2, CinderlordDry}},
             {titled("", Hit(1), "Grail Knight"), foe(1), {WinQuestKnight}},
             {titled("", Hit(2), "Grail Knight"), foe(1), {}},
             {{.cards = {{Hit(10, "quick true")}}, .health = 1},
              {},
              {QuickAttack, MassiveAttack, PerfectBattle}},
             {{.cards = {{Hit(2, "unblockable true")}}, .skill = Skill::Stupidity},
              {.cards = {{Hit(1), Block("Any", 1)}}, .health = 2},
              {Unblockable, StupidityKill}},
             {{.health = 1},
              {.cards = {{Hit(1), Basic("TakeDamage", "damage 10")}}, .name = "Rubber Ducky"},
              {BothDie, LoseDucky}},
         }) {
        // The same Duel serves all the cases, so the wins add up for the check after the loop;
        // adding or removing a won case changes that count.
        duel.Begin(test.hero, test.monster);
        duel.Play(0);
        ASSERT_TRUE(duel.IsOver());
        // The whole set is compared, so an award too many fails just like a missing one.
        EXPECT_EQ(duel.awarded, test.awards) << test.hero.firstCard;
    }

    // Nine battles are won so far.
    duel.Begin({}, {.blanks = 0});
    EXPECT_TRUE(duel.awarded.contains(TenInARow));
}

} // namespace
} // namespace ostrel
