/*
 * Checks the content records: skills and the cards they hand out, treasure tooltips and sprite
 * names, room descriptions, classes and the mistakes that authored text is refused for. The
 * Records fixture installs small hero and monster skill lists in SkillsManager before each test,
 * and the lookups and tooltips then read from them. The Card tests at the end need no fixture and
 * watch a card through a view that writes down the calls it receives.
 */
#include "battle/battle_card.h"
#include "content/card.h"
#include "content/card_view.h"
#include "content/content_rig.h"
#include "content/records/blessing_data.h"
#include "content/records/skill_data.h"
#include "content/skills_manager.h"
#include "map/layout_tile.h"
#include "support/test_locale.h"

namespace ostrel {
namespace {

// StampCards comes last because it works on the cards already in the list. The group and
// groupIndex read back from the dealt cards depend on it.
std::shared_ptr<SkillData> MakeSkill(Skill skill, std::string title, int cards) {
    auto data = std::make_shared<SkillData>();
    data->skillGroup = skill;
    data->skillTitle.text = std::move(title);
    std::generate_n(std::back_inserter(data->cards), cards, [] { return std::make_shared<BattleCard>(); });
    data->StampCards();
    return data;
}

class Records : public testing::Test {
protected:
    // Fire appears twice among the heroes and once among the monsters, with 5, 1 and 3 cards, so
    // the number of cards returned tells which entry a lookup found. SkillsManager is reached
    // through static calls, so the lists are set afresh here for each test.
    Records() {
        auto heroes = std::make_shared<SkillList>();
        auto monsters = std::make_shared<SkillList>();
        heroes->skills = {MakeSkill(Skill::Fire, "Fire", 5), MakeSkill(Skill::Fire, "Second fire", 1)};
        monsters->skills = {MakeSkill(Skill::Feral, "Feral", 2), MakeSkill(Skill::Fire, "Foul fire", 3)};
        SkillsManager::SetHeroSkills(heroes);
        SkillsManager::SetMonsterSkills(monsters);
    }

