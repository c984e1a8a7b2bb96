#include "presentation/battle/mono_battle_trait.h"

#include "app/game_manager.h"
#include "app/prefab_cache.h"
#include "app/widgets/tooltip.h"
#include "content/locale/locale_manager.h"
#include "engine/animation/tween.h"
#include "engine/text/label.h"
#include "interaction/input/input_style.h"

namespace ostrel {

static const engine::Registration<MonoBattleTrait> registration;

namespace {

constexpr float MaximisedWidth = 260.0f;
constexpr float MinimisedWidth = 155.0f;
constexpr float PunchScale = 1.3f;
constexpr float PunchSeconds = 0.2f;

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
    LocaleManager::OnLocaleChanged.Add(this, &MonoBattleTrait::setText);
}

void MonoBattleTrait::OnDisabled() {
    LocaleManager::OnLocaleChanged.Remove(this, &MonoBattleTrait::setText);
}

void MonoBattleTrait::OnDestroyed() {
    // It may be showing under somebody else's holder.
    if (tooltip) {
        tooltip->Self().Destroy();
    }
    ClearCallbacks();
}

void MonoBattleTrait::SetTrait(const BattleTrait& shown, bool maximised, BattleTrait::ShowDir dir) {
    trait = shown.trait;
    showDir = dir;

    if (const auto prefab = tooltip ? nullptr : PrefabCache::getPrefab("Tooltip")) {
        tooltip = prefab->Instantiate<Tooltip>(tooltipHolder);
        tooltip->Hide();
    }

    setText();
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

    tooltip->Self().SetParent(holder != nullptr ? holder : TooltipSide(), engine::Keep::LocalPose);
    tooltip->Self().SetLocalPosition(engine::Vec3{});
    tooltip->Show();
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
