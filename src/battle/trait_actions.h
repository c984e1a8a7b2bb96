#pragma once

#include "battle/battle_fwd.h"
#include "battle/trait.h"
#include "engine/core/schema.h"

namespace ostrel {

struct TraitAction {
    static void Describe(engine::Schema<TraitAction>& schema);

    Trait trait = Trait::None;
    std::shared_ptr<const CardAction> action;
};

/// What each trait does when it fires. When it fires is a matter of the rules.
struct TraitActions : engine::Record {
    static void Describe(engine::Schema<TraitActions>& schema);

    /// A fresh copy of the action of the trait's first entry, or null.
    CardActionPtr GetTraitAction(Trait trait) const;

    std::vector<TraitAction> actions;
};

/// Holds the game's one table of trait actions. No trait fires until it has loaded.
class TraitActionManager {
public:
    static constexpr const char* Key = "Assets/Data/CardData/Actions/TraitActions/TraitActions.asset";

    static void LoadTraitActions();
    static CardActionPtr GetTraitAction(Trait trait);

    /// Takes a table in place of loading one; null forgets it.
    static void SetTraitActions(std::shared_ptr<const TraitActions> table);

    std::shared_ptr<const TraitActions> traitActions;
};

} // namespace ostrel
