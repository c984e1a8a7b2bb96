#pragma once

#include "engine/ui/pointer_listeners.h"
#include "run/objectives/objective_label.h"
#include "run/run_gold.h"

namespace ostrel {

/// The slip that shows the run's gold against the most that the quest pays, and each kind of it under the
/// pointer.
class GoldValues : public ObjectiveLabel, public engine::HoverListener {
public:
    static void Describe(engine::Schema<GoldValues>& schema);

    void SetGoldMax(GoldLines most) { caps = most; }
    void SetGold(GoldLines earned);
    void ToggleTooltip() { tooltip->SetActive(!tooltip->IsActiveSelf()); }

    void OnPointerEnter(const engine::PointerEvent&) override { tooltip->SetActive(true); }
    void OnPointerExit(const engine::PointerEvent&) override { tooltip->SetActive(false); }

    engine::Ref<engine::Node> tooltip;

private:
    engine::Ref<engine::Label> mapGold;
    engine::Ref<engine::Label> monsterGold;
    engine::Ref<engine::Label> lootGold;

    GoldLines caps;
};

} // namespace ostrel
