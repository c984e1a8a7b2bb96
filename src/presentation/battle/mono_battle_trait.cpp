#include "presentation/battle/mono_battle_trait.h"

#include "app/game_manager.h"
#include "app/prefab_cache.h"
#include "app/widgets/tooltip.h"
#include "content/locale/locale_manager.h"
#include "engine/animation/tween.h"
#include "engine/text/label.h"
#include "engine/ui/layout.h"
#include "interaction/input/input_style.h"

namespace ostrel {

static const engine::Registration<MonoBattleTrait> registration;

namespace {

constexpr float MaximisedWidth = 260.0f;
constexpr float MinimisedWidth = 155.0f;
constexpr float PunchScale = 1.3f;
constexpr float PunchSeconds = 0.2f;

/// Between a row of badges and a tooltip that hangs below it.
constexpr float RowGap = 12.0f;

/// Null unless the trait comes from a fountain, and then takes that fountain's texts.
const FountainLocale* FountainTexts(Trait trait) {
    const LocaleManager* locale = LocaleManager::Instance();
    if (locale == nullptr || (trait != Trait::FountainHeroism && trait != Trait::FountainPower)) {
        return nullptr;
    }

    using Name = FountainData::Name;
    return locale->GetFountainLocale(trait == Trait::FountainHeroism ? Name::Heroism : Name::Power);
}

} // namespace

void MonoBattleTrait::Describe(engine::Schema<MonoBattleTrait>& schema) {
    schema.Required("max", &MonoBattleTrait::max);
    schema.Required("min", &MonoBattleTrait::min);
    schema.Required("label", &MonoBattleTrait::label);
    schema.Required("min_label", &MonoBattleTrait::min_label);
    schema.Required("tooltipHolder", &MonoBattleTrait::tooltipHolder);
    schema.Required("tooltipLeft", &MonoBattleTrait::tooltipLeft);
    schema.Required("tooltipRight", &MonoBattleTrait::tooltipRight);
    schema.Required("tooltipTop", &MonoBattleTrait::tooltipTop);
    schema.Field("enableTouch", &MonoBattleTrait::enableTouch);
    schema.Operation("PointerEnter", &MonoBattleTrait::PointerEnter);
    schema.Operation("PointerExit", &MonoBattleTrait::PointerExit);
    schema.Operation("PointerUp", &MonoBattleTrait::PointerUp);
}

void MonoBattleTrait::OnEnabled() {
    localised.Follow();
}

void MonoBattleTrait::OnDisabled() {
    localised.Stop();
}

void MonoBattleTrait::OnDestroyed() {
    // It may be showing under somebody else's holder.
    if (tooltip) {
        tooltip->Self().Destroy();
    }
    ClearCallbacks();
}

// A trait gained or lost while the tooltip is open changes the row under it, by a badge or by the width of
// them all; the tooltip follows, so that the row as it now stands still ends above it.
void MonoBattleTrait::OnLateUpdate() {
    engine::Node* side = TooltipSide();
    if (!tooltip || !tooltip->IsShowing() || tooltip->Self().Parent() != side) {
        return;
    }
    if (tooltipRow) {
        engine::RebuildDirtyLayouts();
        PlaceBelowRow(*side);
    }
    StandOnSide(*side);
}

void MonoBattleTrait::SetTrait(const BattleTrait& shown, bool maximised, BattleTrait::ShowDir dir) {
    trait = shown.trait;
    showDir = dir;

    if (const auto prefab = tooltip ? nullptr : PrefabCache::getPrefab("Tooltip")) {
        tooltip = prefab->Instantiate<Tooltip>(tooltipHolder);
        tooltip->Hide();
    }

    localised.Write();
    Maximise(maximised);
}

void MonoBattleTrait::setText() {
    if (!trait) {
        return;
    }

    SetLabel(NameOf(*trait));
    if (!tooltip) {
        return;
    }

    if (const FountainLocale* fountain = FountainTexts(*trait)) {
        tooltip->SetTooltip(fountain->battleDescription.Text(), fountain->name.Text());
    } else {
        tooltip->SetTrait(*trait);
    }
}

std::string MonoBattleTrait::NameOf(Trait trait) {
    if (const FountainLocale* fountain = FountainTexts(trait)) {
        return fountain->name.Text();
    }

    const LocaleManager* locale = LocaleManager::Instance();
    const TraitLocale* texts = locale != nullptr ? locale->GetTraitLocale(trait) : nullptr;
    return texts != nullptr ? texts->name.Text() : std::string(engine::EnumName(trait));
}

void MonoBattleTrait::Maximise(bool maximised) {
    max->SetActive(maximised);
    min->SetActive(!maximised);
    Self().SetWidth(maximised ? MaximisedWidth : MinimisedWidth);
}

void MonoBattleTrait::SetLabel(const std::string& text) {
    label->SetText(text);
    min_label->SetText(text);
}

void MonoBattleTrait::Punch() {
    Start(Swell());
}

engine::Sequence MonoBattleTrait::Swell() {
    const float seconds = PunchSeconds / AnimationSpeed();

    Self().Tween().Scale(PunchScale, seconds);
    co_await engine::Seconds(seconds);

    Self().Tween().Scale(1.0f, seconds);
    co_await engine::Seconds(seconds);

    Self().SetLocalScale(1.0f);
}

void MonoBattleTrait::ClearCallbacks() {
    ShowOverrideCallback.Clear();
    HideOverrideCallback.Clear();
}

void MonoBattleTrait::ShowTooltip(engine::Node* holder) {
    if (ShowOverrideCallback.IsArmed()) {
        ShowOverrideCallback.Fire();
        return;
    }
    if (!tooltip || !tooltip->Initialised()) {
        return;
    }

    engine::Node* side = holder != nullptr ? holder : TooltipSide();
    if (holder == nullptr) {
        PlaceBelowRow(*side);
    }
    tooltip->Self().SetParent(side, engine::Keep::LocalPose);
    tooltip->Self().SetLocalPosition(engine::Vec3{});
    tooltip->Show();
    if (holder == nullptr) {
        StandOnSide(*side);
    }
    ExamineCallback.Fire(BattleTrait(ShownTrait()));
}

void MonoBattleTrait::HideTooltip() {
    if (HideOverrideCallback.IsArmed()) {
        HideOverrideCallback.Fire();
    } else if (tooltip) {
        tooltip->Hide();
        tooltip->Self().SetParent(tooltipHolder, engine::Keep::LocalPose);
    }
}

Tooltip* MonoBattleTrait::GetTooltip() const {
    return tooltip;
}

engine::Node* MonoBattleTrait::TooltipSide() const {
    switch (showDir) {
    case BattleTrait::ShowDir::Left:
        return tooltipLeft;
    case BattleTrait::ShowDir::Right:
        return tooltipRight;
    default:
        return tooltipTop;
    }
}

/// Beside its badge a tooltip, which is taller than a badge, would lie over the neighbours above and below
/// and, in a row of two columns, over the one beside it; below the whole row it hides none of their names.
void MonoBattleTrait::PlaceBelowRow(engine::Node& side) const {
    if (!tooltipRow || showDir == BattleTrait::ShowDir::Top) {
        return;
    }

    std::optional<engine::Rect> badges;
    for (const engine::Node* badge : tooltipRow->Children()) {
        if (!badge->IsActiveSelf()) {
            continue;
        }
        const engine::Vec2 place(badge->LocalPosition());
        const engine::Rect rect{place + badge->LocalRect().min, place + badge->LocalRect().max};
        badges =
            badges ? engine::Rect{glm::min(badges->min, rect.min), glm::max(badges->max, rect.max)} : rect;
    }
    if (!badges) {
        return;
    }

    const float halfWidth = tooltip->Width() * 0.5f;
    const float x =
        showDir == BattleTrait::ShowDir::Left ? badges->max.x - halfWidth : badges->min.x + halfWidth;
    const float y = badges->min.y - RowGap - tooltip->Height() * 0.5f;
    const engine::Vec2 place(tooltipRow->LocalToWorld(engine::Vec3(x, y, 0.0f)));
    if (glm::distance(place, engine::Vec2(side.WorldPosition())) > 1e-4f) {
        side.SetWorldPosition(place);
    }
}

/// Each side is drawn for a tooltip of the design's size, standing clear of the badge. One made larger, by
/// the platform's tooltip scale or by a text that needs more lines, grows about its middle and would reach
/// over the badge it explains; it keeps the side's edge by the badge instead: the foot of the side above, the
/// right edge of the side on the left, the left edge of the one on the right.
void MonoBattleTrait::StandOnSide(engine::Node& side) const {
    const engine::Vec2 spare =
        glm::max(engine::Vec2(tooltip->Width(), tooltip->Height()) - side.Size(), 0.0f) * 0.5f;
    engine::Vec3 place{};
    if (&side == tooltipTop.Get()) {
        place.y = spare.y;
    } else if (tooltipRow) {
        // Below the row, which clears every badge of it.
        return;
    } else if (&side == tooltipLeft.Get()) {
        place.x = -leftReach - spare.x;
    } else if (&side == tooltipRight.Get()) {
        place.x = spare.x;
    } else {
        return;
    }
    if (glm::distance(tooltip->Self().LocalPosition(), place) > 1e-3f) {
        tooltip->Self().SetLocalPosition(place);
    }
}

void MonoBattleTrait::PointerEnter() {
    if (UsingMouse()) {
        ShowTooltip();
    }
}

void MonoBattleTrait::PointerExit() {
    if (UsingMouse()) {
        HideTooltip();
    }
}

void MonoBattleTrait::PointerUp() {
    if (!UsingTouch() || !enableTouch || !tooltip) {
        return;
    }

    if (tooltip->IsShowing()) {
        HideTooltip();
    } else {
        ShowTooltip();
    }
}

} // namespace ostrel
