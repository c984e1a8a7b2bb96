/*
 * Shows a skill's icon and level, and has the character sheet display the skill on hover or
 * navigation focus. SetSkill supplies the set that both of these pass on.
 */
#include "run/sheet/char_sheet_skill.h"

#include "app/atlas_cache.h"
#include "content/records/skill_data.h"
#include "content/skills_manager.h"
#include "engine/core/utf8.h"
#include "engine/render/image.h"
#include "engine/text/label.h"
#include "run/sheet/character_sheet.h"

namespace ostrel {

static const engine::Registration<CharSheetSkill> registration;

void CharSheetSkill::Describe(engine::Schema<CharSheetSkill>& schema) {
    schema.Base<UISelectable>();
    schema.Required("image", &CharSheetSkill::image);
    schema.Required("skillLevelLabel", &CharSheetSkill::skillLevelLabel);
    schema.Operation("OnHoverEnter", &CharSheetSkill::OnHoverEnter);
}

void CharSheetSkill::SetSkill(const SkillSet& set) {
    // Stored before the lookup, so a skill without data still replaces the set while the old icon
    // and text stay.
    skillSet = set;

    if (const SkillData* data = SkillsManager::getHeroSkill(set.skill)) {
        // No higher than the number of cards: 5 levels with 3 cards shows 3, while `skillSet`
        // keeps the 5.
        const int level = std::min(set.levels, static_cast<int>(data->cards.size()));
        image->SetSprite(
            AtlasCache::getAtlasSprite("CardElements", engine::utf8::ToLower(engine::EnumName(set.skill))));
        skillLevelLabel->SetText(CharacterSheet::SkillLabel({set.skill, level}));
    }
}

void CharSheetSkill::OnNavFocus() {
    UISelectable::OnNavFocus();
    OnHoverEnter();
}

void CharSheetSkill::OnHoverEnter() {
    // Has to sit beneath a CharacterSheet, as the result is used untested.
    Self().GetInParents<CharacterSheet>()->ShowSkills(skillSet);
}

} // namespace ostrel
