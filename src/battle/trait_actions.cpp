/*
 * Keeps one table of trait actions for the whole game and hands out copies from it.
 * `LoadTraitActions` only requests the asset, and the table is set when the load completes; until
 * then lookups give null, which callers must expect.
 */
#include "battle/trait_actions.h"

#include "battle/actions/card_action.h"
#include "engine/assets/loader.h"
#include "engine/core/global.h"

namespace ostrel {

static const engine::Registration<TraitActions> registration;

void TraitAction::Describe(engine::Schema<TraitAction>& schema) {
    schema.Required("trait", &TraitAction::trait);
    schema.Field("action", &TraitAction::action);
}

void TraitActions::Describe(engine::Schema<TraitActions>& schema) {
    schema.Field("actions", &TraitActions::actions);
}

CardActionPtr TraitActions::GetTraitAction(Trait trait) const {
    const auto entry = std::ranges::find(actions, trait, &TraitAction::trait);
    // Only the first entry for a trait counts, even if it has no action and a later one does. The
    // clone keeps callers from sharing the table's own action.
    return entry != actions.end() && entry->action ? entry->action->Clone() : nullptr;
}

void TraitActionManager::LoadTraitActions() {
    // A table given through `SetTraitActions` counts too and is not replaced by a load.
    if (engine::Global<TraitActionManager>().traitActions) {
        return;
    }

    engine::Loader::Current().Request<TraitActions>(Key)->completed.Add([](const engine::Load& load) {
        if (load.Succeeded()) {
            SetTraitActions(load.Result<TraitActions>());
        }
    });
}

CardActionPtr TraitActionManager::GetTraitAction(Trait trait) {
    const auto& table = engine::Global<TraitActionManager>().traitActions;
    return table ? table->GetTraitAction(trait) : nullptr;
}

void TraitActionManager::SetTraitActions(std::shared_ptr<const TraitActions> table) {
    engine::Global<TraitActionManager>().traitActions = std::move(table);
}

} // namespace ostrel
