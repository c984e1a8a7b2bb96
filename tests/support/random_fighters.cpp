/*
 * Makes up heroes and monsters by rolling dice over the authored skills, class cards and traits.
 * The constructor loads these once and also hands the skill lists and trait actions to static
 * managers. The rolls draw from the caller's dice in a fixed order, so adding, dropping or moving
 * a draw changes which fighters a seed gives.
 */
#include "support/random_fighters.h"

#include "battle/trait_actions.h"
#include "content/hero.h"
#include "content/monster.h"
#include "content/records/class_data.h"
#include "content/records/monster_data.h"
#include "content/records/skill_data.h"
#include "content/records/treasure_data.h"
#include "content/skills_manager.h"
#include "engine/assets/loader.h"
#include "support/battle_table.h"

namespace ostrel {

namespace {

SkillSet RollLevels(engine::Random& dice, const SkillData& skill) {
    // The upper end is left out, hence the added 1: a skill with 3 cards rolls a level from 1 to
    // 3. The skill needs at least one card.
    return {skill.skillGroup, dice.Range(1, static_cast<int>(skill.cards.size()) + 1)};
}

} // namespace

RandomFighters::RandomFighters(engine::Loader& assets, engine::Random& dice) : dice(dice) {
    const auto heroList = assets.Get<SkillList>("Data/CardData/Skills/heroSkills");
    const auto monsterList = assets.Get<SkillList>("Data/CardData/Skills/monsterSkills");
    // The managers are static, so these lists stay in force after this object is gone, until
    // others are set.
    SkillsManager::SetHeroSkills(heroList);
    SkillsManager::SetMonsterSkills(monsterList);
    TraitActionManager::SetTraitActions(assets.Get<TraitActions>(TraitActionManager::Key));
    heroSkills = heroList->skills;
    monsterSkills = monsterList->skills;

    for (const std::string& path : assets.List("Data/Classes/Cards")) {
        classCards.push_back(assets.Get<SkillData>(path));
    }

    // Nobody may own Withstand, which would make them immortal. Cards lend it.
    traits = engine::EnumValues<Trait>();
    std::erase_if(traits, [](Trait trait) {
        return trait == Trait::None || trait == Trait::Withstand ||
               engine::EnumName(trait).starts_with("UNUSED");
    });
}

std::vector<Trait> RandomFighters::RollTraits() {
    std::vector<Trait> rolled;
    // Draws 0 to 6 times. A repeated trait is dropped and not drawn again, so 4 draws with one
    // repeat leave 3 traits.
    for (int count = dice.Range(0, 7); count > 0; --count) {
        if (const Trait trait = dice.Pick(traits); std::ranges::count(rolled, trait) == 0) {
            rolled.push_back(trait);
        }
    }
    return rolled;
}

std::shared_ptr<Hero> RandomFighters::RollHero() {
    // The class is built anew for each hero, so rolled values don't touch a loaded asset; just the
    // battle cards are shared with it.
    auto heroClass = std::make_shared<ClassData>();
    heroClass->health = dice.Range(4, 12);
    heroClass->battleCards = dice.Pick(classCards);
    heroClass->className = heroClass->battleCards->skillTitle;
    heroClass->traits = RollTraits();

    auto hero = BattleTable::HeroOf(std::move(heroClass));
    hero->AddFavour(dice.Range(0, 5));

    for (const EquipmentSlot slot : WearableSlots) {
        // About one slot in three is filled, by an item with a single skill.
        if (dice.Range(0, 3) == 0) {
            auto item = std::make_shared<TreasureData>();
            item->slot = slot;
            item->skills = {RollLevels(dice, *dice.Pick(heroSkills))};
            hero->AddItem(std::move(item));
        }
    }

    // Each further fountain has a chance of one in four, so three heroes in four have none and one
    // in sixteen has two or more. There is no fixed limit.
    while (dice.Range(0, 4) == 0) {
        hero->AddFountain(dice.Range(0, 2) == 0 ? dice.Pick(FountainData::GOOD)
                                                : dice.Pick(FountainData::BAD));
    }
    return hero;
}

std::shared_ptr<Monster> RandomFighters::RollMonster() {
    auto data = std::make_shared<MonsterData>();
    data->health = dice.Range(4, 14);
    data->dread = dice.Range(0, 6);
    data->traits = RollTraits();

    // Rolls 1 to 3 skills. Unlike the traits, the same skill may come up more than once.
    for (int count = dice.Range(1, 4); count > 0; --count) {
        data->skills.push_back(RollLevels(dice, *dice.Pick(monsterSkills)));
    }
    return std::make_shared<Monster>(std::move(data));
}

} // namespace ostrel
