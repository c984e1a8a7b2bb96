#pragma once

#include "engine/text/sprite_set.h"
#include "interaction/input/style_follower.h"

namespace ostrel {

/// Gives the label on its node the button glyphs of the device in use.
class PromptSpriteSwitcher : public StyleFollower {
public:
    static void Describe(engine::Schema<PromptSpriteSwitcher>& schema);

    /// Null for a style without buttons.
    engine::SpriteSetPtr GetAsset(Style style) const;

private:
    void Apply(Style style) override;

    engine::SpriteSetPtr keyboard;
    engine::SpriteSetPtr nintendo;
    engine::SpriteSetPtr playstation;
    engine::SpriteSetPtr xbox;
};

} // namespace ostrel
