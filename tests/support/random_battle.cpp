/*
 * Plays whole battles from a seed and throws when one of its rules is broken. Play seeds the
 * generators, rolls two fighters and runs the table until it waits for an answer or a move, which
 * AnswerChoice and Move then give at random. Before each move CheckCards takes stock of both sides
 * and folds what it finds into the report, so that two plays of one seed can be compared.
 */
#include "support/random_battle.h"

#include "battle/battle_icon.h"
#include "battle/favour_data.h"
#include "content/hero.h"
#include "engine/assets/loader.h"

namespace ostrel {

namespace {

constexpr int GiveUpTurn = 100;

void Check(bool holds, std::string_view complaint) {
    if (!holds) {
        throw engine::Error("{}", complaint);
    }
}

} // namespace

// The fighters keep a reference to these dice, so the seed set in Play decides who fights as well
// as what is played.
RandomBattles::RandomBattles(engine::Loader& assets) : fighters(assets, dice) {
    for (const std::string& path : assets.List("Data/CardData/Favours")) {
        favours.push_back(assets.Get<FavourData>(path));
    }
}

RandomBattles::Report RandomBattles::Play(std::uint64_t seed) {
    dice.Seed(seed);
    // The complement gives the global generator another seed than the dice have: for 0 it is a
    // number with all bits set.
    engine::Rng().Seed(~seed);
    table.view.timing.Seed(seed);
    table.view.cardsBurned = 0;
    run.share = 0.0f;

    const std::shared_ptr<Hero> hero = fighters.RollHero();
    table.Start(hero, fighters.RollMonster());
    // The views made by the start are the base for the card count in CheckCards.
    const int dealt = table.view.cardViews;

    Report report;
    for (table.Run(); !table.IsOver(); table.Run()) {
        if (table.WaitsForChoice()) {
            AnswerChoice();
            continue;
        }

        CheckCards(dealt, report);
        if (table.manager.Turn < GiveUpTurn) {
            Move();
        } else {
            report.abandoned = true;
            // Giving up still goes through the manager, so an abandoned battle must also report
            // exactly one outcome.
            table.manager.GameOver(VictoryState::Lose);
        }
    }

    Check(table.outcomes.size() == 1, "the battle had more than one outcome");
    Check(table.view.cardViews == 0, "a card outlived the battle");
    Check(BattleIcon::pool.LentCount() + BattleIcon::precalc_pool.LentCount() == 0,
          "a token outlived the battle");

    report.outcome = table.outcomes.front();
    report.turns = table.manager.Turn;
    return report;
}

void RandomBattles::Move() {
    // Range leaves out its upper end, so this is tried one time in four. A favour that is refused
    // falls through to playing a card.
    if (dice.Range(0, 4) == 0 && table.manager.AttemptFavour(*dice.Pick(favours))) {
        return;
    }

    // This is a copy, so erasing from it leaves the hand itself alone.
    BattleCardList playable = table.manager.hero->cards.hand;
    std::erase_if(playable, [](const BattleCardPtr& card) { return !card->Playable(); });
    Check(!playable.empty(), "the hero has no card that can be played");

    BattleTable::Tap(dice.Pick(playable));
    Check(table.manager.hero->cards.played != nullptr, "a playable card did not answer a tap");
}

void RandomBattles::AnswerChoice() {
    TestLayout& side = table.view.heroLayout;
    const TestLayout::Choice& choice = *side.choice;
    const int index = dice.Range(0, static_cast<int>(choice.cards.size()));

    // Without a submit button, picking a card is the answer. With one, half of the answers submit;
    // the rest cancel where that is offered, or else click a card's arrow. If the choice is still
    // open after that, the loop in Play comes back here.
    if (!choice.options.submitStr) {
        side.Pick(index);
    } else if (dice.Range(0, 2) == 0) {
        side.Submit();
    } else if (choice.options.cancelStr) {
        side.Cancel();
    } else {
        const BattleCardPtr card = choice.cards[index];
        card->ViewCard->OnArrowLeftClickCallback.Fire(card);
    }
}

void RandomBattles::CheckCards(int dealt, Report& report) const {
    const auto note = [&report](int value) {
        // Multiplying before adding makes the order count: 3 then 5 gives 3000014, but 5 then 3
        // gives 5000018. The unsigned sum may wrap around without harm.
        report.course = report.course * 1000003 + static_cast<unsigned>(value);
    };

    std::vector<const BattleCard*> found;
    for (const BattleEntity* fighter :
         std::array<const BattleEntity*, 2>{table.manager.hero.get(), table.manager.monster.get()}) {
        const auto count = [&](const BattleCardPtr& card) {
            Check(card->Data && card->Holder() == fighter, "a card is burned or lies on the wrong side");
            Check(!card->ViewCard->OnPointerDownCallback.IsArmed() ||
                      std::ranges::count(fighter->cards.hand, card) > 0,
                  "a card can be dragged from outside the hand");
            found.push_back(card.get());
            note(static_cast<int>(card->SkillGroup()) * 10 + card->groupIndex);
        };

        const BattleCardGroup& piles = fighter->cards;
        for (const BattleCardList* pile : {&piles.deck, &piles.hand, &piles.discard}) {
            std::ranges::for_each(*pile, count);
        }
        if (piles.played) {
            count(piles.played);
        }
        note(fighter->HealthActual());
    }

    const TestBattleView& view = table.view;
    // With 40 cards dealt, 2 and 1 gained and 3 burned, 40 must be found.
    const int expected =
        dealt + view.heroLayout.cardsGained + view.monsterLayout.cardsGained - view.cardsBurned;
    // Sorting brings equal pointers together. Duplicates are looked for on their own, because one
    // card lost and another found twice would leave the total right.
    std::ranges::sort(found);
    Check(std::ranges::adjacent_find(found) == found.end(), "a card lies in two places");
    Check(std::ssize(found) == expected, "a card was lost or made from nothing");
}

} // namespace ostrel
