/*
 * Builds an atlas from its data file and finds sprites in it by name. `Read` loads the page
 * textures first, because each sprite entry names its page by index, and then makes one sprite per
 * entry. Sprites on the same page share its texture.
 */
#include "engine/render/atlas.h"

#include "engine/assets/loader.h"
#include "engine/render/texture.h"

#include <algorithm>

namespace engine {

namespace {

const Registration<Atlas> registration;

using Pages = std::vector<std::shared_ptr<const Texture>>;

// Leaves `value` untouched when the key is absent, so whatever it held before serves as the
// default.
template <class T>
void ReadIfPresent(const DataReader& entry, std::string_view key, T& value) {
    if (const auto member = entry.Find(key)) {
        value = member->As<T>();
    }
}

SpritePtr ReadEntry(const DataReader& entry, const Pages& pages) {
    const int page = entry.Member("page").Int();
    if (page < 0 || page >= std::ssize(pages)) {
        entry.Fail("the atlas has no page {}", page);
    }

    auto sprite = std::make_shared<Sprite>();
    sprite->name = entry.Key();
    sprite->SetAssetPath(fmt::format("{}/{}", entry.Context().source, entry.Key()));
    sprite->texture = pages[page];

    // The file counts texels from the top, so its first corner is the picture's top left.
    const Rect texels = entry.Member("rect").As<Rect>();
    const Vec2 pageSize = sprite->texture->Size();
    // The vertical edges are swapped: texels (0, 0) to (64, 32) on a page of 256 by 128 give the
    // corners (0, 0.25) and (0.25, 0).
    sprite->uv = {Vec2(texels.min.x, texels.max.y) / pageSize, Vec2(texels.max.x, texels.min.y) / pageSize};

    sprite->size = entry.Member("size").As<Vec2>();
    // Set before the optional read, so that a sprite without a trim covers its full size.
    sprite->trim = {{0.0f, 0.0f}, sprite->size};
    ReadIfPresent(entry, "trim", sprite->trim);
    ReadIfPresent(entry, "pivot", sprite->pivot);
    ReadIfPresent(entry, "border", sprite->border);
    ReadIfPresent(entry, "pixelsPerUnit", sprite->pixelsPerUnit);

    if (sprite->size.x <= 0.0f || sprite->size.y <= 0.0f || sprite->pixelsPerUnit <= 0.0f) {
        entry.Fail("a sprite's size and pixelsPerUnit must be above 0");
    }
    return sprite;
}

} // namespace

void Atlas::Describe(Schema<Atlas>& schema) {
    schema.ReadWith(&Atlas::Read);
}

void Atlas::Read(const DataReader& reader) {
    Pages pages;
    for (const std::string& file : reader.Member("pages").As<std::vector<std::string>>()) {
        pages.push_back(Texture::FromPng(reader.Context().loader->Locate(file)));
    }

    const DataReader entries = reader.Member("sprites");
    for (const DataReader& entry : entries.Members()) {
        sprites.push_back(ReadEntry(entry, pages));
    }
}

SpritePtr Atlas::Find(std::string_view spriteName) const {
    // Searches from the front, so the cost grows with the atlas, and the first of several equal
    // names wins.
    const auto found = std::ranges::find(sprites, spriteName, &Sprite::Name);
    return found == sprites.end() ? nullptr : *found;
}

} // namespace engine
