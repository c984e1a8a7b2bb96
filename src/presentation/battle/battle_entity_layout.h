/*
 * Gives the battle rules and the battle screen one object through which to drive a fighter's side,
 * behind the IEntityLayout interface. Calls that move cards over time start a sequence and return
 * without waiting, so their effect is not finished when the caller continues. What must survive
 * between calls, such as the hearts still awaited, the scroll flag and the card chosen, is kept in
 * the private fields and reset by Cleanup.
 */
#pragma once

#include "battle/views/entity_layout.h"
#include "content/locale/localised_texts.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class Label;
} // namespace engine

namespace ostrel {

// These types are named here only through pointers, references and Ref, so a source file that uses
// their members has to include their headers itself.
class BattleCanvas;
class BattleIconLane;
class BattleIconLaneGroup;
class CardCarosel;
class MonoBattleCard;
class MonoBattleEntity;
class MonoBattleTrait;
class UIHero;

/// One fighter's half of the battle screen: portrait, hearts, badges, piles and token lanes, and the
/// movements of cards between them. Its holders contain nothing but what they hold, since their children are
/// counted.
class BattleEntityLayout : public engine::Component, public IEntityLayout {
public:
    static void Describe(engine::Schema<BattleEntityLayout>& schema);

    BattleEntity* Entity() const override { return m_entity; }
    // Needs a fighter that is either a monster or a hero; null is not accepted. It can be called
    // again after Cleanup for the next battle.
    void SetEntity(BattleEntity* entity) override;
    IBattleViewEntity* ViewEntity() override;
    // With destroying set, badges and effects are left in place and only handlers, counters and
    // the hand are reset.
    void Cleanup(bool destroying) override;

    void updateHP(int hp) override;
    // True from an updateHP that somebody waits for until the last counted heart has settled.
    bool IsWaitingOnHearts() const override { return waiting_on_hearts > 0; }

    IBattleIconHolder* getIconLane(DamageType type, int pos) override;
    // Null for a position outside FrontRow to SelfLanes, unlike getIconLane, which answers with a
    // front row lane.
    IBattleIconLaneGroup* getIconLaneGroup(int pos) override;
    IBattleIconHolder* QuickHolder() override;
    IBattleIconHolder* NoAttackHolder() override;
    IBattleIconHolder* IconQueue() override;

    void AddTrait(const BattleTrait& trait) override;
    void AddEffect(const BattleEffect& effect) override;
    // Returns the state after the change, so true means that tooltips are now shown.
    bool ToggleTraits() override;
    void ShowTraits() override;
    void HideTraits() override;
    void MaximiseTraits(bool maximise) override;
    bool IsShowingTraits() const override { return showingTraits; }

    // The deck and the hand (battle_entity_layout_piles.cpp)

    void AddCardToDeck(IBattleViewCard* card, float delay) override;
    void SpawnCardToDeck(IBattleViewCard* card, float delay) override;
    void SpawnCardToHand(IBattleViewCard* card, float delay) override;
    void SetCardOrder(IBattleViewCard* card, int i) override;
    void SortDeck(float time, float delay, float xOffset) override;
    void SortHand(float time, float delay, const BattleCardList* partialHand) override;
    bool ShowHand(float time, const BattleCardList* partialHand) override;
    bool HideHand(float time, bool force) override;

    IHandCarosel* HandCarosel() override;
    void Caroselling() override { was_caroselling = true; }
    // The flag is set at once but is not cleared here: a sequence is started for that, so
    // WasCaroselling can still be true just after the scrolling has stopped.
    void StoppedCaroselling() override { Start(ForgetScroll()); }
    bool WasCaroselling() const override { return was_caroselling; }

    /// Through the carousel, on a side that has one.
    void JoinHand(MonoBattleCard& card);

    // From pile to pile (battle_entity_layout_moves.cpp)

    void ShowTopCard() override;
    void PlayCard(const BattleCardPtr& card, float time, bool concealed) override;
    void DiscardCard(const BattleCardPtr& card) override;
    // Returns as soon as the sequence is started, so the caller cannot assume that the deck is
    // complete yet.
    void DiscardToDeck(float time) override { Start(Reshuffle(time)); }
    void DrawCard(const BattleCardPtr& card, float delay) override;
    void GainCard(const BattleCardPtr& card) override;
    void CloneCard(IBattleViewCard* origCard, IBattleViewCard* card) override;
    void PresentClone(IBattleViewCard* card, float time) override;
    void StealCard(IBattleViewCard* card) override;

    // Cards laid before the player (battle_entity_layout_choice.cpp)

