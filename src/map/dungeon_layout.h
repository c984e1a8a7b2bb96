#pragma once

#include "content/card_type.h"
#include "engine/scene/component.h"
#include "map/dungeon_limits.h"
#include "map/dungeon_tile_state.h"
#include "map/layout_tile.h"

#include <unordered_map>

namespace engine {
class Atlas;
class SpriteRenderer;
} // namespace engine

namespace ostrel {

class DungeonTile;
class Hero;
class IMapRun;
class QuestData;

/// The map of one screen, a quest's or the home's: a sparse grid of cells, one unit each, with north at y
/// + 1. The camera never moves: this node slides under it, and its parent is scaled to zoom. A scene gets
/// both, with the paper behind them, from the template "Dungeon/Map".
class DungeonLayout : public engine::Component {
public:
    using Cells = std::vector<engine::Ref<DungeonTile>>;

    static void Describe(engine::Schema<DungeonLayout>& schema);

    // Either loads the map's art and templates, builds it, and then fires `initLayoutComplete`.
    void SetQuest(std::shared_ptr<const QuestData> played, IMapRun* run);
    void SetOstrel(std::vector<LayoutTile> rooms);

    IMapRun* DM() const { return dm; }

    /// The screen's panels that the cells' hover panels keep clear of: the run's, or at home these.
    void KeepHoverClearOf(std::vector<engine::Ref<engine::Node>> panels) { homePanels = std::move(panels); }
    std::vector<engine::Rect> ScreenPanels() const;
    std::vector<engine::Rect> PanelsOpenedBeside() const;
    const QuestData* Quest() const { return quest.get(); }
    DungeonStyle Style() const;
    const std::shared_ptr<const engine::Atlas>& Atlas() const { return atlas; }

    // The grid. Its lists are live and in order of creation: copy one for a loop that adds rooms.

    /// Rooms and empty cells alike.
    const Cells& AllTiles() const { return tiles; }

    /// The empty cells in front of open doors.
    const Cells& Highlights() const { return highlights; }
    DungeonTile* StartingTile() const;
    DungeonTile* PlayerTile() const;

    /// With `isTile`, only a room that is not covered.
    DungeonTile* getTileAt(int x, int y, bool isTile) const;

    /// With `isTile`, only rooms, covered or not.
    std::vector<DungeonTile*> getTilesAtX(int x, bool isTile) const;
    std::vector<DungeonTile*> getTilesAtY(int y, bool isTile) const;
    DungeonTile* GetTileByName(std::string_view name) const;
    DungeonTile* GetBossRoom() const;

    /// Places a copy of the room, at its own coordinates unless others are given.
    DungeonTile* AddTile(LayoutTile room, std::optional<int> x = {}, std::optional<int> y = {});

    /// Null outside the limits.
    DungeonTile* AddHighlight(int x, int y);
    void RemoveFromHighlights(const DungeonTile* tile);

    void SetLimit(DungeonLimits::Type type, int limit) { build_limits[type] = limit; }
    bool IsInLimits(int x, int y) const;

    std::vector<DungeonTileState> GetCurrentState() const;

    /// Counts one more room.
    void UpdateDungeonSizeAchievement();

    // The corners of the home's walls, which stand outside the grid

    const Cells& MiscTiles() const { return miscTiles; }
    DungeonTile* AddMiscTile(int x, int y, std::string_view id);
    DungeonTile* getMiscTileAt(int x, int y, std::string_view id) const;
    void RemoveFromMisc(DungeonTile* misc);

    // Placing and dealing rooms

    bool IsHighlightInLimits(const DungeonTile& cell) const;
    std::vector<DungeonTile*> GetValidHighlights(RoomData::Exits exits);
    bool CanPlayCard(CardType type, RoomData::Exits exits, const DungeonTile* heroTile);

    /// The empty cell on which a room card is being previewed.
    DungeonTile* PlacingTile() const { return placingTile; }
    void SetPlacingTile(DungeonTile* tile);
    void ClearHighlights();
    void ClearTileTemps();

    void DirtyExits() { exits_dirty = true; }

    /// Every door set that fits some empty cell.
    const std::vector<RoomData::Exits>& UpdateValidExits();

    /// The door sets from which the next room card is picked, each as often as its weight.
    std::vector<RoomData::Exits> WeightedExits();

    /// `index` is the card's place in its deal, from 0.
    LayoutTile DrawRandomTile(int index);

    /// `id` is "RoomName:DOORS". Throws `Error` without the colon.
    LayoutTile DrawNamedTileById(std::string_view id) const;

    // Routes

    /// Scores the cells that the hero might head for.
    std::vector<DungeonTile*> GetMoveableTiles(const Hero& hero);
    void ResetingPathingVariables(bool clearPath);

    // The view

    /// Without `center` the map moves only as far as it takes to show the cell. Speed 0 jumps.
    void FocusOnTile(const DungeonTile& tile, float speed, bool center);

    /// Takes the map's own position, which is the negative of the cell that it centres.
    void FocusOn(int x, int y, float speed);
    bool IsFocusing() const { return cam_target_lock; }

    /// Speed 0 stands for the usual one.
    void CameraScroll(float dx, float dy, float speed);
    /// Whether the player has moved the map since the game last put it in place.
    bool IsScrolledByPlayer() const { return scrolledByPlayer; }
    void Zoom(float zoom, float time);
    void SetCameraLimits(int x, int y);
    void SetPaper();

    // Each is taken and fired.
    engine::Event<> initLayoutComplete;
    engine::Event<> focusCallback;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnUpdate() override;

    void LoadArt();
    void AssetLoaded();
    void DoInitialLayout();
    DungeonTile* CreateCell(int x, int y);
    void addTile(DungeonTile* cell);
    void DropDeadEnds();
    void AddRoomBonus(LayoutTile& room, int index) const;
    void StartFocus(engine::Vec2 target, float speed);
    void EndFocus();
    void KeepInLimits();

    engine::Ref<engine::SpriteRenderer> grid;
    float defaultCameraScrollSpeed = 0.065f;

    engine::Ref<IMapRun> dm;
    std::vector<engine::Ref<engine::Node>> homePanels;
    std::shared_ptr<const QuestData> quest;
    std::optional<std::vector<LayoutTile>> homeRooms;
    std::shared_ptr<const engine::Atlas> atlas;
    int load_lock = 0;
    bool inited = false;

    std::unordered_map<int, std::unordered_map<int, engine::Ref<DungeonTile>>> coord_tiles;

    /// The x of each column, in the order in which they came to be.
    std::vector<int> columns;
    Cells tiles;
    Cells highlights;
    Cells miscTiles;
    engine::Ref<DungeonTile> placingTile;
    std::map<DungeonLimits::Type, int> build_limits;
    int tile_index = 0;
    int numTiles = 0;

    std::vector<RoomData::Exits> valid_exits;
    bool exits_dirty = true;

    engine::Vec3 cam_target{};
    bool cam_target_lock = false;
    bool scrolledByPlayer = false;
    float cam_speed = 0.0f;
    engine::Rect cam_limits;
};

} // namespace ostrel
