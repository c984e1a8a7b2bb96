/*
 * Runs one presentation of cards from fade-in to answer. PresentCards resets the state and starts
 * presentSequence, which sleeps until a button handler sets `answer` or a click sets
 * `selectedPresentCard`; the handlers only write those fields, and the sequence does the rest. It
 * puts away the cards that were not chosen, starts the fade-out as a sequence of its own and fires
 * the callback last. `presenting` is true only while an answer is awaited, and it gates the
 * buttons.
 */
#include "run/card_presenter.h"

#include "app/widgets/fader.h"
#include "app/widgets/message_scroll.h"
#include "battle/battle_card.h"
#include "battle/views/entity_layout.h"
#include "engine/animation/tween.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "presentation/cards/card_carosel.h"
#include "presentation/cards/mono_battle_card.h"
#include "run/dungeon_state_manager.h"

namespace ostrel {

namespace {

const engine::Registration<CardPresenter> registration;

constexpr float FadeSeconds = 1.0f;
constexpr float LayOutSeconds = 0.3f;
constexpr float ShrinkSeconds = 0.15f;
constexpr float ShrinkStagger = 0.05f;
constexpr float ClosingPause = 0.1f;

void Offer(engine::Button& button, const std::optional<std::string>& text) {
    button.Self().GetInChildren<engine::Label>()->SetText(text.value_or(""));
    button.Self().SetActive(text.has_value());
}

MonoBattleCard& ViewOf(const BattleCard& card) {
    return *card.ViewCard.As<MonoBattleCard>();
}

} // namespace

void CardPresenter::Describe(engine::Schema<CardPresenter>& schema) {
    schema.Required("presentFader", &CardPresenter::presentFader);
    schema.Required("presentCards", &CardPresenter::presentCards);
    schema.Required("presentSubmitButton", &CardPresenter::presentSubmitButton);
    schema.Required("presentCancelButton", &CardPresenter::presentCancelButton);
    schema.Required("presentPool", &CardPresenter::presentPool);
    schema.Required("postPresentHolder", &CardPresenter::postPresentHolder);
    schema.Required("msgScroll", &CardPresenter::msgScroll);
    schema.Operation("PresentSubmit", &CardPresenter::PresentSubmit);
    schema.Operation("PresentCancel", &CardPresenter::PresentCancel);
}

engine::Node& CardPresenter::Panel() const {
    return *presentFader->Self().Parent();
}

bool CardPresenter::IsPresenting() const {
    return presentFader->Alpha() == 1.0f;
}

void CardPresenter::PresentCards(DungeonStateManager& run, BattleCardList cards,
                                 const PresentOptions& options) {
    // The last answer is still stored here. It has to go before presentSequence starts, or the
    // wait there would end at once.
    answer = Answer::None;
    selectedPresentCard = nullptr;
    canSubmit = options.submitStr.has_value();
    canCancel = canSubmit && options.cancelStr.has_value();

    PresentFadeIn(options);
    if (!options.msg.empty()) {
        msgScroll->SetMessage(options.msg, LayOutSeconds, 0.0f);
    }

    presentCards->Clear();
    presentCards->AddCards(cards, {.time = LayOutSeconds});
    Start(presentSequence(run, std::move(cards), options.input));
}

void CardPresenter::PresentFadeIn(const PresentOptions& options) {
    // A fade-out left over from the previous presentation would hide the buttons and switch the
    // panel off under the new cards.
    present_fadeout_coro.Stop();
    Panel().SetActive(true);
    presentFader->FadeTo(presentFader->Alpha(), 1.0f, FadeSeconds);

    Offer(*presentSubmitButton, options.submitStr);
    Offer(*presentCancelButton, options.cancelStr);
}

void CardPresenter::OfferChoice(DungeonStateManager& run, const BattleCardList& cards) {
    for (INavigable* nav : presentCards->NavCards()) {
        // presentSequence has just cleared the list, so the flag is true for the first card and
        // false for those after it.
        run.AddNav(nav, run.Navs().empty());
    }
    for (const BattleCardPtr& card : cards) {
        ViewOf(*card).SetOnClickCallback({this, &CardPresenter::PresentCardSelected});
    }

    if (InputManager::Find()->IsMouseOrTouch()) {
        presentSubmitButton->Self().SetActive(false);
    }
}

// `cards` is taken by value because the sequence lives on after PresentCards returns. `run` is
// only referred to and must outlive it.
engine::Sequence CardPresenter::presentSequence(DungeonStateManager& run, BattleCardList cards,
                                                bool selectable) {
    run.ClearNavList();
    presenting = true;
    if (selectable) {
        OfferChoice(run, cards);
    }

    co_await engine::Until([&] { return answer != Answer::None || selectedPresentCard; });
    presenting = false;

    // Submitting with keys says that the player confirmed, not which card, so the card is the one
    // that has the navigation focus.
    const auto* focused = dynamic_cast<MonoBattleCard*>(run.NavFocused());
    if (selectable && answer == Answer::Submitted && focused != nullptr) {
        selectedPresentCard = focused->CardObj();
    } else if (!selectable && cards.size() == 1) {
        // Nothing could be picked, so a lone card counts as the chosen one and PutAway spares it.
        // With three cards on show the selection stays null.
        selectedPresentCard = cards.front();
    }

    msgScroll->Hide();
    co_await PutAway(cards);

    // Not awaited: the listener hears the answer while the panel is still fading.
    present_fadeout_coro = Start(presentFadeOutSequence());
    run.ClearNavList();

    // Taken first: the listener may present the card again.
    const BattleCardPtr chosen = std::exchange(selectedPresentCard, nullptr);
    presentSelectionCallback.TakeAndFire(answer == Answer::Cancelled ? nullptr : chosen);
}

/// All but the chosen card.
engine::Sequence CardPresenter::PutAway(BattleCardList cards) {
    for (const BattleCardPtr& card : cards) {
        // The chosen card loses its callbacks too, so a late click cannot change
        // `selectedPresentCard` while the others shrink.
        ViewOf(*card).SetOnClickCallback({});
        ViewOf(*card).ClearArrowCallbacks();
    }
    // With no selection this is null and matches no card, so the whole list is put away.
    std::erase(cards, selectedPresentCard);

    for (const BattleCardPtr& card : cards) {
        ViewOf(*card).Self().Tween().Scale(0.0f, ShrinkSeconds / AnimationSpeed());
        co_await engine::Seconds(ShrinkStagger / AnimationSpeed());
    }
    // At speed 1 the last card has shrunk for the 0.05 s of stagger; these 0.1 s complete its 0.15
    // s before the views move to the pool.
    co_await engine::Seconds(ClosingPause / AnimationSpeed());

    for (const BattleCardPtr& card : cards) {
        ViewOf(*card).Self().SetParent(presentPool);
    }
}

engine::Sequence CardPresenter::presentFadeOutSequence() {
    // Read once, so that the fade and the wait for it last equally long even if the speed changes
    // in between.
    const float seconds = FadeSeconds / AnimationSpeed();
    // Nothing is hidden in the frame of the answer, so a listener that presents again from the
    // callback stops this sequence before it touches the buttons.
    co_await engine::NextFrame();

    presentSubmitButton->Self().SetActive(false);
    presentCancelButton->Self().SetActive(false);
    presentFader->FadeTo(presentFader->Alpha(), 0.0f, seconds);
    co_await engine::Seconds(seconds);

    presentFader->End(0.0f);
    Panel().SetActive(false);
}

void CardPresenter::PresentSubmit() {
    if (presenting && canSubmit && answer == Answer::None) {
        answer = Answer::Submitted;
    }
}

void CardPresenter::PresentCancel() {
    if (presenting && canCancel && answer == Answer::None) {
        answer = Answer::Cancelled;
    }
}

void CardPresenter::ShowSubmitForKeys(bool keys) {
    // Keys bring the button back if submitting is allowed. A pointer removes it only when there
    // are two or more cards to choose between.
    if (presenting && (keys ? canSubmit : presentCards->NavCards().size() > 1)) {
        presentSubmitButton->Self().SetActive(keys);
    }
}

} // namespace ostrel
