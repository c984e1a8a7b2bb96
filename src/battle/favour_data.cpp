/*
 * Describes favour options to the schema, checks each one after it is read, and tells whether its
 * condition holds at the moment.
 */
#include "battle/favour_data.h"

#include "battle/actions/card_action.h"
#include "battle/battle_run.h"
#include "content/authoring.h"

namespace ostrel {

static const engine::Registration<FavourData> registration;

void FavourData::Describe(engine::Schema<FavourData>& schema) {
    schema.Required("cost", &FavourData::cost);
    schema.Field("action", &FavourData::action);
    schema.Field("description", &FavourData::Description);
    schema.Field("battleLabel", &FavourData::BattleLabel);
    schema.Field("canPerformInDungeon", &FavourData::canPerformInDungeon);
    schema.Field("canPerformInBattle", &FavourData::canPerformInBattle);
    schema.Field("bonusAction", &FavourData::bonusAction);
    schema.Field("condition", &FavourData::condition);

    // Both rules compare one field with another, so they wait until the whole record has been
    // read.
    schema.AfterRead([](const FavourData& favour) {
        Require(favour.action || !favour.canPerformInBattle, "a favour for battles needs an action");
        Require(!favour.bonusAction || !favour.action || !favour.action->quick,
                "a bonus action cannot be quick");
    });
}

bool FavourData::Validate() const {
    // An option without a condition passes even when no run is current, while one with a condition
    // then fails.
    return !condition || (IBattleRun::current && IBattleRun::current->FavourConditionHolds(*condition));
}

} // namespace ostrel
