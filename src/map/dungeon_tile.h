#pragma once

#include "app/widgets/frame_cycle_animation.h"
#include "engine/render/screen_space.h"
#include "engine/scene/component.h"
#include "interaction/input/navigable.h"
#include "map/dungeon_tile_state.h"
#include "map/interest_mode.h"
#include "run/objectives/objective_type.h"

namespace engine {
struct Sprite;
}

namespace ostrel {

class DungeonFountain;
class DungeonLayout;
class DungeonTreasure;
class Hero;
class ItemDetails;
class Monster;
class MonsterData;
class TileParts;
class Tooltip;
class TreasureData;
class TreasureMapArgs;
struct LayoutTile;

/// How much the hero wants to go to a cell, term by term.
struct TileScore {
    float Total() const;

    float scoreHeroDistance = 0.0f;
    float scoreTreasureValue = 0.0f;
    float scoreFountainValue = 0.0f;
    float scoreObjectiveValue = 0.0f;
    float scoreFavorRuneValue = 0.0f;
    float scoreMonsterValue = 0.0f;
    float scoreUnexploredValue = 0.0f;

    /// Against going back to a room that was left only a few turns ago.
    float scoreWeightedValue = 0.0f;
};

/// One cell of a map: a room with all that is in it, an empty place for one, or a corner of the home's walls.
/// Its rules are in map/dungeon_tile*.cpp, and how it looks and answers the pointer in map/views/.
class DungeonTile : public engine::Component, public INavigable {
public:
    using Exits = RoomData::Exits;

    /// The cells after the start, in walking order.
    using Route = std::vector<DungeonTile*>;

    struct Placing {
        /// Without it, the thing is only previewed here.
        bool claim = true;

        /// Destroys a monster that is in the way.
        bool force = false;
    };

    static void Describe(engine::Schema<DungeonTile>& schema);

    DungeonTile();
    ~DungeonTile() override;

    void SetDungeon(DungeonLayout& layout, int atX, int atY, int index);

    /// Keeps a copy of the room, and puts out all that starts in it.
    void SetTile(const LayoutTile& room, bool animate);

    DungeonLayout* Dungeon() const { return dungeon; }
    int X() const { return x; }
    int Y() const { return y; }
    engine::Int2 coords() const { return {x, y}; }

    /// Null for an empty cell.
    LayoutTile* Data() const { return tile.get(); }

    /// The room, or else the previewed one.
    LayoutTile* TileData() const { return tile ? tile.get() : temp_tile.get(); }
    std::string Name() const;
    void SetName(std::string name) { tileName = std::move(name); }
    bool IsHighlight() const { return !tile; }
    bool IsBossRoom() const;
    DungeonTileState GetState() const;

    /// The sub-turn of the last change, or of the preview while there is one.
    float Age() const { return temp_lastModified > 0.0f ? temp_lastModified : lastModified; }
    void SetAge(float subTurn) { lastModified = subTurn; }
    float TempAge() const { return temp_lastModified; }
    void SetTempAge(float subTurn) { temp_lastModified = subTurn; }

    // Doors and links

    bool HasExit(Exits side) const;
    int NumBaseExits() const;
    int NumOpenExits() const;
    bool HasNeighbour(Exits side) const;
    bool IsOpen() const;

    /// From north clockwise, preview links included.
    std::vector<DungeonTile*> Neighbours() const;

    /// Whether doors lead here from the start, if only through the previewed room.
    bool IsConnected() const { return connected || temp_connected; }
    bool IsNonTempConnected() const { return connected; }
    bool IsCovered() const { return covered; }
    bool IsExplored() const { return explored; }

    void SetNeighbour(DungeonTile& other, Exits side, bool temp);
    void RemoveNeighbour(Exits side);
    void Connect(bool temp);

    /// Buries the room.
    void Disconnect();
    void Explore();

    // Trying a room card here

    void DirtyExits() { exits_dirty = true; }
    const std::array<ValidExit, 4>& GetValidHighlightExits(bool force);
    bool CanFitTile(Exits exits);
    void SetTempTile(const LayoutTile& room);
    void parseTempNeighbours();
    void ClearTemps();

    /// Sketches the room in, to show that it would fit.
    void SetHighlight(const LayoutTile& room);
    void ClearHighlight();

    // Scores and routes

    float EvaluateTile(const Hero& hero);
    float Score() const { return score.Total(); }
    const TileScore& ScoreTerms() const { return score; }
    void ClearScores();
    bool CanMoveThrough() const { return explored && !monster && !treasure; }
    bool IsInteresting(InterestMode interest) const;

    /// None when there is no way. With `returnPartial` the route then leads as near as it can, or is just
    /// this cell when that would be no nearer.
    std::optional<Route> PathToTile(DungeonTile& target, float monsterCost, bool returnPartial);
    float StepsToTile(const DungeonTile& other) const;
    void ResetPathVariables(bool clearPath);
    std::string PathVars() const;

    /// Shows this cell's arrows as place `i` of a route, which has the hero's cell at 0.
    void SetPath(const DungeonTile* prev, const DungeonTile* next, int i);
    int PathPosition() const { return pathPosition; }

