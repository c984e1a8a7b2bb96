/*
 * Lifts a list of cards into a row on the battle canvas, optionally waits for the player's answer,
 * then puts them back. Present lays the row out through LayOutRow and either ends there or waits
 * for a pick, a submission or a cancel, after which it hands over to PutBack. Both share
 * present_sources, the node each card came from, and selectedPresentCard: Present resets them at
 * the start, PutBack reads and clears them. PresentSelectionCallback fires last, with the chosen
 * card or null.
 */
#include "presentation/battle/battle_entity_layout.h"

#include "battle/battle_card.h"
#include "battle/battle_entity.h"
#include "presentation/battle/battle_canvas.h"
#include "presentation/battle/card_motion.h"
#include "presentation/battle/pace.h"
#include "presentation/cards/mono_battle_card.h"

namespace ostrel {

namespace {

constexpr float OverlaySeconds = 1.0f;
constexpr float BannerSeconds = 0.3f;
constexpr float UngreySeconds = 0.3f;
constexpr float RowSeconds = 1.0f;
constexpr float RowStagger = 0.1f;
constexpr float RowGap = 368.0f;

/// With room for the arrows, once the order may be submitted.
constexpr float WideRowGap = 388.0f;

} // namespace

void BattleEntityLayout::PresentCards(BattleEntity& sourceEntity, BattleCardList cards,
                                      PresentOptions options) {
    presentation = Start(Present(&sourceEntity, std::move(cards), std::move(options)));
}

engine::Sequence BattleEntityLayout::Present(engine::Ref<BattleEntity> source, BattleCardList cards,
                                             PresentOptions options) {
    BattleCanvas& screen = Screen();
    selectedPresentCard = nullptr;
    present_sources.clear();

    screen.PresentFadeIn(OverlaySeconds, options.submitStr, options.cancelStr);
    if (!options.msg.empty()) {
        screen.SetMessage(options.msg, BannerSeconds, 0.0f);
    }

    for (const BattleCardPtr& card : cards) {
        MonoBattleCard& view = *ViewOf(card);
        // The parent has to be noted before SetParent below replaces it, since PutBack has no
        // other record of where the card belongs.
        present_sources[card] = view.Self().Parent();
        view.Confused(false);
        view.Self().SetParent(screen.presentCards);
        view.Self().SetAsFirstSibling();
        FadeGrey(view, 0.0f, UngreySeconds);
    }

    const engine::SequenceHandle row = Start(LayOutRow(cards, RowSeconds, 0.0f, options.hide));
    co_await row;
    // Without input the sequence ends with the cards still on show, and they stay there until
    // HidePresent is called for them.
    if (!options.input) {
        co_return;
    }

    // The handlers outlive this sequence when the battle is abandoned.
    const auto cancelled = std::make_shared<std::optional<bool>>();
    // With submitStr set, only the submit and cancel handlers end the wait and no card is hooked
    // up for clicks. Without it a picked card ends the wait, and a cancelStr adds no handler.
    const bool submitable = options.submitStr.has_value();
    if (submitable) {
        screen.PresentSubmitCallback.Add([cancelled] { *cancelled = false; });
        if (options.cancelStr) {
            screen.PresentCancelCallback.Add([cancelled] { *cancelled = true; });
        }
    } else {
        for (const BattleCardPtr& card : cards) {
            card->ViewCard->OnClickCallback.Add(this, &BattleEntityLayout::PresentCardSelected);
            card->SetFrozenOverride(true);
            card->SetPlayableOverride(true);
        }
    }

    screen.RebuildInputList(cards);
    screen.OpenChoice();
    // An empty optional means no answer yet, false a submission and true a cancel, so has_value
    // covers both answers.
    co_await engine::Until(
        [&] { return submitable ? cancelled->has_value() : selectedPresentCard != nullptr; });

    HidePresent(*source, cards, {.submitable = submitable, .cancelled = cancelled->value_or(false)});
}

void BattleEntityLayout::SortPresentCards(BattleCardList cards, float time, float delay, bool hide) {
    Start(LayOutRow(std::move(cards), time, delay, hide));
}

engine::Sequence BattleEntityLayout::LayOutRow(BattleCardList cards, float time, float delay, bool hide) {
    if (delay > 0.0f) {
        co_await engine::Seconds(Scaled(delay));
    }

    const float gap = Screen().PresentSubmitCallback.IsArmed() ? WideRowGap : RowGap;
    const float seconds = Scaled(time);
    const int count = static_cast<int>(cards.size());

    // The player may submit an order while its cards are still changing places.
    for (int index = 0; index < count; ++index) {
        MonoBattleCard* view = ViewOf(cards[index]);
        if (view != nullptr && view->Self().Parent() == Screen().presentCards) {
            MoveCard(*view, PresentedPose(index, count, gap, hide), seconds);
        }
        co_await engine::Seconds(Scaled(RowStagger));
    }

    // Three cards with a time of 1 start at 0, 0.1 and 0.2 before scaling; the loop ends at 0.3,
    // so the callback fires at 1.3, just after the last card has landed.
    co_await engine::Seconds(seconds);
    PresentedCallback.TakeAndFire();
}

void BattleEntityLayout::HidePresent(BattleEntity& sourceEntity, BattleCardList cards,
                                     HidePresentOptions options) {
    Start(PutBack(&sourceEntity, std::move(cards), options));
}

engine::Sequence BattleEntityLayout::PutBack(engine::Ref<BattleEntity> source, BattleCardList cards,
                                             HidePresentOptions options) {
    if (options.delay > 0.0f) {
        co_await engine::Seconds(Scaled(options.delay));
    }

    Screen().PresentFadeOut(OverlaySeconds);
    Screen().HideMessage();

    // Read after the delay and kept as a local copy, because the member is cleared before the
    // callback gets the card.
    const BattleCardPtr chosen = options.cancelled ? nullptr : selectedPresentCard;
    for (const BattleCardPtr& card : cards) {
        MonoBattleCard& view = *ViewOf(card);
        view.OnClickCallback.Remove(this, &BattleEntityLayout::PresentCardSelected);
        view.ClearArrowCallbacks();
        view.HighlightOff();
        view.EnableHighlight(false);
        card->SetFrozenOverride(false);

        if (card != chosen) {
            // A card with no recorded parent, or whose parent is gone, yields an empty reference
            // here and goes to the deck. The chosen card is skipped and stays where it was
            // presented.
            const engine::Ref<engine::Node>& home = present_sources[card];
            view.Self().SetParent(home ? home : deck);
        }
    }

    // Cleared before the callback fires, so a handler that starts another presentation does not
    // have its state wiped afterwards.
    present_sources.clear();
    selectedPresentCard = nullptr;
    Screen().ClearNavList();
    PresentSelectionCallback.TakeAndFire(*source, chosen);
}

} // namespace ostrel
