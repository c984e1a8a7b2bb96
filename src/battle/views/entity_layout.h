#pragma once

#include "battle/views/battle_view_parts.h"

#include <optional>

namespace ostrel {

/// How cards are laid before the player. Without `submitStr` the player picks one of them.
struct PresentOptions {
    std::string msg;
    std::optional<std::string> submitStr;
    std::optional<std::string> cancelStr;

    /// Face down.
    bool hide = false;

    /// Without input the cards stay until `HidePresent`.
    bool input = true;
};

struct HidePresentOptions {
    bool submitable = false;
    bool cancelled = false;
    float delay = 0.0f;
};

/// One fighter's half of the battle screen. Its callbacks work like those in battle_view_parts.h.
class IEntityLayout {
public:
    // Lane groups 1 to 3 are the rows in front of the fighter; tokens fly in the other three.
    static constexpr int FrontRow = 1;
    static constexpr int SecondRow = 2;
    static constexpr int ThirdRow = 3;
    static constexpr int AttackLanes = 4;
    static constexpr int BlockLanes = 5;
    static constexpr int SelfLanes = 6;

    virtual ~IEntityLayout() = default;

    virtual BattleEntity* Entity() const = 0;
    virtual void SetEntity(BattleEntity* entity) = 0;
    virtual IBattleViewEntity* ViewEntity() = 0;
    virtual void Cleanup(bool destroying) = 0;

    virtual void AddCardToDeck(IBattleViewCard* card, float delay) = 0;
    virtual void SpawnCardToDeck(IBattleViewCard* card, float delay) = 0;
    virtual void SpawnCardToHand(IBattleViewCard* card, float delay) = 0;
    virtual void SetCardOrder(IBattleViewCard* card, int i) = 0;

    /// With a time above 0 and a card in the deck it ends in `DeckCallback`.
    virtual void SortDeck(float time, float delay, float xOffset) = 0;
    virtual void ShowTopCard() = 0;

    /// Ends in `HandCallback`, as do `ShowHand` and `HideHand` when they answer true.
    virtual void SortHand(float time, float delay, const BattleCardList* partialHand) = 0;
    virtual bool ShowHand(float time, const BattleCardList* partialHand) = 0;
    virtual bool HideHand(float time, bool force) = 0;

    /// Null on a side without one.
    virtual IHandCarosel* HandCarosel() = 0;
    virtual void Caroselling() = 0;
    virtual void StoppedCaroselling() = 0;
    virtual bool WasCaroselling() const = 0;

    virtual void updateHP(int hp) = 0;

    /// Whether `updateHP` has set a heart moving, so that `HealthUpdatedCallback` is going to fire.
    virtual bool IsWaitingOnHearts() const = 0;

    virtual void PlayCard(const BattleCardPtr& card, float time, bool concealed) = 0;
    virtual void DiscardCard(const BattleCardPtr& card) = 0;
    virtual void DrawCard(const BattleCardPtr& card, float delay) = 0;
    virtual void GainCard(const BattleCardPtr& card) = 0;
    virtual void CloneCard(IBattleViewCard* origCard, IBattleViewCard* card) = 0;
    virtual void PresentClone(IBattleViewCard* card, float time) = 0;

    /// Ends in `PresentedCallback`.
    virtual void StealCard(IBattleViewCard* card) = 0;

    /// When the cards have arrived, the layout itself refills and shuffles the fighter's deck.
    virtual void DiscardToDeck(float time) = 0;

    virtual IBattleIconHolder* getIconLane(DamageType type, int pos) = 0;
    virtual IBattleIconLaneGroup* getIconLaneGroup(int pos) = 0;
    virtual IBattleIconHolder* QuickHolder() = 0;
    virtual IBattleIconHolder* NoAttackHolder() = 0;
    virtual IBattleIconHolder* IconQueue() = 0;

    virtual void AddTrait(const BattleTrait& trait) = 0;
    virtual void AddEffect(const BattleEffect& effect) = 0;
    virtual bool ToggleTraits() = 0;
    virtual void ShowTraits() = 0;
    virtual void HideTraits() = 0;
    virtual void MaximiseTraits(bool maximise) = 0;
    virtual bool IsShowingTraits() const = 0;

    /// Fires `PresentedCallback` when the cards are in place, and hides them again once the player has
    /// answered.
    virtual void PresentCards(BattleEntity& sourceEntity, BattleCardList cards, PresentOptions options) = 0;

    /// Ends in `PresentSelectionCallback`, with the selected card or null.
    virtual void HidePresent(BattleEntity& sourceEntity, BattleCardList cards,
                             HidePresentOptions options) = 0;

    /// Ends in `PresentedCallback`.
    virtual void SortPresentCards(BattleCardList cards, float time, float delay, bool hide) = 0;
    virtual void PresentCardSelected(const BattleCardPtr& card) = 0;

    engine::Event<> HandCallback;
    engine::Event<> DeckCallback;
    engine::Event<> HealthUpdatedCallback;
    engine::Event<> DiscardToDeckCallback;
    engine::Event<> DiscardCallback;
    engine::Event<> PlayedCallback;
    engine::Event<> DrawCallback;
    engine::Event<> CloneCallback;
    engine::Event<> GainCardCallback;
    engine::Event<> PresentedCallback;
    EntityCardCallback PresentSelectionCallback;
};

} // namespace ostrel
