/*
 * Keeps three program-wide caches, for atlases, sprites and materials, and turns asset paths into
 * the short names by which they are found later. Loads go through Request, which stores the asset
 * under that name; the getters only look it up and give null until then.
 */
#include "app/atlas_cache.h"

#include "app/asset_cache.h"
#include "engine/core/global.h"

namespace ostrel {

namespace {

constexpr auto Atlases = engine::Global<AssetCache<const engine::Atlas>>;
constexpr auto Sprites = engine::Global<AssetCache<const engine::Sprite>>;
// Without const, the cache stores a copy of each material, which is what lets SetPaper change its
// values.
constexpr auto Materials = engine::Global<AssetCache<engine::Material>>;

// "Assets/Render/Materials/TileDrawCG.mat" gives "TileDrawCG". The folder is lost, so files of one
// kind need different names, or the second request gets the first one's asset.
std::string FileName(std::string_view path) {
    path.remove_prefix(path.rfind('/') + 1);
    return std::string(path.substr(0, path.find('.')));
}

// "Assets/Sprites/Maps/grid3.png" gives "Maps/grid3". The path must have a folder.
std::string SpriteKey(std::string_view path) {
    std::string_view folder = path.substr(0, path.rfind('/'));
    folder.remove_prefix(folder.rfind('/') + 1);
    return fmt::format("{}/{}", folder, FileName(path));
}

} // namespace

void AtlasCache::LoadAtlasCallback(std::string_view path, engine::Event<AtlasPtr> callback,
                                   Retention retention) {
    Atlases().Request(path, FileName(path), std::move(callback), retention);
}

void AtlasCache::LoadSpriteCallback(std::string_view path, engine::Event<engine::SpritePtr> callback,
                                    Retention retention) {
    // A sprite is kept only for someone who waits for it.
    if (callback.IsArmed()) {
        Sprites().Request(path, SpriteKey(path), std::move(callback), retention);
    }
}

void AtlasCache::LoadMaterialCallback(std::string_view path, engine::Event<> callback, Retention retention) {
    const auto loaded = [callback = std::move(callback)](const auto&) { callback.Fire(); };
    Materials().Request(path, FileName(path), loaded, retention);
}

engine::SpritePtr AtlasCache::getAtlasSprite(std::string_view atlasName, std::string_view spriteName) {
    return getAtlasSprite(Atlases().Find(atlasName, Retention::Unloadable), spriteName);
}

engine::SpritePtr AtlasCache::getAtlasSprite(const AtlasPtr& atlas, std::string_view spriteName) {
    return atlas ? atlas->Find(spriteName) : nullptr;
}

engine::SpritePtr AtlasCache::getSprite(std::string_view spriteName) {
    // Looks among the unloadable entries first and then among the permanent ones, so callers need
    // not know how a sprite was kept.
    return Sprites().Find(spriteName, Retention::Unloadable);
}

std::shared_ptr<engine::Material> AtlasCache::getMaterial(std::string_view materialName) {
    return Materials().Find(materialName, Retention::Unloadable);
}

// Works only once the paper and the materials are loaded; whatever is missing is passed over
// without an error. Holders of a material share the cache's copy and so get the new grid too.
void AtlasCache::SetPaper(int paper) {
    const engine::SpritePtr grid = getSprite(fmt::format("Maps/grid{}", paper));
    for (const char* name : {"TileDrawCG", "TileLayerCG"}) {
        if (const auto material = getMaterial(name); material && grid) {
            material->values.Set("_GridTex", grid->texture);
        }
    }
}

void AtlasCache::Cleanup() {
    Atlases().DropUnloadable();
    Sprites().DropUnloadable();
    Materials().DropUnloadable();
}

} // namespace ostrel
