#pragma once

#include "battle/battle_fwd.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
}

namespace ostrel {

class CardCarosel;
class DungeonStateManager;
class Fader;
class MessageScroll;
struct PresentOptions;

/// The panel that lays battle cards over the map, for the player to pick one or to confirm one.
class CardPresenter : public engine::Component {
public:
    static void Describe(engine::Schema<CardPresenter>& schema);

    /// The cards need views. `presentSelectionCallback` gets the answer; the chosen card's view stays in the
    /// carousel for the listener to take.
    void PresentCards(DungeonStateManager& run, BattleCardList cards, const PresentOptions& options);

    // Both do nothing unless cards are waiting for an answer.
    void PresentSubmit();
    void PresentCancel();

    /// Only once the panel has faded in fully.
    bool IsPresenting() const;
    bool IsWaiting() const { return presenting; }

    /// A pointer picks a card by touching it, so only keys need the button.
    void ShowSubmitForKeys(bool keys);

    /// Taken and fired, with null when the player declined.
    engine::Event<const BattleCardPtr&> presentSelectionCallback;

    engine::Ref<CardCarosel> presentCards;
    engine::Ref<engine::Button> presentSubmitButton;
    engine::Ref<engine::Button> presentCancelButton;
    engine::Ref<engine::Node> presentPool;
    engine::Ref<engine::Node> postPresentHolder;
    engine::Ref<MessageScroll> msgScroll;

private:
    enum class Answer { None, Submitted, Cancelled };

    engine::Node& Panel() const;
    void PresentFadeIn(const PresentOptions& options);
    void OfferChoice(DungeonStateManager& run, const BattleCardList& cards);
    void PresentCardSelected(const BattleCardPtr& card) { selectedPresentCard = card; }

    engine::Sequence presentSequence(DungeonStateManager& run, BattleCardList cards, bool selectable);
    engine::Sequence PutAway(BattleCardList cards);
    engine::Sequence presentFadeOutSequence();

    engine::Ref<Fader> presentFader;
    engine::SequenceHandle present_fadeout_coro;

    bool presenting = false;
    bool canSubmit = false;
    bool canCancel = false;
    Answer answer = Answer::None;
    BattleCardPtr selectedPresentCard;
};

} // namespace ostrel
