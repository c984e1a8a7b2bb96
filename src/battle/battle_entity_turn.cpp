/*
 * Carries one fighter through a turn: it opens the turn, plays a card, turns the card's actions
 * into tokens, and moves used cards to the discard pile. Layout callbacks link the steps, so a
 * method may return before its work is over; state locks and ready_to_advance mark that work as
 * pending. PlayCard hands an open card to parseCard, which fills currentActions, joins queued
 * tokens to attacks and spawns icons. EndOfTurn then ages whatever is still queued.
 */
#include "battle/battle_entity.h"

#include "battle/actions/basic_card_action.h"
#include "battle/actions/card_changing_actions.h"
#include "battle/battle_card.h"
#include "battle/battle_icon.h"
#include "battle/card_data.h"
#include "battle/views/battle_view.h"
#include "battle/views/entity_layout.h"
#include "content/skills_manager.h"

namespace ostrel {

namespace {

/// A new deck waits this far to the side, off the screen, for the intro to fly it in.
constexpr float DeckWaitOffset = 1200.0f;
constexpr float RefillSeconds = 0.3f;
constexpr float PlaySeconds = 1.0f;
constexpr float QueueSortSeconds = 0.3f;

// Tells whether the action takes its quantity from the one before it: damageBlocked needs a block
// there, and damageDealt an attack.
bool FollowsFrom(const CardAction& action, const CardAction& previous) {
    using Condition = CardAction::QuantityCondition;
    return (action.quantityCondition == Condition::damageBlocked && previous.IsBlock()) ||
           (action.quantityCondition == Condition::damageDealt && previous.IsAttack());
}

/// A card that leaves the hand must stop answering taps, or it could be played from wherever it goes.
void Disarm(const BattleCard& card) {
    if (card.ViewCard) {
        card.ViewCard->ClearCallbacks();
    }
}

} // namespace

int BattleEntity::BonusSkillLevels(Skill skill) const {
    const auto found = BonusSkills.find(skill);
    return found != BonusSkills.end() ? found->second : 0;
}

// Raises the skill up to the fighter's cap and returns the cards for the levels really gained.
// With a cap of 5, a current level of 4 and 3 levels offered, gained is min(3, 5 - 4) = 1. At the
// cap the list is empty and BonusSkills gets no entry.
BattleCardList BattleEntity::AddSkill(Skill skill, int levels) {
    const int current = SkillLevel(skill);
    const int gained = std::min(levels, SkillsManager::SkillRange(skill, IsHero()) - current);
    if (gained <= 0) {
        return {};
    }

    BonusSkills[skill] += gained;
    return GetCardData(skill, current + gained, current);
}

void BattleEntity::FillDeck() {
    for (const BattleCardPtr& card : cards.deck) {
        InstantiateCard(card);
        layout->AddCardToDeck(card->ViewCard, 0.0f);
    }

    // Shuffling comes before SortDeck, so the layout places the cards in their final order.
    cards.shuffleDeck(true);
    layout->SortDeck(0.0f, 0.0f, IsHero() ? DeckWaitOffset : -DeckWaitOffset);
}

void BattleEntity::InstantiateCard(const BattleCardPtr& card) {
    card->SetHolder(this);
    // A twin's card gets a holder but no view, which is why other methods test ViewCard before
    // they use it.
    if (IsPrecalc()) {
        return;
    }

    card->SetViewCard(View().instantiateCard());
    card->ViewCard->DisableTooltipScale();
}

// Resets the per-turn records under a lock that newTrunStep2 lifts, at once or after a refill.
// Clearing comes before the no-attack token is made, so that token survives the reset.
void BattleEntity::NewTurn() {
    AddStateLock(BattleState::NewTurn);

    damageDealt.Clear();
    damageTaken.Clear();
    damageBlocked.Clear();
    effect_index = 0;
    total_heals = 0;
    CountDownBonusTraits();

    // Only the deck and the discard pile tick here; cards in the hand keep their freeze count.
    for (const BattleCardList* pile : {&cards.deck, &cards.discard}) {
        for (const BattleCardPtr& card : *pile) {
            card->TickFreeze(true);
        }
    }

    layout->updateHP(Health());
    start_of_turn_hp = Health();
    // Keeps the highest health seen at the start of a turn: starts of 12, 9 and 14 leave 12, 12
    // and 14.
    start_of_turn_hp_max = std::max(start_of_turn_hp_max, Health());

    triggered_traits.clear();
    quick_icons.clear();
    attack_icons.clear();
    block_icons.clear();
    ClearActions();
    card_revealed = false;

    // The ban lasts one turn. The exchange moves it into no_attack and clears the request, so the
    // next NewTurn lifts it unless it was asked for again.
    no_attack = std::exchange(no_attack_next_turn, false);
    if (no_attack) {
        noattackicon = getIcon();
        noattackicon->SetIcon(*this, nullptr, BattleIconType::NoDamage, {.holder = layout->NoAttackHolder()});
    }

    newTurnDeckFill();
}

void BattleEntity::newTurnDeckFill() {
    if (cards.deck.empty()) {
        RefillDeck([this] { newTrunStep2(); });
    } else {
        newTrunStep2();
    }
}

void BattleEntity::newTrunStep2() {
    cards.ParseAllStickers();
    RemoveStateLock(BattleState::NewTurn);
}

void BattleEntity::RefillDeck(std::function<void()> then) {
    // The callback goes in before the move starts, or a layout that finished at once would have
    // nothing to call.
    layout->DiscardToDeckCallback.Add(this, std::move(then));
    layout->DiscardToDeck(RefillSeconds);
}

// Runs `then` once the deck has had its chance to refill. With 3 wanted, 2 in the deck and 4
// discarded, it refills first; with nothing discarded it goes on at once, so the caller must cope
// with a short deck.
void BattleEntity::EnsureDeck(int wanted, std::function<void()> then) {
    if (std::ssize(cards.deck) < wanted && !cards.discard.empty()) {
        RefillDeck(std::move(then));
    } else {
        then();
    }
}

void BattleEntity::EndOfTurn() {
    ClearIcons();
    if (precalc) {
        precalc->ClearIcons();
    }

    CountDownQueue();
    if (noattackicon != nullptr) {
        // The member is emptied before the token goes back, so no pointer to a pooled token stays
        // behind.
        std::exchange(noattackicon, nullptr)->Free();
    }

    for (const BattleCardList* pile : {&cards.hand, &cards.discard, &cards.deck}) {
        for (const BattleCardPtr& card : *pile) {
            card->ThawConditionals();
        }
    }

    if (IBattleIconHolder* queue = layout ? layout->IconQueue() : nullptr) {
        queue->Sort(QueueSortSeconds, false, QueueSortSeconds);
    }
}

// Ages the queued tokens by one turn. A token with 2 turns drops to 1 on the first call and is
// freed on the second. One with -1 fails the first test, is never counted down, and waits until an
// attack joins it.
void BattleEntity::CountDownQueue() {
    for (auto place = icon_queue.begin(); place != icon_queue.end();) {
        BattleIcon* icon = *place;
        if (icon->turns > 0 && --icon->turns == 0) {
            place = icon_queue.erase(place);
            icon->Free();
        } else {
            ++place;
        }
    }
}

// Moves the card out of its pile and starts its flight. An open card is parsed at once; a
// concealed one is not, and the fighter is marked ready straight away. A null card changes
// nothing.
BattleCardPtr BattleEntity::PlayCard(BattleCardPtr card, bool /*force*/) {
    if (!card) {
        return nullptr;
    }

    ready_to_advance = false;
    cards.Remove(card);
    Disarm(*card);
    // Counted after Remove, so a card played from a hand of five records four.
    played_hand_size = static_cast<int>(cards.hand.size());
    cards.played = card;
    lastPlayed = card;

    const bool concealed = isConcealed();
    waiting_on_card = true;
    layout->PlayedCallback.Add(this, &BattleEntity::playedCallback);
    layout->PlayCard(card, PlaySeconds, concealed);

    if (concealed) {
        ready_to_advance = true;
    } else {
        parseCard(*card);
    }
    return card;
}

// Builds the list of actions to run. Banned attacks go first, then conditions are linked and
// bonuses parsed, and icons are spawned last, when the list is complete.
void BattleEntity::parseCard(BattleCard& card) {
    bonusActions.clear();

    // A twin must leave the card's own list alone, since the real fighter is going to run it.
    currentActions =
        IsPrecalc() ? std::make_shared<CardActionSets>(card.CopyActions()) : card.CloneActionsForExecution();
    CardActionSets& sets = *currentActions;

    if (no_attack) {
        std::erase_if(sets, [](const CardActionSet& set) { return set.action->IsAttack(); });
    }

    CardActionPtr previous;
    for (const CardActionSet& set : sets) {
        // Only the action directly before can be the condition. A block followed by an action that
        // counts damageBlocked is linked; with another action between them it is not.
        if (previous && !set.action->IsAttack() && FollowsFrom(*set.action, *previous)) {
            set.action->conditionalAction = previous;
        }
        PrepareAction(set.action, false);

        // Result actions get their bonuses but skip PrepareAction, so they take no tokens from the
        // queue.
        for (const CardActionPtr& result : set.resultActions) {
            if (BasicCardAction* basic = result->AsBasic()) {
                basic->ParseBonuses(this, {});
            }
        }
        previous = set.action;
    }

    for (const CardActionPtr& bonus : bonusActions) {
        PrepareAction(bonus, true);
        sets.push_back({.action = bonus});
    }

    for (const CardActionSet& set : sets) {
        spawnIcons(set, card.ViewCard);
    }

    // With no token to wait for, nothing later in this method would mark the fighter ready.
    if (waiting_on_icons.empty()) {
        ready_to_advance = true;
    }
    card_revealed = true;
}

void BattleEntity::PrepareAction(const CardActionPtr& action, bool isBonus) {
    // The queue is spent first, so fromQueue is already filled when the bonuses are parsed.
    if (action->IsAttack()) {
        SpendQueue(action);
    }
    if (BasicCardAction* basic = action->AsBasic()) {
        basic->ParseBonuses(this, {.isBonus = isBonus});
    }
}

// Moves queued tokens of the attack's own type over to it. From a queue of physical, magical,
// physical, a physical attack takes two and leaves the magical one. A second physical attack then
// finds none.
void BattleEntity::SpendQueue(const CardActionPtr& act) {
    const BattleIconType type = act->IconType();
    const auto joins = [type](const BattleIcon* icon) { return icon->GetType() == type; };

    for (BattleIcon* icon : icon_queue) {
        if (joins(icon)) {
            icon->SetAction(act);
            act->AsBasic()->fromQueue.push_back(icon);
            all_icons.push_back(icon);
        }
    }
    std::erase_if(icon_queue, joins);
}

void BattleEntity::AddBonusAction(CardActionPtr action) {
    // Bonuses wait in a list of their own because parseCard is still walking the card's sets, and
    // growing that vector would break the loop.
    bonusActions.push_back(std::move(action));
}

void BattleEntity::AddFavourAction(CardActionPtr act) {
    PrepareAction(act, true);
    favourActions.push_back(act);
    // The move must come last, since it leaves `act` empty.
    spawnIcons({.action = std::move(act)}, View().FavourSpawner());
}

void BattleEntity::ReplaceCard() {
    if (!cards.played) {
        return;
    }

    for (const CardActionSet& set : cards.played->Actions()) {
        if (const auto* replace = dynamic_cast<const ReplaceAction*>(set.action.get())) {
            replace->MarkReplacement(*this);
        }
    }
}

bool BattleEntity::isQuick() const {
    return IsHero() && CurrentCard() &&
           std::ranges::any_of(CurrentCard()->Actions(),
                               [](const CardActionSet& set) { return set.action->Quick(); });
}

bool BattleEntity::isReplaying() const {
    // The card may have been burned or stolen since it was marked.
    return cards.replay_card && cards.replay_card->Holder() == this;
}

void BattleEntity::DiscardPlayed() {
    if (!cards.played) {
        return;
    }

    // DiscardCard can call discardPlayedCallback before it returns, so the lock and its release
    // have to be in place first.
    AddStateLock(BattleState::DiscardPlayed);
    DiscardCallback.Add(this, [this] { RemoveStateLock(BattleState::DiscardPlayed); });
    DiscardCard(cards.played);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): often the played card, which Remove clears.
void BattleEntity::DiscardCard(BattleCardPtr card) {
    // With nothing to move, the callback still runs, so whoever waits for the discard is not left
    // hanging.
    if (!card || !layout) {
        discardPlayedCallback();
        return;
    }

    cards.Remove(card);
    Disarm(*card);
    if (IBattleViewCard* view = card->ViewCard) {
        view->EnableHighlight(false);
        view->SetCanHighlight(false);
        view->HideTooltip();
    }
    if (const BattleCardPtr top = cards.getTopDeckCard(); top && top->ViewCard) {
        top->ViewCard->SetCanHighlight(false);
    }

    cards.discard.push_back(card);
    layout->DiscardCallback.Add(this, &BattleEntity::discardPlayedCallback);
    layout->DiscardCard(card);
}

void BattleEntity::DiscardHand() {
    if (cards.hand.empty()) {
        discardPlayedCallback();
        return;
    }

    layout->DiscardCallback.Add(this, &BattleEntity::discardPlayedCallback);
    // The hand is emptied before the first card moves, so the loop walks its own list whatever
    // happens to cards.hand meanwhile.
    for (const BattleCardPtr& card : std::exchange(cards.hand, {})) {
        Disarm(*card);
        cards.discard.push_back(card);
        layout->DiscardCard(card);
    }
}

} // namespace ostrel
