/*
 * Carries out the scripts that quests hang on objectives and treasures. Each one looks up the run
 * or the ostrel it acts on when it executes, and stores nothing in itself. The registrations sit
 * beside them, one for each script class.
 */
#include "run/scripts/quest_scripts.h"

#include "content/hero.h"
#include "content/quests/quest_data.h"
#include "home/model/ostrel.h"
#include "map/dungeon_layout.h"
#include "map/dungeon_tile.h"
#include "run/dungeon_state_manager.h"
#include "run/objectives/objective_column.h"
#include "run/scripts/map_sites.h"

namespace ostrel {

namespace {

constexpr int PirateAdventure = 21;

// Needs a run in progress, as neither pointer is tested.
DungeonStateManager& CurrentRun() {
    return *GameManager::instance->dungeon;
}

const engine::Registration<GetToDaChoppa> choppaRegistration;
const engine::Registration<XMarksTheSpot> spotRegistration;
const engine::Registration<TileMiscSprite> spriteRegistration;
const engine::Registration<UnlockPirates> piratesRegistration;

} // namespace

void GetToDaChoppa::Describe(engine::Schema<GetToDaChoppa>& schema) {
    schema.Required("tileToPromote", &GetToDaChoppa::tileToPromote);
}

void GetToDaChoppa::Execute(const FuncArgs* /*args*/) const {
    DungeonStateManager& run = CurrentRun();
    DungeonLayout& map = run.Map();
    const LayoutTile* orphan = run.GetOrphanTile(tileToPromote);
    const std::optional<DeadEndSite> site = FindDeadEndSite(map);

    if (orphan != nullptr && site) {
        // A copy, because the orphan belongs to the run and must keep its own exits. The copy's
        // only exit is the one that faces the gap.
        LayoutTile room = *orphan;
        room.tile.exits = site->exit;
        map.AddTile(std::move(room), site->cell.x, site->cell.y);
    } else if (DungeonTile* start = map.getTileAt(0, 0, true)) {
        // Without an orphan or a site, the start room takes the name, so that a room called this
        // is still on the map.
        start->SetName(tileToPromote);
    }

    // Comes last, so that the room is in place before the objectives come into play.
    run.Objectives().PromoteObjectives();
}

void XMarksTheSpot::Execute(const FuncArgs* args) const {
    const auto* promise = dynamic_cast<const TreasureMapArgs*>(args);
    // Does nothing without a treasure map's arguments; the cast also gives null when `args` is
    // null.
    if (promise == nullptr) {
        return;
    }

    DungeonLayout& map = CurrentRun().Map();
    if (DungeonTile* spot = FindTreasureSpot(map, {promise->x, promise->y}, map.PlayerTile()->coords())) {
        // The cell gets its own copy, since the arguments are only lent for this call.
        spot->SetX(std::make_shared<TreasureMapArgs>(*promise));
    }
}

void TileMiscSprite::Describe(engine::Schema<TileMiscSprite>& schema) {
    schema.Field("spritename", &TileMiscSprite::spritename);
    schema.Field("animate", &TileMiscSprite::animate);
    schema.Field("animationData", &TileMiscSprite::animationData);
}

void TileMiscSprite::Execute(const FuncArgs* /*args*/) const {
    // A null pointer stands for a still picture. Otherwise the address of this script's own data
    // is passed.
    CurrentRun().Map().PlayerTile()->SetMiscSprite(spritename, animate ? &animationData : nullptr);
}

void UnlockPirates::Execute(const FuncArgs* /*args*/) const {
    CurrentOstrel()->UnlockAdventure(PirateAdventure);
}

} // namespace ostrel
