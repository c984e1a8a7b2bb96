/*
 * Stores the fighter that a headless layout stands for and hands it back.
 */
#include "battle/views/default_views.h"

#include "battle/battle_entity.h"

namespace ostrel {

BattleEntity* DefaultEntityLayout::Entity() const {
    return entity;
}

void DefaultEntityLayout::SetEntity(BattleEntity* shown) {
    entity = shown;
}

} // namespace ostrel
