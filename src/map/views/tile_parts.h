#pragma once

#include "engine/scene/component.h"

namespace engine {
class Animator;
class SpriteRenderer;
} // namespace engine

namespace ostrel {

/// The pieces of a cell's template.
class TileParts : public engine::Component {
public:
    using NodeRef = engine::Ref<engine::Node>;
    using SpriteRef = engine::Ref<engine::SpriteRenderer>;

    static void Describe(engine::Schema<TileParts>& schema);

    engine::Ref<engine::Animator> animator;

    /// The ground that the room stands on. The borders are its ragged edges, from north clockwise.
    SpriteRef hatchingSprite;
    std::vector<SpriteRef> borders;
    SpriteRef tileSprite;
    SpriteRef layerSprite;
    SpriteRef miscSprite;
    SpriteRef favourSprite;
    NodeRef fogOfWar;

    NodeRef heroPosition;
    NodeRef monsterPosition;
    NodeRef bossPosition;
    NodeRef treasurePosition;
    NodeRef bossTreasurePosition;
    NodeRef fountainPosition;

    /// Marks an empty cell that the held room card fits.
    NodeRef placeGuide;
    NodeRef monsterGuide;
    NodeRef treasureGuide;
    NodeRef bossTreasureGuide;
    NodeRef corners;
    NodeRef spawnerGroup;
    NodeRef spawnerCounterIcons;
    NodeRef newsign;

    /// The halves of the route's arrows: the head that comes in, and the shaft that goes out.
    NodeRef path1;
    NodeRef path2;

    NodeRef mouseCollider;
    NodeRef highlight;
    NodeRef openPrompt;
    NodeRef tooltipPos;
    NodeRef tooltipPos2;
    NodeRef spawnTooltipHolder;
    NodeRef traitTooltips;

    /// Carries the `TileDebug`.
    NodeRef debug;
};

} // namespace ostrel
