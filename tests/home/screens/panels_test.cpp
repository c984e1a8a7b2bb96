/*
 * Drives the home screen mostly through taps, hovers, drags and typing, then checks the state it
 * settles in and whether its words stay readable. Fixture tests fill a save, start the game with
 * Play and move on with TapInto, which waits for the screen to come to rest before the next input.
 * Tests on Panels run once per screen shape, those on PanelRules for the first shape alone, and
 * the MonsterSheet tests build a separate Game for each window size. Heroes and gold put into the
 * save belong before Play, which is where the game is handed it.
 */
#include "app/widgets/tooltip.h"
#include "content/card.h"
#include "content/card_view.h"
#include "content/hero.h"
#include "content/locale/locale_manager.h"
#include "content/locale/texts.h"
#include "content/records/class_data.h"
#include "content/records/monster_data.h"
#include "engine/render/painter.h"
#include "engine/render/screen_space.h"
#include "engine/text/label.h"
#include "engine/text/markup.h"
#include "engine/ui/button.h"
#include "home/model/ostrel.h"
#include "home/records/encyclopedia.h"
#include "home/screens/hero_details.h"
#include "home/screens/hire_poster.h"
#include "home/screens/home_screen.h"
#include "home/screens/new_hire_needed.h"
#include "home/screens/ostrel_unlock_splash.h"
#include "home/screens/unlock_offer.h"
#include "home/screens/unlock_tree.h"
#include "home/screens/wendrake_list.h"
#include "map/dungeon_layout.h"
#include "map/dungeon_tile.h"
#include "persistence/game_settings.h"
#include "presentation/battle/mono_battle_trait.h"
#include "presentation/cards/card_carosel.h"
#include "presentation/cards/mono_battle_card.h"
#include "support/game.h"
#include "support/proofreading.h"

namespace ostrel {
namespace {

using enum OstrelState;

// The class is set before Randomise, so the random choices are made for a hero that already has
// one. What they come to is not fixed here, so tests read names and looks back from the hero
// instead of expecting set values.
std::shared_ptr<HeroData> MakeHero(std::string_view className) {
    auto hero = std::make_shared<HeroData>();
    hero->SetClass(ClassData::GetClassData(className, 0));
    hero->Randomise();
    return hero;
}

// One screen to run the tests at. The name ends up in test names and snapshot names, so it has to
// be unique among the shapes.
struct Shape {
    const char* name;
    engine::Int2 pixels;
    PointerKind pointer;
};

/// The real game, at each shape of screen.
class Panels : public testing::TestWithParam<Shape>, public Game {
protected:
    // Game is a base and so is built before the save member, which lets FreshHome fill the save.
    // The journal entry is written last, over that fresh save.
    Panels() : Game({.pixels = GetParam().pixels, .pointer = GetParam().pointer}) { save.journal = {0}; }

    // The Chump goes to the end of the list, behind any heroes a test has pushed already, so he is
    // the front one only where the test pushed none. A test that wants a home without him calls
    // Play itself.
    void ComeHome(int gold) {
        save.gold = gold;
        save.wendrakes.push_back(MakeHero("Chump"));
        Play(save);
        Reach(Idle);
    }

    // The state has to match while the screen is at rest, and has to match again 1.5 seconds
    // later, so a state that is merely passed through on the way to another fails. A failed ASSERT
    // leaves this helper alone; the test that called it carries on.
    void Reach(OstrelState state) {
        RunUntil([&] { return HomeScreen().CurrentState() == state && HomeScreen().IsAtRest(); });
        RunFor(1.5f);
        ASSERT_EQ(HomeScreen().CurrentState(), state);
    }

    void TapInto(const engine::Target& target, OstrelState state) {
        Tap(target);
        Reach(state);
    }

    // Drags the first card of the hand onto the tile at x, y. It waits for the hand to be playable
    // first, so it can follow straight after a tap on the build button.
    void PlaceRoom(int x, int y) {
        Reach(PlayCards);
        Press(dynamic_cast<engine::Component*>(HomeScreen().CardInHand(0)->ViewCard()));
        // A point that lies inside all three shapes: the middle at 1920x1080, and still within
        // 2000x900 and 1280x960. The tile's place on the screen is looked up after this move, not
        // before it.
        MoveTo(engine::Vec2(960.0f, 540.0f));
        MoveTo(engine::ScreenPositionOf(HomeScreen().dungeonLayout->getTileAt(x, y, false)->Self()));
        RunFor(0.3f);
        Release();
    }

