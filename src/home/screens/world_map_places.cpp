/*
 * Ties the world map's places to the field names in its data; each entry of `regions` has a
 * `Describe` of its own for its spots.
 */
#include "home/screens/world_map_places.h"

namespace ostrel {

static const engine::Registration<WorldMapPlaces> registration;

void RegionPlaces::Describe(engine::Schema<RegionPlaces>& schema) {
    schema.Field("region", &RegionPlaces::region);
    schema.Field("centre", &RegionPlaces::centre);
    schema.Field("spots", &RegionPlaces::spots);
}

void WorldMapPlaces::Describe(engine::Schema<WorldMapPlaces>& schema) {
    schema.Field("regions", &WorldMapPlaces::regions);
}

} // namespace ostrel
