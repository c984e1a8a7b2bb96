#pragma once

#include "battle/battle_icon_type.h"
#include "battle/trait.h"

#include <string>

namespace ostrel {

/// One row of a card's face: a text, a badge, `c` icons and another text, each where given.
struct ParsedCardDisplay {
    BattleIconType icon = BattleIconType::None;
    int c = 0;
    std::string pre_str;
    std::string post_str;

    // 0 leaves a text its usual height.
    float preHeight = 0.0f;
    float postHeight = 0.0f;

    /// Carries on in the line before.
    bool noBreak = false;
    float rowSpacing = 0.0f;
    Trait trait = Trait::None;

    bool operator==(const ParsedCardDisplay&) const = default;
};

} // namespace ostrel
