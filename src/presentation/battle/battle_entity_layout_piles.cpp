/*
 * Arranges the cards of one side's deck and hand, whose order on screen is the order of child
 * nodes. Cards first change parent, through the Spawn methods or JoinHand, and a sort then moves
 * them to the places their indexes give. SortDeck issues all its moves at once, while SortHand
 * starts ArrangeHand, which spreads them over frames and rechecks each card. handShrunk, switched
 * by ShowHand and HideHand, decides whether the hand lies in its row or in the minimised fan. An
 * enabled and maximised carosel takes over the placing of hand cards.
 */
#include "presentation/battle/battle_entity_layout.h"

#include "battle/battle_entity.h"
#include "engine/animation/tween.h"
#include "presentation/battle/card_motion.h"
#include "presentation/battle/pace.h"
#include "presentation/cards/card_carosel.h"
#include "presentation/cards/mono_battle_card.h"

namespace ostrel {

namespace {

/// The deck moves as if the animation speed were this much lower.
constexpr float DeckLag = 0.3f;
constexpr float SlowestDeckSpeed = 0.1f;

constexpr float JoinSeconds = 0.3f;
constexpr int FirstHandOrder = 50;

} // namespace

// The delay is how long the flight and the fade last, not a wait before them. With 0 the card only
// changes parent and keeps its local place until something sorts the deck.
void BattleEntityLayout::AddCardToDeck(IBattleViewCard* card, float delay) {
    SpawnCardToDeck(card, delay);

    if (MonoBattleCard* view = ViewOf(card); view != nullptr && delay != 0.0f) {
        MoveCard(*view, {.position = DeckPosition(deck->ChildCount(), IsMonster())}, Scaled(delay));
        FadeGrey(*view, 0.0f, Scaled(delay));
    }
}

void BattleEntityLayout::SpawnCardToDeck(IBattleViewCard* card, float /*delay*/) {
    if (const MonoBattleCard* view = ViewOf(card)) {
        view->Self().SetParent(deck);
    }
}

void BattleEntityLayout::SpawnCardToHand(IBattleViewCard* card, float /*delay*/) {
    if (const MonoBattleCard* view = ViewOf(card)) {
        view->Self().SetParent(hand);
    }
}

void BattleEntityLayout::SetCardOrder(IBattleViewCard* card, int i) {
    if (const MonoBattleCard* view = ViewOf(card)) {
        view->Self().SetSiblingIndex(i);
    }
}

void BattleEntityLayout::SortDeck(float time, float delay, float xOffset) {
    m_entity->cards.SetDeckOrder();

    // The floor keeps the divisor above zero: at an animation speed of 1 a time of 0.7 lasts 1
    // second, and at 0.3 or less it lasts 7.
    const float seconds = time / std::max(AnimationSpeed() - DeckLag, SlowestDeckSpeed);
    const float step = time != 0.0f ? Scaled(delay) : 0.0f;
    float arrival = 0.0f;

    for (int index = 0; index < deck->ChildCount(); ++index) {
        const engine::Vec3 place = DeckPosition(index, IsMonster()) + engine::Vec3(xOffset, 0.0f, 0.0f);
        // With a step of 0.05 and moves of 1 second, the fifth card starts at 0.2 and arrival ends
        // up at 1.2.
        const float start = static_cast<float>(index) * step;
        MoveCard(*deck->Child(index)->Get<MonoBattleCard>(), {.position = place}, seconds, start);
        arrival = start + seconds;
    }

    // Timed apart from the cards, since any of them may be taken off the deck on the way.
    if (time != 0.0f) {
        // An empty deck still fires, with an arrival of 0. A sort with a time of 0 does not fire
        // at all, so its caller has to signal the end itself, as Reshuffle does.
        After(arrival, [this] { DeckCallback.TakeAndFire(); });
    }
}

IHandCarosel* BattleEntityLayout::HandCarosel() {
    return handCarosel;
}

bool BattleEntityLayout::HasCarosel() const {
    return handCarosel && handCarosel->IsEnabled();
}

engine::Sequence BattleEntityLayout::ForgetScroll() {
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    was_caroselling = false;
}

// Stops the card's old movement but gives it no place in the row; DrawCard, Clone and Steal call
// SortHand right after for that.
void BattleEntityLayout::JoinHand(MonoBattleCard& card) {
    card.Self().Tween().Stop();

    if (HasCarosel()) {
        handCarosel->AddCards({card.CardObj()}, {.time = JoinSeconds});
    } else {
        card.Self().SetParent(hand);
    }
}

bool BattleEntityLayout::ShowHand(float time, const BattleCardList* partialHand) {
    // A partial hand skips the exchange, so handShrunk keeps its value and the rest of the hand
    // still counts as put away. False means nothing was started.
    if (partialHand == nullptr && !std::exchange(handShrunk, false)) {
        return false;
    }

    if (HandCallback.IsArmed() && HasCarosel()) {
        // A card that is still turning into the fan would end up face down.
        for (engine::Node* card : hand->Children()) {
            card->Tween().Stop();
        }
        handCarosel->Maximise(time, handCarosel->Count() - 2);
    }

    SortHand(time, 0.0f, partialHand);
    return true;
}

bool BattleEntityLayout::HideHand(float time, bool force) {
    // The flag is set in either case; force only repeats the arranging of a hand that is already
    // shrunk.
    if (std::exchange(handShrunk, true) && !force) {
        return false;
    }

    if (HasCarosel()) {
        handCarosel->Minimise();
    }
    SortHand(time, 0.0f, nullptr);
    return true;
}

void BattleEntityLayout::SortHand(float time, float delay, const BattleCardList* partialHand) {
    // The partial list is copied because the sequence runs on after the caller's pointer may have
    // expired. Times are scaled here, so ArrangeHand takes them as they are.
    Start(ArrangeHand(Scaled(time), Scaled(delay),
                      partialHand != nullptr ? std::optional(*partialHand) : std::nullopt));
}

engine::Sequence BattleEntityLayout::ArrangeHand(float time, float delay,
                                                 std::optional<BattleCardList> partialHand) {
    co_await engine::Seconds(delay);

    std::vector<CardRef> cards;
    if (partialHand) {
        std::ranges::transform(*partialHand, std::back_inserter(cards),
                               [](const auto& card) { return ViewOf(card); });
    } else {
        std::ranges::transform(hand->Children(), std::back_inserter(cards),
                               &engine::Node::Get<MonoBattleCard>);
    }
    // Done before counting, so cards without a view leave no gap. A card that leaves later keeps
    // its index, and its place stays open until the next sort.
    std::erase_if(cards, [](const CardRef& card) { return !card; });

    const auto isInHand = [this](const CardRef& card) { return card && card->Self().Parent() == hand; };
    const auto caroselRules = [this] { return HasCarosel() && handCarosel->IsMaximised(); };
    const int count = static_cast<int>(cards.size());

    // The cards start a frame apart, and meanwhile any of them may be played, stolen or burned.
    for (int index = 0; index < count; ++index) {
        // Asked anew for each card, since the carosel may change during the wait. While it rules,
        // the loop runs through without waiting and only updates Confused.
        if (!caroselRules()) {
            co_await engine::EndOfFrame();
        }
        if (!isInHand(cards[index])) {
            continue;
        }

        cards[index]->Confused(!partialHand && m_entity->HasTrait(Trait::Confused));
        if (!caroselRules()) {
            PlaceInHand(*cards[index], index, count, time, partialHand.has_value());
        }
    }
    co_await engine::Seconds(time);

    for (const CardRef& card : cards) {
        if (handShrunk && !partialHand && isInHand(card)) {
            card->SetOrder(0);
        }
    }
    HandCallback.TakeAndFire();
}

void BattleEntityLayout::PlaceInHand(MonoBattleCard& card, int index, int count, float time, bool forced) {
    const CardPose shown = ShownHandPose(index, count);
    CardPose fanned = MinimisedHandPose(index, count);
    fanned.position += handMinimisedOffset;

    // A forced card takes its place in the row even while the hand is shrunk, and gets an order of
    // 50 plus its index, so the third gets 52.
    MoveCard(card, handShrunk && !forced ? fanned : shown, time);
    card.cardTargetScale = shown.scale;
    card.Disable(false);

    if (!handShrunk) {
        card.SetHandPosition(shown.position, shown.scale);
    } else if (forced) {
        card.SetOrder(FirstHandOrder + index);
    }
}

} // namespace ostrel
