#pragma once

#include "battle/trait.h"
#include "engine/core/schema.h"

namespace ostrel {

/// Gives a trait or takes it away, when a line is spoken or a monster spawns.
struct TraitState {
    enum class Target { None, Hero, Boss, Monster };

    static void Describe(engine::Schema<TraitState>& schema) {
        schema.Field("target", &TraitState::target);
        schema.Field("trait", &TraitState::trait);
        schema.Field("state", &TraitState::state);
    }

    Target target = Target::None;
    Trait trait = Trait::None;
    bool state = true;
};

/// Authored as a bare list.
struct TraitStateList {
    static void Describe(engine::Schema<TraitStateList>& schema) {
        schema.Field("list", &TraitStateList::list);
        schema.Shorthand("list");
    }

    std::vector<TraitState> list;
};

} // namespace ostrel
