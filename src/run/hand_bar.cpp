/*
 * Scales the hand to its shelf, shows or hides the slip that counts the cards left, toggles the
 * end-turn button and draws the bar of a held end-turn. The hold runs on endingturn: StartHold
 * sets it with a start time, repeated UpdateHold calls then fill the bar, and once CancelHold
 * clears it the same calls drain the bar and hide it. Nothing here ends the turn, so the caller
 * judges when a hold has lasted long enough.
 */
#include "run/hand_bar.h"

#include "app/game_manager.h"
#include "app/project_settings.h"
#include "app/widgets/ui_selectable.h"
#include "content/locale/texts.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "presentation/battle/favour.h"
#include "run/card_presenter.h"
#include "run/deal.h"

namespace ostrel {

namespace {

const engine::Registration<HandBar> registration;

// Indexed by cards left minus one, so the order matters.
constexpr std::array CardsLeftTexts{"play_1_card", "play_2_cards", "play_3_cards"};
constexpr float FitSeconds = 0.4f;

constexpr float EmptyBar = 15.0f;
constexpr float FullBar = 200.0f;
constexpr float BarDrainPerStep = 10.0f;

} // namespace

void HandBar::Describe(engine::Schema<HandBar>& schema) {
    schema.Required("hand", &HandBar::hand);
    schema.Required("cardoutline", &HandBar::cardoutline);
    schema.Required("unhighlightedSelect", &HandBar::unhighlightedSelect);
    schema.Required("endturn_btn", &HandBar::endturn_btn);
    schema.Required("endturnbar", &HandBar::endturnbar);
    schema.Required("actionsLeft", &HandBar::actionsLeft);
    schema.Required("examineRoomsPrompt", &HandBar::examineRoomsPrompt);
    schema.Required("favour", &HandBar::favour);
    schema.Required("presenter", &HandBar::presenter);
    schema.Required("cardDrawStartPos", &HandBar::cardDrawStartPos);
    schema.Required("cardDiscardEndPos", &HandBar::cardDiscardEndPos);
    schema.Field("cardDrawOffset", &HandBar::cardDrawOffset);
}

void HandBar::FitHand(int count) {
    engine::Node& shelf = *hand->Parent();
    // The max keeps an empty hand one card wide instead of narrower. A shelf of 900 under a width
    // of 1200 scales to 0.75, while a hand that fits stays at 1.
    const float width = HandSpacing(count) * static_cast<float>(std::max(count - 1, 0)) + CardWidth;
    shelf.Tween().Scale(std::min(1.0f, shelf.Size().x / width), FitSeconds / AnimationSpeed());
}

void HandBar::ShowCardsLeft(int left) {
    // Tested before left - 1 serves as an index: 0, negative counts and counts above three get an
    // empty text, which hides the slip.
    const bool hasText = left >= 1 && left <= std::ssize(CardsLeftTexts);
    const std::string text = hasText ? UIText(CardsLeftTexts[left - 1]) : "";
    actionsLeft->Self().GetInChildren<engine::Label>()->SetText(text);

    // A lesson may hold the turn once all three cards are down, and an empty slip says nothing.
    if (text.empty()) {
        HideCardsLeft();
        return;
    }

    actionsLeft->SetFloat("speed", AnimationSpeed());
    actionsLeft->SetBool("safearea", ProjectSettings::CurrentPlatform() == Platform::MOBILE);
    actionsLeft->SetBool("showing", true);
}

void HandBar::HideCardsLeft() {
    actionsLeft->SetBool("showing", false);
}

void HandBar::ShowEndTurn(bool show) {
    endturn_btn->Self().Parent()->SetActive(show);
}

void HandBar::StartHold(float duration) {
    endingturn = true;
    endturn_start = engine::Now();
    endturn_duration = duration;
    // Shown again here because a drained or reset bar leaves its holder hidden.
    BarHolder().SetActive(true);
}

void HandBar::UpdateHold() {
    const float width = endturnbar->Size().x;

    if (endingturn) {
        const auto held = static_cast<float>(engine::Now() - endturn_start);
        // Half-way through the hold the bar is 107.5 wide.
        endturnbar->SetWidth(engine::Lerp(EmptyBar, FullBar, held / endturn_duration));
    } else if (endturnbar->IsActive()) {
        endturnbar->SetWidth(std::max(width - BarDrainPerStep, EmptyBar));
        // Uses the width from before this step: 26 shrinks to 16 and stays shown, 25 reaches 15
        // and is hidden.
        BarHolder().SetActive(width - BarDrainPerStep > EmptyBar);
    }
}

void HandBar::ResetHold() {
    // Leaves endingturn as it is; CancelHold clears that.
    endturnbar->SetWidth(0.0f);
    BarHolder().SetActive(false);
}

} // namespace ostrel
