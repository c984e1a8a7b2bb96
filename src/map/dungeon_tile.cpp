/*
 * Runs one cell of the map, which starts empty and becomes a room when SetTile gives it data.
 * SetTile reads the doors, links the cell with the rooms beside it, and then adds the contents.
 * Links carry the connection from room to room, and a newly connected room asks the layout for
 * empty cells in front of its doors. Those cells work out which door sets would fit them. A
 * preview uses separate temp fields, so ClearTemps can drop it without touching the lasting links.
 */
#include "map/dungeon_tile.h"

#include "content/monster.h"
#include "content/quests/quest_data.h"
#include "map/dungeon_layout.h"
#include "map/map_run.h"
#include "map/sides.h"
#include "map/views/tile_parts.h"

namespace ostrel {

namespace {

/// The turns after which the quest is lost, or 0.
int FailingTurns(const QuestData& quest) {
    // Takes the first failing action that is active from the start; one that is switched on later
    // does not count.
    const auto limit = std::ranges::find_if(quest.turnLimitActions, [](const TurnTimerAction& action) {
        return action.type == TurnTimerAction::Type::FailDungeon && action.startsActive;
    });
    return limit != quest.turnLimitActions.end() ? limit->turns : 0;
}

} // namespace

static const engine::Registration<DungeonTile> registration;

void DungeonTile::Describe(engine::Schema<DungeonTile>& schema) {
    schema.Required("parts", &DungeonTile::parts);
    schema.Operation("OpenTile", &DungeonTile::Open);
    schema.Operation("PointerEnter", &DungeonTile::PointerEnter);
    schema.Operation("PointerExit", &DungeonTile::PointerExit);
    schema.Operation("PathSteps1Complete", &DungeonTile::PathSteps1Complete);
    schema.Operation("PathSteps2Complete", &DungeonTile::PathSteps2Complete);
    schema.AwaitedOperation("CollectFavourComplete", &DungeonTile::CollectFavourComplete);
    schema.AwaitedOperation("CollectFountainComplete", &DungeonTile::CollectFountainComplete);
}

DungeonTile::DungeonTile() = default;
DungeonTile::~DungeonTile() = default;

void DungeonTile::OnDestroyed() {
    DestroyMonster(true);
}

// Has to run before any other work on the cell, since neighbour lookups go through the layout and
// the coordinates. A layout with a run is expected to have a quest too.
void DungeonTile::SetDungeon(DungeonLayout& layout, int atX, int atY, int index) {
    dungeon = &layout;
    x = atX;
    y = atY;
    SetUpParts(index);

    if (layout.DM() != nullptr) {
        numQuestTurns = FailingTurns(*layout.Quest());
    }
}

// Keeps its own copy of the room. The doors must be parsed before the neighbours, because a link
// is made only through a door.
void DungeonTile::SetTile(const LayoutTile& room, bool animate) {
    tile = std::make_unique<LayoutTile>(room);
    // Does nothing for a cell that was not a highlight, so a new cell can be passed through here
    // too.
    dungeon->RemoveFromHighlights(this);
    parseExits();
    ShowRoom();
    parseNeighbours();

    ApplyTreasureMap();
    SetUpSpawner();
    if (tile->monster) {
        AddMonster(tile->monster, true);
    }
    if (tile->treasure) {
        AddTreasure(tile->treasure, true);
    }
    AddHostage(nullptr);
    AddRoomTooltip();

    if (tile->explored) {
        Explore();
    }

    if (animate) {
        Start(AnimateIn());
    } else {
        SetFountain(false, 0.0f);
        SetFavour(false, 0.0f);
        ShowFog(false);
    }

    if (const IMapRun* run = dungeon->DM()) {
        lastModified = run->SubTurn();
    }
}

// A name set on the cell itself overrides the room's, and an empty cell without one gives an empty
// string.
std::string DungeonTile::Name() const {
    return tileName.value_or(tile ? tile->name : "");
}

bool DungeonTile::IsBossRoom() const {
    return tile && tile->bossRoom;
}

// Must not be called on an empty cell, which has no room data to copy.
DungeonTileState DungeonTile::GetState() const {
    return {.x = x, .y = y, .tile = tile->tile};
}

void DungeonTile::parseExits() {
    doors = TileData()->tile.exits;
}

bool DungeonTile::HasExit(Exits side) const {
    return doors && RoomData::HasDoor(*doors, side);
}

int DungeonTile::NumBaseExits() const {
    return doors ? static_cast<int>(RoomData::GetAllExits(*doors).size()) : 0;
}

// Counts doors that have no lasting link, so links made for a preview do not close any. A room
// with doors NESW and one link, to the north, gives 3.
int DungeonTile::NumOpenExits() const {
    return static_cast<int>(std::ranges::count_if(
        RoomData::Sides, [this](Exits side) { return HasExit(side) && !HasNeighbour(side); }));
}

bool DungeonTile::HasNeighbour(Exits side) const {
    return IndexOf(side) < links.size() && links[IndexOf(side)];
}

bool DungeonTile::IsOpen() const {
    return std::ranges::any_of(links, [](const DungeonTile* link) { return link == nullptr; });
}

std::vector<DungeonTile*> DungeonTile::Neighbours() const {
    std::vector<DungeonTile*> linked;
    for (std::size_t side = 0; side < links.size(); ++side) {
        if (DungeonTile* other = Link(side)) {
            linked.push_back(other);
        }
    }
    return linked;
}

DungeonTile* DungeonTile::Beside(Exits side, bool isTile) const {
    const engine::Int2 at = coords() + StepTo(side);
    return dungeon->getTileAt(at.x, at.y, isTile);
}

// Works in two passes. The first lets this room link to its neighbours and perhaps become
// connected; the second lets them link back, by which time this room's connection is settled and
// can pass on to them.
void DungeonTile::parseNeighbours() {
    for (const Exits side : RoomData::Sides) {
        if (DungeonTile* room = Beside(side, true)) {
            SetNeighbour(*room, side, false);
        } else {
            ShowBorder(side, true);
        }
    }

    for (const Exits side : RoomData::Sides) {
        if (DungeonTile* room = Beside(side, true)) {
            room->SetNeighbour(*this, Opposite(side), false);
        } else if (DungeonTile* cell = Beside(side, false)) {
            // An empty or covered cell can't be linked, but the doors it has to match have
            // changed, so its cached sides must be worked out again.
            cell->DirtyExits();
        }
    }
}

// Follows the same two passes with temp links, leaving borders and lasting links as they are.
void DungeonTile::parseTempNeighbours() {
    for (const Exits side : RoomData::Sides) {
        if (DungeonTile* room = Beside(side, true)) {
            SetNeighbour(*room, side, true);
        }
    }

    for (const Exits side : RoomData::Sides) {
        if (DungeonTile* room = Beside(side, true)) {
            room->SetNeighbour(*this, Opposite(side), true);
        }
    }
}

/// A link is one-sided: it takes a door of this room's, whatever the other has.
void DungeonTile::SetNeighbour(DungeonTile& other, Exits side, bool temp) {
    DirtyExits();
    // The border goes wherever a room stands beside this one, even if there is no door on that
    // side, so this comes before the door check.
    if (!temp && IndexOf(side) < links.size()) {
        ShowBorder(side, false);
    }

    if (!HasExit(side)) {
        return;
    }

    (temp ? temp_links : links)[IndexOf(side)] = &other;
    // The list may already hold this room from an earlier linking, and a second entry would make
    // the spread in Connect visit it twice.
    if (!temp && std::count(neighbours.begin(), neighbours.end(), &other) == 0) {
        neighbours.emplace_back(&other);
    }

    // The connection comes in from the other room, but only through a door of this one, as the
    // check above has already returned otherwise.
    if (other.IsConnected()) {
        Connect(temp);
    }
}

void DungeonTile::RemoveNeighbour(Exits side) {
    if (HasNeighbour(side)) {
        // Clears this side's link and uses the old pointer to drop the room from the list, so the
        // two stay in step. The other room's link back is not touched.
        std::erase(neighbours, std::exchange(links[IndexOf(side)], nullptr).Get());
    }
}

void DungeonTile::Connect(bool temp) {
    if (connected) {
        return;
    }

    if (temp) {
        temp_connected = true;
    } else {
        // The flag is set before the connection spreads, so in a ring of rooms the recursion stops
        // at the first one already connected.
        connected = true;
        for (const Exits side : RoomData::Sides) {
            if (HasExit(side)) {
                const engine::Int2 at = coords() + StepTo(side);
                // A room at (0, 0) with doors NS asks for cells at (0, 1) and (0, -1). The layout
                // returns what already stands there and makes nothing outside the limits.
                dungeon->AddHighlight(at.x, at.y);
            }
        }
        DirtyExits();
    }

    // Spreads along this room's own links, so rooms that were placed out of reach join as soon as
    // a connected one touches them.
    for (DungeonTile* other : neighbours) {
        if (!other->IsConnected()) {
            other->Connect(temp);
        }
    }
}

void DungeonTile::Disconnect() {
    connected = false;
    covered = true;

    for (const Exits side : RoomData::Sides) {
        if (DungeonTile* other = links[IndexOf(side)]) {
            // The other room's link back goes first, then this one's. Neighbours keep their own
            // connected flag.
            other->RemoveNeighbour(Opposite(side));
            RemoveNeighbour(side);
        }
    }
}

void DungeonTile::Explore() {
    // Only the first call disperses the clouds and tells the run, so SetTile and the layout can
    // both explore a room without reporting it twice.
    if (std::exchange(explored, true)) {
        return;
    }

    DisperseClouds();
    if (IMapRun* run = dungeon->DM()) {
        run->RoomExplored(*this);
    }
}

const std::array<ValidExit, 4>& DungeonTile::GetValidHighlightExits(bool force) {
    // The flag is cleared even on a forced call, which is right because that call rebuilds the
    // result as well.
    if (!std::exchange(exits_dirty, false) && !force) {
        return valid_exits;
    }

    valid_highlight = false;
    for (const Exits side : RoomData::Sides) {
        ValidExit::Type type = ValidExit::Type::Open;
        // A room to the north with a south door makes N a Door, a room to the east without a west
        // door makes E Blocked, and sides without an uncovered room stay Open.
        if (const DungeonTile* room = Beside(side, true)) {
            const bool hasDoor = room->HasExit(Opposite(side));
            type = hasDoor ? ValidExit::Type::Door : ValidExit::Type::Blocked;
            // One matching door on a connected room is enough to make the cell playable; rooms
            // that are not connected still restrict the doors.
            valid_highlight |= hasDoor && room->IsConnected();
        }
        valid_exits[IndexOf(side)] = {.exit = side, .type = type};
    }
    return valid_exits;
}

bool DungeonTile::CanFitTile(Exits exits) {
    // This call must come first, because it also refreshes valid_highlight, which the next line
    // reads.
    const auto& sides = GetValidHighlightExits(true);
    return valid_highlight && dungeon->IsHighlightInLimits(*this) && RoomData::Fits(exits, sides);
}

void DungeonTile::SetTempTile(const LayoutTile& room) {
    temp_tile = std::make_unique<LayoutTile>(room);
    parseExits();
}

// Clears this cell's side of a preview only. Neighbours hold temp links of their own, which is why
// the layout clears the whole grid.
void DungeonTile::ClearTemps() {
    temp_tile = nullptr;
    temp_monster = nullptr;
    temp_treasure = nullptr;
    temp_links = {};
    temp_connected = false;
    temp_lastModified = 0.0f;
}

} // namespace ostrel
