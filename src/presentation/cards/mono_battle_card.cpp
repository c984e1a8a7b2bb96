/*
 * Drives the view of one battle card: it binds the card, passes clicks and arrow presses to
 * callbacks, and runs the highlight, the sorting layer and the tooltip. Clicks must get past
 * TakesInput before Fire hands the card to the handler. The flags force_highlight and dragging
 * keep HighlightOff from acting, and dragging also keeps HighlightOn from starting, so the order
 * in which they are set matters. A highlight brings the tooltip up after a delay, and the
 * conditions for showing it are tested when that runs out.
 */
#include "presentation/cards/mono_battle_card.h"

#include "app/atlas_cache.h"
#include "app/game_manager.h"
#include "app/prefab_cache.h"
#include "app/project_settings.h"
#include "app/widgets/fader.h"
#include "app/widgets/tooltip.h"
#include "battle/battle_card.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/render/screen_space.h"
#include "engine/text/label.h"
#include "interaction/audio/sound_manager.h"
#include "interaction/input/input_style.h"

namespace ostrel {

static const engine::Registration<MonoBattleCard> registration;

namespace {

constexpr float FrostSeconds = 1.0f;
constexpr float TouchTooltipDelay = 0.1f;
constexpr float TooltipDelay = 1.0f;
constexpr float ReturnSeconds = 1.0f;
constexpr float DiscardTilt = 5.0f;
constexpr int ForwardOrder = 100;

} // namespace

void MonoBattleCard::Describe(engine::Schema<MonoBattleCard>& schema) {
    schema.Base<MonoCardCommon>();
    schema.Required("groupLabel", &MonoBattleCard::groupLabel);
    schema.Required("groupImage", &MonoBattleCard::groupImage);
    schema.Required("backShield", &MonoBattleCard::backShield);
    schema.Required("freezeOut", &MonoBattleCard::freezeOut);
    schema.Required("clouds", &MonoBattleCard::clouds);
    schema.Required("arrows", &MonoBattleCard::arrows);
    schema.Required("arrowLeft", &MonoBattleCard::arrowLeft);
    schema.Required("arrowRight", &MonoBattleCard::arrowRight);
    schema.Required("iconRows", &MonoBattleCard::iconRows);
    schema.Required("stickers", &MonoBattleCard::stickers);
    schema.Required("resultStickers", &MonoBattleCard::resultStickers);
    schema.Required("actionlessStickers", &MonoBattleCard::actionlessStickers);
    schema.Required("iconRowPrefab", &MonoBattleCard::iconRowPrefab);
    schema.Required("iconPrefab", &MonoBattleCard::iconPrefab);
    schema.Required("textDividerPrefab", &MonoBattleCard::textDividerPrefab);
    schema.Required("textPrefab", &MonoBattleCard::textPrefab);
    schema.Required("traitPrefab", &MonoBattleCard::traitPrefab);

    schema.Operation("OnSubmit", &MonoBattleCard::OnSubmit);
    schema.Operation("PointerDown", &MonoBattleCard::PointerDown);
    schema.Operation("PointerUp", &MonoBattleCard::PointerUp);
    schema.Operation("HoverEnter", &MonoBattleCard::HoverEnter);
    schema.Operation("HoverExit", &MonoBattleCard::HoverExit);
    schema.Operation("ArrowPress", &MonoBattleCard::ArrowPress);
    schema.AwaitedOperation("BurnComplete", &MonoBattleCard::BurnComplete);
}

void MonoBattleCard::OnEnabled() {
    localised.Follow();
}

void MonoBattleCard::OnDisabled() {
    localised.Stop();
}

void MonoBattleCard::OnLateUpdate() {
    const bool wasFaceUp = ShowingFront();
    MonoCardCommon::OnLateUpdate();

    // A face that turns away under the pointer never hears of it leaving.
    if (wasFaceUp && !ShowingFront()) {
        HighlightOff();
    }

    // Until here a finished drag still counts as one, so OnSubmit refuses a submit that comes from
    // the same release.
    if (std::exchange(end_drag, false)) {
        dragging = false;
    }
}

void MonoBattleCard::OnDestroyed() {
    ClearCallbacks();
    OnArrowLeftClickCallback.Clear();
    OnArrowRightClickCallback.Clear();
    burnCompleteCallback.Clear();
    card = nullptr;
}

// A null card leaves the present one bound. The tooltip is made with the first card and reused
// after that; if its prefab is missing it stays null, and the tooltip methods allow for that.
void MonoBattleCard::SetCard(const BattleCardPtr& shown) {
    if (!shown) {
        return;
    }

    card = shown;
    ResetScaleOnHighlight();

    if (const auto prefab = tooltip ? nullptr : PrefabCache::getPrefab("Tooltip")) {
        tooltip = prefab->Instantiate<Tooltip>(tooltipPosition);
    }

    AtlasCache::LoadAtlasCallback(ElementsKey, {this, &MonoBattleCard::SetSprites});
    localised.Write();
}

void MonoBattleCard::ShowBack(float time) {
    MonoCardCommon::ShowBack(time);
    HideTooltip();
}

void MonoBattleCard::SetHandPosition(engine::Vec3 position, float scale) {
    ResetScaleOnHighlight();
    hand_pos = position;
    hand_scale = scale;
}

void MonoBattleCard::Freeze() {
    // Starts from the present alpha, so freezing in the middle of a thaw does not jump.
    freezeOut->FadeTo(freezeOut->Alpha(), 1.0f, FrostSeconds);
    SoundManager::TriggerSFXEvent(SFXEventBattle::FreezeCard);
}

void MonoBattleCard::Thaw() {
    freezeOut->FadeTo(freezeOut->Alpha(), 0.0f, FrostSeconds, {.disableOnComplete = true});
}

void MonoBattleCard::Burn() {
    auto* animator = Self().Get<engine::Animator>();
    animator->SetFloat("speed", AnimationSpeed());
    animator->SetBool("burn", true);
    SoundManager::TriggerSFXEvent(SFXEventBattle::Burncard);
}

void MonoBattleCard::ReturnToDiscard() {
    const float seconds = ReturnSeconds / AnimationSpeed();

    Disable(true);
    Self().Tween().Move({}, seconds);
    Self().Tween().Rotate({0.0f, 0.0f, engine::DecorRng().Range(-DiscardTilt, DiscardTilt)}, seconds);
    Self().Tween().Scale(1.0f, seconds);
}

void MonoBattleCard::SetOnClickCallback(BattleCardCallback callback) {
    // Has to be worked out before the move below replaces the old callback. Going from armed to
    // unarmed drops the highlight, while an empty callback set over an empty one allows
    // highlighting, just as an armed one does.
    const bool dropped = OnClickCallback.IsArmed() && !callback.IsArmed();
    OnClickCallback = std::move(callback);

    if (dropped) {
        HighlightOff();
    } else {
        canHighlight = true;
    }
}

void MonoBattleCard::SetOnArrowLeftClickCallback(BattleCardCallback callback) {
    OnArrowLeftClickCallback = std::move(callback);
    arrowLeft->SetActive(OnArrowLeftClickCallback.IsArmed());
    // Handing in the present state keeps arrows on that are already showing.
    ShowArrows(arrows->IsActiveSelf());
}

void MonoBattleCard::SetOnArrowRightClickCallback(BattleCardCallback callback) {
    OnArrowRightClickCallback = std::move(callback);
    arrowRight->SetActive(OnArrowRightClickCallback.IsArmed());
    ShowArrows(arrows->IsActiveSelf());
}

// A finger ends the highlight by lifting, so it could never reach arrows that went with it.
void MonoBattleCard::ShowArrows(bool lit) {
    const bool offered = arrowLeft->IsActiveSelf() || arrowRight->IsActiveSelf();
    arrows->SetActive(lit || (offered && UsingTouch()));
}

bool MonoBattleCard::TakesInput() const {
    return card && card->Playable() && !IsPointerClaimed();
}

// The handler gets a pointer of its own, as it may bind this view to another card.
void MonoBattleCard::Fire(const BattleCardCallback& callback) const {
    callback.Fire(BattleCardPtr(card));
}

void MonoBattleCard::OnSubmit() {
    if (!TakesInput() || dragging || !OnClickCallback.IsArmed()) {
        return;
    }

    // The claim comes first, so that input arriving while the handler runs already fails
    // TakesInput.
    ClaimPointer();
    Fire(OnClickCallback);

    if (highlight->IsActive()) {
        HighlightOff();
    }
}

// Does not claim the pointer, as the PointerUp or OnSubmit that follows would then be refused.
void MonoBattleCard::PointerDown() {
    if (TakesInput()) {
        Fire(OnPointerDownCallback);
    }
}

void MonoBattleCard::PointerUp() {
    if (TakesInput() && OnPointerUpCallback.IsArmed()) {
        ClaimPointer();
        Fire(OnPointerUpCallback);
    }
}

// Does not ask TakesInput, so the arrows answer even on a card that cannot be played. Values other
// than 1 and -1 do nothing.
void MonoBattleCard::ArrowPress(int dir) {
    if (std::abs(dir) == 1) {
        Fire(dir == 1 ? OnArrowRightClickCallback : OnArrowLeftClickCallback);
    }
}

void MonoBattleCard::Dragging(bool drag) {
    if (drag) {
        // Must run before dragging is set, since HighlightOff returns early during a drag. It
        // skips the sorting because layerForward follows.
        HighlightOff(false);
        dragging = true;
        layerForward();
    } else {
        // The flag itself stays up until OnLateUpdate. Ending a drag that never began leaves
        // nothing to clear there.
        end_drag = dragging;
        layerReturn();
    }
}

void MonoBattleCard::SetForceHighlight(bool force) {
    // Set before the calls below, as HighlightOff refuses while it is true.
    force_highlight = force;
    if (force) {
        HighlightOn();
    } else {
        HighlightOff();
    }
}

void MonoBattleCard::ResetScaleOnHighlight() {
    const Platform platform = ProjectSettings::CurrentPlatform();
    scale_on_highlight = platform != Platform::MOBILE && platform != Platform::TABLET;
}

void MonoBattleCard::HoverEnter() {
    if (UsingPointer() && canHighlight) {
        HighlightOn();
    }
}

// Does not ask canHighlight, so a card that was locked while lit can still go dark.
void MonoBattleCard::HoverExit() {
    if (UsingPointer()) {
        HighlightOff();
    }
}

void MonoBattleCard::ToggleHighlight() {
    if (highlighted) {
        HighlightOff();
    } else {
        HighlightOn();
    }
}

void MonoBattleCard::HighlightOn() {
    if (!highlightenabled || dragging) {
        return;
    }

    ShowFrame();
    if (visuals->IsActiveSelf()) {
        ShowArrows(true);
        DelayTooltip(UsingTouch() ? TouchTooltipDelay : TooltipDelay);
    }

    if (scale_on_highlight) {
        // The factor is relative to the resting scale: a hover scale of 1.5 over a target scale of
        // 0.75 would give 2.
        const float scale = cardHoverTargetScale / cardTargetScale;
        Grow({scale, scale, 1.0f});
        layerForward();
        highlighted = true;
    }
}

// Leaves everything as it is, tooltip included, while the highlight is forced or the card is
// dragged. Testing and clearing highlighted in one step keeps a second call from shrinking the
// card twice.
void MonoBattleCard::HighlightOff(bool sorting) {
    if (force_highlight || dragging) {
        return;
    }

    if (scale_on_highlight && std::exchange(highlighted, false)) {
        Shrink();
    }

    ShowArrows(false);
    highlight->SetActive(false);
    if (sorting) {
        layerReturn();
    }
    HideTooltip();
}

// A sorting of its own lifts the card above its neighbours, whatever its place among its siblings.
// layerReturn gives that up again.
void MonoBattleCard::layerForward() {
    canvas->SetOverrideSorting(true);
    canvas->SetSorting("UI", ForwardOrder);
}

void MonoBattleCard::layerReturn() {
    canvas->SetOverrideSorting(false);
    canvas->SetSorting("Default", 0);
}

void MonoBattleCard::ShowTooltip(float delay) {
    if (!clouds->IsActiveSelf()) {
        DelayTooltip(delay);
    }
}

/// Above the card, or to its left when the screen ends too soon for that; or over its icons, when asked.
void MonoBattleCard::PlaceTooltip() {
    constexpr float SideGap = 16.0f;

    engine::Node& panel = tooltip->Self();
    if (tooltipOnFace) {
        // The panel hangs from tooltipPosition, so that node's height is taken off: icon rows at
        // 40 and an anchor at 250 would give -210.
        panel.SetLocalPosition(
            engine::Vec2(0.0f, iconRows->LocalPosition().y - tooltipPosition->LocalPosition().y));
        return;
    }
    const bool fits = engine::ScreenRectOf(*tooltipPosition).max.y <= engine::ScreenSize().y;
    // Half of both widths plus the gap, from centre to centre: a card of 300 and a tooltip of 260
    // would give -280 - 16 = -296, which leaves 16 between their edges. Taking off the anchor's
    // height below brings the panel level with the card.
    const float left = -(Self().Size().x + tooltip->Width()) * 0.5f - SideGap;
    panel.SetLocalPosition(fits ? engine::Vec2{} : engine::Vec2(left, -tooltipPosition->LocalPosition().y));
}

void MonoBattleCard::DelayTooltip(float delay) {
    const auto show = [this] {
        if (tooltip && hasDescription && !clouds->IsActiveSelf()) {
            PlaceTooltip();
            tooltip->Show();
            // The words say what the icons under them show.
            iconRows->SetActive(!tooltipOnFace);
        }
    };

    // Drops the earlier wait, so quick repeated calls lead to one showing, counted from the
    // latest.
    tooltip_coro.Stop();
    tooltip_coro = After(delay, show);
}

void MonoBattleCard::HideTooltip() {
    // A tooltip still waiting would otherwise come up after it was hidden.
    tooltip_coro.Stop();
    if (tooltip) {
        tooltip->Hide();
    }
    // A tooltip on the face switches the icons off when it shows, and without this they would stay
    // away.
    iconRows->SetActive(true);
}

void MonoBattleCard::ToggleTooltip() {
    if (tooltip) {
        PlaceTooltip();
        tooltip->Toggle();
        // Has to follow Toggle: the icons go only while the tooltip lies on the face and is
        // showing.
        iconRows->SetActive(!tooltipOnFace || !tooltip->IsShowing());
    }
}

bool MonoBattleCard::IsShowingTooltip() const {
    return tooltip && tooltip->IsShowing();
}

void MonoBattleCard::DisableTooltipScale() {
    if (tooltip) {
        tooltip->SetScaleable(false);
    }
}

} // namespace ostrel
