/*
 * Builds fighters with known decks out of short texts. The action helpers end in Special, which
 * writes one action as JSON; MakeSkill wraps such actions into cards and parses them with the
 * current loader, which must therefore exist. MakeHero and MakeMonster put the skill into a
 * fighter, and Stack undoes a shuffle afterwards.
 */
#include "support/stacked_deck.h"

#include "content/records/class_data.h"
#include "content/records/monster_data.h"
#include "content/records/skill_data.h"
#include "content/skills_manager.h"
#include "engine/assets/loader.h"
#include "engine/core/strings.h"
#include "support/battle_table.h"

namespace ostrel {

namespace {

// Each pair gets a comma in front, so the result can follow the type field directly: "target
// Enemy, quantity 1" becomes , "target": "Enemy", "quantity": 1. A piece that isn't exactly two
// words is skipped, which lets the helpers leave a trailing comma when no further fields are
// given.
std::string JsonFields(std::string_view fields) {
    std::string json;
    for (const std::string& field : engine::Split(fields, ',')) {
        const std::vector<std::string> words = engine::Split(engine::Trim(field), ' ');
        if (words.size() == 2) {
            const bool bare = engine::ParseInt(words[1]) || words[1] == "true";
            json += fmt::format(R"(, "{0}": {2}{1}{2})", words[0], words[1], bare ? "" : "\"");
        }
    }
    return json;
}

std::shared_ptr<SkillData> MakeSkill(const Side& side) {
    std::vector<TestCard> cards = side.cards;
    // The added cards have no actions: 2 written cards and 6 blanks make a deck of 8.
    cards.resize(cards.size() + side.blanks);

    auto skill = std::make_shared<SkillData>();
    skill->skillGroup = side.skill;
    for (const TestCard& card : cards) {
        // The list is still empty for the first card alone. The extra text goes in as it stands,
        // so it must already be JSON, unlike the fields of an action.
        const std::string more = skill->cards.empty() && !side.firstCard.empty() ? ", " + side.firstCard : "";
        const std::string json = fmt::format(R"({{"actions": [{}]{}}})", engine::Join(card, ", "), more);
        skill->cards.push_back(
            engine::FromJson<BattleCardPtr>(json, {.source = "Test", .loader = &engine::Loader::Current()}));
    }

    skill->StampCards();
    return skill;
}

} // namespace

Act Special(std::string_view name, std::string_view fields) {
    return fmt::format(R"({{"type": "{}Action"{}}})", name, JsonFields(fields));
}

Act Basic(std::string_view kind, std::string_view fields) {
    return Special("BasicCard", fmt::format("kind {}, {}", kind, fields));
}

// Hit(3) becomes a BasicCardAction of kind Attack with damageType Physical and damage 3.
Act Hit(int damage, std::string_view fields) {
    return Basic("Attack", fmt::format("damageType Physical, damage {}, {}", damage, fields));
}

Act Spell(int damage, std::string_view fields) {
    return Basic("Attack", fmt::format("damageType Magical, damage {}, {}", damage, fields));
}

Act Block(std::string_view type, int amount) {
    return Basic("Block", fmt::format("damageType {}, damage {}", type, amount));
}

// The amount of a heal goes into the damage field, as that of a block does; Draw uses quantity.
Act Heal(int amount) {
    return Basic("Heal", fmt::format("damage {}, iconTarget Self", amount));
}

Act Draw(int count) {
    return Basic("Draw", fmt::format("quantity {}, iconTarget Self", count));
}

Act Gain(std::string_view trait, int rounds) {
    return Special("GainTrait", fmt::format("target Self, trait {}, rounds {}", trait, rounds));
}

// Both go in unquoted, so each must be a finished Act and not a list of fields.
Act Then(const Act& action, const Act& result) {
    return fmt::format(R"({{"action": {}, "resultActions": [{}]}})", action, result);
}

std::shared_ptr<Hero> MakeHero(const Side& heroSide) {
    auto heroClass = std::make_shared<ClassData>();
    heroClass->className.text = heroSide.name;
    heroClass->health = heroSide.health;
    heroClass->traits = heroSide.traits;
    heroClass->battleCards = MakeSkill(heroSide);

    return BattleTable::HeroOf(heroClass);
}

std::shared_ptr<MonsterData> MakeMonster(const Side& monsterSide) {
    // The list is copied so that the insertion leaves the loaded one as it was. Each call starts
    // from that list again, so the skill of a monster made earlier is no longer in the set.
    auto skills = std::make_shared<SkillList>(
        *engine::Loader::Current().Get<SkillList>("Data/CardData/Skills/monsterSkills"));
    skills->skills.insert(skills->skills.begin(), MakeSkill(monsterSide));
    SkillsManager::SetMonsterSkills(skills);

    auto monster = std::make_shared<MonsterData>();
    monster->monsterName.text = monsterSide.name;
    monster->health = monsterSide.health;
    monster->dread = monsterSide.dread;
    monster->traits = monsterSide.traits;
    // The new skill was inserted at the front, so front() is the one just made. Its level is its
    // number of cards, blanks included.
    monster->skills = {{monsterSide.skill, static_cast<int>(skills->skills.front()->cards.size())}};
    return monster;
}

void Stack(BattleCardGroup& piles) {
    for (const BattleCardPtr& card : piles.deck) {
        // Index 0 gets 100 and index 3 gets 97, so a card written earlier has the higher value.
        // Cards that have already left the deck are not touched.
        card->SetSort(100.0f - static_cast<float>(card->groupIndex));
    }
    piles.SortDeck();
}

} // namespace ostrel
