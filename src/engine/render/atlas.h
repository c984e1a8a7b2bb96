#pragma once

#include "engine/render/sprite.h"

#include <string_view>
#include <vector>

namespace engine {

/// Sprites packed onto shared pages.
class Atlas {
public:
    /// Null when there is no sprite of that name.
    SpritePtr Find(std::string_view spriteName) const;

    /// In the order of the baked file.
    const std::vector<SpritePtr>& Sprites() const { return sprites; }

private:
    std::vector<SpritePtr> sprites;
};

} // namespace engine
