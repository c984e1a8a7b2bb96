/*
 * Checks what a Hero makes of its traits, skills, health, gear and favour. HeroWith builds a hero
 * from the class held by game; items, blessings, fountains and victories are then laid on top and
 * the totals read back. The expected numbers start from a health of 3 and a starting hand of 3.
 * Awards and the deck flag land in game, which lives for a whole test, so a loop that builds
 * several heroes shares them.
 */
#include "battle/battle_card.h"
#include "content/content_rig.h"
#include "content/records/blessing_data.h"
#include "content/records/skill_data.h"

namespace ostrel {
namespace {

using Fountain = FountainData::Name;
using Slot = EquipmentSlot;
using Traits = std::vector<Trait>;
using Skills = std::vector<SkillSet>;
using Awards = std::vector<AchievementID>;

// fights is the number of BattleVictory calls the blessing lasts, fightLoots the number of
// VictoryLoot calls.
std::shared_ptr<BlessingData> Blessing(Trait trait, int fights = 0, int fightLoots = 0) {
    auto blessing = std::make_shared<BlessingData>();
    blessing->trait = trait;
    blessing->fights = fights;
    blessing->fightLoots = fightLoots;
    return blessing;
}

class HeroTest : public testing::Test {
protected:
    // Overwrites health and traits on the one class that game holds and touches nothing else
    // there, so a class name or battle cards set beforehand still reach the hero.
    std::shared_ptr<Hero> HeroWith(const Traits& traits) {
        game.heroClass->health = 3;
        game.heroClass->traits = traits;
        return game.MakeHero();
    }

