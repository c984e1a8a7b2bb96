#pragma once

#include "app/retention.h"
#include "engine/core/event.h"
#include "engine/render/atlas.h"
#include "engine/render/material.h"

namespace ostrel {

/// Atlases, single sprites and materials. A screen asks for each once by its key, and afterwards finds an
/// atlas or material by its file's name and a sprite as "folder/name". No lookup ever starts a load.
class AtlasCache {
public:
    using AtlasPtr = std::shared_ptr<const engine::Atlas>;

    static constexpr int PaperCount = 6;

    static void LoadAtlasCallback(std::string_view path, engine::Event<AtlasPtr> callback,
                                  Retention retention = Retention::Unloadable);
    static void LoadSpriteCallback(std::string_view path, engine::Event<engine::SpritePtr> callback,
                                   Retention retention = Retention::Unloadable);
    static void LoadMaterialCallback(std::string_view path, engine::Event<> callback,
                                     Retention retention = Retention::Unloadable);

    static engine::SpritePtr getAtlasSprite(std::string_view atlasName, std::string_view spriteName);
    static engine::SpritePtr getAtlasSprite(const AtlasPtr& atlas, std::string_view spriteName);
    static engine::SpritePtr getSprite(std::string_view spriteName);

    /// The cache's own copy: changing it leaves the asset alone.
    static std::shared_ptr<engine::Material> getMaterial(std::string_view materialName);

    /// Puts one of the papers on the two tile materials.
    static void SetPaper(int paper);

    /// Releases the unloadable entries.
    static void Cleanup();
};

} // namespace ostrel
