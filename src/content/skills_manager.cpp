/*
 * Keeps the hero and monster skill lists in one global place and deals out copies of their cards.
 * LoadSkills asks for both lists, and each setter stores its side once that load succeeds. Until
 * then lookups on that side return null and card requests come back empty, so callers must expect
 * both. The tests on the side and on the data keep the later steps from touching a null.
 */
#include "content/skills_manager.h"

#include "battle/battle_card.h"
#include "content/records/skill_data.h"
#include "engine/assets/loader.h"
#include "engine/core/global.h"

namespace ostrel {

namespace {

constexpr std::string_view monster_path = "Assets/Data/CardData/Skills/monsterSkills.asset";
constexpr std::string_view hero_path = "Assets/Data/CardData/Skills/heroSkills.asset";

/// Holding the list makes loading it again give the same records, which cards in play still point at.
using Side = std::shared_ptr<const SkillList>;

struct Sides {
    Side monsterSkills;
    Side heroSkills;
};

void LoadSide(std::string_view key, void (*take)(Side)) {
    // The callback may run after this function has returned, so it captures the function pointer
    // by value. A failed load leaves the side as it was.
    engine::Loader::Current().Request<SkillList>(key)->completed.Add([take](const engine::Load& load) {
        if (load.Succeeded()) {
            take(load.Result<SkillList>());
        }
    });
}

// The list owns the result, so the pointer holds only as long as something keeps that list alive.
const SkillData* Find(const Side& side, Skill skill) {
    if (!side) {
        return nullptr;
    }

    const auto found = std::ranges::find(side->skills, skill, &SkillData::skillGroup);
    return found != side->skills.end() ? found->get() : nullptr;
}

int CardCount(const SkillData* data) {
    return data != nullptr ? static_cast<int>(data->cards.size()) : 0;
}

// The range is an end position, not a number of cards: range 4 with offset 1 gives the cards at 1,
// 2 and 3. AllCards ignores the offset.
SkillsManager::Cards getSkillCards(const SkillData* data, int range, int offset) {
    const bool all = range == SkillsManager::AllCards;
    const int first = all ? 0 : std::max(offset, 0);
    // Capped at the cards there are. Missing data counts as 0 cards, so the loop never reaches the
    // null pointer.
    const int end = all ? CardCount(data) : std::min(range, CardCount(data));

    SkillsManager::Cards cards;
    for (int index = first; index < end; ++index) {
        cards.push_back(data->cards[index]->Clone());
    }
    return cards;
}

} // namespace

void SkillsManager::LoadSkills() {
    LoadSide(monster_path, &SetMonsterSkills);
    LoadSide(hero_path, &SetHeroSkills);
}

// Replaces the whole side. Pointers from earlier lookups may dangle unless the old list is held
// elsewhere.
void SkillsManager::SetHeroSkills(std::shared_ptr<const SkillList> list) {
    engine::Global<Sides>().heroSkills = std::move(list);
}

void SkillsManager::SetMonsterSkills(std::shared_ptr<const SkillList> list) {
    engine::Global<Sides>().monsterSkills = std::move(list);
}

const SkillData* SkillsManager::getHeroSkill(Skill skill) {
    return Find(engine::Global<Sides>().heroSkills, skill);
}

const SkillData* SkillsManager::getMonsterSkill(Skill skill) {
    return Find(engine::Global<Sides>().monsterSkills, skill);
}

// Heroes come first, which matters for a skill such as Stupidity that is allowed on both sides.
const SkillData* SkillsManager::getSkill(Skill skill) {
    const SkillData* data = getHeroSkill(skill);
    return data != nullptr ? data : getMonsterSkill(skill);
}

SkillsManager::Cards SkillsManager::getHeroSkillCards(Skill skill, int range, int offset) {
    return getSkillCards(getHeroSkill(skill), range, offset);
}

SkillsManager::Cards SkillsManager::getMonsterSkillCards(Skill skill, int range, int offset) {
    return getSkillCards(getMonsterSkill(skill), range, offset);
}

// Counts the skill's cards on one side, and gives 0 if the skill or its list is absent.
int SkillsManager::SkillRange(Skill skill, bool hero) {
    return CardCount(hero ? getHeroSkill(skill) : getMonsterSkill(skill));
}

} // namespace ostrel
