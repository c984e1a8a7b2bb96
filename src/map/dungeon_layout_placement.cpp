/*
 * Decides where cards may be played and which room cards are dealt. The highlights report which
 * door sets fit them; UpdateValidExits gathers these into a cached list, DropDeadEnds may thin it,
 * and WeightedExits copies it with repeats that act as weights. DrawRandomTile picks from that
 * copy, then a room name to match the shape, then a bonus. The cache is rebuilt only after
 * DirtyExits has been called, so a change to the map that skips that call leaves the deal out of
 * date.
 */
#include "content/hero.h"
#include "content/quests/quest_data.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "map/dungeon_layout.h"
#include "map/dungeon_tile.h"
#include "map/map_run.h"

namespace ostrel {

namespace {

using Exits = RoomData::Exits;

/// The extra copies in the draw of each door set that fits one of the quest's important cells.
constexpr int ImportantCopies = 4;
constexpr int ImportantOpenExits = 2;
constexpr float FountainChance = 0.15f;
constexpr float RuneChance = 0.3f;

bool Holds(const std::vector<Exits>& list, Exits exits) {
    return std::ranges::find(list, exits) != list.end();
}

bool IsDeadEnd(Exits exits) {
    return RoomData::ShapeOf(exits) == RoomData::NamedType::End;
}

/// Returns whether the door set was in the draw at all.
bool Favour(std::vector<Exits>& draw, Exits exits, int copies) {
    // Copies go only to a set already in the draw, so weighting can't bring back a dropped dead
    // end or add a set that fits nowhere.
    if (!Holds(draw, exits)) {
        return false;
    }

    draw.insert(draw.end(), copies, exits);
    return true;
}

} // namespace

bool DungeonLayout::IsHighlightInLimits(const DungeonTile& cell) const {
    return IsInLimits(cell.X(), cell.Y());
}

std::vector<DungeonTile*> DungeonLayout::GetValidHighlights(Exits exits) {
    // The origin stands for no restriction, so a run can't use it to force a placing at (0, 0).
    const engine::Int2 anywhere{0, 0};
    const engine::Int2 forced = dm ? dm->ValidPlacing() : anywhere;

    std::vector<DungeonTile*> offered;
    for (DungeonTile* cell : highlights) {
        // At home the column below the origin is kept free of rooms.
        const bool blocksEntrance = homeRooms && cell->X() == 0 && cell->Y() < 0;
        if (!blocksEntrance && (forced == anywhere || forced == cell->coords()) && cell->CanFitTile(exits)) {
            offered.push_back(cell);
        }
    }
    return offered;
}

// A room card needs any highlight that its doors fit, and heroTile plays no part. A monster or
// treasure card needs a connected cell without one of its kind, other than the hero's. Other card
// types are refused.
bool DungeonLayout::CanPlayCard(CardType type, Exits exits, const DungeonTile* heroTile) {
    if (type == CardType::TILE) {
        return std::ranges::any_of(highlights,
                                   [exits](DungeonTile* cell) { return cell->CanFitTile(exits); });
    }

    return std::ranges::any_of(tiles, [type, heroTile](const DungeonTile* cell) {
        const bool hasSpace = (type == CardType::MONSTER && !cell->GetMonster()) ||
                              (type == CardType::TREASURE && cell->Treasure() == nullptr);
        return hasSpace && cell->IsConnected() && cell != heroTile;
    });
}

void DungeonLayout::SetPlacingTile(DungeonTile* tile) {
    placingTile = tile;
}

void DungeonLayout::ClearHighlights() {
    for (DungeonTile* cell : highlights) {
        cell->ClearHighlight();
    }
}

void DungeonLayout::ClearTileTemps() {
    for (DungeonTile* cell : tiles) {
        cell->ClearTemps();
    }
}

const std::vector<Exits>& DungeonLayout::UpdateValidExits() {
    // Reads and clears the flag in one step, so repeated calls return the same list, including
    // whatever DropDeadEnds has removed from it.
    if (!std::exchange(exits_dirty, false)) {
        return valid_exits;
    }

    valid_exits.clear();
    for (DungeonTile* cell : highlights) {
        if (!IsHighlightInLimits(*cell)) {
            continue;
        }

        for (const Exits exits : RoomData::GetValidExitsFromList(cell->GetValidHighlightExits(false))) {
            if (!Holds(valid_exits, exits)) {
                valid_exits.push_back(exits);
            }
        }
    }
    return valid_exits;
}

/// While no room has more than one open door, dead ends stay out of the deal until the map changes.
void DungeonLayout::DropDeadEnds() {
    int maxOpen = 0;
    for (const DungeonTile* cell : tiles) {
        if (cell->IsConnected()) {
            maxOpen = std::max(maxOpen, cell->NumOpenExits());
        }
    }

    // The list is left alone if it holds nothing but dead ends, since erasing them would empty it.
    // With one open door at most, N, S and NS shrink to NS, so that the next room doesn't close
    // the way on.
    if (maxOpen == 1 && !std::ranges::all_of(valid_exits, IsDeadEnd)) {
        std::erase_if(valid_exits, IsDeadEnd);
    }
}

std::vector<Exits> DungeonLayout::WeightedExits() {
    UpdateValidExits();
    DropDeadEnds();

    // The repeats go into a copy, because the cached list has to keep one entry for each set.
    std::vector<Exits> draw = valid_exits;
    if (draw.size() <= 1) {
        // With no set that fits, the card gets doors on all four sides; with a single one,
        // weighting would change nothing.
        return {draw.empty() ? Exits::NESW : draw.front()};
    }

    bool hasImportant = false;
    // From here on a quest must be set.
    for (const engine::Int2 at : quest->importantTiles) {
        DungeonTile* cell = getTileAt(at.x, at.y, false);
        if (cell == nullptr || !cell->IsHighlight() || cell->NumOpenExits() > ImportantOpenExits) {
            continue;
        }

        for (const Exits exits : RoomData::GetValidExitsFromList(cell->GetValidHighlightExits(false))) {
            hasImportant |= Favour(draw, exits, ImportantCopies);
        }
    }

    // Four-way rooms get fewer extra copies when an important cell has been favoured. From N, NS
    // and NESW without such a cell, the draw becomes one N, two NS and four NESW, so NESW holds
    // four of the seven entries; EW is not in the list and gains nothing.
    Favour(draw, Exits::NESW, hasImportant ? 1 : 3);
    Favour(draw, Exits::NS, 1);
    Favour(draw, Exits::EW, 1);
    return draw;
}

LayoutTile DungeonLayout::DrawRandomTile(int index) {
    LayoutTile room;
    room.style = Style();

    // The doors are chosen first, because the names on offer depend on the shape they make.
    // Without a name on offer, roomName keeps its default.
    const std::vector<Exits> draw = WeightedExits();
    room.tile.exits = draw.size() == 1 ? draw.front() : engine::Rng().Pick(draw);

    const auto names = RoomData::GetDrawableNames(Style(), RoomData::ShapeOf(room.tile.exits));
    if (!names.empty()) {
        room.tile.roomName = engine::Rng().Pick(names);
    }

    AddRoomBonus(room, index);
    return room;
}

// Needs a run with a hero. A card gets a fountain or favour, never both.
void DungeonLayout::AddRoomBonus(LayoutTile& room, int index) const {
    const Hero& hero = *dm->RunHero();
    const bool huntsFountains = hero.HasTrait(Trait::FountainHunter);
    // The two traits must not claim the same card: a hero with both gets the fountain on card 0
    // and favour on card 1, while a RuneHunter alone gets favour on card 0.
    const int runeIndex = huntsFountains ? 1 : 0;

    if (hero.HasTrait(Trait::RuneHunter) && index == runeIndex) {
        room.favour = true;
    } else if ((huntsFountains && index == 0) || engine::Rng().Value() < FountainChance) {
        room.fountain = FountainData::GetRandomFountain(true, true, huntsFountains);
    } else {
        // Reached only when no fountain was given, so without traits favour comes to 0.85 * 0.3,
        // about a quarter of the cards.
        room.favour = engine::Rng().Value() < RuneChance;
    }
}

LayoutTile DungeonLayout::DrawNamedTileById(std::string_view id) const {
    const std::vector<std::string> pieces = engine::Split(engine::Trim(id), ':');
    if (pieces.size() < 2) {
        throw engine::Error("The room id \"{}\" is not \"RoomName:DOORS\"", id);
    }

    LayoutTile room;
    room.style = Style();
    // Door letters that don't parse fall back to a single north door, and pieces after a second
    // colon are ignored.
    room.tile = {.exits = engine::ParseEnum<Exits>(pieces[1]).value_or(Exits::N), .roomName = pieces[0]};
    return room;
}

} // namespace ostrel
