/*
 * Turns a press on a card into a drag, and a release into a play or a return to the hand.
 * StartDrag launches WatchForDrag, which sets draggingCard once the pointer has been held and has
 * moved far enough. StepDrag then moves the card on each update until the press ends, when
 * CancelDrag passes it to EndDrag. EndDrag schedules DropCard, which clears draggingCard and
 * settles where the card goes.
 */
#include "presentation/battle/battle_canvas.h"

#include "battle/battle_card.h"
#include "battle/battle_manager.h"
#include "battle/hero_battle_entity.h"
#include "battle/monster_battle_entity.h"
#include "engine/animation/tween.h"
#include "engine/render/screen_space.h"
#include "presentation/battle/battle_entity_layout.h"
#include "presentation/battle/card_motion.h"
#include "presentation/cards/card_carosel.h"
#include "presentation/cards/mono_battle_card.h"
#include "presentation/figures/ui_entity.h"

namespace ostrel {

namespace {

constexpr float HoldSeconds = 0.1f;
constexpr float ResortSeconds = 0.2f;

/// The cosine of the widest angle from `dragInitDir` at which a drag starts.
constexpr float DragCone = 0.5f;

// The share of the way that a dragged card covers in each step.
constexpr float FollowShare = 0.25f;
constexpr float GrowShare = 0.2f;

InputManager& Input() {
    return *InputManager::Find();
}

} // namespace

engine::Rect BattleCanvas::handrect() const {
    return engine::ScreenRectOf(*handbox);
}

bool BattleCanvas::IsPointerInHand() const {
    return handrect().Contains(Input().MousePosition());
}

bool BattleCanvas::IsHeroToPlay() const {
    return bm->hero && bm->GetState() == BattleState::HeroPlay;
}

void BattleCanvas::TapPlayCard(const BattleCardPtr& card) {
    // A key or a gamepad plays the focused card, wherever the idle pointer was left.
    if (IsHeroToPlay() && (IsPointerInHand() || !IsMouseOrTouch())) {
        bm->hero->PlayCard(card, false);
    }
}

void BattleCanvas::StartDrag(const BattleCardPtr& card) {
    dragOrigin = Input().MousePosition();
    drag_coro.Stop();
    drag_coro = Start(WatchForDrag(card));
}

engine::Sequence BattleCanvas::WatchForDrag(BattleCardPtr card) {
    // Checked again on each poll, so the watch ends as soon as the button is released, the card
    // stops being playable or the hero's turn to play passes.
    const auto pressHolds = [&] {
        return card->Playable() && IsHeroToPlay() && !IsDragging() && Input().MousePressed();
    };
    const auto hasSetOff = [this] {
        const engine::Vec2 travel = Input().MousePosition() - dragOrigin;
        const float distance = glm::length(travel);
        const bool anyWay = dragInitDir == engine::Vec2{};
        // With dragInitDir (0, 1), a travel of (30, 40) has length 50 and dot product 40, which is
        // at least 25, so it counts. A travel of (40, 30) gives 30 and counts too, but (48, 14)
        // gives 14 and doesn't.
        return distance > dragInitDist && (anyWay || glm::dot(travel, dragInitDir) >= DragCone * distance);
    };

    const std::int64_t earliest = engine::FrameNumber() + engine::StepsIn(HoldSeconds);
    co_await engine::Until(
        [&] { return !pressHolds() || (engine::FrameNumber() >= earliest && hasSetOff()); });
    // The wait ends for either of two reasons, so this tells a lost press from a real drag.
    if (!pressHolds()) {
        co_return;
    }

    draggingCard = card;
    draggedOut = false;
    bm->hero->DeselectCard();
    // A tween still moving the card would compete with StepDrag for its position.
    ViewOf(card)->Self().Tween().Stop();
    ViewOf(card)->Dragging(true);
    EnableCardHighlights(false);
}

void BattleCanvas::EnableCardHighlights(bool enable) {
    for (const BattleCardPtr& card : bm->hero->cards.hand) {
        card->ViewCard->EnableHighlight(enable);
    }
    // The monster may have no played card, in which case there is no view to change.
    if (MonoBattleCard* shown = ViewOf(bm->monster->cards.played)) {
        shown->EnableHighlight(enable);
    }
}

void BattleCanvas::StepDrag() {
    if (!draggingCard) {
        // Without a drag, a fresh press serves to dismiss the boss's speech bubble.
        if (barker && barker->IsBarking() && Input().MousePressedThisFrame(true)) {
            barker->ForceHideBubble();
        }
        return;
    }
    if (!Input().MousePressed()) {
        CancelDrag();
        return;
    }

    engine::Node& card = ViewOf(draggingCard)->Self();
    // Covers a quarter of the remaining gap each step: a card 100 pixels away is 75 away after one
    // step and about 56 after two.
    engine::MoveToScreenPosition(
        card, engine::Lerp(engine::ScreenPositionOf(card), Input().MousePosition(), FollowShare));

    const bool inHand = IsPointerInHand();
    // Outside the hand with a dragCardScale of 1.5, a card at 1.0 grows to 1.1 and then to 1.18.
    card.SetLocalScale(
        engine::Lerp(card.LocalScale(), engine::Vec3(inHand ? 1.0f : dragCardScale), GrowShare));
    bm->hero->SetExpression(inHand ? Expression::Worried : Expression::Happy);
}

void BattleCanvas::CancelDrag() {
    if (draggingCard) {
        EndDrag(draggingCard);
    } else {
        drag_coro.Stop();
    }
}

void BattleCanvas::EndDrag(const BattleCardPtr& /*card*/) {
    drag_coro.Stop();

    CardCarosel* carosel = heroLayout->handCarosel;
    if (draggingCard && carosel != nullptr && !IsPointerInHand()) {
        // Taken out before Page(0) below lays out the carousel, and noted in draggedOut so that
        // DropCard can put the card back if it isn't played.
        carosel->RemoveCard(*draggingCard, true);
        draggedOut = true;
    }
    After(0.0f, {this, &BattleCanvas::DropCard});

    EnableCardHighlights(true);
    if (carosel != nullptr) {
        carosel->Page(0);
    }
    bm->hero->DeselectCard();
}

void BattleCanvas::DropCard() {
    // Emptied at once, so a second DropCard finds no card and can't play the same one twice.
    const BattleCardPtr card = std::exchange(draggingCard, nullptr);
    MonoBattleCard* view = ViewOf(card);
    if (view == nullptr) {
        return;
    }

    if (IsHeroToPlay() && !IsPointerInHand()) {
        bm->hero->PlayCard(card, true);
    }
    // Still being under the hand node means that the card wasn't moved on by a play, so it rejoins
    // the hand it was removed from.
    if (draggedOut && view->Self().Parent() == heroLayout->hand) {
        heroLayout->JoinHand(*view);
    }

    view->Dragging(false);
    heroLayout->SortHand(ResortSeconds, 0.0f, nullptr);
}

} // namespace ostrel
