/*
 * Checks, without opening the loot screen, which levels and items an offer draws, what a change of
 * weapon gains and loses, and where the preview places its parts. HeroWith and Weapon build bare
 * records in memory, so the expected values follow from the traits, skills and hearts each test
 * passes in.
 */
#include "run/loot/loot_rules.h"

#include "content/hero.h"
#include "content/records/class_data.h"
#include "content/records/skill_data.h"
#include "content/records/treasure_data.h"
#include "home/model/ostrel.h"
#include "run/loot/preview_layout.h"
#include "support/stage.h"

namespace ostrel {
namespace {

using enum Trait;

std::shared_ptr<Hero> HeroWith(const std::vector<Trait>& traits) {
    auto plain = std::make_shared<ClassData>();
    plain->traits = traits;
    plain->battleCards = std::make_shared<SkillData>();

    auto data = std::make_shared<HeroData>();
    data->SetClass(plain);
    return std::make_shared<Hero>(data);
}

std::shared_ptr<TreasureData> Weapon(int health, std::vector<SkillSet> skills = {},
                                     std::vector<Trait> traits = {}) {
    auto item = std::make_shared<TreasureData>();
    item->slot = EquipmentSlot::Weapon;
    item->Health = health;
    item->skills = std::move(skills);
    item->traits = std::move(traits);
    return item;
}

TEST(LootOffer, TraitsAddCardsAndLiftTheFirstDraws) {
    struct Case {
        std::vector<Trait> traits;
        int level;
        bool fight;
        std::vector<int> levels;
    };

    // Every row starts from three cards. Trickster1 adds one only in a fight; WeaponsMaster with
    // Covetous at level 2 gives four, the first two lifted to 3, while level 3 draws stay at 3.
    for (const Case& row :
         std::vector<Case>{{{}, 2, true, {2, 2, 2}},
                           {{Trickster1}, 1, false, {1, 1, 1}},
                           {{Trickster1}, 1, true, {1, 1, 1, 1}},
                           {{Trickster2}, 1, false, {1, 1, 1, 1}},
                           {{Trickster3, Covetous, Selective}, 1, false, {2, 1, 1, 1, 1, 1}},
                           {{WeaponsMaster}, 1, true, {2, 1, 1}},
                           {{WeaponsMaster, Covetous}, 2, true, {3, 3, 2, 2}},
                           {{WeaponsMaster}, 3, true, {3, 3, 3}}}) {
        EXPECT_EQ(LootLevels(row.level, *HeroWith(row.traits), row.fight, 3), row.levels);
    }
}

TEST(LootOffer, LeavesOutWornRepeatedAndCommonItemsAndOffersFewerWhenThePoolRunsDry) {
    Stage stage;
    const auto worn = Weapon(0);
    const auto common = Weapon(0);
    const auto rare = Weapon(0);
    rare->rarity = Rarity::Rare;

    auto tree = std::make_shared<OstrelTierTree>();
    tree->baseGroup = {{TierGroup::Base, TierSection::Base, {{.equipment = {worn, common, rare, rare}}}}};
    // The tree is set on the class, which is how home gets its pool although it is built from
    // nullptr.
    Ostrel::SetTree(tree);
    const Ostrel home(nullptr);

    const auto hero = HeroWith({});
    hero->AddItem(worn);
    // Five draws yield two items: worn is on the hero and rare, though listed twice, is offered
    // once. The order is left open.
    EXPECT_TRUE(
        std::ranges::is_permutation(DrawLoot({1, 1, 1, 2, 4}, *hero, home), Ostrel::Items{common, rare}));
    // This hero wears nothing, yet Inventive leaves only rare, since the other two keep the
    // default rarity.
    EXPECT_EQ(DrawLoot({1, 1, 1}, *HeroWith({Inventive}), home), Ostrel::Items{rare});
}

TEST(LootDiff, NamesTheCardsTraitsAndHeartsThatComeAndGo) {
    const auto old = Weapon(3, {{Skill::Blade, 3}, {Skill::Fire, 1}}, {Wise});
    const auto fresh = Weapon(2, {{Skill::Holy, 2}, {Skill::Blade, 1}}, {Fury});
    const auto hero = HeroWith({});
    // With the slot empty, all of the new weapon's health counts as gained.
    EXPECT_EQ(parseDiff(*hero, fresh).gained.health, 2);

    hero->AddItem(old);
    const LootDiff diff = parseDiff(*hero, fresh);
    EXPECT_EQ(diff.gained, (RewardSet{0, {Fury}, {{Skill::Holy, 2, 0}}}));
    // Health falls from 3 to 2 and Blade from 3 to 1, so 1 and 2 are lost; the last number in a
    // skill entry is what the other weapon gives, here 1 for Blade.
    EXPECT_EQ(diff.lost, (RewardSet{1, {Wise}, {{Skill::Blade, 2, 1}, {Skill::Fire, 1, 0}}}));
    // Comparing must not equip anything.
    EXPECT_EQ(hero->GetSlotItem(EquipmentSlot::Weapon), old);
    EXPECT_EQ(parseDiff(*hero, old).gained, RewardSet());
}

TEST(LootPreview, IsCentredWithTraitsInColumnsThatGrowAwayFromTheCards) {
    // The row has one slot more than its cards, 390 apart and centred on 0: (0 - 1.5) * 390 =
    // -585, and below (4 - 2) * 390 = 780.
    EXPECT_EQ(OfferSlotX(0, 3), -585.0f);
    EXPECT_EQ(OfferSlotX(4, 4), 780.0f);

    const PreviewLayout layout = PreviewLayout::For({.traits = 4, .cards = 1, .tooltipStep = {300, 100}});
    EXPECT_EQ(layout.item.x, -600.0f);
    // Three traits fill a column downwards in steps of 100; the fourth starts another 300 further
    // left, away from the cards at 560.
    EXPECT_EQ(layout.traits, (std::vector<engine::Vec2>{{260, 100}, {260, 0}, {260, -100}, {-40, 100}}));
    EXPECT_EQ(layout.cards.at(0).x, 560.0f);
    EXPECT_EQ(PreviewLayout::For({.cards = 8, .keepsRightEnd = true}).item.x, -1600.0f);
}

} // namespace
} // namespace ostrel
