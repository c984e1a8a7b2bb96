/*
 * Builds one map as a sparse grid of cells and answers lookups in it. SetQuest or SetOstrel stores
 * the source of the rooms and starts loading art; a counter of outstanding loads triggers the
 * layout when it reaches zero, and initLayoutComplete fires after the rooms are placed. The first
 * room is connected by hand, and the cells carry the connection on from there, asking for
 * highlights at their doors as they go. Rooms and highlights share coord_tiles, columns and tiles,
 * which addTile keeps in step, while the misc cells stay outside the grid.
 */
#include "map/dungeon_layout.h"

#include "app/atlas_cache.h"
#include "app/game_manager.h"
#include "app/prefab_cache.h"
#include "app/project_settings.h"
#include "content/hero.h"
#include "content/quests/quest_data.h"
#include "engine/render/screen_space.h"
#include "engine/render/sprite_renderer.h"
#include "map/dungeon_tile.h"
#include "map/map_run.h"
#include "persistence/online/achievement_id.h"

namespace ostrel {

namespace {

constexpr int BigDungeonRooms = 50;

// Builds the asset path of each picture the style needs, so Stone's hatching becomes
// "Assets/Sprites/Maps/Stone/hatching.png". The border pictures are numbered from 1, and the home
// style does without them.
std::vector<std::string> PictureKeys(DungeonStyle style) {
    const RoomData::Names rooms = RoomData::GetNames(style);
    std::vector<std::string> names(rooms.begin(), rooms.end());
    names.emplace_back("hatching");

    if (style != DungeonStyle::Ostrel) {
        for (std::size_t side = 1; side <= RoomData::Sides.size(); ++side) {
            names.push_back(fmt::format("border{}", side));
            names.push_back(fmt::format("border_exit{}", side));
        }
    }

    for (std::string& name : names) {
        name = fmt::format("Assets/Sprites/Maps/{}/{}.png", engine::EnumName(style), name);
    }
    return names;
}

std::string MiscName(int x, int y, std::string_view id) {
    return fmt::format("misc_{}_{}_{}", x, y, id);
}

// Gives the earliest match in the list's order, or null when nothing matches.
template <class Matches>
DungeonTile* FirstOf(const DungeonLayout::Cells& cells, Matches matches) {
    const auto found = std::ranges::find_if(cells, matches);
    return found != cells.end() ? found->Get() : nullptr;
}

} // namespace

static const engine::Registration<DungeonLayout> registration;

void DungeonLayout::Describe(engine::Schema<DungeonLayout>& schema) {
    schema.Required("grid", &DungeonLayout::grid);
    schema.Field("defaultCameraScrollSpeed", &DungeonLayout::defaultCameraScrollSpeed);
}

// The quest has to be stored before the art is requested, because Style() reads it to choose the
// pictures and the atlas.
void DungeonLayout::SetQuest(std::shared_ptr<const QuestData> played, IMapRun* run) {
    quest = std::move(played);
    dm = run;

    SetPaper();
    Zoom(FloatSetting(PlatformSetting::DungeonZoom), 0.0f);
    LoadArt();
}

void DungeonLayout::SetOstrel(std::vector<LayoutTile> rooms) {
    homeRooms = std::move(rooms);

    SetPaper();
    Zoom(FloatSetting(PlatformSetting::OstrelZoom), 0.0f);
    LoadArt();
}

std::vector<engine::Rect> DungeonLayout::ScreenPanels() const {
    if (dm) {
        return dm->ScreenPanels();
    }
    std::vector<engine::Rect> rects;
    // A panel that has gone or is inactive takes up no room on the screen, so the hover panels may
    // cover its place.
    for (const engine::Node* panel : homePanels) {
        if (panel != nullptr && panel->IsActive()) {
            rects.push_back(engine::ScreenRectOf(*panel));
        }
    }
    return rects;
}

std::vector<engine::Rect> DungeonLayout::PanelsOpenedBeside() const {
    return dm ? dm->PanelsOpenedBeside() : std::vector<engine::Rect>{};
}

// A quest's own style wins over the home's, and Stone stands in while neither source has been set.
DungeonStyle DungeonLayout::Style() const {
    if (quest) {
        return quest->style;
    }
    return homeRooms ? DungeonStyle::Ostrel : DungeonStyle::Stone;
}

void DungeonLayout::LoadArt() {
    // Raises the counter when the request is made, not when it finishes, and returns the handler
    // that lowers it again. Each request therefore needs its own call to count().
    const auto count = [this] {
        ++load_lock;
        return [this](const auto&) { AssetLoaded(); };
    };

    // What is cached reports inside its request, so the count is held up until the last has been made.
    load_lock = 1;

    PrefabCache::LoadPrefabCallback("Dungeon", "Tile", {this, count()});
    for (const std::string& key : PictureKeys(Style())) {
        AtlasCache::LoadSpriteCallback(key, {this, count()});
    }

    if (const auto atlasName = RoomData::GetStyleAtlasName(Style())) {
        engine::Event<AtlasCache::AtlasPtr> loaded;
        // The atlas must be stored before the counting handler runs, since that handler may be the
        // last one and start the layout at once.
        loaded.Add(this, [this](AtlasCache::AtlasPtr styleAtlas) { atlas = std::move(styleAtlas); });
        loaded.Add(this, count());
        AtlasCache::LoadAtlasCallback(fmt::format("Assets/Sprites/Maps/{}.spriteatlas", *atlasName), loaded);
    }

    // Gives back the 1 that the counter started with. If everything was cached, the counter goes
    // 1, 2, 1, 2, 1 and so on through the requests, and the layout starts here.
    AssetLoaded();
}

void DungeonLayout::AssetLoaded() {
    if (--load_lock == 0) {
        DoInitialLayout();
    }
}

// Needs a quest or home rooms to be set, as the loop reads one or the other.
void DungeonLayout::DoInitialLayout() {
    if (quest) {
        // The limits come before the rooms, because connecting a room asks for highlights and
        // AddHighlight refuses cells outside the limits.
        for (const DungeonLimits& limit : quest->dungeonLimits) {
            SetLimit(limit.type, limit.limit);
        }
    }

    bool isStart = true;
    for (const LayoutTile& room : quest ? quest->dungeonLayout : *homeRooms) {
        DungeonTile* cell = AddTile(room);
        // The first room is the root of the connection. Later rooms pick it up from their
        // neighbours as SetTile links them, so a room placed out of reach stays unconnected until
        // something joins it.
        if (isStart) {
            cell->Connect(false);
        }
        // A quest begins with just its first room explored, whereas the home is explored
        // throughout.
        if (isStart || homeRooms) {
            cell->Explore();
        }
        isStart = false;
    }

    inited = true;
    initLayoutComplete.TakeAndFire();
}

DungeonTile* DungeonLayout::CreateCell(int x, int y) {
    auto* cell = PrefabCache::Instantiate<DungeonTile>("Tile", &Self());
    // The running index counts the cells made here, whether room, highlight or misc, and is not
    // reused.
    cell->SetDungeon(*this, x, y, tile_index++);
    return cell;
}

void DungeonLayout::addTile(DungeonTile* cell) {
    // This check must come before the indexing below, which creates the column if it is missing;
    // afterwards a new column could no longer be told from an old one.
    if (!coord_tiles.contains(cell->X())) {
        columns.push_back(cell->X());
    }
    // If the place is already taken, the old cell stays and the new one is not listed, so a grid
    // position never appears twice in tiles.
    if (coord_tiles[cell->X()].emplace(cell->Y(), cell).second) {
        tiles.emplace_back(cell);
    }
    DirtyExits();
}

// Each coordinate falls back on the room's own separately: a room at (2, 3) given just x = 5 lands
// at (5, 3).
DungeonTile* DungeonLayout::AddTile(LayoutTile room, std::optional<int> x, std::optional<int> y) {
    room.style = Style();
    const engine::Int2 at{x.value_or(room.x), y.value_or(room.y)};

    // Covered cells and highlights are found as well, so an existing cell is turned into the room
    // in place and pointers to it stay good.
    DungeonTile* cell = getTileAt(at.x, at.y, false);
    if (cell == nullptr) {
        cell = CreateCell(at.x, at.y);
        addTile(cell);
        UpdateDungeonSizeAchievement();
    }

    cell->SetTile(room, false);
    SetCameraLimits(at.x, at.y);
    return cell;
}

DungeonTile* DungeonLayout::AddHighlight(int x, int y) {
    if (!IsInLimits(x, y)) {
        return nullptr;
    }

    // A second cell in the same place would be offered to room cards without being part of the grid.
    if (DungeonTile* existing = getTileAt(x, y, false)) {
        return existing;
    }

    DungeonTile* cell = CreateCell(x, y);
    cell->Self().SetName(fmt::format("highlight_{}_{}", x, y));
    addTile(cell);
    highlights.emplace_back(cell);
    SetCameraLimits(x, y);
    return cell;
}

void DungeonLayout::RemoveFromHighlights(const DungeonTile* tile) {
    std::erase(highlights, tile);
}

// Only sides that have an entry restrict the grid, so without limits every cell passes. With Up at
// 3 and Left at -2, y may go up to 2 and x down to -1.
bool DungeonLayout::IsInLimits(int x, int y) const {
    return std::ranges::all_of(build_limits, [x, y](const auto& side) {
        return DungeonLimits{.type = side.first, .limit = side.second}.Allows(x, y);
    });
}

// Relies on tiles being in order of creation, with the first room of the layout at the front.
DungeonTile* DungeonLayout::StartingTile() const {
    return tiles.empty() ? nullptr : tiles.front().Get();
}

DungeonTile* DungeonLayout::PlayerTile() const {
    const Hero* hero = dm ? dm->RunHero() : nullptr;
    return hero != nullptr ? hero->CurrentTile() : nullptr;
}

DungeonTile* DungeonLayout::getTileAt(int x, int y, bool isTile) const {
    const auto column = coord_tiles.find(x);
    if (column == coord_tiles.end()) {
        return nullptr;
    }

    const auto found = column->second.find(y);
    if (found == column->second.end()) {
        return nullptr;
    }

    DungeonTile* cell = found->second;
    // A covered room counts as missing here, which keeps new neighbours from linking to it.
    return isTile && (cell->IsHighlight() || cell->IsCovered()) ? nullptr : cell;
}

// The result is in order of creation, and the row lookup below follows the order in which columns
// appeared; neither is sorted by coordinate.
std::vector<DungeonTile*> DungeonLayout::getTilesAtX(int x, bool isTile) const {
    std::vector<DungeonTile*> column;
    for (DungeonTile* cell : tiles) {
        if (cell->X() == x && !(isTile && cell->IsHighlight())) {
            column.push_back(cell);
        }
    }
    return column;
}

std::vector<DungeonTile*> DungeonLayout::getTilesAtY(int y, bool isTile) const {
    std::vector<DungeonTile*> row;
    for (const int x : columns) {
        DungeonTile* cell = getTileAt(x, y, false);
        if (cell != nullptr && !(isTile && cell->IsHighlight())) {
            row.push_back(cell);
        }
    }
    return row;
}

DungeonTile* DungeonLayout::GetTileByName(std::string_view name) const {
    return FirstOf(tiles, [name](const DungeonTile* cell) {
        // An empty name matches nothing, or it would find the first room that has no name.
        return !name.empty() && cell->Data() != nullptr && cell->Data()->name == name;
    });
}

DungeonTile* DungeonLayout::GetBossRoom() const {
    return FirstOf(tiles, [](const DungeonTile* cell) { return cell->IsBossRoom(); });
}

// The cell is left out of the grid, so getTileAt and the neighbour links do not see it. Its node
// name is its key, and the id lets several share the same coordinates.
DungeonTile* DungeonLayout::AddMiscTile(int x, int y, std::string_view id) {
    DungeonTile* cell = CreateCell(x, y);
    cell->Self().SetName(MiscName(x, y, id));
    cell->IgnorePointer();
    miscTiles.emplace_back(cell);
    return cell;
}

DungeonTile* DungeonLayout::getMiscTileAt(int x, int y, std::string_view id) const {
    const std::string name = MiscName(x, y, id);
    return FirstOf(miscTiles, [&name](const DungeonTile* cell) { return cell->Self().Name() == name; });
}

void DungeonLayout::RemoveFromMisc(DungeonTile* misc) {
    misc->Self().Destroy();
    std::erase(miscTiles, misc);
}

std::vector<DungeonTileState> DungeonLayout::GetCurrentState() const {
    std::vector<DungeonTileState> rooms;
    for (const DungeonTile* cell : tiles) {
        // An empty cell has no room data, which GetState reads without checking.
        if (!cell->IsHighlight()) {
            rooms.push_back(cell->GetState());
        }
    }
    return rooms;
}

void DungeonLayout::UpdateDungeonSizeAchievement() {
    // The count includes the room being added, so the fiftieth reaches the mark, and further rooms
    // make the award call again.
    if (++numTiles >= BigDungeonRooms) {
        AwardAchievement(AchievementID::BigDungeon);
    }
}

} // namespace ostrel
