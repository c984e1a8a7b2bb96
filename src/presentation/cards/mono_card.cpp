/*
 * Runs a card outside battle: its scroll, growth, highlight, trait tooltips and input. Pointer and
 * navigation events pass the checks on the card's state first, then change the highlight or go
 * through Fire to the callbacks. Turning the highlight on shows the frame and grows the card;
 * turning it off also rolls the scroll up and shrinks the card, unless the highlight is forced.
 * The scroll's state lives in the animator's "ScrollDown" flag, not in a field. Growth and delayed
 * tooltips wait in sequences, which the opposite action has to stop first.
 */
#include "presentation/cards/mono_card.h"

#include "app/game_manager.h"
#include "app/widgets/tooltip.h"
#include "content/card.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/render/image.h"
#include "engine/scene/template.h"
#include "engine/text/label.h"
#include "interaction/audio/sound_manager.h"
#include "interaction/input/input_style.h"
#include "presentation/cards/tier_stars.h"

namespace ostrel {

// Nothing refers to this object by name: constructing it during static initialisation is what
// registers the type.
static const engine::Registration<MonoCard> registration;

namespace {

constexpr float UnrollSpeed = 2.0f;
constexpr float TooltipDelay = 0.5f;

} // namespace

// Parts and operations are bound by the strings given here, so renaming a member leaves its
// outward name as it was. disableTraitTooltip is the only plain Field and starts out false.
void MonoCard::Describe(engine::Schema<MonoCard>& schema) {
    schema.Base<MonoCardCommon>();
    schema.Required("backLabel", &MonoCard::backLabel);
    schema.Required("entityImage", &MonoCard::entityImage);
    schema.Required("tileGrp", &MonoCard::tileGrp);
    schema.Required("hatching", &MonoCard::hatching);
    schema.Required("tileImg", &MonoCard::tileImg);
    schema.Required("favourImg", &MonoCard::favourImg);
    schema.Required("fountainImg", &MonoCard::fountainImg);
    schema.Required("heroGrp", &MonoCard::heroGrp);
    schema.Required("heroPosition", &MonoCard::heroPosition);
    schema.Required("heroHearts", &MonoCard::heroHearts);
    schema.Required("className", &MonoCard::className);
    schema.Required("topGrp", &MonoCard::topGrp);
    schema.Required("typeIcon", &MonoCard::typeIcon);
    schema.Required("level", &MonoCard::level);
    schema.Required("slotGrp", &MonoCard::slotGrp);
    schema.Required("levelLabel", &MonoCard::levelLabel);
    schema.Required("blessingImage", &MonoCard::blessingImage);
    schema.Required("blessingText", &MonoCard::blessingText);
    schema.Required("tierStars", &MonoCard::tierStars);
    schema.Required("summary", &MonoCard::summary);
    schema.Required("flavour", &MonoCard::flavour);
    schema.Required("detailsHolder", &MonoCard::detailsHolder);
    schema.Required("skillPrefab", &MonoCard::skillPrefab);
    schema.Required("skillIconsPrefab", &MonoCard::skillIconsPrefab);
    schema.Required("skillIconPrefab", &MonoCard::skillIconPrefab);
    schema.Required("traitPrefab", &MonoCard::traitPrefab);
    schema.Required("traitNoTooltipPrefab", &MonoCard::traitNoTooltipPrefab);
    schema.Required("healthPrefab", &MonoCard::healthPrefab);
    schema.Required("extrahealthPrefab", &MonoCard::extrahealthPrefab);
    schema.Required("goldvaluePrefab", &MonoCard::goldvaluePrefab);
    schema.Field("disableTraitTooltip", &MonoCard::disableTraitTooltip);

    schema.Operation("OnSubmit", &MonoCard::OnSubmit);
    schema.Operation("PointerDown", &MonoCard::PointerDown);
    schema.Operation("PointerUp", &MonoCard::PointerUp);
    schema.Operation("HoverEnter", &MonoCard::HoverEnter);
    schema.Operation("HoverExit", &MonoCard::HoverExit);
    schema.Operation("CardExamined", &MonoCard::CardExamined);
    schema.Operation("ScrollUpSFX", &MonoCard::ScrollUpSFX);
}

void MonoCard::OnEnabled() {
    // The card may not be set yet when the view is enabled, which counts as no hero.
    Animator().SetBool("hero", card && card->type == CardType::HERO);
    localised.Follow();
    setDetailsSize();
}

void MonoCard::OnDisabled() {
    localised.Stop();
}

void MonoCard::OnDestroyed() {
    ClearCallbacks();
    ExamineCallback.Clear();
}

const std::shared_ptr<Card>& MonoCard::Show(std::shared_ptr<const ICard> data) {
    if (!card) {
        card = std::make_shared<Card>();
    }

    // The view is linked before the data is set, so that the card has a view to draw on by then. A
    // card that is already there is used again, so others who hold it see the new data.
    card->SetViewCard(this);
    card->SetCardData(std::move(data));
    return card;
}

void MonoCard::destroy() {
    ClearCallbacks();
    entityAtlas = nullptr;
    // From here on the input handlers find no card and return early.
    card = nullptr;
    MonoCardCommon::destroy();
}

void MonoCard::MoveTo(engine::Vec3 position, float time, float delay) {
    // Time 1 at an animation speed of 2 makes a move of 0.5.
    Self().Tween().Move(position, time / AnimationSpeed(), {.delay = delay});
}

engine::Animator& MonoCard::Animator() const {
    return *Self().Get<engine::Animator>();
}

void MonoCard::ScrollUp(float speed, bool scaleUp) {
    if (!card) {
        return;
    }

    Animator().SetFloat("speed", speed);
    // A tile's flag isn't cleared, so once rolled up it stays so, though it still takes the speed
    // and can grow.
    if (card->type != CardType::TILE) {
        Animator().SetBool("ScrollDown", false);
    }

    if (scaleUp) {
        ScaleUp();
    }
    if (card->type == CardType::MONSTER) {
        setDetailsSize();
    }
}

// Needs no card, unlike ScrollUp, so HighlightOff can call it on an empty view.
void MonoCard::ScrollDown(float speed) {
    Animator().SetFloat("speed", speed);
    Animator().SetBool("ScrollDown", true);
    scaleCardDown();
}

bool MonoCard::IsUnrolled() const {
    return !Animator().GetBool("ScrollDown");
}

bool MonoCard::ToggleScoll(bool scaleUp) {
    if (IsUnrolled()) {
        ScrollDown();
        HideTooltips();
        return false;
    }

    ScrollUp(UnrollSpeed, scaleUp);
    // Not forced, so a player with a mouse gets none. That is checked when the delay ends, not
    // now.
    ShowTooltips(TooltipDelay, false);
    return true;
}

void MonoCard::ScrollUpSFX() {
    SoundManager::TriggerSFXEvent(SFXEventGeneral::ExamineCard);
}

void MonoCard::ScaleUp() {
    // Growth waits for a zero delay, so scaleCardDown can still cancel it: a highlight turned on
    // and off again in the same step leaves the card small. Moving to last among the siblings puts
    // the card over its neighbours.
    const auto grow = [this] {
        Grow(engine::Vec3(cardHoverTargetScale));
        Self().SetAsLastSibling();
    };

    scaleCardSequence.Stop();
    scaleCardSequence = After(0.0f, grow);
}

void MonoCard::scaleCardDown() {
    scaleCardSequence.Stop();
    Shrink();
}

void MonoCard::ShowTooltips(float delay, bool forceShow) {
    // Drops a show that is still waiting, so that only the latest request counts.
    stopTooltipsShow();
    tooltipSequence = After(delay, [this, forceShow] { ShowTooltips(forceShow); });
}

void MonoCard::ShowTooltips(bool forceShow) {
    if (!forceShow && UsingMouse()) {
        return;
    }

    // They keep their size on a grown card.
    if (const float grown = visuals->LocalScale().x; grown > 0.0f) {
        // Undoes the scale of the visuals: at 1.25 this gives 0.8, and the two multiply to 1. A
        // scale of zero is skipped, as it can't be divided by.
        tooltipPosition->SetLocalScale(1.0f / grown);
    }

    // Only the first tooltipCount children belong to the monster shown now. HideTooltips goes
    // through all of them, so it needs no count.
    for (int i = 0; i < tooltipCount; ++i) {
        tooltipPosition->Child(i)->Get<Tooltip>()->Show();
    }
}

void MonoCard::HideTooltips() {
    // Otherwise a show that is still waiting would bring the tooltips back after they were hidden.
    stopTooltipsShow();
    for (const engine::Node* child : tooltipPosition->Children()) {
        child->Get<Tooltip>()->Hide();
    }
}

void MonoCard::SetOnClickCallback(CardCallback callback) {
    OnClickCallback = std::move(callback);
    // An empty callback thus also takes away the highlight, rolls the scroll up and shrinks the
    // card, unless the highlight is forced.
    canHighlight = OnClickCallback.IsArmed();
    if (!canHighlight) {
        HighlightOff();
    }
}

void MonoCard::SetForceHighlight(bool force) {
    // Must be set before HighlightOff, which does nothing while the flag is on.
    force_highlight = force;
    if (force) {
        HighlightOn();
    } else {
        HighlightOff();
    }
}

void MonoCard::HighlightOn() {
    ShowFrame();
    ScaleUp();
}

void MonoCard::HighlightOff() {
    if (!force_highlight) {
        highlight->SetActive(false);
        ScrollDown();
    }
}

// Asks for less than TakesInput: a card that can't be submitted, or whose pointer is claimed, may
// still be examined.
bool MonoCard::CanExamine() const {
    return card && !card->IsDisabled() && !card->IsExamineDisabled();
}

bool MonoCard::TakesInput() const {
    return card && !card->IsDisabled() && !card->IsSubmitDisabled() && !IsPointerClaimed();
}

bool MonoCard::Fire(const CardCallback& callback) const {
    // A handler may destroy the card.
    const std::shared_ptr<Card> held = card;
    if (!held) {
        return false;
    }

    CardEvent event{*held};
    callback.Fire(event);
    return event.handled;
}

void MonoCard::HoverEnter() {
    if (!UsingMouse() || !CanExamine()) {
        return;
    }

    // The highlight needs one of these, but examining doesn't: the callbacks below fire for a card
    // that can't be clicked as well.
    if (canHighlight || OnClickCallback.IsArmed()) {
        HighlightOn();
    }
    CardExamined();
    Fire(OnEnterCallback);
}

void MonoCard::HoverExit() {
    // A card whose unexamine is disabled keeps its highlight when the mouse leaves, and
    // OnExitCallback doesn't fire.
    if (UsingMouse() && card && !card->IsUnexamineDisabled()) {
        HighlightOff();
        Fire(OnExitCallback);
    }
}

void MonoCard::OnNavFocus() {
    // Focus by navigation only highlights; it fires neither ExamineCallback nor OnEnterCallback.
    if (CanExamine()) {
        HighlightOn();
    }
}

void MonoCard::OnSubmit() {
    if (!TakesInput() || !OnClickCallback.IsArmed()) {
        return;
    }

    // Claimed before the handler runs, whatever it reports, so TakesInput already refuses further
    // input during the call.
    ClaimPointer();
    Fire(OnClickCallback);

    if (highlight->IsActive()) {
        HighlightOff();
    }
}

void MonoCard::Press(const CardCallback& callback) const {
    // Here the pointer is claimed only if the handler used the gesture. Otherwise it stays free,
    // and a later OnSubmit can still take it.
    if (TakesInput() && Fire(callback)) {
        ClaimPointer();
    }
}

} // namespace ostrel
