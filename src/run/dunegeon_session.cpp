/*
 * Lists the fields of the run snapshot for the schema, with Position describing itself as a nested
 * record. A new member has to be added here as well: operator== picks it up by itself, but the
 * schema knows only what is named in this list.
 */
#include "run/dunegeon_session.h"

#include "engine/core/schema.h"

namespace ostrel {

void DunegeonSession::Position::Describe(engine::Schema<Position>& schema) {
    schema.Field("x", &Position::x);
    schema.Field("y", &Position::y);
}

// The keys are plain strings, independent of the member names, so renaming a member leaves its key
// as it was.
void DunegeonSession::Describe(engine::Schema<DunegeonSession>& schema) {
    schema.Field("initiated", &DunegeonSession::initiated);
    schema.Field("heroId", &DunegeonSession::heroId);
    schema.Field("level", &DunegeonSession::level);
    schema.Field("equipment", &DunegeonSession::equipment);
    schema.Field("heroPos", &DunegeonSession::heroPos);
    schema.Field("blessingGrp", &DunegeonSession::blessingGrp);
    schema.Field("questId", &DunegeonSession::questId);
    schema.Field("isRematch", &DunegeonSession::isRematch);
    schema.Field("turn", &DunegeonSession::turn);
    schema.Field("layout", &DunegeonSession::layout);
    schema.Field("turnLimit", &DunegeonSession::turnLimit);
    schema.Field("turnTimer", &DunegeonSession::turnTimer);
    schema.Field("gold_map", &DunegeonSession::gold_map);
    schema.Field("gold_monsters", &DunegeonSession::gold_monsters);
    schema.Field("gold_loot", &DunegeonSession::gold_loot);
    schema.Field("snowman_gold", &DunegeonSession::snowman_gold);
    schema.Field("monstersDefeated", &DunegeonSession::monstersDefeated);
}

} // namespace ostrel
