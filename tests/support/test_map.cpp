/*
 * Builds a dungeon map for tests and stands in for the run that the map asks questions of. The
 * constructor makes the layout and hands it this object as its run; Room, Corridor and PutHero
 * then fill it. PlanRoute needs a hero, so PutHero comes before it.
 */
#include "support/test_map.h"

#include "app/atlas_cache.h"
#include "app/prefab_cache.h"
#include "content/hero.h"
#include "content/records/class_data.h"
#include "engine/assets/loader.h"

namespace ostrel {

TestMap::TestMap(std::shared_ptr<const QuestData> quest) {
    engine::Loader& loader = engine::Loader::Current();
    layout = loader.Get<engine::Template>("Prefabs/Dungeon/Map")->Instantiate<DungeonLayout>();

    PrefabCache::LoadPrefabCallback("Dungeon", "DungeonTreasure", {});
    layout->SetQuest(std::move(quest), this);
    loader.CompleteRequests();
}

TestMap::~TestMap() {
    if (layout) {
        // Destroys the node above the layout, and the layout with it. The check skips this when
        // the layout is already gone.
        layout->Self().Parent()->Destroy();
    }
}

void TestMap::LoadFigures() {
    for (const char* name : {"DungeonHero", "DungeonMonster", "DungeonFountain", "ItemDetails"}) {
        PrefabCache::LoadPrefabCallback("Dungeon", name, {});
    }
    PrefabCache::LoadPrefabCallback("UI", "Tooltip", {});
    PrefabCache::LoadPrefabCallback("Icons", "WorldHeart", {});

    for (const char* name : {"Hero/Equipment", "Monsters/monstersLargeColour", "Treasure/Fountains",
                             "Treasure/ItemsColour", "Treasure/ItemsWhite"}) {
        AtlasCache::LoadAtlasCallback(fmt::format("Assets/Sprites/{}.spriteatlas", name), {});
    }
    engine::Loader::Current().CompleteRequests();
}

DungeonTile& TestMap::Room(int x, int y, RoomData::Exits exits, LayoutTile room) {
    // The argument wins over any exits already set in the room passed in.
    room.tile.exits = exits;
    DungeonTile& cell = *layout->AddTile(std::move(room), x, y);

    if (&cell == layout->StartingTile()) {
        cell.Connect(false);
    }
    return cell;
}

std::vector<DungeonTile*> TestMap::Corridor(int length) {
    std::vector<DungeonTile*> cells;
    for (int x = 0; x < length; ++x) {
        // A length of 3 gives (0, 0), (1, 0) and (2, 0), each with the default exits; 0 gives
        // none.
        cells.push_back(&Room(x, 0));
    }
    return cells;
}

DungeonTile& TestMap::At(int x, int y) const {
    DungeonTile* cell = layout->getTileAt(x, y, false);
    if (cell == nullptr) {
        throw engine::Error("The map has no cell at {}, {}", x, y);
    }
    return *cell;
}

Hero& TestMap::PutHero(DungeonTile& cell, const std::vector<Trait>& traits) {
    const auto record = std::make_shared<HeroData>();
    record->SetClass(std::make_shared<ClassData>());

    hero = std::make_shared<Hero>(record);
    for (const Trait trait : traits) {
        hero->AddTrait(trait);
    }
    hero->SetTile(&cell, 0.0f);
    return *hero;
}

std::vector<DungeonTile*> TestMap::PlanRoute() {
    layout->ResetingPathingVariables(true);
    const Hero::Route& found = hero->FindDestinationTile(layout->GetMoveableTiles(*hero));

    std::vector<DungeonTile*> route(found.begin(), found.end());
    for (int i = 0; i < std::ssize(route); ++i) {
        // Links each cell to its neighbours on the way. Of three cells the first gets no previous
        // one and index 0, the last no next one and index 2; a lone cell gets neither.
        route[i]->SetPath(i > 0 ? route[i - 1] : nullptr, i + 1 < std::ssize(route) ? route[i + 1] : nullptr,
                          i);
    }
    return route;
}

} // namespace ostrel
