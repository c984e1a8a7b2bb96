/*
 * Draws a dungeon tile by filling and switching the nodes held in parts: room picture, borders,
 * fog, corners, guides and path arrows. ShowRoom fills the tile from its room data, and Draw or
 * AnimateIn then plays the drawing of the parts that are switched on. SetHighlight sketches a room
 * on the same sprite at half opacity, which ShowRoom sets back to full and ClearHighlight removes.
 * A sprite that goes through Show and is missing switches its node off.
 */
#include "app/atlas_cache.h"
#include "app/game_manager.h"
#include "app/prefab_cache.h"
#include "devtools/tile_debug.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/render/sprite_renderer.h"
#include "map/dungeon_layout.h"
#include "map/dungeon_tile.h"
#include "map/sides.h"
#include "map/views/item_details.h"
#include "map/views/tile_cloud.h"
#include "map/views/tile_draw.h"
#include "map/views/tile_parts.h"

namespace ostrel {

using engine::SpriteRenderer;

namespace {

// In seconds; AnimateIn divides this and PickupInTime by the animation speed, so at speed 2 the
// drawing takes 0.425.
constexpr float DrawInTime = 0.85f;
constexpr float GroundDelay = 0.3f;
constexpr float PickupInTime = 0.5f;
constexpr float CounterSeconds = 1.0f;
constexpr float PixelsPerCell = 600.0f;

/// The opacity of a sketched room, and of an arrow for a step that comes in a later turn.
constexpr float Faint = 0.5f;

/// The numbers in the border pictures' names, from north clockwise.
constexpr std::array BorderNumbers{1, 3, 4, 2};

engine::SpritePtr StyleSprite(const LayoutTile& room, std::string_view name) {
    return AtlasCache::getSprite(fmt::format("{}/{}", engine::EnumName(room.style), name));
}

/// No sprite switches the node off.
void Show(SpriteRenderer& renderer, engine::SpritePtr sprite) {
    // Tested before the sprite is moved away below.
    renderer.Self().SetActive(sprite != nullptr);
    renderer.SetSprite(std::move(sprite));
}

void ShowPicture(SpriteRenderer& renderer, const LayoutTile& room, float alpha) {
    Show(renderer, StyleSprite(room, room.tile.roomName));
    renderer.SetAlpha(alpha);
    renderer.Self().SetLocalRotation(static_cast<float>(room.tile.Rotation()));
}

void StartDraw(const SpriteRenderer& renderer, bool highlight, float duration, float delay) {
    // A part that Show switched off for want of a sprite is passed over.
    if (renderer.Self().IsActive()) {
        renderer.Self().Get<TileDraw>()->StartDraw(highlight, duration, delay);
    }
}

/// Authored offsets are art pixels with y downward, and count from where the template has the spot.
void Shift(engine::Node& spot, const engine::Node& guide, engine::Vec2 offset) {
    // With 600 pixels to a cell, an offset of (60, 120) puts the spot 0.1 to the right of its
    // guide and 0.2 below it.
    spot.SetLocalPosition(engine::Vec2(guide.LocalPosition()) +
                          engine::Vec2(offset.x, -offset.y) / PixelsPerCell);
}

void ShowArrow(engine::Node& arrow, const DungeonTile* from, const DungeonTile* to, bool isThisTurn) {
    arrow.SetActive(from != nullptr && to != nullptr);
    if (!arrow.IsActiveSelf()) {
        return;
    }

    const engine::Vec2 way = to->coords() - from->coords();
    // A step from (2, 3) to (2, 4) is (0, 1), which gives 90 degrees, so the template's arrow has
    // to point along positive x. Rounding drops the remainder of the float conversion.
    arrow.SetLocalRotation(std::round(glm::degrees(std::atan2(way.y, way.x))));
    for (SpriteRenderer* renderer : arrow.GetAllInChildren<SpriteRenderer>()) {
        renderer->SetAlpha(isThisTurn ? 1.0f : Faint);
    }
}

} // namespace

void DungeonTile::SetUpParts(int index) {
    Self().SetLocalPosition(engine::Vec3(x, y, 0.0f));

    // Steps of two leave an odd order free between one tile and the next: tile 3 gets 6 and tile 4
    // gets 8.
    parts->hatchingSprite->SetSortingOrder(2 * index);
    for (SpriteRenderer* border : parts->borders) {
        border->SetSortingOrder(2 * index);
    }

    // The cache's copy is the one that knows the player's paper.
    if (const auto material = AtlasCache::getMaterial("TileDrawCG")) {
        parts->tileSprite->SetMaterial(material);
    }
}

void DungeonTile::ShowRoom() {
    Self().SetName(fmt::format("{}_{}_{} {}", tile->tile.roomName, x, y, engine::EnumName(tile->tile.exits)));

    parts->placeGuide->SetActive(false);
    Show(*parts->hatchingSprite, StyleSprite(*tile, "hatching"));
    ShowPicture(*parts->tileSprite, *tile, 1.0f);
    parts->tileSprite->Self().Get<TileDraw>()->SetTile();
    SetLayer(AtlasCache::getAtlasSprite(dungeon->Atlas(), tile->tileLayer));

    // The spots are set from their guides and not from where they stand, so showing a room again
    // does not add the offset twice.
    Shift(*parts->monsterPosition, *parts->monsterGuide, tile->monsterOffset);
    Shift(*parts->treasurePosition, *parts->treasureGuide, tile->treasureOffset);
}

void DungeonTile::ShowBorder(Exits side, bool show) {
    // An exit to the east gives "border_exit3", a closed south side "border4". The name depends on
    // the exits, so the border has to be shown again if they change.
    const std::string name =
        fmt::format("border{}{}", HasExit(side) ? "_exit" : "", BorderNumbers[IndexOf(side)]);
    Show(*parts->borders[IndexOf(side)], show ? StyleSprite(*tile, name) : nullptr);
}

void DungeonTile::SetHighlight(const LayoutTile& room) {
    // The room comes from the argument and is not kept, so the tile's own data stays as it was.
    ShowPicture(*parts->tileSprite, room, Faint);
    parts->placeGuide->SetActive(true);
}

void DungeonTile::ClearHighlight() {
    Show(*parts->tileSprite, nullptr);
    parts->placeGuide->SetActive(false);
    ClearTemps();
}

void DungeonTile::Draw(bool highlight, float duration) {
    StartDraw(*parts->tileSprite, highlight, duration, 0.0f);
    // A highlight draws the room picture alone; otherwise hatching and borders follow after
    // GroundDelay.
    if (highlight) {
        return;
    }

    StartDraw(*parts->hatchingSprite, false, duration, GroundDelay);
    for (const SpriteRenderer* border : parts->borders) {
        StartDraw(*border, false, duration, GroundDelay);
    }
}

// Each step waits for the one before. At speed 1 a room with a fountain and no favour gets its fog
// after 0.85 + 0.5 = 1.35 seconds; one with neither gets it after 0.85.
engine::Sequence DungeonTile::AnimateIn() {
    Draw(false, DrawInTime / AnimationSpeed());
    co_await engine::Seconds(DrawInTime / AnimationSpeed());

    const float pickupSeconds = PickupInTime / AnimationSpeed();
    if (HasFountain()) {
        SetFountain(true, pickupSeconds);
        co_await engine::Seconds(pickupSeconds);
    }
    if (HasFavour()) {
        SetFavour(true, pickupSeconds);
        co_await engine::Seconds(pickupSeconds);
    }

    ShowFog(true);
}

void DungeonTile::ShowFog(bool grow) {
    if (explored) {
        return;
    }

    // Told before the group is switched on, so that the clouds already know whether to grow when
    // they appear.
    for (TileCloud* cloud : parts->fogOfWar->GetAllInChildren<TileCloud>()) {
        cloud->animate = grow;
    }
    parts->fogOfWar->SetActive(true);
}

void DungeonTile::DisperseClouds() {
    if (parts->fogOfWar->IsActiveSelf()) {
        for (TileCloud* cloud : parts->fogOfWar->GetAllInChildren<TileCloud>()) {
            cloud->Disperse();
        }
    }
}

void DungeonTile::SetLayer(engine::SpritePtr sprite) {
    Show(*parts->layerSprite, std::move(sprite));
    // SetOstrelWall turns this same node, so a new layer must start from zero; for the same reason
    // the wall sets its rotation after calling SetLayer.
    parts->layerSprite->Self().SetLocalRotation(0.0f);
}

void DungeonTile::SetOstrelWall(std::string_view spriteName, int rotation) {
    SetLayer(AtlasCache::getAtlasSprite(dungeon->Atlas(), spriteName));
    parts->layerSprite->Self().SetLocalRotation(static_cast<float>(rotation));
}

void DungeonTile::SetX(std::shared_ptr<const TreasureMapArgs> args) {
    SetLayer(AtlasCache::getAtlasSprite(dungeon->Atlas(), "X"));
    treasureArgs = std::move(args);
}

void DungeonTile::SetMiscSprite(std::string_view spriteName,
                                const FrameCycleAnimation::AnimationData* animationData) {
    engine::Node& node = parts->miscSprite->Self();
    node.SetActive(true);

    // With animation data the sprite name is not used.
    if (animationData != nullptr) {
        node.Get<FrameCycleAnimation>()->Enable(*animationData);
    } else {
        parts->miscSprite->SetSprite(AtlasCache::getAtlasSprite("ItemsWhite", spriteName));
    }
}

void DungeonTile::SetObjectiveType(ObjectiveType type) {
    objectiveType = type;

    switch (type) {
    case ObjectiveType::DefeatBoss:
        return SetCornerColor("Red");
    case ObjectiveType::Collect:
        return SetCornerColor("Gold");
    case ObjectiveType::Arrive:
        return SetCornerColor("Blue");
    default:
        return SetCornerColor("");
    }
}

// An empty name hides the corners, while a colour without a sprite leaves them as they were.
// "Gold" asks the dungeon's atlas for "cornerGold".
void DungeonTile::SetCornerColor(std::string_view colour) {
    if (colour.empty()) {
        parts->corners->SetActive(false);
    } else if (const auto sprite =
                   AtlasCache::getAtlasSprite(dungeon->Atlas(), fmt::format("corner{}", colour))) {
        parts->corners->SetActive(true);
        for (SpriteRenderer* corner : parts->corners->GetAllInChildren<SpriteRenderer>()) {
            corner->SetSprite(sprite);
        }
    }
}

void DungeonTile::ShowSpawner() {
    parts->spawnerGroup->SetActive(true);
    // Takes the place of any colour the objective had given the corners.
    SetCornerColor("Red");

    if (const PrefabCache::Prefab panel = PrefabCache::getPrefab("ItemDetails"); panel && !spawnTooltip) {
        spawnTooltip = panel->Instantiate<ItemDetails>(parts->spawnTooltipHolder);
        spawnTooltip->SetupForSpawn();
    }
}

void DungeonTile::ShowSpawnCounters() {
    for (engine::Node* icon : parts->spawnerCounterIcons->Children()) {
        // With spawn_timer at 2, icons 0 and 1 go to full width and the others to none. Just the x
        // scale differs, so they fold away sideways.
        icon->Tween().Scale({icon->SiblingIndex() < spawn_timer ? 1.0f : 0.0f, 1.0f, 1.0f}, CounterSeconds);
    }
}

void DungeonTile::ShowGuides(InterestMode interest) {
    // The conditions exclude each other, so at most one guide shows, and an interest in neither
    // kind hides all three.
    parts->monsterGuide->SetActive(interest == InterestMode::Monster);
    parts->treasureGuide->SetActive(interest == InterestMode::Treasure && !IsBossRoom());
    parts->bossTreasureGuide->SetActive(interest == InterestMode::Treasure && IsBossRoom());
}

void DungeonTile::ShowNewSign(bool show) {
    parts->newsign->SetActive(show);
}

void DungeonTile::ShowDebug() {
    // Switched on first, because RefreshDebug passes over a hidden panel.
    parts->debug->SetActive(true);
    RefreshDebug();
}

void DungeonTile::HideDebug() {
    parts->debug->SetActive(false);
}

void DungeonTile::RefreshDebug() {
    if (parts->debug->IsActiveSelf()) {
        parts->debug->Get<TileDebug>()->UpdateDebug(*this);
    }
}

void DungeonTile::SetPath(const DungeonTile* prev, const DungeonTile* next, int i) {
    pathPosition = i;
    // path1 leads into the tile and path2 out of it. The first step of a path is shown in full,
    // and the second too if the tile between can be moved through. That step is drawn half by tile
    // 1 and half by tile 2, so tile 1 asks itself and tile 2 asks prev, and the halves agree.
    ShowArrow(*parts->path1, prev, this, i == 1 || (i == 2 && prev != nullptr && prev->CanMoveThrough()));
    ShowArrow(*parts->path2, this, next, i == 0 || (i == 1 && CanMoveThrough()));
}

void DungeonTile::PathStep(int step) {
    // Step 1 is the arrow in; every other number means the arrow out.
    const engine::Node& arrow = step == 1 ? *parts->path1 : *parts->path2;
    if (arrow.IsActive()) {
        arrow.GetInChildren<engine::Animator>()->SetTrigger("moving");
    }
}

void DungeonTile::PathSteps1Complete() {
    parts->path1->SetActive(false);
}

void DungeonTile::PathSteps2Complete() {
    parts->path2->SetActive(false);
}

void DungeonTile::HidePaths(bool both) {
    // The arrow in goes either way; the arrow out stays unless both are asked for.
    PathSteps1Complete();
    if (both) {
        PathSteps2Complete();
    }
}

} // namespace ostrel
