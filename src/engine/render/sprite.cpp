/*
 * Finds sprites by path, as a file of their own or as an entry of an atlas, and wraps bare
 * textures. A sprite file only points at an atlas entry, so both ways pass through FromAtlas.
 */
#include "engine/render/sprite.h"

#include "engine/assets/loader.h"
#include "engine/render/atlas.h"
#include "engine/render/texture.h"

namespace engine {

namespace {

const Registration<Sprite> registration;

constexpr std::string_view SpriteFolder = "Sprites/";

/// The result shares the atlas's lifetime, so that the next sprite asked for finds it still loaded.
SpritePtr FromAtlas(Loader& loader, std::string_view atlasPath, std::string_view name) {
    const auto atlas = loader.Get<Atlas>(atlasPath);
    const SpritePtr sprite = atlas->Find(name);
    if (!sprite) {
        throw Error("{}: no sprite is named \"{}\"", atlasPath, name);
    }
    // The pointer leads to the sprite but shares ownership of the atlas.
    return {atlas, sprite.get()};
}

void ReadSpriteFile(Sprite& sprite, const DataReader& reader) {
    const SpritePtr original = FromAtlas(*reader.Context().loader, reader.Member("atlas").String(),
                                         reader.Member("sprite").String());

    // The copy overwrites every field, so the two set below must come after it.
    sprite = *original;
    sprite.original = original;
    sprite.SetAssetPath(reader.Context().source);
}

} // namespace

void Sprite::Describe(Schema<Sprite>& schema) {
    schema.ReadWith(ReadSpriteFile);
}

SpritePtr Sprite::Resolve(Loader& loader, std::string_view path) {
    // "UI/Kit/panel" becomes "Sprites/UI/Kit/panel", split into the atlas "Sprites/UI/Kit" and the
    // name "panel". The prefix guarantees a slash.
    const std::string full = fmt::format("{}{}", path.starts_with(SpriteFolder) ? "" : SpriteFolder, path);
    const size_t slash = full.rfind('/');
    const std::string atlasPath = full.substr(0, slash);

    // A file of its own wins over an atlas entry.
    if (loader.Exists(full) || !loader.Exists(atlasPath)) {
        return loader.GetFile<Sprite>(full);
    }
    return FromAtlas(loader, atlasPath, full.substr(slash + 1));
}

std::shared_ptr<Sprite> Sprite::Whole(std::shared_ptr<const Texture> texture) {
    auto sprite = std::make_shared<Sprite>();
    sprite->size = texture->Size();
    sprite->trim = {{0.0f, 0.0f}, sprite->size};
    // Texture rows start at the top, so the bottom left has v = 1.
    sprite->uv = {{0.0f, 1.0f}, {1.0f, 0.0f}};
    sprite->texture = std::move(texture);
    return sprite;
}

} // namespace engine