    Stage stage;
    TestGame game;
};

TEST_F(HeroTest, TraitsComeInTheOrderOfTheirSources) {
    auto hero = HeroWith({Trait::Wise, Trait::None, Trait::WayoftheFist});
    hero->heroData()->scars = {Trait::Gladiator, Trait::Wise};
    hero->AddTrait(Trait::Fury);
    hero->SetBlessing(Blessing(Trait::Fury));
    hero->AddFountain(Fountain::Power);

    auto body = MakeItem(Slot::Body);
    auto head = MakeItem(Slot::Head);
    body->traits = {Trait::Tough, Trait::Wise};
    head->traits = {Trait::Spikey};
    hero->AddItem(body);
    hero->AddItem(head);

    // None is dropped, and Wise is listed once although the class, a scar and the body armour all
    // name it. Fury is listed twice, since an added trait and a blessing are not merged. Tenacious
    // comes in behind the Gladiator scar. Spikey precedes Tough although the body armour was put
    // on first, so items are read by slot and not by the order of wearing.
    EXPECT_EQ(hero->Traits(),
              (Traits{Trait::Fury, Trait::Wise, Trait::WayoftheFist, Trait::Gladiator, Trait::Tenacious,
                      Trait::Fury, Trait::Spikey, Trait::Tough, Trait::Fountains}));

    // Body and head gear left the class's WayoftheFist alone; an item in the offhand takes it
    // away.
    hero->AddItem(MakeItem(Slot::Offhand));
    EXPECT_FALSE(hero->HasTrait(Trait::WayoftheFist));
}

TEST_F(HeroTest, AnItemsGladiatorBringsNoTenacious) {
    auto hero = HeroWith({});
    auto item = MakeItem(Slot::Weapon);
    item->traits = {Trait::Gladiator, Trait::WayoftheFist};
    hero->AddItem(item);

    // The same Gladiator trait that brings Tenacious as a scar stands alone when an item carries
    // it.
    EXPECT_EQ(hero->Traits(), (Traits{Trait::Gladiator, Trait::WayoftheFist}));
}

TEST_F(HeroTest, OnlyFirstTierBlessingsWearOffWithoutARebuild) {
    for (const Trait trait : {Trait::Warrior1, Trait::Warrior2}) {
        auto hero = HeroWith({});
        hero->SetBlessing(Blessing(trait, 2));
        hero->BattleVictory();
        EXPECT_TRUE(hero->HasTrait(trait));

        hero->BattleVictory();
        // After the second of two fights Warrior1 is gone at once, while Warrior2 is still
        // reported from the list built earlier. This has to be asked before Traits(true), because
        // that rebuild drops the spent blessing in both cases.
        EXPECT_EQ(hero->HasTrait(trait), trait == Trait::Warrior2);
        EXPECT_EQ(hero->Traits(true), Traits{});
    }

    auto looter = HeroWith({});
    looter->SetBlessing(Blessing(Trait::Trickster1, 0, 1));
    // Winning the battle does not use up a blessing counted in loots; only the VictoryLoot call
    // after it does.
    looter->BattleVictory();
    EXPECT_TRUE(looter->HasTrait(Trait::Trickster1));
    looter->VictoryLoot();
    EXPECT_FALSE(looter->HasTrait(Trait::Trickster1));
}

TEST_F(HeroTest, SkillsAddUpInTheOrderFirstGranted) {
    auto hero = HeroWith({Trait::Stupefied, Trait::Occult, Trait::Talented, Trait::Muscle});
    hero->AddFountain(Fountain::Stupidity);
    hero->SetBlessing(Blessing(Trait::HealAid3));

    auto wand = MakeItem(Slot::Weapon);
    wand->skills = {{Skill::Swift, 1}, {Skill::Fire, 2}};
    hero->AddItem(wand);

    // Entries keep the place where a skill first turned up. The wand's 2 Fire join an entry that
    // other sources opened with 1, so Fire stays in front at 3, while Swift, which the wand alone
    // grants, comes last.
    EXPECT_EQ(hero->SkillSets(), (Skills{{Skill::Fire, 3},
                                         {Skill::Arcane, 2},
                                         {Skill::Stupidity, 7},
                                         {Skill::Holy, 1},
                                         {Skill::Swift, 1}}));
    // A skill that no source grants gives no value at all, not a zero.
    EXPECT_EQ(hero->GetSkill(Skill::Blade), std::nullopt);
}

TEST_F(HeroTest, HealthAndHandFollowTheTraits) {
    struct Case {
        Traits traits;
        int victories;
        int favour;
        int health;
        int hand;
    };
    // Favour matters only beside a trait that uses it: FateCharged with none leaves the hand at 3,
    // while 4 favour with Wise and Resourceful make it 6. HealAid1 and Crone1 still count after
    // one victory and have worn off after two, back to 3 and 3. The last row still has its extra
    // heart and card after five.
    const Case cases[] = {
        {{}, 0, 0, 3, 3},
        {{Trait::Wise, Trait::HealthNut}, 0, 0, 4, 4},
        {{Trait::FateCharged}, 0, 0, 3, 3},
        {{Trait::FateCharged, Trait::Wise, Trait::Resourceful}, 0, 4, 3, 6},
        {{Trait::Petrified, Trait::Gauntleted}, 0, 0, 5, 1},
        {{Trait::HealAid1, Trait::Crone1}, 1, 0, 4, 4},
        {{Trait::HealAid1, Trait::Crone1}, 2, 0, 3, 3},
        {{Trait::HealAid2, Trait::HealAid3, Trait::Crone3}, 5, 0, 4, 4},
    };

    for (const Case& each : cases) {
        // Puts the row's index into each failure message, as the assertions below do not name the
        // case.
        SCOPED_TRACE(&each - cases);
        auto hero = HeroWith(each.traits);
        hero->AddFavour(each.favour);
        for (int won = 0; won < each.victories; ++won) {
            hero->BattleVictory();
        }

        EXPECT_EQ(hero->Health(), each.health);
        EXPECT_EQ(hero->StartingHand(), each.hand);
    }
}

TEST_F(HeroTest, ItemsLevelsFountainsAndTheAssistAddToThem) {
    auto hero = HeroWith({Trait::Muscle});
    auto helmet = MakeItem(Slot::Head);
    helmet->Health = 1;
    hero->AddItem(helmet);
    // 3 from the class and 1 from the helmet leave 2 for Muscle.
    EXPECT_EQ(hero->Health(), 6);

    game.assist = true;
    hero->LevelUp(2);
    hero->AddBonusHealth(1);
    hero->AddFountain(Fountain::Knowledge);
    // Of the 4 hearts gained since the last check, two come from the levels and one from the
    // bonus.
    EXPECT_EQ(hero->Health(), 10);
    EXPECT_EQ(hero->Level(), 3);
    EXPECT_EQ(hero->StartingHand(), 5);
}

TEST_F(HeroTest, WearsOneItemInEachSlotAndRefusesTheRest) {
    auto hero = HeroWith({});
    // Cleared so that the check after the refused item can only see what AddItem itself did.
    hero->ClearStatsDirty();

    stage.ExpectError("Invalid slot Other on Coin");
    hero->AddItem(MakeItem(Slot::Other, "Coin"));
    EXPECT_FALSE(hero->StatsDirty() || game.deckDirty);

    auto better = MakeItem(Slot::Weapon, "Big Stick");
    better->hope = 3;
    hero->AddItem(MakeItem(Slot::Weapon));
    hero->AddItem(better);
    hero->AddItem(MakeItem(Slot::Head));

    EXPECT_TRUE(hero->StatsDirty() && game.deckDirty);
    EXPECT_EQ(hero->numEquippedItems, 2);
    // The plain weapon was replaced, so it counts in neither number: 3 hope from the better weapon
    // and 1 from the head item make 4.
    EXPECT_EQ(hero->EquipmentValue(), 4);
    // The space is dropped and the second word loses its capital.
    EXPECT_EQ(hero->GetSlotSpriteName(Slot::Weapon), "Bigstick");
    EXPECT_EQ(hero->GetSlotSpriteName(Slot::Other), std::nullopt);
}

TEST_F(HeroTest, NeitherAPreviewNorABurntCardChangesWhatItCameFrom) {
    auto cards = std::make_shared<SkillData>();
    cards->cards = {std::make_shared<BattleCard>(), std::make_shared<BattleCard>()};
    game.heroClass->battleCards = cards;

    auto hero = HeroWith({Trait::HealthNut});
    hero->AddItem(MakeItem(Slot::Head));
    hero->LevelUp(1);
    // 3 from the class, 1 from HealthNut and 1 from the level. The preview must repeat this total
    // although it wears nothing.
    ASSERT_EQ(hero->Health(), 5);

    auto preview = hero->PreviewCopy();
    // Compares pointers: the preview shares the hero's data object, so a write through one would
    // show in the other.
    EXPECT_EQ(preview->heroData(), hero->heroData());
    EXPECT_EQ(preview->Health(), 5);
    EXPECT_TRUE(preview->ClassCards().empty());
    EXPECT_EQ(preview->numEquippedItems, 0);

    // From here on the preview is changed and destroyed, and the hero loses a card; the checks
    // below make sure that neither step reaches the hero's gear or the class's card list.
    preview->AddItem(MakeItem(Slot::Body));
    preview->Destroy();
    hero->RemoveClassCard(*cards->cards[0]);

    EXPECT_EQ(hero->EquipmentValue(), 1);
    ASSERT_EQ(hero->ClassCards().size(), 1u);
    EXPECT_EQ(hero->ClassCards()[0], cards->cards[1]);
    EXPECT_EQ(cards->cards.size(), 2u);
}

TEST_F(HeroTest, ChumpsAndOutfitsEarnTheirAchievements) {
    using enum AchievementID;
    struct Case {
        std::string className;
        int stupidity;
        // Item names in the order of WearableSlots, which may have no more entries than this
        // array. Names left out are empty strings, and an item is still worn for them.
        std::array<std::string, 4> worn;
        Awards awards;
    };
    // Ultra Chump needs 5 stupidity and then earns the lesser award too, but gets neither at 4;
    // Super Chump passes at 3 and fails at 2. Item names match whatever their case, as FORK shows,
    // yet each must sit in its own slot: the last row swaps fork and pot and earns nothing.
    const Case cases[] = {
        {"Ultra Chump", 5, {}, {WinQuestUltraChump, WinQuestSuperChump}},
        {"Ultra Chump", 4, {}, {}},
        {"Super Chump", 3, {"Cooking Pot", "", "FORK", "Wooden Stool"}, {WinQuestSuperChump, SetChef}},
        {"Super Chump", 2, {"Mail Coif", "Red Mail", "Mace"}, {SetMail}},
        {"Chump", 9, {"Sparkly Headband", "Shimmering Cloak", "Arcane Wand"}, {SetSparkly}},
        {"Chump", 0, {"Fork", "", "Cooking Pot", "Wooden Stool"}, {}},
    };

    for (const Case& each : cases) {
        game.awarded.clear();
        game.heroClass->className.text = each.className;
        auto hero = HeroWith({});
        for (std::size_t index = 0; index < WearableSlots.size(); ++index) {
            auto item = MakeItem(WearableSlots[index], each.worn[index]);
            // Only the first item carries the stupidity, so the hero's total is exactly the row's
            // number.
            item->skills = {{Skill::Stupidity, index == 0 ? each.stupidity : 0}};
            hero->AddItem(item);
        }

        hero->CheckAchievements();
        EXPECT_EQ(game.awarded, each.awards) << &each - cases;
    }
}

TEST_F(HeroTest, TenFavourAndFiveFountainsEarnTheirs) {
    game.heroClass->className.text = "Frostwitch";
    auto hero = HeroWith({});
    hero->AddFavour(9);
    // Five fountains but only four kinds, since Power comes twice. With favour at 9, both awards
    // are one step short.
    for (const Fountain fountain :
         {Fountain::Power, Fountain::Decay, Fountain::Power, Fountain::Heroism, Fountain::Blindness}) {
        hero->AddFountain(fountain);
    }
    EXPECT_EQ(game.awarded, Awards{});

    // Favour reaches 10 and Knowledge is the fifth kind. Both awards arrive without a call to
    // CheckAchievements.
    hero->AddFavour(1);
    hero->AddFountain(Fountain::Knowledge);
    EXPECT_EQ(game.awarded, (Awards{AchievementID::WinQuestFrostwitch, AchievementID::StackedFountains}));
}

} // namespace
} // namespace ostrel
