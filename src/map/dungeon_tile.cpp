#include "map/dungeon_tile.h"

#include "content/monster.h"
#include "content/monster_view.h"
#include "map/dungeon_layout.h"
#include "map/layout_tile.h"

namespace ostrel {

// STAND-IN: the whole file.
class DungeonTreasure {};

DungeonTile* DungeonLayout::AddTile(std::shared_ptr<LayoutTile> room) {
    DungeonTile& cell = *tiles.emplace_back(std::make_unique<DungeonTile>());
    cell.dungeon = this;
    cell.explored = room->explored;
    cell.hasFavour = room->favour;
    cell.tile = std::move(room);
    return &cell;
}

DungeonTile* DungeonLayout::getTileAt(int x, int y, bool /*isTile*/) const {
    const auto found =
        std::ranges::find_if(tiles, [x, y](const auto& cell) { return cell->X() == x && cell->Y() == y; });
    return found != tiles.end() ? found->get() : nullptr;
}

int DungeonTile::X() const {
    return tile->x;
}

int DungeonTile::Y() const {
    return tile->y;
}

int DungeonTile::NumBaseExits() const {
    return static_cast<int>(RoomData::GetAllExits(tile->tile.exits).size());
}

bool DungeonTile::HasFountain() const {
    return tile && tile->fountain != FountainData::Name::None;
}

std::optional<std::vector<DungeonTile*>>
DungeonTile::PathToTile(const DungeonTile& target, float /*monsterCost*/, bool /*returnPartial*/) {
    std::vector<DungeonTile*> route;
    for (DungeonTile* cell = this; cell != &target;) {
        const int dx = std::clamp(target.X() - cell->X(), -1, 1);
        const int dy = dx == 0 ? std::clamp(target.Y() - cell->Y(), -1, 1) : 0;

        cell = dungeon->getTileAt(cell->X() + dx, cell->Y() + dy, true);
        if (cell == nullptr) {
            return std::nullopt;
        }
        route.push_back(cell);
    }
    return route;
}

void DungeonTile::AddMonster(std::shared_ptr<Monster> arriving, float transitionTime, Placing placing) {
    if (monster && !placing.force) {
        return;
    }

    if (placing.claim) {
        monster = arriving;
    }
    arriving->MoveToTile(*this, transitionTime);
}

std::shared_ptr<Monster> DungeonTile::DestroyMonster(bool immediate) {
    std::shared_ptr<Monster> removed = RemoveMonster();
    if (removed && removed->View() != nullptr && !immediate) {
        removed->View()->TearUpAndDestroy(removed);
    } else if (removed) {
        removed->Destroy();
    }
    return removed;
}

DungeonTreasure* DungeonTile::AddTreasure(std::shared_ptr<const TreasureData> /*data*/, bool /*claim*/) {
    treasure = std::make_shared<DungeonTreasure>();
    return treasure.get();
}

} // namespace ostrel
