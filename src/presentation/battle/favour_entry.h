/*
 * Declares a button that keeps its option's data and reports clicks and hovers to the panel it
 * belongs to. SetFavour has to come first, since ToggleEnable needs the data and a click goes
 * nowhere without the panel.
 */
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_listeners.h"

namespace engine {
class Image;
class Label;
class Selectable;
} // namespace engine

namespace ostrel {

class ClassData;
class Favour;
class Tooltip;
struct FavourData;

/// One of the three buttons of the favour panel.
class FavourEntry : public engine::Component, public engine::HoverListener {
public:
    static void Describe(engine::Schema<FavourEntry>& schema);

    void SetFavour(Favour& panel, std::shared_ptr<const FavourData> action,
                   std::shared_ptr<const ClassData> heroClass, int i, bool tooltipScaleable);

    /// Answers whether the option can be had now, for that much favour.
    bool ToggleEnable(int available, bool inBattle);
    // Sets the button and the scroll's colour along with the flag, so the three stay in step.
    void SetInteractable(bool value);
    bool IsInteractable() const { return interactable; }

    void Click();
    void HoverEnter();
    void HoverExit();
    void OnPointerEnter(const engine::PointerEvent&) override { HoverEnter(); }
    void OnPointerExit(const engine::PointerEvent&) override { HoverExit(); }

    const std::shared_ptr<const FavourData>& Data() const { return data; }

    /// From 1 to 3.
    int Index() const { return index; }

private:
    void OnEnabled() override;
    void OnDisabled() override;

    void WriteTexts();
    void HideTooltip();

    engine::Ref<engine::Image> scroll;
    engine::Ref<engine::Label> label;
    engine::Ref<engine::Selectable> button;
    engine::Ref<engine::Node> tooltipPos;

    // Shared with the panel; null until SetFavour, or when that was given no option.
    std::shared_ptr<const FavourData> data;
    std::shared_ptr<const ClassData> classData;
    engine::Ref<Favour> favour;
    // 0 until SetFavour gives it a number.
    int index = 0;
    bool interactable = true;

    // Null until WriteTexts first meets a short label; from then on the same one is reused.
    engine::Ref<Tooltip> tooltip;
    engine::SequenceHandle delayTooltipSequence;
    bool scaleable = true;
};

} // namespace ostrel
