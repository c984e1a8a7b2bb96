/*
 * Describes inline pictures and sets of them for loading, and looks up the picture that a sprite
 * tag names.
 */
#include "engine/text/sprite_set.h"

#include "engine/text/markup.h"

namespace engine {

static const Registration<SpriteSet> registration;

void InlineSprite::Describe(Schema<InlineSprite>& schema) {
    schema.Required("sprite", &InlineSprite::sprite);
    schema.Field("name", &InlineSprite::name);
    schema.Field("height", &InlineSprite::height);
    schema.Field("advance", &InlineSprite::advance);
    schema.Shorthand("sprite");

    // Runs once the fields are read; the sprite can be used here because it is required.
    schema.AfterRead([](InlineSprite& picture) {
        if (picture.name.empty()) {
            picture.name = picture.sprite->Name();
        }
    });
}

void SpriteSet::Describe(Schema<SpriteSet>& schema) {
    schema.Required("sprites", &SpriteSet::sprites);
}

const InlineSprite* SpriteSet::Find(const SpriteTag& tag) const {
    if (tag.name.empty()) {
        // In a set of two, index 2 gives null.
        return tag.index < std::ssize(sprites) ? &sprites[tag.index] : nullptr;
    }

    // The case must match, and of two pictures with the same name the first is found.
    const auto found = std::ranges::find(sprites, tag.name, &InlineSprite::name);
    return found != sprites.end() ? &*found : nullptr;
}

} // namespace engine
