/*
 * Moves a fighter's cards between the deck, the hand and the discard pile, and keeps the deck in
 * order. The deck is sorted with its keys rising, which puts the highest on top, at the end of the
 * list. `DiscardToDeck` sets only overrides, and these enter the keys when `shuffleDeck` calls
 * `SetSort`, so a shuffle has to follow it. Each sort then passes the new order to the layout.
 */
#include "battle/battle_card_group.h"

#include "battle/battle_card.h"
#include "battle/battle_entity.h"
#include "battle/views/entity_layout.h"

namespace ostrel {

namespace {

/// Far enough from the random keys, which lie between 0 and 1, never to mix with them.
constexpr float SortGap = 10.0f;

// Depends on the order of the `Skill` values: whatever is declared between these two counts as
// well.
bool IsOpeningSkill(Skill skill) {
    return skill >= Skill::Profitable && skill <= Skill::Adorable;
}

} // namespace

BattleCardPtr BattleCardGroup::drawCard() {
    // An empty deck gives null and leaves the hand alone. The discard pile is not drawn in here.
    BattleCardPtr card = TopDeck(0, true);
    if (card) {
        hand.push_back(card);
    }
    return card;
}

BattleCardPtr BattleCardGroup::TopDeck(int offset, bool remove) {
    if (offset < 0 || offset >= std::ssize(deck)) {
        return nullptr;
    }

    // Offset 0 is the top card. In a deck of five, offset 1 takes index 3.
    const auto place = deck.end() - 1 - offset;
    BattleCardPtr card = *place;
    if (remove) {
        deck.erase(place);
    }
    return card;
}

BattleCardList BattleCardGroup::TopCards(int count) const {
    // A negative count gives an empty list, and one that is too large gives the whole deck.
    return {deck.rbegin(), deck.rbegin() + std::clamp<std::ptrdiff_t>(count, 0, std::ssize(deck))};
}

void BattleCardGroup::Remove(const BattleCardPtr& card) {
    // The argument may itself be an element of a pile.
    const BattleCardPtr leaving = card; // NOLINT(performance-unnecessary-copy-initialization)

    for (BattleCardList* pile : {&deck, &hand, &discard}) {
        std::erase(*pile, leaving);
    }
    if (played == leaving) {
        played = nullptr;
    }
}

void BattleCardGroup::shuffleDeck(bool fill) {
    const bool stacked = fill && entity.HasTrait(Trait::Snowmanable);
    for (const BattleCardPtr& card : deck) {
        const bool onTop = stacked && IsOpeningSkill(card->SkillGroup());
        // Stacked cards get 10 less their `groupIndex`, so index 0 gets 10 and index 3 gets 7. All
        // of these beat the random keys, and the lowest level lies on top.
        card->SetSort(onTop ? SortGap - static_cast<float>(card->groupIndex) : BattleCard::RandomSort);
    }

    SortDeck();
}

void BattleCardGroup::SortDeck() {
    std::ranges::stable_sort(deck, {}, &BattleCard::sortOrder);
    SetDeckOrder();
}

void BattleCardGroup::SetDeckOrder() {
    IEntityLayout* layout = entity.Layout();
    // Without a layout there is nothing to tell. Index 0 is the bottom card.
    for (int index = 0; layout != nullptr && index < std::ssize(deck); ++index) {
        layout->SetCardOrder(deck[index]->ViewCard, index);
    }
}

void BattleCardGroup::DiscardToDeck() {
    for (int index = 0; index < std::ssize(deck); ++index) {
        deck[index]->SetSortOverride(-SortGap * static_cast<float>(index));
    }

    for (BattleCardPtr& card : discard) {
        // Clears what an earlier refill may have left on the card. It comes after the loop above,
        // which must see only the cards that were already in the deck.
        card->SetSortOverride(0.0f);
        deck.push_back(std::move(card));
    }
    // The pointers were moved out, so the pile holds only nulls until it is cleared.
    discard.clear();
}

void BattleCardGroup::ParseAllStickers() {
    for (const BattleCardList* pile : {&hand, &deck, &discard}) {
        for (const BattleCardPtr& card : *pile) {
            if (card->ViewCard) {
                card->ViewCard->ParseStickers();
            }
        }
    }
}

void BattleCardGroup::Cleanup() {
    for (BattleCardList* pile : {&deck, &discard, &hand}) {
        for (const BattleCardPtr& card : *pile) {
            // This empties the card itself, so others who still hold it find it without data.
            card->Destroy();
        }
        pile->clear();
    }

    if (played) {
        played->Destroy();
    }
    played = nullptr;
    replay_card = nullptr;
}

} // namespace ostrel
