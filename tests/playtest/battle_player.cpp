/*
 * Turns the state of a battle into taps and drags, one small move for each call to Act. Act first
 * waits out any pause, then answers an open choice, gives up a battle that has run too long,
 * finishes a purchase or plays a card. Buying favour spans two calls: TakeTurn opens the panel and
 * stores wantedFavour, and BuyFavour taps the slot on a later call. The fields patience,
 * wantedFavour, boughtMagic and givingUp carry the plan from call to call.
 */
#include "playtest/battle_player.h"

#include "battle/battle_card.h"
#include "battle/battle_manager.h"
#include "battle/favour_data.h"
#include "battle/hero_battle_entity.h"
#include "content/hero.h"
#include "engine/ui/button.h"
#include "playtest/card_sense.h"
#include "presentation/battle/battle_canvas.h"
#include "presentation/battle/card_motion.h"
#include "presentation/battle/favour.h"
#include "presentation/cards/mono_battle_card.h"

namespace ostrel::playtest {

namespace {

// Patience is lowered before it is tested, so 20 skips 19 calls and the 20th acts.
constexpr int SlideSteps = 20;

// The battle's favours, by price.
constexpr int DrawFavour = 1;
// Options count from 1, as 0 is NoFavour. The slot's index is one less: option 2 is Slots()[1].
constexpr int MagicFavour = 2;
constexpr int ReplaceFavour = 3;
// An amount of magic, not an option number, though it equals MagicFavour.
constexpr int FavourMagic = 2;

/// A battle that has lasted this long is one that neither side can win.
constexpr int HopelessRound = 60;

// From this much damage on, a careful player replaces cards even if the blow would not kill.
constexpr int HeavyBlow = 3;
constexpr int FavourToSpare = 4;

// Both the rules and the view must agree, as a playable card may not yet have its click armed.
bool IsOffered(const BattleCardPtr& card) {
    return card->Playable() && card->ViewCard->OnClickCallback.IsArmed();
}

} // namespace

void BattlePlayer::Act(engine::PointerDriver& pointer) {
    if (givingUp) {
        GiveUp(pointer);
        return;
    }

    const BattleManager* battle = GameManager::instance ? GameManager::instance->ActiveBattle() : nullptr;
    if (battle == nullptr || !battle->hero || --patience > 0) {
        return;
    }

    const BattleCanvas& screen = *BattleCanvas::Of(battle);
    if (screen.IsAwaitingChoice()) {
        AnswerChoice(pointer, screen);
    } else if (battle->GetState() != BattleState::HeroPlay || !battle->ReadyToAdvance()) {
        // The moment has passed, so drop the option; otherwise it would be bought on a later turn
        // without being weighed again.
        wantedFavour = NoFavour;
    } else if (battle->Turn >= HopelessRound) {
        pointer.Tap(GameManager::instance->optionsBtn);
        givingUp = true;
        patience = SlideSteps;
    } else if (wantedFavour != NoFavour) {
        BuyFavour(pointer, screen);
    } else {
        TakeTurn(pointer, screen);
    }
}

void BattlePlayer::GiveUp(engine::PointerDriver& pointer) {
    if (--patience > 0) {
        return;
    }

    // Without a prompt, tap "abandon" and stay in this mode; once the prompt is there, tap
    // "btn_yes" and leave it.
    givingUp = !GameManager::instance->confirmPrompt;
    pointer.Tap(givingUp ? "abandon" : "btn_yes");
    patience = SlideSteps;
}

void BattlePlayer::AnswerChoice(engine::PointerDriver& pointer, const BattleCanvas& screen) {
    std::vector<engine::Target> answers;
    for (const engine::Button* button :
         {screen.presentSubmitButton.Get(), screen.presentCancelButton.Get()}) {
        if (button->Self().IsActive()) {
            answers.emplace_back(button);
        }
    }

    // With buttons to answer by, the only things to tap on a card are its arrows.
    const bool pickOne = answers.empty();
    // pickOne is settled before the loop because answers grows inside it; testing for empty here
    // would offer only the first card's front.
    for (const MonoBattleCard* card : screen.presentCards->GetAllInChildren<MonoBattleCard>()) {
        if (pickOne) {
            answers.emplace_back(card->front);
        }
        for (const engine::Button* arrow : card->Self().GetAllInChildren<engine::Button>()) {
            answers.emplace_back(arrow);
        }
    }

    std::erase_if(answers, [&](const engine::Target& target) { return !pointer.CanReach(target); });
    if (!answers.empty()) {
        // Buttons were added first, submit before cancel, so the careful player submits whenever
        // that button can be reached.
        pointer.Tap(careful ? answers.front() : random.Pick(answers));
        patience = SlideSteps;
    }
}

void BattlePlayer::TakeTurn(engine::PointerDriver& pointer, const BattleCanvas& screen) {
    // Filters a copy, so the hero's own hand stays whole.
    BattleCardList cards = screen.BM().hero->cards.hand;
    std::erase_if(cards, [&](const BattleCardPtr& card) {
        return !IsOffered(card) || !pointer.CanReach(ViewOf(card)->front);
    });
    if (cards.empty()) {
        return;
    }

    const BattleCardPtr card = ChooseCard(cards, screen.BM());
    // The favour is weighed for this card, but the card is not remembered: after a purchase
    // TakeTurn chooses afresh, counting boughtMagic.
    wantedFavour = ChooseFavour(*card, screen);
    if (wantedFavour == NoFavour) {
        PlayCard(pointer, screen, card);
    } else {
        pointer.Tap(screen.favour->favourStone);
        patience = SlideSteps;
    }
}

BattleCardPtr BattlePlayer::ChooseCard(const BattleCardList& cards, const BattleManager& battle) {
    // A confused hero's cards cannot be read.
    if (!careful || battle.hero->HasTrait(Trait::Confused)) {
        return random.Pick(cards);
    }
    // On a tie the first card wins. The list must not be empty, which TakeTurn has checked.
    return std::ranges::max(
        cards, {}, [&](const BattleCardPtr& card) { return Foresee(*card, battle, boughtMagic).worth; });
}

int BattlePlayer::ChooseFavour(const BattleCard& best, const BattleCanvas& screen) {
    const auto canBuy = [&](int option) { return screen.favour->Slots()[option - 1]->IsInteractable(); };
    if (!careful) {
        // The range runs past the last option, and a number beyond it means buying nothing.
        const int option = random.Range(1, 2 * Favour::OptionCount);
        return option <= Favour::OptionCount && canBuy(option) ? option : NoFavour;
    }

    const BattleManager& battle = screen.BM();
    const Forecast plain = Foresee(best, battle, boughtMagic);
    const Forecast helped = Foresee(best, battle, boughtMagic + FavourMagic);
    const bool rich = battle.hero->OrigHero()->Favour() >= FavourToSpare;

    // The order sets the priority: a free win, a win through magic, new cards against a deadly or
    // heavy blow, a draw against death alone, then extra damage if rich. With 3 damage coming that
    // does not kill, replacing is considered but drawing is not.
    if (plain.wins) {
        return NoFavour;
    }
    if (canBuy(MagicFavour) && helped.wins) {
        return MagicFavour;
    }
    if (canBuy(ReplaceFavour) && (plain.dies || plain.taken >= HeavyBlow)) {
        return ReplaceFavour;
    }
    if (canBuy(DrawFavour) && plain.dies) {
        return DrawFavour;
    }
    return canBuy(MagicFavour) && rich && helped.dealt > plain.dealt ? MagicFavour : NoFavour;
}

void BattlePlayer::BuyFavour(engine::PointerDriver& pointer, const BattleCanvas& screen) {
    // Cleared before the tap, so the next call weighs the turn anew whether or not the purchase
    // went through.
    const int option = std::exchange(wantedFavour, NoFavour);
    pointer.Tap(screen.favour->Slots()[option - 1]);
    boughtMagic += option == MagicFavour ? FavourMagic : 0;
    patience = SlideSteps;
}

void BattlePlayer::PlayCard(engine::PointerDriver& pointer, const BattleCanvas& screen,
                            const BattleCardPtr& card) {
    const engine::Ref<engine::Node> face = ViewOf(card)->front;
    // Bought magic counts for one card only, so both ways of playing it start the next count at
    // zero.
    boughtMagic = 0;

    if (random.Range(0, 2) == 0) {
        const engine::Vec2 grip = pointer.Aim(face);
        // Drags along y alone, to twice the hand's upper bound: a max.y of 150 gives a goal of
        // 300.
        pointer.Drag(grip, engine::Vec2(grip.x, screen.handrect().max.y * 2.0f));
        patience = SlideSteps;
        return;
    }

    // A finger's first tap only selects the card.
    pointer.Tap(face);
    // If the first tap already played the card or moved it out of reach, there is no second tap.
    if (screen.BM().hero->selected_card == card && pointer.CanReach(face)) {
        pointer.Tap(face);
    }
}

} // namespace ostrel::playtest
