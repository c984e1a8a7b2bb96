#pragma once

#include "engine/core/schema.h"
#include "engine/render/sprite.h"

namespace engine {

struct SpriteTag;

/// A picture that can stand in a line of text. It may be authored as the bare sprite.
struct InlineSprite {
    static void Describe(Schema<InlineSprite>& schema);

    SpritePtr sprite;

    /// The sprite's own name, unless another is given.
    std::string name;

    /// In ems.
    float height = 0.95f;

    /// The share of its width that it takes up in the line. With less, the next letter is written on it.
    float advance = 1.0f;
};

/// The pictures that a label's sprite tags choose from.
class SpriteSet : public Record {
public:
    static void Describe(Schema<SpriteSet>& schema);

    /// Null when the set has no such picture.
    const InlineSprite* Find(const SpriteTag& tag) const;

private:
    std::vector<InlineSprite> sprites;
};

using SpriteSetPtr = std::shared_ptr<const SpriteSet>;

} // namespace engine
