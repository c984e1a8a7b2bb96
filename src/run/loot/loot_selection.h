#pragma once

#include "content/card_view.h"
#include "engine/scene/component.h"

#include <limits>

namespace engine {
class Button;
class Template;
} // namespace engine

namespace ostrel {

class Card;
class DungeonStateManager;
class Hero;
class MonoCard;
class PreviewRow;
class SkipLootButton;
class TreasureData;

/// An offer of equipment, and its screen: take one card, or skip and get a treasure to lay on the map.
/// Pointing at a card previews what it would change. The run waits while the node is switched on.
class LootSelection : public engine::Component {
public:
    static void Describe(engine::Schema<LootSelection>& schema);

    using Items = std::vector<std::shared_ptr<const TreasureData>>;

    void SetDungeon(DungeonStateManager* run);

    /// `fight` tells whether the loot follows a won battle.
    void ShowLoot(int level, std::shared_ptr<Hero> looter, bool fight);

    /// Exactly these items, with the skip button greyed out.
    void ShowTutorialLoot(std::shared_ptr<Hero> looter, const Items& overrideItems, bool disableSubmit);

    bool InLootSelection() const { return Self().IsActive(); }

    /// From when the cards are all shown until the choice is made.
    bool AwaitsChoice() const { return phase == Phase::Open; }
    const std::vector<std::shared_ptr<Card>>& Cards() const { return cards; }
    Card* CurrentHighlight() const { return currentHighlight; }

    // Only the first choice of an offer counts.
    void SelectCard(Card& card);
    void OnSkip();

    /// Shows the card's preview in a moment.
    void CardHighlighted(Card& card);
    void CardUnhighlighted(Card& card);

    // Each is fired once and then cleared.
    engine::Event<> SelectionCallback;
    engine::Event<> ShowCompleteCallback;
    engine::Event<> HideCompleteCallback;

    engine::Ref<SkipLootButton> skipButton;
    engine::Ref<engine::Button> equipButton;
    engine::Ref<PreviewRow> gainedRow;
    engine::Ref<PreviewRow> lostRow;

private:
    enum class Phase { Hidden, Showing, Open, Closing };

    void Offer(const Items& items);
    void GrowInward(MonoCard& view, int slot, int count) const;
    float LeastReadScale() const;
    void FitOffer(int count);
    void FitRow();
    void FitRaisedCards();
    float TopOfGains() const;
    std::shared_ptr<Card> spawnEquipCard(std::shared_ptr<const TreasureData> item, engine::Vec3 position);
    void HighlightOrSelect(CardEvent& event);
    void PlaceEquipButton(const MonoCard& view);
    void PointerEntered(CardEvent& event);
    void PointerLeft(CardEvent& event);
    void EquipCurrentHighlight();
    bool CanChoose() const { return phase == Phase::Showing || phase == Phase::Open; }
    void Cleanup();
    void Close();

    engine::Sequence delayCardHighlight(engine::Ref<Card> card);
    engine::Sequence showSequence();
    engine::Sequence hideSequence(engine::Ref<Card> equip);

    int NUM_CARDS = 3;
    engine::Ref<engine::Node> cards_pos;

    /// Where the template puts the row, which an offer may move towards the sheet.
    std::optional<engine::Vec3> homePosition;

    /// From one offered card to the next; the row closes up where its room is short.
    float offerStep = 0.0f;

    /// The most a raised card of this offer may grow, growing from its bottom edge or from its middle.
    struct RaisedLimit {
        float fromBottom = std::numeric_limits<float>::infinity();
        float fromMiddle = std::numeric_limits<float>::infinity();
    };
    RaisedLimit raisedLimit;

    /// The goals slid away to make room for this offer.
    bool goalsAside = false;
    std::shared_ptr<const engine::Template> cardPrefab;
    engine::Ref<engine::Node> chooseLabel;

    engine::Ref<DungeonStateManager> dungeon;
    std::shared_ptr<Hero> hero;
    std::vector<std::shared_ptr<Card>> cards;

    /// What skipping brings; null when the home has unlocked no treasure.
    std::shared_ptr<const TreasureData> treasure;
    Phase phase = Phase::Hidden;

    /// On touch the tapped card is marked at once, ahead of its preview.
    engine::Ref<Card> tapped;
    engine::Ref<Card> currentHighlight;
    engine::SequenceHandle highlight_coro;
    engine::SequenceHandle showing;
};

} // namespace ostrel
