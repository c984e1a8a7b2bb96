#pragma once

#include "engine/render/sprite.h"

#include <string_view>
#include <vector>

namespace engine {

class DataReader;

/// Sprites packed onto shared pages.
class Atlas : public Record {
public:
    static void Describe(Schema<Atlas>& schema);

    /// Null when there is no sprite of that name.
    SpritePtr Find(std::string_view spriteName) const;

    /// In the order of the baked file.
    const std::vector<SpritePtr>& Sprites() const { return sprites; }

private:
    void Read(const DataReader& reader);

    std::vector<SpritePtr> sprites;
};

} // namespace engine
