#pragma once

#include "battle/trait.h"
#include "engine/core/random.h"

#include <memory>
#include <vector>

namespace engine {
class Loader;
}

namespace ostrel {

class Hero;
class Monster;
class SkillData;

/// Makes up heroes and monsters from all the authored cards and every trait.
class RandomFighters {
public:
    RandomFighters(engine::Loader& assets, engine::Random& dice);

    std::shared_ptr<Hero> RollHero();
    std::shared_ptr<Monster> RollMonster();

private:
    std::vector<Trait> RollTraits();

    engine::Random& dice;
    std::vector<std::shared_ptr<const SkillData>> classCards;
    std::vector<std::shared_ptr<const SkillData>> heroSkills;
    std::vector<std::shared_ptr<const SkillData>> monsterSkills;
    std::vector<Trait> traits;
};

} // namespace ostrel