    void PresentCards(BattleEntity& sourceEntity, BattleCardList cards, PresentOptions options) override;
    void HidePresent(BattleEntity& sourceEntity, BattleCardList cards, HidePresentOptions options) override;
    void SortPresentCards(BattleCardList cards, float time, float delay, bool hide) override;
    // Only notes the card; nothing moves in this call. Cleanup sets it back to null.
    void PresentCardSelected(const BattleCardPtr& card) override { selectedPresentCard = card; }

    /// Drops a choice that will never be answered.
    void AbandonChoice() { presentation.Stop(); }

    engine::Ref<MonoBattleEntity> viewEneity;
    engine::Ref<engine::Node> deck;
    engine::Ref<engine::Node> discard;
    engine::Ref<engine::Node> hand;
    engine::Ref<engine::Node> played;
    // Every child must carry a Heart, since updateHP dereferences each one. The number of children
    // is also the number of hearts that can be drawn.
    engine::Ref<engine::Node> hearts;
    engine::Ref<engine::Node> traits;
    engine::Ref<engine::Node> effects;
    // Empty on a side without a carousel, so it has to be tested before use, as Cleanup does.
    engine::Ref<CardCarosel> handCarosel;

private:
    using CardRef = engine::Ref<MonoBattleCard>;

    void OnEnabled() override;
    void OnDisabled() override;

    BattleCanvas& Screen() const;
    bool IsMonster() const;
    void WriteMonsterName();
    // To be called once for each counted heart. With 3 hearts the count goes 3, 2, 1, 0 and the
    // callback fires at 0; one call too many would give -1 and fire nothing.
    void HeartSettled();
    std::vector<MonoBattleTrait*> Badges() const;

    bool HasCarosel() const;
    void PlaceInHand(MonoBattleCard& card, int index, int count, float time, bool forced);
    // The hand is taken by value although SortHand receives a pointer. A coroutine keeps value
    // parameters in its own frame, so the list is still there after SortHand has returned.
    engine::Sequence ArrangeHand(float time, float delay, std::optional<BattleCardList> partialHand);
    engine::Sequence ForgetScroll();

    // The sequences take a CardRef by value for the same reason: a reference to the caller's
    // variable could dangle after the first wait.
    engine::Sequence TurnOver(CardRef card);
    engine::Sequence Play(CardRef card, bool concealed);
    engine::Sequence Discard(CardRef card);
    engine::Sequence Reshuffle(float time);
    engine::Sequence Clone(CardRef original, CardRef copy);
    engine::Sequence Steal(CardRef card);
    engine::Sequence Gain(CardRef card);
    engine::Sequence ShowBesideDeck(CardRef card, float sortTime, float seconds);

    // PresentCards gets a plain reference to the source, but the sequence holds a Ref together
    // with its own list and options while it is suspended.
    engine::Sequence Present(engine::Ref<BattleEntity> source, BattleCardList cards, PresentOptions options);
    engine::Sequence LayOutRow(BattleCardList cards, float time, float delay, bool hide);
    engine::Sequence PutBack(engine::Ref<BattleEntity> source, BattleCardList cards,
                             HidePresentOptions options);

    engine::Ref<engine::Label> entityName;
    engine::Ref<engine::Image> entitySprite;
    engine::Ref<UIHero> uiHero;
    // Active only when health exceeds the hearts drawn; overflowHP then holds the rest, so an
    // overflow of 3 reads +3.
    engine::Ref<engine::Node> overflowHeart;
    engine::Ref<engine::Label> overflowHP;
    engine::Ref<engine::Node> traitTooltipHolder;

    /// Above the discard pile, for a card on its way there.
    engine::Ref<engine::Node> playedDiscard;
    engine::Ref<engine::Node> deckPresent;
    engine::Ref<engine::Node> clonedPresent;
    engine::Vec3 handMinimisedOffset{};

    engine::Ref<BattleIconLane> quickIconPos;
    engine::Ref<BattleIconLane> noAttackIconPos;
    engine::Ref<BattleIconLane> iconQueue;

    /// In the order of their numbers: the three rows, then the attack, block and self lanes.
    std::vector<engine::Ref<BattleIconLaneGroup>> laneGroups;

    // Unset until SetEntity has run, which IsMonster and updateHP allow for.
    engine::Ref<BattleEntity> m_entity;
    // Never set directly from outside: updateHP raises it, HeartSettled lowers it and Cleanup
    // returns it to zero.
    int waiting_on_hearts = 0;
    bool handShrunk = true;
    bool was_caroselling = false;
    bool showingTraits = false;

    // Kept so that AbandonChoice can stop a choice that is still waiting for its answer.
    engine::SequenceHandle presentation;
    BattleCardPtr selectedPresentCard;
    std::map<BattleCardPtr, engine::Ref<engine::Node>> present_sources;

    /// What `WriteMonsterName` writes, again in each new language. Write it only through this.
    LocalisedTexts localised{this, &BattleEntityLayout::WriteMonsterName};
};

} // namespace ostrel
