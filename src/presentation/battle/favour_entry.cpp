/*
 * Runs one purchasable option: its texts, whether it can be pressed, and its delayed tooltip.
 * Clicks and hovers are passed to the panel that SetFavour stored, which decides what they lead
 * to. The texts are rewritten when data is set, the node is enabled or the locale changes, and so
 * WriteTexts has to cope with being called before any data is there.
 */
#include "presentation/battle/favour_entry.h"

#include "app/prefab_cache.h"
#include "app/widgets/tooltip.h"
#include "battle/favour_data.h"
#include "content/locale/locale_manager.h"
#include "content/locale/texts.h"
#include "content/records/class_data.h"
#include "engine/core/strings.h"
#include "engine/render/image.h"
#include "engine/text/label.h"
#include "engine/ui/selectable.h"
#include "presentation/battle/favour.h"

namespace ostrel {

namespace {

const engine::Registration<FavourEntry> registration;

constexpr float TooltipDelay = 0.5f;
constexpr engine::Color DisabledGrey{0.5f, 0.5f, 0.5f, 1.0f};

} // namespace

void FavourEntry::Describe(engine::Schema<FavourEntry>& schema) {
    schema.Required("scroll", &FavourEntry::scroll);
    schema.Required("label", &FavourEntry::label);
    schema.Required("button", &FavourEntry::button);
    schema.Required("tooltipPos", &FavourEntry::tooltipPos);
    schema.Operation("Click", &FavourEntry::Click);
}

void FavourEntry::OnEnabled() {
    LocaleManager::OnLocaleChanged.Add(this, &FavourEntry::WriteTexts);

    // The language may have changed while the panel was closed.
    WriteTexts();
}

void FavourEntry::OnDisabled() {
    // Pairs with the Add in OnEnabled; without it each reopening would add one more listener.
    LocaleManager::OnLocaleChanged.RemoveAll(this);
    HideTooltip();
}

void FavourEntry::SetFavour(Favour& panel, std::shared_ptr<const FavourData> action,
                            std::shared_ptr<const ClassData> heroClass, int i, bool tooltipScaleable) {
    favour = &panel;
    data = std::move(action);
    classData = std::move(heroClass);
    index = i;
    scaleable = tooltipScaleable;
    WriteTexts();
}

void FavourEntry::WriteTexts() {
    if (!data) {
        return;
    }

    // classData is read unchecked, so SetFavour must be given a class whenever it is given an
    // option.
    const std::string description =
        engine::ReplaceAll(data->Description.Text(), "{CLASS}", classData->className.Text());
    const std::string shortLabel = data->BattleLabel.Text();
    label->SetText(WithHearts(shortLabel.empty() ? description : shortLabel));
    // The label already holds the whole description here, so no tooltip is made for it.
    if (shortLabel.empty()) {
        return;
    }

    if (!tooltip) {
        tooltip = PrefabCache::Instantiate<Tooltip>("Tooltip", tooltipPos);
    }
    tooltip->SetTooltip(description, std::nullopt, {.scaleable = scaleable});
}

bool FavourEntry::ToggleEnable(int available, bool inBattle) {
    const bool belongsHere = inBattle ? data->canPerformInBattle : data->canPerformInDungeon;
    // The limit is inclusive: cost 3 with 3 available passes. Validate is asked last, after place
    // and price have passed.
    SetInteractable(belongsHere && available >= data->cost && data->Validate());
    return interactable;
}

void FavourEntry::SetInteractable(bool value) {
    interactable = value;
    button->SetInteractable(value);
    scroll->SetColor(value ? engine::Color{} : DisabledGrey);
}

void FavourEntry::Click() {
    if (interactable && favour) {
        favour->Clicked(*data, index);
    }
}

void FavourEntry::HoverEnter() {
    if (favour) {
        favour->ButtonHoverEnter();
    }

    // A timer from an earlier hover would show the tooltip too soon.
    delayTooltipSequence.Stop();
    if (tooltip) {
        delayTooltipSequence = After(TooltipDelay, {tooltip.Get(), &Tooltip::Show});
    }
}

void FavourEntry::HoverExit() {
    if (favour) {
        favour->ButtonHoverExit();
    }
    HideTooltip();
}

void FavourEntry::HideTooltip() {
    // The timer goes first, or a tooltip still waiting would appear after the pointer has left.
    delayTooltipSequence.Stop();
    if (tooltip) {
        tooltip->Hide();
    }
}

} // namespace ostrel