    /// Plays the incoming (1) or the outgoing (2) arrow away.
    void PathStep(int step);
    void HidePaths(bool both);

    // Monsters, treasure and hostages. What is put on an occupied cell is refused, and null is returned.

    const std::shared_ptr<Monster>& GetMonster() const { return monster; }
    DungeonTreasure* Treasure() const { return treasure; }

    std::shared_ptr<Monster> AddMonster(std::shared_ptr<const MonsterData> data, bool claim);

    /// Puts the monster here at once, with a new figure if it has none.
    std::shared_ptr<Monster> AddMonster(std::shared_ptr<Monster> newcomer, Placing placing);

    /// Moves the monster's figure here, and makes one if it has none.
    void AddMonster(const std::shared_ptr<Monster>& newcomer, float transitionTime, Placing placing);
    DungeonTreasure* AddTreasure(std::shared_ptr<const TreasureData> data, bool claim);
    void AddTreasure(DungeonTreasure& view, float transitionTime, bool claim);

    /// Takes a hero's map figure; null makes one of the room's hostage class, if it has any.
    void AddHostage(engine::Node* figure);
    engine::Node* Hostage() const { return hostage; }

    std::shared_ptr<Monster> RemoveMonster();
    DungeonTreasure* RemoveTreasure();

    /// Unless `immediate`, it is torn up first.
    std::shared_ptr<Monster> DestroyMonster(bool immediate);
    DungeonTreasure* DestroyTreasure(bool immediate);

    // Where figures stand

    engine::Node* HeroPosition() const;
    engine::Node* MonsterPosition(bool boss) const;

    // Pickups

    bool HasFountain() const;
    void SetFountain(bool animateIn, float animateTime);

    /// Returns the kind that is drunk. `FountainCollectCallback` follows, even for None.
    FountainData::Name CollectFountain();
    void CollectFountainComplete();

    bool HasFavour() const;
    void SetFavour(bool animateIn, float animateTime);

    /// Returns whether there was a rune. `FavourCollectCallback` follows either way.
    bool CollectFavour();
    void CollectFavourComplete();

    void CollectTreasure();
    void CollectTreasureComplete();

    // Spawners

    bool IsSpawner() const;
    int SpawnTimer() const { return spawn_timer; }

    /// Returns whether a monster is due.
    bool TickSpawnTimer();
    void RefreshSpawnCounters() { checkSpawnTimer(0); }

    /// Ends with `SpawnCallback`, whether or not there was room for a monster.
    void SpawnMonster() { Start(spawnMonsterSequence()); }

    // Marks

    ObjectiveType GetObjectiveType() const { return objectiveType; }
    void SetObjectiveType(ObjectiveType type);

    /// "Red", "Gold" or "Blue"; empty hides the corners.
    void SetCornerColor(std::string_view colour);

    /// Marks where a treasure map leads. What it promises appears with the room.
    void SetX(std::shared_ptr<const TreasureMapArgs> args);
    /// What the X on this empty cell promises, or null.
    const TreasureMapArgs* PromisedTreasure() const { return treasureArgs.get(); }
    void SetMiscSprite(std::string_view spriteName,
                       const FrameCycleAnimation::AnimationData* animationData = nullptr);
    void SetLayer(std::shared_ptr<const engine::Sprite> sprite);
    void SetOstrelWall(std::string_view spriteName, int rotation);
    void ShowGuides(InterestMode interest);
    void ShowNewSign(bool show);
    void ShowDebug();
    void HideDebug();

    // Shows

    /// Draws the room in; as a `highlight`, only its outline.
    void Draw(bool highlight, float duration);
    void DisperseClouds();
    void FocusOn(float speed, bool center);
    void AnimateHeroIn();

    /// Brings the map here, flies the cell's figure in from its portrait on the screen, and goes back.
    void AnimateBossIn(engine::Node& uiBoss, bool isHostage);

    // Pointer and focus

    bool CanOpen() const { return OpenCallback.IsArmed(); }
    bool Open();
    void HoverEnter();
    void HoverExit() { HighlightOff(); }
    void HighlightOn();
    void HighlightOff();
    void PointerEnter();
    void PointerExit();
    void IgnorePointer();

    /// In the world, not on the screen.
    engine::Vec3 ScreenPosition() const override { return Self().WorldPosition(); }
    void OnNavFocus() override { HighlightOn(); }
    void OnNavDefocus() override { HighlightOff(); }
    bool IsActive() const override { return Self().IsActive(); }

    /// Stands.
    engine::Event<> OpenCallback;

    // Each is taken and fired.
    engine::Event<> SpawnCallback;
    engine::Event<> FavourCollectCallback;
    engine::Event<> FountainCollectCallback;

    /// The turn in which the hero last ended a walk here.
    int lastVisited = -1;

private:
    friend class RouteSearch;

    /// By side, from north clockwise.
    using Links = std::array<engine::Ref<DungeonTile>, 4>;

