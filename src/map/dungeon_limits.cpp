/*
 * Describes one build limit for loading and tests whether a cell lies inside it.
 */
#include "map/dungeon_limits.h"

#include "engine/core/schema.h"

namespace ostrel {

void DungeonLimits::Describe(engine::Schema<DungeonLimits>& schema) {
    schema.Field("barrier", &DungeonLimits::barrier);
    schema.Required("limit", &DungeonLimits::limit);
    schema.Shorthand("limit");
}

// An Up limit of 3 allows y up to 2, and a Down limit of -3 allows y down to -2.
bool DungeonLimits::Allows(int x, int y) const {
    switch (type) {
    case Type::Up:
        return y < limit;
    case Type::Down:
        return y > limit;
    case Type::Left:
        return x > limit;
    case Type::Right:
        return x < limit;
    }
    return true;
}

} // namespace ostrel
