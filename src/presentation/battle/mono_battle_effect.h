#pragma once

#include "battle/views/battle_view_parts.h"
#include "engine/scene/component.h"

namespace engine {
class Label;
}

namespace ostrel {

/// The plaque of a lasting effect: its name, and a token for each point of its damage.
class MonoBattleEffect : public engine::Component, public IBattleViewEffect {
public:
    static void Describe(engine::Schema<MonoBattleEffect>& schema);

    void SetEffect(const BattleEffect& effect) override;
    void Punch() override;
    void Destroy() override { Self().Destroy(); }

private:
    engine::Ref<engine::Label> effectName;
    engine::Ref<engine::Node> icons;
};

} // namespace ostrel
