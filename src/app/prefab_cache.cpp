/*
 * Keeps loaded templates in one shared asset cache and hands them out by name. A load must have
 * finished before Required, and so Instantiate, can use its template.
 */
#include "app/prefab_cache.h"

#include "app/asset_cache.h"
#include "engine/core/global.h"

namespace ostrel {

namespace {

constexpr auto Prefabs = engine::Global<AssetCache<const engine::Template>>;

} // namespace

void PrefabCache::LoadPrefabCallback(std::string_view folder, const std::string& prefabName,
                                     engine::Event<Prefab> callback, Retention retention,
                                     const engine::Event<>& failed) {
    // The folder goes into the path but not into the key: UI and SaveMenu load
    // Assets/Prefabs/UI/SaveMenu.prefab under SaveMenu, so names must be unique across folders.
    Prefabs().Request(fmt::format("Assets/Prefabs/{}/{}.prefab", folder, prefabName), prefabName,
                      std::move(callback), retention, failed);
}

PrefabCache::Prefab PrefabCache::getPrefab(std::string_view prefabName) {
    return Prefabs().Find(prefabName, Retention::Permanent);
}

void PrefabCache::Cleanup() {
    Prefabs().DropUnloadable();
}

PrefabCache::Prefab PrefabCache::Required(std::string_view prefabName) {
    Prefab prefab = getPrefab(prefabName);
    if (!prefab) {
        throw engine::Error("The template {} is used before it is loaded", prefabName);
    }
    return prefab;
}

} // namespace ostrel
