#pragma once

#include "content/expression.h"
#include "engine/core/event.h"

#include <string>

namespace ostrel {

class DungeonTile;
class Monster;

/// A monster's figure on the map.
class IViewMonster {
public:
    virtual ~IViewMonster() = default;

    virtual void SetMonster(std::shared_ptr<Monster> monster) = 0;
    virtual void SetSorting(std::string_view layer, int order) = 0;
    virtual void MoveToTile(DungeonTile& tile, float time) = 0;
    virtual bool IsMoving() const = 0;
    virtual void Say(const std::string& text, Expression expression) = 0;
    virtual void destroy() = 0;

    /// Shows hearts gained (`fill`) or lost.
    virtual void ShowHearts(int hp, bool fill) = 0;

    /// Fires whenever a bubble ends, until the figure loses the focus and clears it.
    virtual engine::Event<>& BarkCallback() = 0;

    /// Taken and fired when a move ends.
    virtual engine::Event<>& MoveCallback() = 0;

    virtual void ShowDetails() = 0;
    virtual void HideDetails() = 0;
    virtual void TearUpAndDestroy(std::shared_ptr<Monster> monster) = 0;
};

} // namespace ostrel
