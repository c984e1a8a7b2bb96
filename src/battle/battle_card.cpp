#include "battle/battle_card.h"

#include "engine/core/schema.h"

namespace ostrel {

// STAND-IN: the card's data is not read yet.
void BattleCard::Describe(engine::Schema<BattleCard>& schema) {
    schema.ReadWith([](BattleCard&) {});
}

BattleCardPtr BattleCard::Clone() const {
    return std::make_shared<BattleCard>(*this);
}

} // namespace ostrel
