/*
 * Checks that hearts report the animations they promise, and that trait badges show the right
 * name, open their tooltips and stay readable. The heart is driven alone on a bare stage, the
 * single badge on a card table, and the blessing badges both on a table and in a real battle. The
 * blessing tests run once for each language and read names from the blessing records, so a renamed
 * blessing needs no change here. Time is moved by hand with Step and RunFor, and what is asserted
 * depends on how much of it has passed.
 */
#include "app/widgets/tooltip.h"
#include "card_table.h"
#include "content/hero.h"
#include "content/locale/locale_manager.h"
#include "content/monster.h"
#include "content/records/blessing_data.h"
#include "presentation/battle/battle_entity_layout.h"
#include "presentation/battle/heart.h"
#include "presentation/battle/mono_battle_trait.h"
#include "support/arena.h"
#include "support/proofreading.h"
#include "support/text_floor.h"

namespace ostrel {
namespace {

TEST(Heart, ReportsEveryChangeThatItSaidItWouldPlay) {
    Stage stage;
    engine::Node* row = stage.Build(R"({"name": "row"})");
    Heart& heart = *stage.Instantiate<Heart>("Icons/Heart", row);
    heart.Deactivate();

    // Asks for the promise before SetHeart, since setting the heart changes the answer: once full,
    // it no longer promises to fill. The listener is added only on a promise, and a full second is
    // given for its one report.
    const auto plays = [&](bool full) {
        int reports = 0;
        const bool promised = heart.CanAnimate(full);
        if (promised) {
            heart.completeCallback.Add([&] { ++reports; });
        }

        heart.SetHeart(full, 0);
        stage.RunFor(1.0f);
        EXPECT_EQ(reports, promised ? 1 : 0);
        return promised;
    };

    // Deactivate leaves the heart empty, so emptying it is no change and promises nothing. Filling
    // is a change, filling again is not, and emptying the full heart is one again.
    EXPECT_FALSE(plays(false));
    EXPECT_TRUE(plays(true));
    EXPECT_FALSE(plays(true));
    EXPECT_TRUE(plays(false));

    // Switching the row off and on must not leave the emptied heart shrunken or stuck: it is back
    // at scale 1 and can still be filled.
    row->SetActive(false);
    row->SetActive(true);
    stage.RunFor(1.0f);
    EXPECT_EQ(heart.Self().LocalScale().x, 1.0f);
    EXPECT_TRUE(plays(true));

    heart.Deactivate();
    // A second argument of 4 holds the animation back: the scale is still 0 after 0.25 s and has
    // reached 1 by 0.75 s.
    EXPECT_TRUE(heart.SetHeart(true, 4));
    stage.RunFor(0.25f);
    EXPECT_EQ(heart.Self().LocalScale().x, 0.0f);
    stage.RunFor(0.5f);
    EXPECT_EQ(heart.Self().LocalScale().x, 1.0f);

    // The second SetHeart cuts off the first before a frame has passed. The listener waiting on
    // the first must still be called, or whoever waits for it would wait for good.
    bool reported = false;
    heart.completeCallback.Add([&] { reported = true; });
    heart.SetHeart(false, 0);
    heart.SetHeart(true, 0);
    stage.RunFor(1.0f);
    EXPECT_TRUE(reported);
}

TEST(TraitBadge, OpensItsTooltipToATapOrTheMouseUnlessThatIsOverridden) {
    CardTable table;
    auto& badge = *table.Instantiate<MonoBattleTrait>("Battle/BattleTrait", table.top);
    badge.SetTrait(BattleTrait(Trait::FountainPower), false, BattleTrait::ShowDir::Left);
    table.Step();

    const auto* fountain = LocaleManager::Instance()->GetFountainLocale(FountainData::Name::Power);
    EXPECT_EQ(CardTable::Texts(badge.Self()), std::vector{fountain->name.Text()});
    EXPECT_EQ(badge.Self().Size().x, 155.0f);

    int examined = 0;
    // Held as a Ref so that it can still be asked about after the badge is destroyed; the last
    // check expects it to have become empty.
    const engine::Ref<Tooltip> tooltip = badge.GetTooltip();
    badge.ExamineCallback.Add([&](const BattleTrait&) { ++examined; });

    table.Tap(badge);
    EXPECT_TRUE(tooltip->IsShowing());
    // ShowDir::Left puts the tooltip on the badge's left, hence the smaller x.
    EXPECT_LT(tooltip->Self().WorldPosition().x, badge.Self().WorldPosition().x);
    table.Tap(badge);
    EXPECT_FALSE(tooltip->IsShowing());

    int overridden = 0;
    badge.ShowOverrideCallback.Add([&] { ++overridden; });
    // The pointer goes to an empty place first, so that moving onto the badge counts as entering
    // it.
    table.Hover(engine::Vec2{100.0f, 100.0f});
    table.Hover(badge);
    EXPECT_EQ(overridden, 1);
    // Two taps and one hover have given a single report in all: closing the tooltip and the
    // overridden hover add nothing to the count.
    EXPECT_EQ(examined, 1);

    // The count rises to 2 after ClearCallbacks, so the examine listener outlives the clearing and
    // the override no longer stands in the way. The badge is destroyed while its tooltip is open,
    // and must take the tooltip with it.
    badge.ClearCallbacks();
    badge.ShowTooltip(table.top);
    badge.Destroy();
    table.Step(2);
    EXPECT_EQ(examined, 2);
    EXPECT_FALSE(tooltip);
}

/// A blessing's trait is what the player chose by the blessing's name, so the badges of the battle, the hero
/// sheet and the hero panel, and the tooltips they open, call it so too.
class BlessingBadge : public testing::TestWithParam<LOCALE> {};

TEST_P(BlessingBadge, NamesTheTraitAfterTheBlessingThatGaveIt) {
    CardTable table{PointerKind::Touch, GetParam()};
    int blessings = 0;
    for (const std::string& path : table.Assets().List("Data/Blessings")) {
        const auto blessing = table.Assets().Get<BlessingData>(path);
        // A blessing without a trait has no badge to name, so it is neither checked nor counted.
        if (!blessing || blessing->trait == Trait::None) {
            continue;
        }
        ++blessings;

        auto& badge = *table.Instantiate<MonoBattleTrait>("Battle/BattleTrait", table.top);
        badge.SetTrait(BattleTrait(blessing->trait), true, BattleTrait::ShowDir::Top);
        table.Step();

        const std::string title = blessing->GetName();
        EXPECT_EQ(CardTable::Texts(badge.Self()), std::vector{title}) << path;
        // Both forms of the badge are proofread, with a step after each switch so that the labels
        // are read in their new form. The badge is maximised again before its tooltip is opened.
        for (const bool maximised : {true, false}) {
            badge.Maximise(maximised);
            table.Step();
            for (const std::string& fault : ProofreadLabels(badge.Self())) {
                ADD_FAILURE() << fault;
            }
        }
        badge.Maximise(true);

        badge.ShowTooltip(nullptr);
        table.Step();
        // Exactly one label may equal the title: none would mean the tooltip uses another name,
        // two that it says the name twice.
        EXPECT_EQ(std::ranges::count(CardTable::Texts(badge.GetTooltip()->Self()), title), 1) << path;
        badge.Destroy();
        table.Step();
    }
    // Keeps the loop from passing on an empty or shortened list. Adding or removing a blessing
    // with a trait means changing this number.
    EXPECT_EQ(blessings, 12);
}

// In battle the hero's row of badges holds the blessing's name, and so does the tooltip it opens. The hero's
// hand shows cards whose lines follow the language's order.
TEST_P(BlessingBadge, NamesTheHerosTraitInBattleAfterItsBlessing) {
    Arena arena({.pointer = PointerKind::Mouse,
                 .settings = [](GameSettings& settings) { settings.SetLocale(GetParam()); }});
    const std::shared_ptr<Hero> hero = MakeHero(
        {.cards = {{Hit(1), Special("GainSkill", "target Self, skill Fire, quantity 1")},
                   {Hit(1), Special("Steal", "target Enemy, quantity 1")},
                   {Spell(1), Special("ReorderDeck", "target Self, secondaryTarget TopDeck, range 3")},
                   {Special("NextAttack", "damageType Physical, damage 2")}}});
    const auto blessing = arena.Assets().Get<BlessingData>("Data/Blessings/Crone2");
    hero->SetBlessing(blessing);
    arena.Start(hero, std::make_shared<Monster>(MakeMonster({.cards = {{Hit(1)}}})));
    Stack(arena.Battle().hero->cards);
    arena.RunToHerosTurn();

    MonoBattleTrait* badge = nullptr;
    for (MonoBattleTrait* shown : arena.Screen().heroLayout->traits->GetAllInChildren<MonoBattleTrait>()) {
        // Goes through the whole row and keeps the last badge whose trait matches. If none does,
        // the pointer stays null and the assertion below ends the test before it is used.
        badge = shown->ShownTrait() == blessing->trait ? shown : badge;
    }
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(CardTable::Texts(badge->Self()).front(), blessing->GetName());

    arena.Hover(badge->Self());
    // Gives the tooltip half a second to open under the resting mouse before its texts are read.
    arena.RunFor(0.5f);
    EXPECT_EQ(std::ranges::count(CardTable::Texts(badge->GetTooltip()->Self()), blessing->GetName()), 1);
    arena.Snap(fmt::format("blessing_battle_{}", LocaleCode(GetParam())));

    arena.Hover(arena.HandCard(0).front);
    arena.RunFor(1.2f);
    arena.Snap(fmt::format("blessing_battle_hand_{}", LocaleCode(GetParam())));
}

// A blessing's name may be long in some languages, and the hero's row in battle shows its badge small: it is
// still drawn above the floor of readable text, in the smallest window.
TEST_P(BlessingBadge, IsReadInTheHerosRowInBattleInTheSmallestWindow) {
    // The table is a temporary, made just to list the folder. It is gone when this statement ends,
    // so its game does not overlap with the arenas built in the loop.
    const std::vector<std::string> paths = CardTable{PointerKind::Mouse}.Assets().List("Data/Blessings");
    for (const std::string& name : paths) {
        Arena arena({.pixels = {1024, 576},
                     .pointer = PointerKind::Mouse,
                     .settings = [](GameSettings& settings) { settings.SetLocale(GetParam()); }});
        // Each blessing is read from the assets of the arena that will use it, so the arena has to
        // be built before a blessing without a trait can be passed over.
        const auto blessing = arena.Assets().Get<BlessingData>(name);
        if (!blessing || blessing->trait == Trait::None) {
            continue;
        }
        const std::shared_ptr<Hero> hero = MakeHero({.cards = {{Hit(1)}, {Hit(1)}, {Hit(1)}}});
        hero->SetBlessing(blessing);
        arena.Start(hero, std::make_shared<Monster>(MakeMonster({.cards = {{Hit(1)}}})));
        arena.RunToHerosTurn();
        // Language and asset name are both part of the picture's name, so the many runs of this
        // test do not overwrite each other's pictures.
        arena.Snap(fmt::format("blessing_battle_small_{}_{}", LocaleCode(GetParam()), blessing->AssetName()));
        // Looks at the row of traits alone, so small text elsewhere on the battle screen does not
        // fail this test.
        for (const std::string& fault : FindTextBelowTheFloor(*arena.Screen().heroLayout->traits)) {
            ADD_FAILURE() << name << ": " << fault;
        }
    }
}

// Names each case by its language code, so a failure tells at once which language it was.
INSTANTIATE_TEST_SUITE_P(Languages, BlessingBadge, testing::ValuesIn(AllLocales),
                         [](const auto& language) { return LocaleCode(language.param); });

} // namespace
} // namespace ostrel