    /// What the last route search made of this cell.
    struct PathNode {
        float g = 0.0f;
        float h = 0.0f;
        float f = 0.0f;
        DungeonTile* parent = nullptr;
        bool listed = false;
    };

    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    void parseExits();
    void parseNeighbours();
    DungeonTile* Beside(Exits side, bool isTile) const;
    DungeonTile* Link(std::size_t side) const { return links[side] ? links[side] : temp_links[side]; }

    void ScoreMonster(const Hero& hero);
    void ScorePickups(const Hero& hero);
    void ScoreHistory();

    void ApplyTreasureMap();
    void SetUpSpawner();
    void rollNextSpawnIndex();
    void checkSpawnTimer(int turns);
    engine::Sequence spawnMonsterSequence();
    bool MakeFigure(const std::shared_ptr<Monster>& newcomer) const;
    engine::Node* TreasurePosition() const;

    void SetUpParts(int index);
    void ShowRoom();
    void ShowBorder(Exits side, bool show);
    void ShowSpawner();
    void ShowSpawnCounters();
    void ShowFog(bool grow);
    void RefreshDebug();
    void PlayCollect(std::string_view parameter, bool playing);
    engine::Sequence AnimateIn();
    engine::Sequence SpinHero(float seconds);
    engine::Sequence MoveBoss(engine::Ref<engine::Node> uiBoss, bool isHostage);
    void PathSteps1Complete();
    void PathSteps2Complete();

    void AddTooltip(engine::Node* holder);
    void AddRoomTooltip();
    void setText();
    void showTooltip();
    void ShowTraitTooltips();
    void PlaceTraitTooltips();
    void PlaceRoomTooltip();
    int HeroSide() const;

    struct HoverSides {
        bool detailsLeft = false;
        bool tooltipsLeft = true;

        /// In screen pixels, down for less than none.
        float rise = 0.0f;

        /// A fountain's page or a spawner's panel stands on the other side of the cell, above or below.
        bool pagesTurned = false;

        /// Or beside the cell, level with its middle: -1 on its left, 1 on its right.
        int pagesBeside = 0;

        /// How much further the trait tooltips alone rise, on the other side of the cell or beyond the
        /// details.
        float tooltipsRise = 0.0f;
    };
    struct HoverPlace {
        float hides = 0.0f;
        std::vector<float> rises;
        std::vector<float> tooltipsRises;
    };

public:
    /// What the cell's hover panels keep clear of, in screen pixels.
    struct HoverClear {
        /// What the player has opened beside the map and reads there.
        std::vector<engine::Rect> opened;
        std::vector<engine::Rect> panels;
        /// The room above the hero, where he speaks when he has something to say.
        std::vector<engine::Rect> whereTheHeroSpeaks;
        std::vector<engine::Rect> badges;
    };

private:
    HoverClear HoverKeepClear() const;
    std::vector<engine::Rect> HoverSurroundings() const;
    void WatchHoverSurroundings();
    std::vector<engine::Rect> OthersSpeaking() const;
    HoverPlace PlaceHoverPanels(HoverSides sides, const HoverClear& clear);
    std::vector<engine::Node*> ShownPages();

    engine::Ref<TileParts> parts;
    engine::Ref<DungeonLayout> dungeon;
    int x = 0;
    int y = 0;
    std::unique_ptr<LayoutTile> tile;
    std::optional<std::string> tileName;

    /// An empty cell keeps those of the room last previewed on it.
    std::optional<Exits> doors;
    Links links;
    bool connected = false;
    bool explored = false;
    bool covered = false;
    float lastModified = 0.0f;

    /// The linked cells, in the order in which they were linked.
    std::vector<engine::Ref<DungeonTile>> neighbours;

    std::unique_ptr<LayoutTile> temp_tile;
    std::shared_ptr<Monster> temp_monster;
    engine::Ref<DungeonTreasure> temp_treasure;
    Links temp_links;
    bool temp_connected = false;
    float temp_lastModified = 0.0f;

    std::array<ValidExit, 4> valid_exits;
    bool exits_dirty = true;

    /// Whether the door of a connected room faces this cell.
    bool valid_highlight = false;

    TileScore score;
    PathNode search;
    int pathPosition = -1;
    ObjectiveType objectiveType = ObjectiveType::None;
    int numQuestTurns = 0;

    std::shared_ptr<Monster> monster;
    engine::Ref<DungeonTreasure> treasure;
    engine::Ref<DungeonFountain> fountain;
    engine::Ref<engine::Node> hostage;
    std::shared_ptr<const TreasureMapArgs> treasureArgs;
    int spawn_timer = 0;
    int spawn_next_index = 0;

    engine::Ref<Tooltip> tooltip;
    engine::Ref<ItemDetails> spawnTooltip;

    /// Where the template holds the trait tooltips, before any rise.
    std::optional<float> tooltipsHeight;
    /// Where the template holds a fountain's page and a spawner's panel, above or below the cell.
    std::optional<engine::Vec2> fountainPagePlace;
    std::optional<engine::Vec2> spawnPanelPlace;
    engine::SequenceHandle tooltip_coro;

    /// The cell and the screen's panels, as the hover panels were placed among them.
    engine::RestWatch hoverWatch;
};

} // namespace ostrel