    Stage stage;
};

TEST_F(Records, SkillCardsAreCopiesFromOffsetUpToRange) {
    // Range is an end position, not a count: range 3 with offset 2 gives only card 2, and range 2
    // with offset 2 gives nothing. A range past the end stops at the fifth card, -1 gives the
    // whole skill whatever the offset, and a negative offset starts at 0.
    const std::tuple<int, int, std::vector<int>> cases[] = {
        {3, 0, {0, 1, 2}}, {7, 0, {0, 1, 2, 3, 4}}, {-1, 4, {0, 1, 2, 3, 4}}, {3, 2, {2}}, {2, 2, {}},
        {1, -3, {0}}};

    for (const auto& [range, offset, expected] : cases) {
        std::vector<int> indices;
        for (const auto& card : SkillsManager::getHeroSkillCards(Skill::Fire, range, offset)) {
            // Spoiling the index of each returned card shows that cards are copies. Were they
            // shared, the next case would read -1.
            indices.push_back(std::exchange(card->groupIndex, -1));
            EXPECT_EQ(card->group, SkillsManager::getSkill(Skill::Fire));
        }
        EXPECT_EQ(indices, expected);
    }

    // The flag picks the list. False finds the monsters' Fire with its 3 cards, and true finds no
    // Feral among the heroes.
    EXPECT_EQ(SkillsManager::SkillRange(Skill::Fire, false), 3);
    EXPECT_EQ(SkillsManager::SkillRange(Skill::Feral, true), 0);

    SkillsManager::SetHeroSkills(nullptr);
    EXPECT_TRUE(SkillsManager::getHeroSkillCards(Skill::Fire, -1).empty());
}

TEST_F(Records, ATooltipListsSkillsHeartsAndTraits) {
    TreasureData item;
    EXPECT_EQ(item.EquipmentTooltipText(), "");

    item.traits = {Trait::Wise};
    item.Health = -1;
    EXPECT_EQ(item.EquipmentTooltipText(), "-1 {hp}");
    EXPECT_EQ(SkillSet{Skill::Fire}.ToString(), "");

    TestLocale locale;
    item.skills = {{Skill::Fire, 2}, {Skill::Feral, 3}, {Skill::Holy}};
    item.Health = 2;
    // Skills come first, then hearts, then traits, joined by <BR>. A hero's skill puts its level
    // in front with a plus, a monster's puts it behind, and Holy, which is in neither list, gets
    // the placeholder.
    EXPECT_EQ(item.EquipmentTooltipText(), "+2 Fire<BR>Feral 3<BR><missing skill locale><BR>+2 {hp}<BR>" +
                                               locale.manager.GetTraitLocale(Trait::Wise)->name.text);
}

TEST_F(Records, SpriteNamesFollowTheEnglishNameUnlessOverridden) {
    TreasureData item;
    EXPECT_EQ(item.GetSpriteNameColour(), std::nullopt);
    EXPECT_EQ(item.GetSpriteName(), "");

    item.treasureName.text = "élan VITAL Flask";
    // Spaces are dropped, the first letter is raised even when accented, and the rest is lowered.
    // An override is kept letter for letter, space included, and only gains the suffix.
    EXPECT_EQ(item.GetSpriteNameWhite(), "Élanvitalflask_large_white");
    item.spriteOverride = "old Jar";
    EXPECT_EQ(item.GetSpriteNameColour(), "old Jar_large_colour");
    EXPECT_EQ(MakeAsset<ClassData>("Grail Knight")->SpriteName(), "Grailknight");

    EXPECT_EQ(item.GetLevelLabel(), "1");
    item.isLootChest = true;
    EXPECT_EQ(item.GetLevelLabel(), "3");
}

TEST_F(Records, ARoomCardTellsOfItsRuneBeforeItsFountain) {
    TestLocale locale;
    LayoutTile room;
    EXPECT_EQ(room.GetDescription(), "");

    room.fountain = FountainData::Name::Decay;
    EXPECT_EQ(room.GetDescription(), locale.manager.GetUIString("dungeoncard_fountain_desc"));
    // The fountain is still set at this point, so the rune text shows which of the two takes
    // precedence.
    room.favour = true;
    EXPECT_EQ(room.GetDescription(), locale.manager.GetUIString("dungeoncard_rune_title"));
}

TEST_F(Records, TheClassListLoadsWithItsChainsLinked) {
    bool loaded = false;
    ClassData::LoadClassList([&loaded] { loaded = true; });
    // The list arrives during a Step, so a lookup made straight after the request finds nothing.
    EXPECT_EQ(ClassData::GetClassData("Chump", 0), nullptr);
    stage.Step();

    ASSERT_TRUE(loaded);
    // Index 2 is two steps up the chain that starts at Chump, and BaseClass has to lead back down
    // to that start.
    const auto ultra = ClassData::GetClassData("Chump", 2);
    EXPECT_TRUE(ultra->IsNamed("ultra chump"));
    EXPECT_EQ(ultra->BaseClass().AssetName(), "Chump");
    EXPECT_NE(ultra->battleCards->classData, nullptr);
}

TEST_F(Records, AuthoringMistakesAreRefused) {
    const auto monster = [](const std::string& fields) {
        return FailureOf(
            [&] { ReadAuthored<MonsterData>(R"({"monsterName": "Rat", "health": 3, )" + fields + "}"); });
    };
    const auto treasure = [](const std::string& fields) {
        return FailureOf([&] { ReadAuthored<TreasureData>(R"({"treasureName": "Jar", )" + fields + "}"); });
    };
    const auto heroClass = [](const std::string& fields) {
        const std::string sound =
            R"({"className": "A", "health": 3, "battleCards": "Data/Classes/Cards/ChumpCards", )";
        return FailureOf([&] { ReadAuthored<ClassData>(sound + fields + "}"); });
    };

    // Every row runs its reading while the table is built, so the loop below only compares
    // messages. Each fragment is added to a record that already has its basic fields, which ties
    // the failure to the fragment.
    const std::pair<std::string, const char*> cases[] = {
        {monster(R"("skills": "Feral", "dread": 6)"), "dread goes"},
        {monster(R"("skills": "Feral", "traits": ["Loner", "NightOwl"])"), "without a heart"},
        {monster(R"("skills": "Feral 2", "traits": "Skilled")"), "no cards"},
        {monster(R"("skills": "Blade")"), "not a monster's skill"},
        {monster(R"("skills": "Feral two")"), "a skill and its levels"},
        {monster(R"("skills": "Feral", "barks": {"Hero": "Hi, {NAME}"})"), "nothing fills {NAME}"},
        {treasure(R"("prefabOverride": "Jar")"), "Folder/Template"},
        {treasure(R"("randomPool": true)"), "glory"},
        {treasure(R"("traits": "Withstand")"), "Withstand"},
        {heroClass(R"("barks": {"Poked": "Ow"})"), "Idle"},
        {heroClass(R"("barks": {"Idle": "A {MONSTER}?"})"), "nothing fills {MONSTER}"},
        {FailureOf([this] { stage.Assets().Get<ClassData>("Mistakes/Ouroboros"); }), "circle"},
    };
    for (const auto& [failure, reason] : cases) {
        EXPECT_NE(failure.find(reason), std::string::npos) << reason << " is not in: " << failure;
    }
    // Differs from refused rows above in one respect each: Feral 3 where Skilled found no cards at
    // Feral 2, and Loner without NightOwl beside it.
    EXPECT_EQ(monster(R"("skills": "Feral 3", "traits": ["Skilled", "Loner"])"), "");
}

// Writes the calls that matter to these tests into one string, in order and each followed by a
// space, so a single comparison checks both which calls came and their sequence. The remaining
// overrides do nothing or return fixed values.
struct CardView final : engine::Object, IViewCard {
    engine::Vec3 ScreenPosition() const override { return {}; }
    void OnNavFocus() override {}
    void OnNavDefocus() override { calls += "defocus "; }
    bool IsActive() const override { return true; }
    void refreshCard() override { calls += "refresh "; }
    float HandPosition() const override { return 0.0f; }
    void destroy() override { calls += "destroy "; }
    void MoveTo(engine::Vec3, float, float) override {}
    void Disable(bool disabled) override { calls += disabled ? "off " : "on "; }
    void SetForceHighlight(bool) override {}
    void OnExamineReleased() override { calls += "release "; }

