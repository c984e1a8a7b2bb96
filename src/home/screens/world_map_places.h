#pragma once

#include "content/region.h"
#include "engine/core/math.h"
#include "engine/core/record.h"
#include "engine/core/schema.h"

namespace ostrel {

/// A region's share of the world map. Positions are measured from the map's middle.
struct RegionPlaces {
    static void Describe(engine::Schema<RegionPlaces>& schema);

    Region region = Region::None;

    /// What the map turns to for any of its adventures, and where its padlock stands.
    engine::Vec2 centre{};

    /// Its adventures take these in the order in which it lists them.
    std::vector<engine::Vec2> spots;
};

/// Where the adventures lie on the world map.
class WorldMapPlaces : public engine::Record {
public:
    static void Describe(engine::Schema<WorldMapPlaces>& schema);

    std::vector<RegionPlaces> regions;
};

} // namespace ostrel
