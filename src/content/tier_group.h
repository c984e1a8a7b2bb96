#pragma once

namespace ostrel {

/// A column of the unlock tree. Saved by number.
enum class TierGroup {
    None,
    Base,
    Rogue,
    Trickster,
    Melee,
    Warrior,
    Arts,
    HealAid,
    Scholar,
    Crone,
    Smith,
    Leather,
    Wood,
    Curio,
    Pirates,
    Glacier
};

} // namespace ostrel
