/*
 * Handles the fountain, the favour rune and the treasure of a dungeon tile, from appearing to
 * being collected. `SetFountain` and `SetFavour` read `tile` and show a figure only if the room
 * holds one. Collecting raises a bool on the tile's animator, and the matching Complete method
 * lowers it again. For the fountain and the favour, that second step also fires the callback that
 * waits for the end.
 */
#include "app/game_manager.h"
#include "app/prefab_cache.h"
#include "app/widgets/tooltip.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/render/sprite_renderer.h"
#include "interaction/audio/sound_manager.h"
#include "map/dungeon_layout.h"
#include "map/dungeon_tile.h"
#include "map/map_run.h"
#include "map/views/dungeon_fountain.h"
#include "map/views/tile_parts.h"

namespace ostrel {

namespace {

// Whatever scale the node had before, it starts from nothing and ends at exactly 1.
void GrowIn(engine::Node& node, float seconds) {
    node.SetLocalScale(0.0f);
    node.Tween().Scale(1.0f, seconds);
}

} // namespace

void DungeonTile::PlayCollect(std::string_view parameter, bool playing) {
    // The speed is set again on each call, so a change in `AnimationSpeed()` reaches the next
    // collection.
    parts->animator->SetFloat("speed", AnimationSpeed());
    parts->animator->SetBool(parameter, playing);
}

bool DungeonTile::HasFountain() const {
    return tile && tile->fountain != FountainData::Name::None;
}

void DungeonTile::SetFountain(bool animateIn, float animateTime) {
    const PrefabCache::Prefab prefab = PrefabCache::getPrefab("DungeonFountain");
    // A figure already held in `fountain` stops a second call from placing another on top of it.
    if (!HasFountain() || !prefab || fountain) {
        return;
    }

    const IMapRun* run = dungeon->DM();
    fountain = prefab->Instantiate<DungeonFountain>(parts->fountainPosition);
    // Without a run the last argument is false, as no card can be awaited.
    fountain->SetFountain(tile->fountain, dungeon->Style(), run != nullptr && run->IsAwaitingCard());

    if (animateIn) {
        GrowIn(fountain->Self(), animateTime);
    }
    SoundManager::TriggerSFXEvent(SFXEventGeneral::fountain);
}

/// The kind is the room's and not the figure's, which a quick hero may arrive ahead of.
FountainData::Name DungeonTile::CollectFountain() {
    HighlightOff();
    PlayCollect("collectFountain", true);
    SoundManager::TriggerSFXEvent(SFXEventGeneral::fountain);

    if (fountain) {
        fountain->ShowScroll();
    }
    return tile ? tile->fountain : FountainData::Name::None;
}

void DungeonTile::CollectFountainComplete() {
    // The member is emptied before the node is destroyed, so `SetFountain` can place a new figure
    // later.
    if (DungeonFountain* drunk = std::exchange(fountain, nullptr)) {
        drunk->Self().Destroy();
    }
    if (tile) {
        tile->fountain = FountainData::Name::None;
    }

    PlayCollect("collectFountain", false);
    // Fired last, so a handler that asks `HasFountain` already gets false.
    FountainCollectCallback.TakeAndFire();
}

bool DungeonTile::HasFavour() const {
    return tile && tile->favour;
}

void DungeonTile::SetFavour(bool animateIn, float animateTime) {
    if (!HasFavour()) {
        return;
    }

    engine::Node& rune = parts->favourSprite->Self();
    // The rune belongs to the tile and is only switched on and off, unlike the fountain, which is
    // instantiated and destroyed.
    rune.SetActive(true);
    SoundManager::TriggerSFXEvent(SFXEventGeneral::RuneDrone);
    if (animateIn) {
        GrowIn(rune, animateTime);
    }

    AddTooltip(parts->tooltipPos);
}

bool DungeonTile::CollectFavour() {
    const bool hadFavour = HasFavour();
    if (hadFavour) {
        // Cleared at the start of the collection and not at its end, so a second call during the
        // animation returns false.
        tile->favour = false;
        if (Tooltip* stale = std::exchange(tooltip, nullptr)) {
            stale->Self().Destroy();
        }
    }

    parts->favourSprite->SetSortingLayer("Clouds");
    // The animation plays whether or not there was a favour; the return value tells the caller
    // which it was.
    PlayCollect("collectFavour", true);
    return hadFavour;
}

void DungeonTile::CollectFavourComplete() {
    parts->favourSprite->Self().SetActive(false);
    PlayCollect("collectFavour", false);
    SoundManager::TriggerSFXEvent(SFXEventGeneral::RuneDrone);

    FavourCollectCallback.TakeAndFire();
}

void DungeonTile::CollectTreasure() {
    PlayCollect("collectTreasure", true);
}

void DungeonTile::CollectTreasureComplete() {
    PlayCollect("collectTreasure", false);
}

} // namespace ostrel
