#pragma once

#include "engine/render/sprite_renderer.h"

namespace ostrel {

class DungeonLayout;

/// Makes the paper seem to slide with the map. It repeats every cell, so it never has to go further than one.
class GridParallax : public engine::Component {
public:
    static void Describe(engine::Schema<GridParallax>& schema);

private:
    void OnLateUpdate() override;

    engine::Ref<DungeonLayout> layout;
};

/// Scenery laid along the edge of a quest's building ground.
class Sea : public engine::Component {
public:
    static void Describe(engine::Schema<Sea>& schema);

    void SetMaterial(const engine::MaterialPtr& material);

private:
    std::vector<engine::Ref<engine::SpriteRenderer>> sprites;
};

} // namespace ostrel
