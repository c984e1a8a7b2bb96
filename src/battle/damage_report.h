#pragma once

#include "battle/damage_type.h"

namespace ostrel {

/// How a hit came about, beyond its kind.
struct DamageSource {
    bool unblockable = false;
    bool fromEffect = false;
};

/// A tally of damage by kind.
struct DamageReport {
    void AddDamage(int dmg, DamageType type, DamageSource source = {}) {
        if (type == DamageType::Physical) {
            (source.fromEffect ? physicalEffect : physical) += dmg;
        } else if (type == DamageType::Magical) {
            (source.fromEffect ? magicalEffect : magical) += dmg;
        } else if (type == DamageType::Special) {
            specials += dmg;
        } else if (type == DamageType::Self) {
            self += dmg;
        }

        if (source.unblockable) {
            unblockable += dmg;
        }
    }

    void Clear() { *this = {}; }

    int Physical() const { return physical + physicalEffect; }
    int Magical() const { return magical + magicalEffect; }
    int PhysicalMagical() const { return Physical() + Magical(); }
    int Total() const { return PhysicalMagical() + specials + self; }

    int physical = 0;
    int magical = 0;
    int physicalEffect = 0;
    int magicalEffect = 0;

    /// Overlaps the other counts, so it is no part of the total.
    int unblockable = 0;
    int self = 0;
    int specials = 0;
};

} // namespace ostrel
