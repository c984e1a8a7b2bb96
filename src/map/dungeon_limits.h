#pragma once

#include <string>
#include <vector>

namespace engine {
template <class T>
class Schema;
}

namespace ostrel {

/// One side of the area in which a quest's rooms may be built.
struct DungeonLimits {
    enum class Type { Up, Down, Left, Right };

    static void Describe(engine::Schema<DungeonLimits>& schema);

    /// The limit's own row or column is already outside.
    bool Allows(int x, int y) const;

    Type type = Type::Up;

    /// On a quest's first limit, the first entry names the template of a backdrop to lay along it.
    std::vector<std::string> barrier;
    int limit = 0;
};

using DungeonLimitsList = std::vector<DungeonLimits>;

} // namespace ostrel
