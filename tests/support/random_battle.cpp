#include "support/random_battle.h"

#include "battle/battle_icon.h"
#include "battle/favour_data.h"
#include "battle/trait_actions.h"
#include "content/hero.h"
#include "content/monster.h"
#include "content/records/class_data.h"
#include "content/records/monster_data.h"
#include "content/records/skill_data.h"
#include "content/records/treasure_data.h"
#include "content/skills_manager.h"
#include "engine/assets/loader.h"

namespace ostrel {

namespace {

constexpr int GiveUpTurn = 100;

void Check(bool holds, std::string_view complaint) {
    if (!holds) {
        throw engine::Error("{}", complaint);
    }
}

SkillSet RollLevels(engine::Random& dice, const SkillData& skill) {
    return {skill.skillGroup, dice.Range(1, static_cast<int>(skill.cards.size()) + 1)};
}

} // namespace

RandomBattles::RandomBattles(engine::Loader& assets) {
    const auto heroList = assets.Get<SkillList>("Data/CardData/Skills/heroSkills");
    const auto monsterList = assets.Get<SkillList>("Data/CardData/Skills/monsterSkills");
    SkillsManager::SetHeroSkills(heroList);
    SkillsManager::SetMonsterSkills(monsterList);
    TraitActionManager::SetTraitActions(assets.Get<TraitActions>(TraitActionManager::Key));
    heroSkills = heroList->skills;
    monsterSkills = monsterList->skills;

    for (const std::string& path : assets.List("Data/Classes/Cards")) {
        classCards.push_back(assets.Get<SkillData>(path));
    }
    for (const std::string& path : assets.List("Data/CardData/Favours")) {
        favours.push_back(assets.Get<FavourData>(path));
    }

    // Nobody may own Withstand, which would make them immortal. Cards lend it.
    traits = engine::EnumValues<Trait>();
    std::erase_if(traits, [](Trait trait) {
        return trait == Trait::None || trait == Trait::Withstand ||
               engine::EnumName(trait).starts_with("UNUSED");
    });
}

std::vector<Trait> RandomBattles::RollTraits() {
    std::vector<Trait> rolled;
    for (int count = dice.Range(0, 7); count > 0; --count) {
        if (const Trait trait = dice.Pick(traits); std::ranges::count(rolled, trait) == 0) {
            rolled.push_back(trait);
        }
    }
    return rolled;
}

std::shared_ptr<Hero> RandomBattles::RollHero() {
    auto heroClass = std::make_shared<ClassData>();
    heroClass->health = dice.Range(4, 12);
    heroClass->battleCards = dice.Pick(classCards);
    heroClass->className = heroClass->battleCards->skillTitle;
    heroClass->traits = RollTraits();

    auto hero = BattleTable::HeroOf(std::move(heroClass));
    hero->AddFavour(dice.Range(0, 5));

    for (const EquipmentSlot slot : WearableSlots) {
        if (dice.Range(0, 3) == 0) {
            auto item = std::make_shared<TreasureData>();
            item->slot = slot;
            item->skills = {RollLevels(dice, *dice.Pick(heroSkills))};
            hero->AddItem(std::move(item));
        }
    }

    while (dice.Range(0, 4) == 0) {
        hero->AddFountain(dice.Range(0, 2) == 0 ? dice.Pick(FountainData::GOOD)
                                                : dice.Pick(FountainData::BAD));
    }
    return hero;
}

std::shared_ptr<Monster> RandomBattles::RollMonster() {
    auto data = std::make_shared<MonsterData>();
    data->health = dice.Range(4, 14);
    data->dread = dice.Range(0, 6);
    data->traits = RollTraits();

    for (int count = dice.Range(1, 4); count > 0; --count) {
        data->skills.push_back(RollLevels(dice, *dice.Pick(monsterSkills)));
    }
    return std::make_shared<Monster>(std::move(data));
}

RandomBattles::Report RandomBattles::Play(std::uint64_t seed) {
    dice.Seed(seed);
    engine::Rng().Seed(~seed);
    table.view.timing.Seed(seed);
    table.view.cardsBurned = 0;
    run.share = 0.0f;

    const std::shared_ptr<Hero> hero = RollHero();
    table.Start(hero, RollMonster());
    const int dealt = table.view.cardViews;

    Report report;
    for (table.Run(); !table.IsOver(); table.Run()) {
        if (table.WaitsForChoice()) {
            AnswerChoice();
            continue;
        }

        CheckCards(dealt, report);
        if (table.manager.Turn < GiveUpTurn) {
            Move();
        } else {
            report.abandoned = true;
            table.manager.GameOver(VictoryState::Lose);
        }
    }

    Check(table.outcomes.size() == 1, "the battle had more than one outcome");
    Check(table.view.cardViews == 0, "a card outlived the battle");
    Check(BattleIcon::pool.LentCount() + BattleIcon::precalc_pool.LentCount() == 0,
          "a token outlived the battle");

    report.outcome = table.outcomes.front();
    report.turns = table.manager.Turn;
    return report;
}

void RandomBattles::Move() {
    if (dice.Range(0, 4) == 0 && table.manager.AttemptFavour(*dice.Pick(favours))) {
        return;
    }

    BattleCardList playable = table.manager.hero->cards.hand;
    std::erase_if(playable, [](const BattleCardPtr& card) { return !card->Playable(); });
    Check(!playable.empty(), "the hero has no card that can be played");

    BattleTable::Tap(dice.Pick(playable));
    Check(table.manager.hero->cards.played != nullptr, "a playable card did not answer a tap");
}

void RandomBattles::AnswerChoice() {
    TestLayout& side = table.view.heroLayout;
    const TestLayout::Choice& choice = *side.choice;
    const int index = dice.Range(0, static_cast<int>(choice.cards.size()));

    if (!choice.options.submitStr) {
        side.Pick(index);
    } else if (dice.Range(0, 2) == 0) {
        side.Submit();
    } else if (choice.options.cancelStr) {
        side.Cancel();
    } else {
        const BattleCardPtr card = choice.cards[index];
        card->ViewCard->OnArrowLeftClickCallback.Fire(card);
    }
}

void RandomBattles::CheckCards(int dealt, Report& report) const {
    const auto note = [&report](int value) {
        report.course = report.course * 1000003 + static_cast<unsigned>(value);
    };

    std::vector<const BattleCard*> found;
    for (const BattleEntity* fighter :
         std::array<const BattleEntity*, 2>{table.manager.hero.get(), table.manager.monster.get()}) {
        const auto count = [&](const BattleCardPtr& card) {
            Check(card->Data && card->Holder() == fighter, "a card is burned or lies on the wrong side");
            Check(!card->ViewCard->OnPointerDownCallback.IsArmed() ||
                      std::ranges::count(fighter->cards.hand, card) > 0,
                  "a card can be dragged from outside the hand");
            found.push_back(card.get());
            note(static_cast<int>(card->SkillGroup()) * 10 + card->groupIndex);
        };

        const BattleCardGroup& piles = fighter->cards;
        for (const BattleCardList* pile : {&piles.deck, &piles.hand, &piles.discard}) {
            std::ranges::for_each(*pile, count);
        }
        if (piles.played) {
            count(piles.played);
        }
        note(fighter->HealthActual());
    }

    const TestBattleView& view = table.view;
    const int expected =
        dealt + view.heroLayout.cardsGained + view.monsterLayout.cardsGained - view.cardsBurned;
    std::ranges::sort(found);
    Check(std::ranges::adjacent_find(found) == found.end(), "a card lies in two places");
    Check(std::ssize(found) == expected, "a card was lost or made from nothing");
}

} // namespace ostrel
