#pragma once

#include "battle/battle_fwd.h"

namespace ostrel {

/// A fighter's cards. The top of the deck is its last element.
class BattleCardGroup {
public:
    explicit BattleCardGroup(BattleEntity& entity) : entity(entity) {}

    int AvailableCount() const { return static_cast<int>(deck.size() + discard.size()); }
    bool IsEmpty() const { return AvailableCount() == 0 && hand.empty() && !played; }

    // These answer null when the deck has no such card.
    BattleCardPtr drawCard();
    BattleCardPtr getTopDeckCard() const { return deck.empty() ? nullptr : deck.back(); }
    BattleCardPtr TopDeck(int offset, bool remove);

    /// Up to `count` cards, the top one first. They stay in the deck.
    BattleCardList TopCards(int count) const;

    /// Takes the card out of whichever place holds it.
    void Remove(const BattleCardPtr& card);

    /// `fill` is for the first shuffle of a battle, in which some monsters stack their deck.
    void shuffleDeck(bool fill);
    void SortDeck();
    void SetDeckOrder();

    /// Prepares the keys so that the shuffle which follows leaves what was still in the deck underneath.
    void DiscardToDeck();

    void ReplayPlayed() { replay_card = played; }
    void ReplacePlayed(BattleCardPtr card) { replace_card = std::move(card); }
    void ParseAllStickers();
    void Cleanup();

    BattleCardList deck;
    BattleCardList discard;
    BattleCardList hand;
    BattleCardPtr played;

    // These two only mark a card, which stays where it is.
    BattleCardPtr replay_card;
    BattleCardPtr replace_card;

private:
    BattleEntity& entity;
};

} // namespace ostrel
