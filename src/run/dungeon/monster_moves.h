#pragma once

#include <vector>

// Where monsters go when it is the dungeon's turn.
namespace ostrel {

class DungeonTile;
class Monster;

/// By the monster's traits. Null when it does not move, and its own cell when it would but cannot get nearer.
DungeonTile* ChooseDreadTarget(const Monster& monster, DungeonTile& heroTile);

/// The one or two cells that a boss walks towards the hero; none when there is no way.
std::vector<DungeonTile*> ChooseBossPath(DungeonTile& from, DungeonTile& heroTile, float doubleMoveChance);

} // namespace ostrel
