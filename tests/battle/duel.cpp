#include "duel.h"

#include "battle/trait_actions.h"
#include "content/monster.h"
#include "content/records/class_data.h"
#include "content/records/monster_data.h"
#include "content/records/skill_data.h"
#include "content/skills_manager.h"
#include "engine/core/strings.h"
#include "persistence/online/achievement_manager.h"

namespace ostrel {

namespace {

struct AwardLog final : IAchivementManager {
    explicit AwardLog(std::set<AchievementID>& log) : log(log) {}
    void AwardAchievement(AchievementID id) override { log.insert(id); }

    std::set<AchievementID>& log;
};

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

void Stack(BattleCardGroup& piles) {
    for (const BattleCardPtr& card : piles.deck) {
        card->SetSort(100.0f - static_cast<float>(card->groupIndex));
    }
    piles.SortDeck();
}

} // namespace

Act Special(std::string_view name, std::string_view fields) {
    return fmt::format(R"({{"type": "{}Action"{}}})", name, JsonFields(fields));
}

Act Basic(std::string_view kind, std::string_view fields) {
    return Special("BasicCard", fmt::format("kind {}, {}", kind, fields));
}

Act Hit(int damage, std::string_view fields) {
    return Basic("Attack", fmt::format("damageType Physical, damage {}, {}", damage, fields));
}

Act Spell(int damage, std::string_view fields) {
    return Basic("Attack", fmt::format("damageType Magical, damage {}, {}", damage, fields));
}

Act Block(std::string_view type, int amount) {
    return Basic("Block", fmt::format("damageType {}, damage {}", type, amount));
}

Act Heal(int amount) {
    return Basic("Heal", fmt::format("damage {}, iconTarget Self", amount));
}

Act Draw(int count) {
    return Basic("Draw", fmt::format("quantity {}, iconTarget Self", count));
}

Act Gain(std::string_view trait, int rounds) {
    return Special("GainTrait", fmt::format("target Self, trait {}, rounds {}", trait, rounds));
}

Act Then(const Act& action, const Act& result) {
    return fmt::format(R"({{"action": {}, "resultActions": [{}]}})", action, result);
}

Duel::Duel() {
    controller.achievementManager = std::make_shared<AwardLog>(awarded);
    GameManager::instance = &controller;

    SkillsManager::SetHeroSkills(stage.Assets().Get<SkillList>("Data/CardData/Skills/heroSkills"));
    TraitActionManager::SetTraitActions(stage.Assets().Get<TraitActions>(TraitActionManager::Key));
}

CardActionPtr Duel::Read(const Act& action) {
    return engine::FromJson<CardActionPtr>(action, {.source = "Test", .loader = &stage.Assets()})->Clone();
}

std::shared_ptr<SkillData> Duel::MakeSkill(const Side& side) {
    std::vector<TestCard> cards = side.cards;
    cards.resize(cards.size() + side.blanks);

    auto skill = std::make_shared<SkillData>();
    skill->skillGroup = side.skill;
    for (const TestCard& card : cards) {
        const std::string more = skill->cards.empty() && !side.firstCard.empty() ? ", " + side.firstCard : "";
        const std::string json = fmt::format(R"({{"actions": [{}]{}}})", engine::Join(card, ", "), more);
        skill->cards.push_back(
            engine::FromJson<BattleCardPtr>(json, {.source = "Test", .loader = &stage.Assets()}));
    }

    skill->StampCards();
    return skill;
}

void Duel::Deal(const Side& heroSide, const Side& monsterSide, const std::function<void(Hero&)>& prepare) {
    auto heroClass = std::make_shared<ClassData>();
    heroClass->className.text = heroSide.name;
    heroClass->health = heroSide.health;
    heroClass->traits = heroSide.traits;
    heroClass->battleCards = MakeSkill(heroSide);

    hero = HeroOf(heroClass);
    if (prepare) {
        prepare(*hero);
    }

    auto skills =
        std::make_shared<SkillList>(*stage.Assets().Get<SkillList>("Data/CardData/Skills/monsterSkills"));
    skills->skills.insert(skills->skills.begin(), MakeSkill(monsterSide));
    SkillsManager::SetMonsterSkills(skills);

    auto monster = std::make_shared<MonsterData>();
    monster->monsterName.text = monsterSide.name;
    monster->health = monsterSide.health;
    monster->dread = monsterSide.dread;
    monster->traits = monsterSide.traits;
    monster->skills = {{monsterSide.skill, static_cast<int>(skills->skills.front()->cards.size())}};

    awarded.clear();
    Start(hero, std::make_shared<Monster>(monster));
}

void Duel::Begin(const Side& heroSide, const Side& monsterSide, const std::function<void(Hero&)>& prepare) {
    Deal(heroSide, monsterSide, prepare);

    // Cards that traits have added would get in among the stacked ones.
    std::erase_if(HeroSide().cards.deck, [this](const BattleCardPtr& card) {
        const bool added = card->group.Get() != hero->classData()->battleCards.get();
        if (added) {
            card->Destroy();
        }
        return added;
    });

    Stack(HeroSide().cards);
    Stack(MonsterSide().cards);
    Run();
}

void Duel::Play(int index) {
    const BattleCardList& hand = HeroSide().cards.hand;
    const auto card = std::ranges::find(hand, index, &BattleCard::groupIndex);
    if (card == hand.end() || !(*card)->Playable()) {
        throw engine::Error("card {} cannot be played", index);
    }

    Tap(*card);
    Run();
}

void Duel::StepUntil(BattleState state) {
    for (int frame = 0; frame < 1000 && manager.GetState() != state; ++frame) {
        Step();
    }
    ASSERT_EQ(manager.GetState(), state);
}

std::vector<int> Duel::Places(const BattleCardList& cards) {
    std::vector<int> places;
    std::ranges::transform(cards, std::back_inserter(places), &BattleCard::groupIndex);
    return places;
}

void ExpectFights(const std::vector<Fight>& fights) {
    Duel duel;
    for (const Fight& fight : fights) {
        SCOPED_TRACE(fight.name);
        duel.Begin(fight.hero, fight.monster);

        const std::size_t turns =
            std::max({fight.hero.cards.size(), fight.monster.cards.size(), std::size_t{1}});
        for (std::size_t turn = 0; turn < turns; ++turn) {
            duel.Play(static_cast<int>(turn));
            ASSERT_FALSE(duel.IsOver());
        }
        EXPECT_EQ(duel.Healths(), fight.healths);

        duel.manager.GameOver(VictoryState::Lose);
        duel.Run();
    }
}

} // namespace ostrel
