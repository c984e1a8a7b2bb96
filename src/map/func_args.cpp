/*
 * Registers three kinds of script arguments and binds their keys to members.
 */
#include "map/func_args.h"

#include "content/records/monster_data.h"
#include "content/records/treasure_data.h"
#include "engine/assets/loader.h"

namespace ostrel {

static const engine::Registration<TreasureMapArgs, ObjectiveArgs, GenericArgs> registration;

// Serves TreasureMapArgs and ObjectiveArgs too, which inherit it and add no members; a member
// given to one of them would need a Describe of its own.
void SiteArgs::Describe(engine::Schema<SiteArgs>& schema) {
    schema.Field("x", &SiteArgs::x);
    schema.Field("y", &SiteArgs::y);
    schema.Field("monsterLevel", &SiteArgs::monsterLevel);
    schema.Field("monster", &SiteArgs::monster);
    schema.Field("treasure", &SiteArgs::treasure);
}

void GenericArgs::Describe(engine::Schema<GenericArgs>& schema) {
    schema.Field("x", &GenericArgs::x);
    schema.Field("y", &GenericArgs::y);
    schema.Field("numbers", &GenericArgs::numbers);
    schema.Field("strings", &GenericArgs::strings);
}

} // namespace ostrel
