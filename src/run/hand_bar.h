#pragma once

#include "engine/scene/component.h"

namespace engine {
class Animator;
class Button;
class Label;
} // namespace engine

namespace ostrel {

class CardPresenter;
class Favour;
class UISelectable;

/// The foot of a quest's screen, from the template "Dungeon/HandBar": the favour stone, the place of the
/// hand, the count of cards to play and the button that ends the turn.
class HandBar : public engine::Component {
public:
    static void Describe(engine::Schema<HandBar>& schema);

    /// Shrinks a hand that would otherwise reach the button.
    void FitHand(int count);

    void ShowCardsLeft(int left);
    void HideCardsLeft();
    void ShowEndTurn(bool show);

    // A gamepad ends the turn by a hold, during which a bar fills.
    void StartHold(float duration);
    void CancelHold() { endingturn = false; }
    bool IsHolding() const { return endingturn; }
    void UpdateHold();
    void ResetHold();

    engine::Ref<engine::Node> hand;
    engine::Ref<engine::Node> cardoutline;
    engine::Ref<UISelectable> unhighlightedSelect;
    engine::Ref<engine::Button> endturn_btn;
    engine::Ref<engine::Label> examineRoomsPrompt;
    engine::Ref<Favour> favour;
    engine::Ref<CardPresenter> presenter;

    engine::Ref<engine::Node> cardDrawStartPos;
    engine::Ref<engine::Node> cardDiscardEndPos;

    /// Between the cards of a deal, in world units.
    float cardDrawOffset = 1.0f;

private:
    engine::Node& BarHolder() const { return *endturnbar->Parent()->Parent(); }

    engine::Ref<engine::Animator> actionsLeft;
    engine::Ref<engine::Node> endturnbar;

    bool endingturn = false;
    double endturn_start = 0.0;
    float endturn_duration = 0.0f;
};

} // namespace ostrel
