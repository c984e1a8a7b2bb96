/*
 * Turns authored text such as a skill and a number into a SkillSet, and a SkillSet back into a
 * translated label. The label depends on the skills and the locale being loaded.
 */
#include "content/records/skill_set.h"

#include "content/authoring.h"
#include "content/locale/locale_manager.h"
#include "content/locale/texts.h"
#include "content/records/skill_data.h"
#include "content/skills_manager.h"
#include "engine/core/strings.h"

namespace ostrel {

namespace {

void Read(SkillSet& set, const engine::DataReader& reader) {
    const std::vector<std::string> words = engine::Split(reader.String(), ' ');
    const std::optional<Skill> skill = engine::ParseEnum<Skill>(words.front());
    const std::optional<int> levels = words.size() == 1 ? 1 : engine::ParseInt(words.back());
    // An unreadable number is an empty optional, which compares as less than 0, so this one test
    // refuses it along with 0 and negatives.
    Require(skill && levels > 0 && words.size() <= 2, "expected a skill and its levels, such as \"Fire 2\"");

    // Assigning a whole new set also puts offset back to 0.
    set = {*skill, *levels};
}

} // namespace

void SkillSet::Describe(engine::Schema<SkillSet>& schema) {
    schema.ReadWith(&Read);
}

std::string SkillSet::ToString() const {
    const SkillData* data = SkillsManager::getSkill(skill);
    if (data == nullptr) {
        return "<missing skill locale>";
    }

    const LocaleManager* locale = LocaleManager::Instance();
    // Probed first because the plus label is optional: without it, hero skills use the plain one
    // too.
    const bool hasPlusLabel = locale != nullptr && locale->GetUIStringObj("skill_plus_level") != nullptr;
    const bool showsPlus = hasPlusLabel && SkillsManager::getHeroSkill(skill) != nullptr;

    const std::string pattern = UIText(showsPlus ? "skill_plus_level" : "skill_level");
    const std::string label = engine::ReplaceAll(pattern, "{SKILL}", data->skillTitle.Text());
    return engine::ReplaceAll(label, "{LEVEL}", std::to_string(levels));
}

} // namespace ostrel
