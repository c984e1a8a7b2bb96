#pragma once

#include "battle/battle_card_group.h"
#include "battle/trait.h"
#include "content/skill.h"

#include <string>

// Fighters whose cards a test writes out by hand.
namespace ostrel {

class Hero;
class MonsterData;

/// An action in its baked form.
using Act = std::string;
using TestCard = std::vector<Act>;

/// `fields` is written as "target Enemy, quantity 1".
Act Special(std::string_view name, std::string_view fields = "");
Act Basic(std::string_view kind, std::string_view fields);
Act Hit(int damage, std::string_view fields = "");
Act Spell(int damage, std::string_view fields = "");
Act Block(std::string_view type, int amount);
Act Heal(int amount);
Act Draw(int count);
Act Gain(std::string_view trait, int rounds);

/// An action with one that follows when it succeeds.
Act Then(const Act& action, const Act& result);

/// One fighter. Its deck is `cards` in that order, followed by blanks.
struct Side {
    std::vector<TestCard> cards;
    std::vector<Trait> traits;
    int health = 10;
    int blanks = 6;
    Skill skill = Skill::Debug;
    std::string name;
    int dread = 0;

    /// Further fields of the first card.
    std::string firstCard;
};

std::shared_ptr<Hero> MakeHero(const Side& heroSide);

/// Also puts its cards among the monsters' skills.
std::shared_ptr<MonsterData> MakeMonster(const Side& monsterSide);

/// Puts a shuffled deck back into the order in which it was written.
void Stack(BattleCardGroup& piles);

} // namespace ostrel
