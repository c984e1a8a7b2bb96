/*
 * Sets up battles for the tests and drives them by card number. The constructor puts the
 * controller, hero skills and trait actions in place globally, which has to happen before a side
 * is made. Deal only starts a battle, while Begin also strips and stacks the decks and runs up to
 * the first choice of card, after which Play takes one turn at a time.
 */
#include "duel.h"

#include "battle/trait_actions.h"
#include "content/monster.h"
#include "content/records/class_data.h"
#include "content/records/monster_data.h"
#include "content/records/skill_data.h"
#include "content/skills_manager.h"
#include "persistence/online/achievement_manager.h"

namespace ostrel {

namespace {

// Writes straight into the set it is given, so awards show up in the Duel as they are made.
struct AwardLog final : IAchivementManager {
    explicit AwardLog(std::set<AchievementID>& log) : log(log) {}
    void AwardAchievement(AchievementID id) override { log.insert(id); }

    std::set<AchievementID>& log;
};

} // namespace

Duel::Duel() {
    controller.achievementManager = std::make_shared<AwardLog>(awarded);
    GameManager::instance = &controller;

    SkillsManager::SetHeroSkills(stage.Assets().Get<SkillList>("Data/CardData/Skills/heroSkills"));
    TraitActionManager::SetTraitActions(stage.Assets().Get<TraitActions>(TraitActionManager::Key));
}

CardActionPtr Duel::Read(const Act& action) {
    return engine::FromJson<CardActionPtr>(action, {.source = "Test", .loader = &stage.Assets()})->Clone();
}

void Duel::Deal(const Side& heroSide, const Side& monsterSide, const std::function<void(Hero&)>& prepare) {
    hero = MakeHero(heroSide);
    // Runs before Start, so the battle begins with the changed hero.
    if (prepare) {
        prepare(*hero);
    }

    awarded.clear();
    Start(hero, std::make_shared<Monster>(MakeMonster(monsterSide)));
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

    // Stacking has to come before Run, which draws the first hand.
    Stack(HeroSide().cards);
    Stack(MonsterSide().cards);
    Run();
}

// Throws when the card is not in hand or is held, so a wrong script stops at once.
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
    // A fatal failure leaves just this function, and the calling test goes on.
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

        // The longer script decides: 1 hero card against 3 monster cards makes 3 turns, and two
        // empty scripts still make 1.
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
