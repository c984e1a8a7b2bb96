#include "engine/render/atlas.h"

#include <algorithm>

namespace engine {

SpritePtr Atlas::Find(std::string_view spriteName) const {
    const auto found = std::ranges::find(sprites, spriteName, &Sprite::Name);
    return found == sprites.end() ? nullptr : *found;
}

} // namespace engine
