#pragma once

#include "engine/core/schema.h"

namespace ostrel {

/// The battle's place in a saved game. A battle in progress is never stored, so it is never initiated.
struct BattleSession {
    static void Describe(engine::Schema<BattleSession>& schema) {
        schema.Field("initiated", &BattleSession::initiated);
    }

    bool initiated = false;
};

} // namespace ostrel