    std::string calls;
};

TEST(Card, TakesItsTypeFromItsData) {
    const std::tuple<std::shared_ptr<ICard>, CardType, bool> cases[] = {
        {std::make_shared<MonsterData>(), CardType::MONSTER, true},
        {std::make_shared<TreasureData>(), CardType::TREASURE, true},
        {std::make_shared<LayoutTile>(), CardType::TILE, false},
        {std::make_shared<HeroData>(), CardType::HERO, false},
        {std::make_shared<BlessingData>(), CardType::BLESSING, false},
        {nullptr, CardType::MAP, false},
    };
    for (const auto& [data, type, hasSkills] : cases) {
        Card card;
        // Starting from MAP makes the change visible, and shows that null data leaves the type as
        // it was.
        card.type = CardType::MAP;
        card.SetCardData(data);
        EXPECT_EQ(card.type, type);
        EXPECT_EQ(card.SkillData() != nullptr, hasSkills);
    }
}

TEST(Card, EachLockHoldsOnItsOwn) {
    // The card is given a plain pointer to the view, so the view is declared first and outlives
    // it.
    CardView view;
    Card card;
    card.SetViewCard(&view);
    card.SetCardData(nullptr);

    // Each setter passes on the combined state. SetDisabled(false) therefore still sends off,
    // because the tutorial lock holds, and on comes only when that lock is lifted too.
    card.SetTutDisabled(true);
    card.SetDisabled(false);
    card.SetTutDisabled(false);
    EXPECT_EQ(std::exchange(view.calls, ""), "refresh off off on ");

    // Two calls to SetExamineDisabled(false) lead to a single release, and the second Destroy adds
    // nothing to the record.
    card.SetUnexamineDisabled(true);
    card.SetExamineDisabled(false);
    card.SetUnexamineDisabled(false);
    card.SetExamineDisabled(false);
    card.Destroy();
    card.Destroy();
    EXPECT_EQ(view.calls, "release defocus destroy ");
}

} // namespace
} // namespace ostrel