    // The shape is part of the name, as in panels_shop_16x9, so runs of one test at several shapes
    // do not overwrite each other's pictures.
    void Look(std::string_view what) { Snap(fmt::format("panels_{}_{}", what, GetParam().name)); }
    std::string TextOf(std::string_view name) { return Find<engine::Label>(name).Text(); }

    // Counts direct children by their own active flag. Spare hearts that are switched off are left
    // out, while a child counts even if a parent above it is hidden.
    int ActiveChildren(std::string_view name) {
        return static_cast<int>(std::ranges::count_if(Find(name).Children(), &engine::Node::IsActiveSelf));
    }

    // Filled anew for every test, as googletest builds a new fixture object each time. Tests add
    // to it before they hand it to Play.
    OstrelSaveData save = FreshHome();
};

/// For what does not depend on the screen's shape.
class PanelRules : public Panels {};

// Touch is covered at two shapes and the mouse at one, so branches for a hovering pointer run at
// 4x3 alone. The first entry is also the one that PanelRules uses.
constexpr Shape Shapes[] = {{"16x9", {1920, 1080}, PointerKind::Touch},
                            {"20x9", {2000, 900}, PointerKind::Touch},
                            {"4x3", {1280, 960}, PointerKind::Mouse}};

// Googletest appends this to the test's name and accepts letters, digits and underscores there,
// hence 16x9 with an x and no colon.
const auto shapeName = [](const auto& info) { return std::string(info.param.name); };
INSTANTIATE_TEST_SUITE_P(Home, Panels, testing::ValuesIn(Shapes), shapeName);
INSTANTIATE_TEST_SUITE_P(Home, PanelRules, testing::Values(Shapes[0]), shapeName);

TEST_P(PanelRules, AFarRegionsRoomIsRefusedToAGamepadToo) {
    ComeHome(60);
    TapInto("ExpandBtn", Expand);
    TapInto("slot_13C", ExpandDetails);

    // Calls the build directly, without the button, as input that does not go through a tap would.
    // The refusal must come from DoBuild itself, and the 60 gold must be left whole.
    EXPECT_FALSE(HomeScreen().unlockTree->DoBuild());
    EXPECT_EQ(CurrentOstrel()->Gold(), 60);
}

TEST_P(Panels, ARoomIsBoughtAndItsHeroCustomised) {
    ComeHome(60);
    TapInto("ExpandBtn", Expand);
    for (const UnlockSlot* slot : HomeScreen().unlockTree->unlocks) {
        EXPECT_TRUE(CanReach(slot)) << slot->Self().Path();
    }
    // A finger cannot rest over a slot, so the hovered look of the shop is pictured with the mouse
    // alone.
    if (Kind() == PointerKind::Mouse) {
        Hover("slot_3A");
        RunFor(0.5f);
    }
    Look("shop");

    TapInto("slot_3B", ExpandDetails);
    // The refusal is checked twice: the button must not take a tap, and DoBuild must say no even
    // when it is called past the button.
    EXPECT_FALSE(Find<engine::Button>("unlock_build").IsInteractable());
    EXPECT_FALSE(HomeScreen().unlockTree->DoBuild());
    Look("refused");
    TapInto("unlock_card", ExpandDetailsExamine);
    Look("class");
    TapInto("details_close", ExpandDetails);
    TapInto("unlock_back", Expand);

    TapInto("slot_3A", ExpandDetails);
    Tap("unlock_build");
    PlaceRoom(1, 0);
    Reach(OstrelState::HirePoster);
    // The room costs 50, so the 60 gold brought home leaves 10. It is checked once the room is
    // placed and the poster is up.
    EXPECT_EQ(CurrentOstrel()->Gold(), 10);
    Look("new_class");

    TapInto("poster_close", OstrelState::HeroCustomise);
    // The hired hero stands at the back, behind the Chump from ComeHome. The reference is held
    // across the whole customisation, so the screen has to edit this very object and not swap in
    // another.
    const HeroData& hero = *CurrentOstrel()->wendrakes.back()->heroData();
    const int hair = hero.hair;
    Tap("rowHair/next");
    // The hair styles wrap around after 44: from 43 the next one is 0, which is why the
    // expectation takes the remainder.
    EXPECT_EQ(hero.hair, (hair + 1) % 44);

    Tap("customise_rename");
    Type("Zoë #1 O'Dear, the-Second!");
    Look("customise");
    TapInto("customise_done", Idle);
    // The ë, the # and the apostrophe are dropped, while spaces, the digit and the comma stay.
    // Those twelve characters are compared exactly; the rest is only held to the limit of 17 in
    // all.
    EXPECT_EQ(hero.heroName.substr(0, 12), "Zo 1 ODear, ");
    EXPECT_LE(hero.heroName.size(), 17u);
    EXPECT_TRUE(CanReach("ExpandBtn"));
}

TEST_P(Panels, BlessingsAndEquipmentAreShownAndAnnounced) {
    ComeHome(5000);
    TapInto("ExpandBtn", Expand);
    // Opens a class first and leaves it again, so that the blessing opened next is shown on a card
    // that has just held something else.
    TapInto("slot_3A", ExpandDetails);
    TapInto("unlock_back", Expand);

    // The card that showed a class a moment ago must not open that class's sheet.
    TapInto("slot_2A", ExpandDetails);
    Look("blessing");
    TapInto("unlock_card", ExpandDetails);
    Tap("unlock_build");
    PlaceRoom(1, 0);
    Reach(CheckOstrelUnlocks);
    EXPECT_NE(TextOf("blessingText").find("Magpie's Glance"), std::string::npos);
    // A blessing brings no wares, so the part of the splash that lists them must be switched off.
    EXPECT_TRUE(engine::FindActiveNodes("wares").empty());
    Look("blessing_splash");
    TapInto("splash_close", Idle);

    TapInto("ExpandBtn", Expand);
    TapInto("slot_2A", ExpandDetails);
    // Once bought, the same slot still opens its details but offers no way to buy it again.
    EXPECT_FALSE(CanReach("unlock_build"));
    Look("owned");
    TapInto("unlock_back", Expand);

    TapInto("slot_9A", ExpandDetails);
    TapInto("wares_right", ExpandDetails);
    // Moving one step along the wares must keep the screen in the same state, with all six cards
    // still in the carousel.
    EXPECT_EQ(HomeScreen().unlockTree->carosel->Count(), 6);
    Look("loot");
    Tap("unlock_build");
    // The tile at 1, 0 was taken by the blessing's room, so this one goes to the other side.
    PlaceRoom(-1, 0);
    Reach(CheckOstrelUnlocks);
    Look("loot_splash");
    TapInto("splash_close", Idle);

    TapInto("ExpandBtn", Expand);
    Look("shop_rich");
    TapInto("unlock_close", Idle);
}

// What an unlock offers stands on its own pane, over none of the shop's names and prices.
TEST_P(Panels, AnUnlocksCardsHideNoneOfTheShop) {
    ComeHome(5000);
    TapInto("ExpandBtn", Expand);
    for (const char* slot : {"slot_2A", "slot_3A", "slot_9A"}) {
        TapInto(slot, ExpandDetails);
        Look(fmt::format("details_{}", slot));
        // Each covered text is reported as a failure of its own that does not end the test, so one
        // run lists the faults of all three slots.
        for (const std::string& fault : FindCoveredText(GetWorld())) {
            ADD_FAILURE() << slot << ": " << fault;
        }
        TapInto("unlock_back", Expand);
    }
}

// A class looked at from the shop stands on a sheet of its own, and its cards lie over none of the shop's
// words around it.
TEST_P(Panels, AClassLookedAtFromTheShopHidesNoneOfTheShop) {
    ComeHome(50);
    TapInto("ExpandBtn", Expand);
    for (const char* slot : {"slot_1A", "slot_7C"}) {
        TapInto(slot, ExpandDetails);
        // Both slots must hold a class: for a blessing the tap on the card would stay in
        // ExpandDetails, and the wait for the examine state would fail.
        TapInto("unlock_card", ExpandDetailsExamine);
        Look(fmt::format("class_{}", slot));
        for (const std::string& fault : FindCoveredText(GetWorld())) {
            ADD_FAILURE() << slot << ": " << fault;
        }
        TapInto("details_close", ExpandDetails);
        TapInto("unlock_back", Expand);
    }
}

// A trait's tooltip on a class's sheet stands beside its badge at whatever size the platform draws
// tooltips: grown about its middle, it would reach back over the name that it explains.
TEST_P(Panels, ATraitsTooltipInTheShopLeavesItsBadgeInView) {
    ComeHome(50);
    TapInto("ExpandBtn", Expand);
    // Goes through the slots the shop has rather than a fixed list, so a class added to the shop
    // is covered too. Slots out of reach are skipped.
    for (const UnlockSlot* slot : HomeScreen().unlockTree->unlocks) {
        if (!CanReach(slot)) {
            continue;
        }
        TapInto(slot, ExpandDetails);
        // A blessing's card unrolls at a tap, and a class's opens its sheet.
        if (CanReach("unlock_card")) {
            Tap("unlock_card");
            RunFor(1.5f);
        }
        // The tap has no fixed outcome, so the state reached decides: a class is now on its sheet
        // and has badges to try, and anything else goes straight back to the shop.
        if (HomeScreen().CurrentState() == ExpandDetailsExamine) {
            for (engine::Node* child : Find("classSheet/details_traits/traits").Children()) {
                auto* badge = child->IsActiveSelf() ? child->Get<MonoBattleTrait>() : nullptr;
                if (badge == nullptr) {
                    continue;
                }
                SCOPED_TRACE(fmt::format("{} {}", slot->Self().Name(), badge->Self().Path()));
                // Worked out before the tooltip opens and used again for the closing tap below, so
                // both taps land on the same spot.
                const engine::Vec2 place = Aim(*badge);
                if (Kind() == PointerKind::Mouse) {
                    Hover(place);
                } else {
                    Tap(place);
                }
                RunFor(0.5f);
                ASSERT_TRUE(badge->GetTooltip()->IsShowing());
                Look(fmt::format("class_trait_{}", slot->Self().Name()));
                // Both checks read this one painted frame, with the tooltip up: the first looks
                // for words that something lies over, the second for pop-ups that are out of
                // place.
                engine::Painter painter;
                painter.Paint(GetWorld());
                EXPECT_EQ(FindCoveredText(painter), std::vector<std::string>{});
                EXPECT_EQ(FindStrayPopUps(painter), std::vector<std::string>{});
                // A mouse moves off to the next badge by itself. A finger has to tap the same spot
                // again before the next badge has its turn.
                if (Kind() == PointerKind::Touch) {
                    Tap(place);
                    RunFor(0.5f);
                }
            }
            TapInto("details_close", ExpandDetails);
        }
        TapInto("unlock_back", Expand);
    }
}

TEST_P(Panels, TheRosterPagesAndOpensASheet) {
    for (const char* name : {"Barbarian", "Mime", "Apprentice", "Alchemist"}) {
        save.wendrakes.push_back(MakeHero(name));
    }
    // Shares the hero with the save, so the runs and scars added here reach the game when ComeHome
    // plays it. The front hero is the Barbarian, who gets card 0 in the roster.
    const auto veteran = save.wendrakes.front();
    veteran->runs = {"1A", "1B"};
    for (int i = 0; i < 3; ++i) {
        veteran->RollForScar();
    }
    ComeHome(0);

    const WendrakeList& roster = *HomeScreen().wendrakeList;
    TapInto("WendrakesBtn", Wendrakes);
    // Four heroes here and the Chump from ComeHome make five: four on the first page and one on
    // the second. At each end the arrow that would lead further must be out of reach.
    EXPECT_EQ(roster.NavCards().size(), 4u);
    EXPECT_FALSE(CanReach("roster_left"));
    Look("roster");

    TapInto("roster_right", Wendrakes);
    EXPECT_EQ(roster.NavCards().size(), 1u);
    EXPECT_FALSE(CanReach("roster_right"));
    TapInto("roster_left", Wendrakes);

    TapInto("roster_card0", WendrakesDetails);
    // The count comes from the two entries put into the veteran's runs above.
    EXPECT_EQ(TextOf("heroSheet/quests"), "Quests: 2");
    EXPECT_EQ(ActiveChildren("heroSheet/hearts"), veteran->classData()->health);
    // With the sheet open, the cards of the roster behind it must not take taps.
    EXPECT_FALSE(CanReach("roster_card1"));
    Look("sheet");
    Tap("heroSheet/details_traits");
    RunFor(0.5f);
    Look("sheet_traits");

    TapInto("details_customise", OstrelState::HeroCustomise);
    Tap("customise_random");
    // Customisation opened from the sheet goes back to the sheet, not to Idle as it does after a
    // hire. The name is compared with the hero's current one, so the label has to be refreshed on
    // the way back.
    TapInto("customise_done", WendrakesDetails);
    EXPECT_EQ(TextOf("heroSheet/name"), CurrentOstrel()->wendrakes.front()->heroData()->heroName);

    TapInto("details_close", Wendrakes);
    TapInto("roster_close", Idle);
}

// A card's tooltip that stayed up would lie over the customisation's own words, lifted over everything.
TEST_P(Panels, ACardsTooltipOnTheSheetGoesWithItsPage) {
    save.wendrakes.push_back(MakeHero("Apprentice"));
    ComeHome(0);
    TapInto("WendrakesBtn", Wendrakes);
    TapInto("roster_card0", WendrakesDetails);
    // The card in the middle of the row, which is brought to the front.
    const engine::Vec2 middle = engine::ScreenPositionOf(Find("heroSheet/deck"));
    const auto distance = [&](const MonoBattleCard* each) {
        return glm::length(engine::ScreenPositionOf(each->Self()) - middle);
    };
    // Picks the card whose distance to the deck's own position is smallest. The result is
    // dereferenced at once, so the deck needs at least one card.
    auto& card = *std::ranges::min(Find("heroSheet/deck").GetAllInChildren<MonoBattleCard>(), {}, distance);
    // As a tap on it does with a finger, or a pointer that rests on it.
    card.ShowTooltip(0.0f);
    RunFor(0.5f);
    Look("card_tooltip");
    // Without this the later check that the tooltip is gone would pass even if it had never
    // opened.
    ASSERT_TRUE(card.IsShowingTooltip());

    Press("details_customise");
    Release();
    Reach(OstrelState::HeroCustomise);
    Look("customise_over_sheet");
    EXPECT_FALSE(card.IsShowingTooltip());
    engine::Painter painter;
    painter.Paint(GetWorld());
    EXPECT_EQ(FindStrayPopUps(painter), std::vector<std::string>{});
    EXPECT_EQ(FindCoveredText(painter), std::vector<std::string>{});
}

// A badge's tooltip, opened by a finger or under a pointer that rests on it, goes with the sheet whichever
// way the player leaves it.
TEST_P(Panels, ATraitsTooltipOnTheSheetGoesWithItsPage) {
    save.wendrakes.push_back(MakeHero("Barbarian"));
    // The scars are there to give the hero several traits, since the test needs at least two
    // badges to have a last one that differs from the first.
    for (int i = 0; i < 3; ++i) {
        save.wendrakes.front()->RollForScar();
    }
    ComeHome(0);
    TapInto("WendrakesBtn", Wendrakes);
    TapInto("roster_card0", WendrakesDetails);
    std::vector<MonoBattleTrait*> badges;
    for (engine::Node* child : Find("heroSheet/details_traits/traits").Children()) {
        if (child->IsActiveSelf()) {
            badges.push_back(child->Get<MonoBattleTrait>());
        }
    }
    ASSERT_GE(badges.size(), 2u);
    // The last, which may stand in the right-hand column and have its tooltip moved over to the left.
    MonoBattleTrait& badge = *badges.back();
    const engine::Vec2 place = Aim(badge);

    // One way off the sheet: how to leave, the state that must follow, and the control that leads
    // from there back to the sheet.
    struct Way {
        const char* name;
        std::function<void()> leave;
        OstrelState next;
        const char* back;
    };
    const Way ways[] = {
        {"customise", [&] { Tap("details_customise"); }, OstrelState::HeroCustomise, "customise_done"},
        {"close", [&] { Tap("details_close"); }, Wendrakes, "roster_card0"},
    };
    // Each pass ends with the sheet open again, ready for the next. The badge and its place were
    // taken once, before the loop, so a reopened sheet has to show the same badge in the same
    // spot.
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        if (Kind() == PointerKind::Mouse) {
            Hover(place);
        } else {
            Tap(place);
        }
        RunFor(0.5f);
        ASSERT_TRUE(badge.GetTooltip()->IsShowing());
        Look(fmt::format("badge_tooltip_before_{}", way.name));

        way.leave();
        Reach(way.next);
        Look(fmt::format("badge_tooltip_after_{}", way.name));
        EXPECT_FALSE(badge.GetTooltip()->IsShowing());
        engine::Painter painter;
        painter.Paint(GetWorld());
        EXPECT_EQ(FindStrayPopUps(painter), std::vector<std::string>{});
        EXPECT_EQ(FindCoveredText(painter), std::vector<std::string>{});
        TapInto(way.back, WendrakesDetails);
    }
}

TEST_P(Panels, AHomeWithoutHeroesSaysSo) {
    // The Chump is dead and his cooldown stands at 1, so there is nobody to play and nobody to
    // hire. With the same graveyard but no cooldown, the home opens on the hire poster instead.
    save.graveyard = {MakeHero("Chump")};
    save.hireCooldowns = {{"Chump", 1}};
    Play(save);
    Reach(NoHeroes);
    Look("no_heroes");
    TapInto("splash_close", Idle);

    // The notice must still be up after 6.5 seconds and gone after 8, so it may vanish anywhere in
    // between.
    HomeScreen().newHireNeeded->Show("Chump");
    RunFor(6.5f);
    EXPECT_TRUE(Find("notice").IsActive());
    Look("notice");
    RunFor(1.5f);
    EXPECT_FALSE(Find("notice").IsActive());

    TapInto("WendrakesBtn", Wendrakes);
    EXPECT_TRUE(HomeScreen().wendrakeList->NavCards().empty());
    EXPECT_FALSE(CanReach("roster_left") || CanReach("roster_right"));
    Look("roster_empty");
    TapInto("roster_close", Idle);
}

TEST_P(Panels, AKnownClassGetsAPlainPosterAndAnUpgradeASplash) {
    // A Chump in the graveyard makes the class a known one. Closing this poster leads to Idle,
    // where a new class's poster leads on to customisation.
    save.graveyard = {MakeHero("Chump")};
    Play(save);
    Reach(OstrelState::HirePoster);
    EXPECT_FALSE(HomeScreen().hirePoster->IsShowingNewOrUpgradedclass());
    Look("poster");
    TapInto("poster_customise", OstrelState::HeroCustomise);
    TapInto("customise_done", OstrelState::HirePoster);
    TapInto("poster_close", Idle);

    // Grants the higher tier without a purchase, then sends the screen to MissingRooms so that it
    // deals the room that is now owed. PlaceRoom waits for that card.
    CurrentOstrel()->SetGroupTierLevel(TierGroup::Base, 4, true);
    HomeScreen().SetState(MissingRooms);
    PlaceRoom(1, 0);
    Reach(OstrelState::HirePoster);
    EXPECT_TRUE(TextOf("upgradedClass").starts_with("Your Chump"));
    EXPECT_NE(TextOf("upgradedClass").find("Super Chump"), std::string::npos);
    Look("upgrade");
    TapInto("upgrade_close", Idle);
}

TEST_P(Panels, AMonstersSheetLeavesOutWhatASkilledOneHasOutgrown) {
    ComeHome(0);
    TapInto("EncyclopediaBtn", OstrelState::Encyclopedia);
    auto& book = *HomeScreen().encyclopedia;
    // Shows an ordinary monster first, so anything its sheet leaves behind would be counted in the
    // checks on the skilled one that follows.
    book.ShowMonsterDetails(MonsterData::Resolve(Assets(), "Landlady"));
    Reach(MonsterDetails);
    Look("monster");
    TapInto("details_close", OstrelState::Encyclopedia);

    auto skilled = std::make_shared<MonsterData>();
    skilled->monsterName.text = "Cellar Rat";
    skilled->skills = {{Skill::Feral, 3}};
    skilled->traits = {Trait::Skilled};
    book.ShowMonsterDetails(skilled);
    Reach(MonsterDetails);
    // One skill gives one card. All children are counted here, so cards left over from the earlier
    // monster would fail it, while the hearts are counted by their active flag.
    EXPECT_EQ(book.monsterDetails->carosel->cardsHolder->Children().size(), 1u);
    EXPECT_EQ(ActiveChildren("details/hearts"), 0);
}

/// A monster of four traits opened from the compendium, at rest.
void OpenThornWarden(Game& game) {
    OstrelSaveData save = game.FreshHome();
    save.journal = {0};
    save.wendrakes.push_back(MakeHero("Chump"));
    game.Play(save);
    // Waits as Reach does but does not compare the state again at the end; the callers' own
    // assertions notice a sheet that failed to open.
    const auto settle = [&](OstrelState state) {
        game.RunUntil([&] { return HomeScreen().CurrentState() == state && HomeScreen().IsAtRest(); });
        game.RunFor(1.5f);
    };
    settle(Idle);
    game.Tap("EncyclopediaBtn");
    settle(OstrelState::Encyclopedia);

    auto spiky = std::make_shared<MonsterData>();
    spiky->monsterName.text = "Thorn Warden";
    spiky->description.text = "Grows in a hedge of its own, and keeps the best blackberries for itself.";
    spiky->skills = {{Skill::Feral, 3}};
    spiky->traits = {Trait::Spikey, Trait::Bulwark, Trait::Tough, Trait::Burn};
    HomeScreen().encyclopedia->ShowMonsterDetails(spiky);
    settle(MonsterDetails);
}

/// A tooltip on the sheet over any of the sheet's words, or under its close button. What the sheet itself
/// leaves of the book at 4:3 is another matter.
void ExpectNoTextCoveredByTooltips(Game& game) {
    for (const std::string& fault : FindCoveredText(game.GetWorld())) {
        const std::size_t cover = fault.find(" is covered by ");
        const std::string label = fault.substr(0, cover);
        const bool byTooltip = fault.find("Tooltip", cover) != std::string::npos;
        const bool ofTooltip = label.find("Tooltip") != std::string::npos;
        if (label.find("/sheet/") != std::string::npos && (byTooltip || ofTooltip)) {
            ADD_FAILURE() << fault;
        }
    }
}

// One window each at 16:9, 20:9 and 4:3. Their widths differ, which is what tells the snapshots
// and traces apart.
constexpr engine::Int2 Windows[] = {{1280, 720}, {2400, 1080}, {1024, 768}};

// The tooltips of a sheet's traits leave its headings, its deck and its close button to be read and reached.
TEST(MonsterSheet, TraitTooltipsCoverNoText) {
    for (const engine::Int2 pixels : Windows) {
        SCOPED_TRACE(pixels.x);
        Game game({.pixels = pixels, .pointer = PointerKind::Touch});
        OpenThornWarden(game);
        game.Tap("details/details_traits");
        game.RunFor(0.5f);
        game.Snap(fmt::format("monster-traits-{}", pixels.x));
        ASSERT_TRUE(game.Find("details/tooltips").Children().front()->IsActive());
        ExpectNoTextCoveredByTooltips(game);
        EXPECT_TRUE(game.CanReach("details_close"));
    }
}

// Pointed at, each badge explains itself in a tooltip that neither hides the sheet's words nor slips under
// its close button.
TEST(MonsterSheet, ABadgesTooltipKeepsClearOfTheCloseButton) {
    for (const engine::Int2 pixels : Windows) {
        SCOPED_TRACE(pixels.x);
        Game game({.pixels = pixels, .pointer = PointerKind::Mouse});
        OpenThornWarden(game);
        const std::vector<engine::Node*> badges =
            engine::FindActiveNodes("details_traits/traits/BattleTrait");
        // One badge for each of the four traits given to the monster. Fewer would let the loop
        // pass without having looked at them all.
        ASSERT_EQ(badges.size(), 4u);
        for (std::size_t index = 0; index < badges.size(); ++index) {
            SCOPED_TRACE(index);
            game.Hover(*badges[index]);
            game.RunFor(0.5f);
            game.Snap(fmt::format("monster-badge-{}-{}", index, pixels.x));
            const Tooltip& tooltip = *badges[index]->Get<MonoBattleTrait>()->GetTooltip();
            ASSERT_TRUE(tooltip.IsShowing());
            // Compares the rectangles themselves, as a tooltip could touch the close button
            // without covering any text.
            EXPECT_FALSE(engine::ScreenRectOf(*tooltip.Self().Find("panel"))
                             .Overlaps(engine::ScreenRectOf(game.Find("details_close"))));
            ExpectNoTextCoveredByTooltips(game);
            EXPECT_TRUE(game.CanReach("details_close"));
        }
    }
}

TEST_P(PanelRules, TheShopSaysWhatIsLacking) {
    ComeHome(0);
    Ostrel& home = *CurrentOstrel();
    const int cost = Ostrel::GetGroupTierData(TierGroup::Melee, 2)->cost;
    // Sets the purse to exactly the given sum short of the price and returns what the shop would
    // say. On every call it also holds the text to CanBuy: it is empty exactly when the purchase
    // is allowed.
    const auto lacking = [&](int missingGold) {
        home.SetGold(cost - missingGold);
        const std::string text = UnlockNeeds::Of(home, TierGroup::Melee, 2).Text();
        EXPECT_EQ(text.empty(), home.CanBuy(TierGroup::Melee, 2));
        return text;
    };

    // Gold, enough rooms of the lower tier, and the room that must come before: the checks from
    // here on go through all eight combinations of these three needs.
    EXPECT_EQ(lacking(0), UIText("unlock_tier_prereq", {"2", "1", "Back Yard"}));
    EXPECT_EQ(lacking(7), UIText("unlock_gold_tier_prereq", {"7", "2", "1", "Back Yard"}));

    home.SetGroupTierLevel(TierGroup::Melee, 1, true);
    EXPECT_EQ(lacking(0), UIText("unlock_tier", {"2", "1"}));
    EXPECT_EQ(lacking(7), UIText("unlock_gold_tier", {"7", "2", "1"}));

    // With one group at level 1 the shop still asked for the tier; a second group at that level
    // meets it.
    home.SetGroupTierLevel(TierGroup::Rogue, 1, true);
    EXPECT_EQ(lacking(0), "");
    EXPECT_EQ(lacking(1), UIText("unlock_gold", {"1"}));

    // Rogue and Arts now make up the two groups, so the tier stays met while Melee's own first
    // level, which the text calls Back Yard, is missing.
    home.SetGroupTierLevel(TierGroup::Arts, 1, true);
    home.SetGroupTierLevel(TierGroup::Melee, 1, false);
    EXPECT_EQ(lacking(0), UIText("unlock_prereq", {"Back Yard"}));
    EXPECT_EQ(lacking(7), UIText("unlock_gold_prereq", {"7", "Back Yard"}));
}

TEST_P(PanelRules, ASplashOfAnUnknownTierStillCloses) {
    ComeHome(0);
    OstrelUnlockSplash& splash = *HomeScreen().ostrelUnlockSplash;
    int closed = 0;
    splash.CloseCallback.Add([&] { ++closed; });

    // Shown and closed twice, yet the callback added once must have run once: it is spent by the
    // first close, and a caller has to add it again for another splash.
    for (int time = 0; time < 2; ++time) {
        splash.SetUnlock({TierGroup::Curio, 9});
        splash.Show();
        RunFor(1.0f);
        TapInto("splash_close", Idle);
    }
    EXPECT_EQ(closed, 1);
}

TEST_P(PanelRules, KeysPressedWhileRenamingOnlyType) {
    Play(save);
    Reach(OstrelState::HirePoster);
    TapInto("poster_close", OstrelState::HeroCustomise);
    const HeroData& hero = *CurrentOstrel()->wendrakes.front()->heroData();
    // The tuple holds copies, not references, so before keeps the values from ahead of the key
    // presses.
    const auto look = [&] { return std::tuple(hero.heroName, hero.hair, hero.bodyColour, hero.misc); };
    const auto before = look();

    Tap("customise_rename");
    for (const engine::Key key : engine::EnumValues<engine::Key>()) {
        // Takes the keys whose names are a single character, and the space bar. After each one the
        // name field must still be open, and neither the looks nor the stored name may have
        // changed.
        if (engine::EnumName(key).size() == 1 || key == engine::Key::Space) {
            PressKey(key);
            ASSERT_TRUE(CanReach("customise_name")) << engine::EnumName(key);
            ASSERT_EQ(look(), before) << engine::EnumName(key);
        }
    }
}

TEST_P(PanelRules, ATypedNameIsNeverMarkupAndCountsCharacters) {
    Play(save);
    Reach(OstrelState::HirePoster);

    // The key for customising must take a new class's poster away, just as its button does.
    HomeScreen().hirePoster->Customise();
    Reach(OstrelState::HeroCustomise);
    const HeroData& hero = *CurrentOstrel()->wendrakes.front()->heroData();
    const std::string given = hero.heroName;

    Tap("customise_rename");
    // Confirming after a Backspace alone must leave the old name standing.
    PressKey(engine::Key::Backspace);
    PressKey(engine::Key::Enter);
    EXPECT_EQ(hero.heroName, given);

    PlayerSettings()->SetLocale(LOCALE::JA);
    RunFor(1.0f);
    Tap("customise_rename");
    Type("<b>あいうえおかきくけこさしすせそたちつ");
    PressKey(engine::Key::Enter);
    // The limit counts characters, not bytes: three for <b> and fourteen kana make 17, though they
    // take 45 bytes in UTF-8. The last four kana typed are cut off.
    EXPECT_EQ(hero.heroName, "<b>あいうえおかきくけこさしすせ");
    EXPECT_EQ(hero.nameLocale, LOCALE::JA);
    // The hero keeps the name as typed, and only the label gets it escaped, so <b> shows as text
    // instead of turning the name bold.
    EXPECT_EQ(TextOf("customise_rename/name"), engine::EscapeMarkup(hero.heroName));

    TapInto("customise_done", Idle);
    EXPECT_FALSE(Find("poster").IsActive());
}

} // namespace
} // namespace ostrel
