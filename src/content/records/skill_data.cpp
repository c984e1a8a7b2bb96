/*
 * Reads skills and their cards, then ties the cards to the skill they came from. The back links
 * are set after reading, when the card list is complete.
 */
#include "content/records/skill_data.h"

#include "battle/battle_card.h"
#include "engine/core/schema.h"

namespace ostrel {

static const engine::Registration<SkillData, SkillList> registration;

void SkillData::Describe(engine::Schema<SkillData>& schema) {
    schema.Required("skillGroup", &SkillData::skillGroup);
    schema.Field("skillImageOverride", &SkillData::skillImageOverride);
    schema.Field("kind", &SkillData::type);
    schema.Field("skillTitle", &SkillData::skillTitle);
    schema.Field("description", &SkillData::description);
    schema.Field("fontSize", &SkillData::fontSize);
    schema.Field("hideNumber", &SkillData::hideNumber);
    schema.Field("cards", &SkillData::cards);
    schema.AfterRead(&SkillData::StampCards);
}

// Positions follow list order from 0, so three cards get 0, 1 and 2. Call it again after changing
// the list, or the positions go stale.
void SkillData::StampCards() {
    int index = 0;
    for (const std::shared_ptr<BattleCard>& card : cards) {
        card->group = this;
        card->groupIndex = index++;
    }
}

void SkillList::Describe(engine::Schema<SkillList>& schema) {
    schema.Field("skills", &SkillList::skills);
}

} // namespace ostrel
