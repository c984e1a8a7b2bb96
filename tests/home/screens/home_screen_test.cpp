#include "app/options/options.h"
#include "app/widgets/message_scroll.h"
#include "content/card.h"
#include "content/hero.h"
#include "content/hero_data.h"
#include "content/locale/texts.h"
#include "content/quests/quest_manager.h"
#include "content/quests/region_data.h"
#include "content/records/blessing_data.h"
#include "content/records/class_data.h"
#include "devtools/debug_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/strings.h"
#include "engine/platform/files.h"
#include "engine/render/screen_space.h"
#include "engine/scene/world.h"
#include "engine/text/label.h"
#include "home/model/ostrel.h"
#include "home/model/ostrel_room_data.h"
#include "home/records/journal.h"
#include "home/screens/home_screen.h"
#include "home/screens/map_adventure_btn.h"
#include "home/screens/new_hire_needed.h"
#include "home/screens/ostrel_map.h"
#include "home/screens/unlock_slot.h"
#include "home/screens/unlock_tree.h"
#include "map/dungeon_layout.h"
#include "map/dungeon_tile.h"
#include "persistence/game_settings.h"
#include "persistence/online/achievement_manager.h"
#include "persistence/save_manager.h"
#include "persistence/slot_fixture.h"
#include "presentation/battle/mono_battle_trait.h"
#include "presentation/cards/mono_card.h"
#include "presentation/cards/tier_stars.h"
#include "run/dungeon_state_manager.h"
#include "run/sheet/character_sheet.h"
#include "support/game.h"
#include "support/proofreading.h"

#include <set>

#include <unistd.h>

namespace ostrel {
namespace {

using enum OstrelState;

class Home : public Game {
public:
    explicit Home(const GameOptions& options = {}) : Game(options) { save.journal = {0, 1, 2, 3, 4}; }

    static std::shared_ptr<HeroData> MakeHero(std::string_view className) {
        auto hero = std::make_shared<HeroData>();
        hero->SetClass(ClassData::GetClassData(className, 0));
        hero->Randomise();
        return hero;
    }

    void Arrive(OstrelState state = Idle) {
        Play(save);
        Reach(state);
    }

    /// Waits for the state, and then for its clips.
    void Reach(OstrelState state) {
        RunUntil([&] { return HomeScreen().CurrentState() == state && HomeScreen().IsAtRest(); });
        RunFor(1.0f + 2.0f / AnimationSpeed());
        EXPECT_EQ(HomeScreen().CurrentState(), state);
        EXPECT_FALSE(Manager().Input()->IsLocked()) << engine::EnumName(state);
    }

    void TapInto(const engine::Target& target, OstrelState state) {
        Tap(target);
        Reach(state);
    }

    /// The options come up before the screen has heard of the tap, and stay until its clips have ended.
    void TapUnderOptions(const engine::Target& target, OstrelState state) {
        Press(target);
        Release();
        Manager().OpenOptions();
        RunFor(4.0f);
        TapInto(Manager().optionsPane->Self().Find("close"), state);
    }

    engine::Vec2 CellAt(int x, int y) const {
        return engine::ScreenPositionOf(HomeScreen().dungeonLayout->getTileAt(x, y, false)->Self());
    }

    void PlaceRoom(int x, int y) {
        Drag(CommonDungeonManager::ViewOf(*HomeScreen().CardInHand(0))->front, CellAt(x, y));
    }

    /// The group's first tier, with its room built on the north side.
    void Own(TierGroup group) {
        save.tierLevels.push_back({group, {1}});
        if (const auto room = Ostrel::GetGroupTierData(group, 1)->room) {
            save.ostrelRooms.push_back({room->SystemName(), 0, ++northernmost});
        }
    }

    /// The glacier's first rooms and a hero for each, with these rooms beside the hall and a grave unseen,
    /// so that the graveyard shows its "New!" sign.
    void ArriveAtTheGlacier(const std::vector<OstrelLayoutRoom>& rooms) {
        save.tierLevels.push_back({TierGroup::Glacier, {1, 1, 1}});
        save.ostrelRooms.insert(save.ostrelRooms.end(), rooms.begin(), rooms.end());
        save.wendrakes = {MakeHero("Chump"), MakeHero("OstrelDigger"), MakeHero("Yodeller"),
                          MakeHero("GlacierMonk"), MakeHero("Frostwitch")};
        save.unseenGraves = 1;
        Arrive();
    }

    /// With the room pointed at, its tooltip is up, the graveyard's sign shows, and no text is covered.
    void ExpectTooltipClearOfTheSign(engine::Int2 pointed, engine::Int2 graveyard) {
        const DungeonLayout& map = *HomeScreen().dungeonLayout;
        ASSERT_TRUE(map.getTileAt(graveyard.x, graveyard.y, false)->Self().Find("newSign")->IsActive());
        const engine::Node* tooltip = map.getTileAt(pointed.x, pointed.y, false)->Self().Find("Tooltip");
        ASSERT_TRUE(tooltip != nullptr && tooltip->IsActive());
        for (const std::string& fault : FindCoveredText(GetWorld())) {
            ADD_FAILURE() << fault;
        }
    }

    /// Owns the group's first tier, and had its blessing chosen last.
    void BlessWith(TierGroup group) {
        Own(group);
        save.lastBlessing = group;
    }

    /// Comes home to the first adventure's page of the world map, with every adventure already revealed.
    void OpenTheFirstAdventure() {
        save.mapAdventuresToReveal.clear();
        Arrive();
        TapInto("ExploreBtn", Map);
        TapInto("adventure1/btn", MapAdventure);
    }

    void WinAdventure(int id) {
        const auto quests = static_cast<std::size_t>(Manager().Quests()->NumQuestsInAdvenutre(id));
        save.questLog[id] = FlagsText(std::vector(quests, 1));
    }

    /// Both record rooms stand beside the hall, and its Chump is at home.
    void Furnish() {
        save.ostrelRooms.push_back({"TrophyRoom", -1, 0});
        save.ostrelRooms.push_back({"Graveyard", 1, 0});
        save.wendrakes = {MakeHero("Chump"),
                          MakeHero(Ostrel::GetRoomData("Graveyard")->roomClass->AssetName())};
    }

    OstrelSaveData save = FreshHome();
    int northernmost = 0;
};

struct Way {
    const char* name;
    engine::Int2 pixels;
    float speed;
    bool full;
    bool underOptions;
    LOCALE language = LOCALE::EN;
    /// Reads every text of each panel once it has come to rest.
    bool proofread = false;
};

class EveryPanel : public testing::TestWithParam<Way> {};

TEST_P(EveryPanel, OpensAndClosesAndLeavesTheHomeIdle) {
    const Way way = GetParam();
    Home home({.pixels = way.pixels, .pointer = PointerKind::Mouse, .settings = [&](GameSettings& settings) {
                   settings.SetBattleSpeed(way.speed);
                   settings.SetLocale(way.language);
               }});
    home.Furnish();
    if (way.full) {
        home.save.gold = 12345;
        home.save.mapAdventuresToReveal.clear();
        home.Own(TierGroup::Warrior);
        for (const auto& region : home.Manager().Quests()->Regions()) {
            for (const auto& adventure : region->adventures) {
                home.WinAdventure(adventure->Id());
                for (const int page : {adventure->journalPage, adventure->journalPageOnCompletion}) {
                    if (page >= 0 && std::ranges::count(home.save.journal, page) == 0) {
                        home.save.journal.push_back(page);
                    }
                }
                home.save.graveyard.push_back(Home::MakeHero("Chump"));
            }
        }
        // An adventure that the campaign no longer has.
        home.save.questLog[999] = "1";
        home.save.questLog[1] = "1,0";
        home.save.questLog[7] = "1,1,0";
        home.save.questLog[13] = "1,0,0";
    }
    home.Arrive();

    const auto go = [&](const engine::Target& target, OstrelState state) {
        if (way.underOptions) {
            home.TapUnderOptions(target, state);
        } else {
            home.TapInto(target, state);
        }
        if (way.proofread) {
            home.RunFor(1.5f);
            for (const std::string& fault : ProofreadLabels(engine::World::Current().Root())) {
                ADD_FAILURE() << engine::EnumName(state) << ": " << fault;
            }
        }
        home.Snap(fmt::format("home_{}_{}", way.name, engine::EnumName(state)));
    };

    go("ExploreBtn", Map);
    home.RunFor(4.0f);
    go("adventure1/btn", MapAdventure);
    go("adventure_close", Map);
    go("map_close", Idle);

    go("ExpandBtn", Expand);
    go(HomeScreen().unlockTree->unlocks.front(), ExpandDetails);
    go("unlock_examine", ExpandDetailsExamine);
    go("details_close", ExpandDetails);
    go("unlock_back", Expand);
    go("unlock_close", Idle);

    go("WendrakesBtn", Wendrakes);
    go(home.Find<MonoCard>("WendrakeList").front, WendrakesDetails);
    go("details_customise", HeroCustomise);
    go("customise_done", WendrakesDetails);
    go("details_close", Wendrakes);
    go("roster_close", Idle);

    go("EncyclopediaBtn", Encyclopedia);
    go("compendium_close", Idle);

    // Clear of the hero who stands in the middle of a room.
    const engine::Vec2 corner{-85.0f, -85.0f};
    go(home.CellAt(1, 0) + corner, Graveyard);
    go("room_close", Idle);
    go(home.CellAt(-1, 0) + corner, TrophyRoom);
    go("trophy_journal", Journal);
    go("journal_close", TrophyRoom);
    go("room_close", Idle);
}

INSTANTIATE_TEST_SUITE_P(Home, EveryPanel,
                         testing::Values(Way{"slow", {1440, 1080}, 0.5f, true, false},
                                         Way{"plain", {1920, 1080}, 1.0f, true, false, LOCALE::EN, true},
                                         Way{"zhhans", {1920, 1080}, 1.0f, true, false, LOCALE::ZHHANS, true},
                                         Way{"zhhant", {1920, 1080}, 1.0f, true, false, LOCALE::ZHHANT, true},
                                         Way{"ja", {1920, 1080}, 1.0f, true, false, LOCALE::JA, true},
                                         Way{"ko", {1440, 1080}, 1.0f, true, false, LOCALE::KO, true},
                                         Way{"fast", {2400, 1080}, 5.0f, true, false},
                                         Way{"slowUnderOptions", {2400, 1080}, 0.5f, false, true},
                                         Way{"underOptions", {1920, 1080}, 1.0f, false, true},
                                         Way{"fastUnderOptions", {1440, 1080}, 5.0f, false, true}),
                         [](const auto& tested) { return tested.param.name; });

TEST(HomeScreen, AFirstLossBringsTheGraveyardAndItsHero) {
    Home home;
    home.save.graveyard = {Home::MakeHero("Chump")};
    home.save.hireCooldowns = {{"Chump", 1}};
    home.save.tierLevels = {{TierGroup::Base, {1, 0, 1}}};
    home.Arrive(PlayCards);
    home.Snap("home_placing");

    home.PlaceRoom(1, 0);
    home.Reach(HirePoster);
    home.TapInto("poster_close", HeroCustomise);
    home.TapInto("customise_done", Idle);

    ASSERT_EQ(HomeScreen().heroes.size(), 1u);
    EXPECT_EQ(HomeScreen().heroes[0]->CurrentTile()->coords(), engine::Int2(1, 0));
    EXPECT_EQ(HomeScreen().dungeonLayout->MiscTiles().size(), 4u);
    EXPECT_NE(HomeScreen().dungeonLayout->getMiscTileAt(2, 1, "NE"), nullptr);
}

// A slot whose one room has a name that the game does not know; and, as before, such a room beside the hall.
TEST(HomeScreen, AHomeWhoseRoomsAreAllUnknownGetsItsHallBackToBuildBeside) {
    for (const char* rooms : {R"({"roomname":"Hovel","x":0,"y":0,"basic":true})",
                              R"({"roomname":"Hall","x":0,"y":0,"basic":true},)"
                              R"({"roomname":"Hovel","x":1,"y":0,"basic":false})"}) {
        const engine::TemporaryFolder folder;
        engine::WriteFile(
            folder.Path() / "GameSaves/Game_1",
            engine::ReplaceAll(SlotFile, R"({"roomname":"Hall","x":0,"y":0,"basic":true})", rooms));
        Home home({.dataFolder = folder.Path()});
        home.Manager().Saves()->PlayGame(1);
        home.WaitFor(GameManager::State::Ostrel);
        home.Reach(PlayCards);

        const DungeonLayout& map = *HomeScreen().dungeonLayout;
        ASSERT_EQ(CurrentOstrel()->layout.size(), 1u) << rooms;
        ASSERT_NE(map.getTileAt(0, 0, true), nullptr) << rooms;
        EXPECT_EQ(map.getTileAt(0, 0, true)->Data()->ostrelRoom->SystemName(), "Hall");
        ASSERT_EQ(HomeScreen().hand.size(), 1u);

        home.PlaceRoom(1, 0);
        home.Reach(HirePoster);
        ASSERT_NE(map.getTileAt(1, 0, true), nullptr) << rooms;
        EXPECT_EQ(map.getTileAt(1, 0, true)->Data()->ostrelRoom->SystemName(), "Graveyard");
    }
}

/// A house whose ice house, at (3, 1), stands beside the graveyard and its "New!" sign.
const std::vector<OstrelLayoutRoom> IceHouseBesideTheGraveyard{
    {"TrophyRoom", -1, 0}, {"SteamRoom", 1, 0}, {"Cloister", 2, 0}, {"Graveyard", 2, 1}, {"IceHouse", 3, 1}};

// A room's tooltip, pointed at, leaves the "New!" sign of the graveyard beside it in view.
TEST(HomeScreen, ARoomsTooltipLeavesTheNextRoomsNewSignInView) {
    for (const engine::Int2 pixels : {engine::Int2(1280, 720), {2400, 1080}, {1024, 768}, {1440, 1080}}) {
        SCOPED_TRACE(pixels.x);
        Home home({.pixels = pixels, .pointer = PointerKind::Mouse});
        home.ArriveAtTheGlacier(IceHouseBesideTheGraveyard);
        home.Hover(home.CellAt(3, 1));
        home.RunFor(1.5f);
        home.Snap(fmt::format("home-room-tooltip-{}", pixels.x));
        home.ExpectTooltipClearOfTheSign({3, 1}, {2, 1});
    }
}

// The notice that a hero is wanted, shown at home, goes when the records book opens over the house while it
// is up, rather than lie half hidden under the book.
TEST(HomeScreen, TheNoticeThatAHeroIsWantedGoesWhenTheRecordsBookOpens) {
    for (const engine::Int2 pixels : {engine::Int2(1280, 720), {1440, 1080}}) {
        SCOPED_TRACE(pixels.x);
        Home home({.pixels = pixels, .pointer = PointerKind::Mouse});
        home.Furnish();
        home.Arrive();
        HomeScreen().newHireNeeded->Show("Chump");
        home.TapInto("EncyclopediaBtn", Encyclopedia);
        home.Snap(fmt::format("home-wanted-under-records-{}", pixels.x));
        EXPECT_FALSE(HomeScreen().newHireNeeded->Self().Find("notice")->IsActive());
        for (const std::string& fault : FindCoveredText(home.GetWorld())) {
            ADD_FAILURE() << fault;
        }
    }
}

// A room tapped shows its tooltip until it is tapped again; a page opened over the house meanwhile, by a
// button or a key, takes the tooltip with the house and leaves none over its words.
TEST(HomeScreen, ATappedRoomsTooltipGoesWhenAPageOpensOverTheHouse) {
    for (const OstrelState page : {Wendrakes, Encyclopedia}) {
        SCOPED_TRACE(engine::EnumName(page));
        Home home({.pixels = {1440, 1080}, .pointer = PointerKind::Touch});
        home.ArriveAtTheGlacier(IceHouseBesideTheGraveyard);
        home.Tap(home.CellAt(3, 1));
        home.RunFor(1.5f);
        const engine::Node* tooltip =
            HomeScreen().dungeonLayout->getTileAt(3, 1, false)->Self().Find("Tooltip");
        ASSERT_TRUE(tooltip != nullptr && tooltip->IsActive());

        HomeScreen().SetState(page);
        home.Reach(page);
        home.Snap(fmt::format("home-tapped-room-under-{}", engine::EnumName(page)));
        EXPECT_FALSE(tooltip->IsActive());
        for (const std::string& fault : FindCoveredText(home.GetWorld())) {
            ADD_FAILURE() << fault;
        }
    }
}

// A room's tooltip in the house's lowest row, pointed at with the house scrolled down to the buttons, keeps
// off them, where above it would lie over the "New!" sign of the graveyard.
TEST(HomeScreen, ARoomsTooltipAboveTheButtonsLeavesThemInView) {
    for (const engine::Int2 pixels : {engine::Int2(1280, 720), {2400, 1080}, {1024, 768}, {1920, 1080}}) {
        for (const float gap : {40.0f, 120.0f}) {
            SCOPED_TRACE(fmt::format("{} {}", pixels.x, gap));
            Home home({.pixels = pixels, .pointer = PointerKind::Mouse});
            home.ArriveAtTheGlacier({{"TrophyRoom", -1, 0},
                                     {"SteamRoom", 1, 0},
                                     {"IceHouse", 2, 0},
                                     {"Cloister", 3, 0},
                                     {"Graveyard", 3, 1}});

            DungeonLayout& map = *HomeScreen().dungeonLayout;
            const engine::Rect button = engine::ScreenRectOf(*HomeScreen().Self().Find("ExploreBtn"));
            engine::Node& house = map.Self();
            for (int pass = 0; pass < 2; ++pass) {
                const float cell = home.CellAt(3, 1).y - home.CellAt(3, 0).y;
                const float down = home.CellAt(3, 0).y - cell * 0.5f - button.max.y - gap;
                const float perPixel = 1.0f / glm::length(engine::LocalToScreen(*house.Parent()).yAxis);
                house.SetLocalPosition(house.LocalPosition() - engine::Vec3(0.0f, down * perPixel, 0.0f));
                home.RunFor(0.5f);
            }

            home.Hover(home.CellAt(3, 0));
            home.RunFor(1.5f);
            home.Snap(fmt::format("home-tooltip-over-buttons-{}-{}", pixels.x, gap));
            home.ExpectTooltipClearOfTheSign({3, 0}, {3, 1});
        }
    }
}

TEST(HomeScreen, AnIronmanHomeWithoutHeroesSaysSoAndCannotSetOut) {
    Home home;
    home.save.mode = OstrelMode::Ironman;
    home.save.graveyard = {Home::MakeHero("Chump")};
    home.save.hireCooldowns = {{"Chump", 1}};
    home.save.mapAdventuresToReveal.clear();
    home.Arrive(NoHeroes);

    home.TapInto("splash_close", Idle);
    home.TapInto("ExploreBtn", Map);
    home.TapInto("adventure1/btn", MapAdventure);
    home.TapInto("quest_enter", MapAdventure);
    HomeScreen().InputSubmit();

    EXPECT_FALSE(HomeScreen().map->EnteringDungeon());
}

TEST(HomeScreen, AnUpgradeRoomBringsBackALostChumpInIronman) {
    Home home;
    home.save.mode = OstrelMode::Ironman;
    home.save.graveyard = {Home::MakeHero("Chump")};
    home.save.hireCooldowns = {{"Chump", 1}};
    home.save.tierLevels = {{TierGroup::Base, {1, 0, 0, 1}}};
    home.Arrive(PlayCards);

    home.PlaceRoom(0, 1);
    home.Reach(HirePoster);
    home.TapInto("upgrade_close", Idle);

    ASSERT_EQ(HomeScreen().heroes.size(), 1u);
    EXPECT_EQ(HomeScreen().heroes[0]->classData()->className.text, "Super Chump");
}

TEST(HomeScreen, TheLastJournalPageRollsTheCreditsAndOneOutOfRangeStillCloses) {
    Home home;
    home.Furnish();
    home.Arrive();

    HomeScreen().OpenJournal(99, false);
    home.Reach(Journal);
    home.TapInto("journal_close", Idle);

    HomeScreen().OpenJournal(5, false);
    home.Reach(Journal);
    home.TapInto("journal_close", Credits);
    EXPECT_TRUE(HomeScreen().InputCancel());
    home.Reach(Idle);
}

TEST(HomeScreen, TheCompendiumComesBackToItsFirstRegionAndOffersOnlyPagesThatExist) {
    Home home;
    home.Furnish();
    home.Arrive();
    home.TapInto("EncyclopediaBtn", Encyclopedia);
    home.TapInto("compendium_monsters", Encyclopedia);
    const auto progress = [&] { return home.Find<engine::Label>("Encyclopedia/progress").Text(); };
    const std::string first = progress();

    for (int turns = 0; home.CanReach("compendium_right"); ++turns) {
        ASSERT_LT(turns, 30);
        home.TapInto("compendium_right", Encyclopedia);
    }
    home.TapInto("compendium_skills", Encyclopedia);
    home.TapInto("compendium_monsters", Encyclopedia);

    EXPECT_EQ(progress(), first);
    EXPECT_FALSE(home.CanReach("compendium_left"));
}

TEST(HomeScreen, AWaitTakesThePlaceOfTheEntryActionUntilItIsRetried) {
    Home home;
    home.Furnish();
    home.Arrive();
    int fired = 0;
    HomeScreen().SetTutorialWait(Map);
    HomeScreen().TutorialWaitCallback.Add([&] { ++fired; });

    HomeScreen().SetState(Wendrakes);
    HomeScreen().SetState(Map);
    home.Reach(Map);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(HomeScreen().map->IsShowing());

    HomeScreen().SetState(Map, {.retry = true});
    home.Reach(Map);
    EXPECT_TRUE(HomeScreen().map->IsShowing());
}

// The ring that lights the adventure that has the focus leaves the whole of its name in view.
TEST(WorldMap, TheRingOfAnAdventureInFocusLeavesItsNameInView) {
    for (const engine::Int2 pixels : {engine::Int2(1280, 720), {1440, 1080}}) {
        SCOPED_TRACE(pixels.x);
        Home home({.pixels = pixels, .pointer = PointerKind::Mouse});
        home.Furnish();
        home.save.mapAdventuresToReveal.clear();
        home.Arrive();
        home.TapInto("ExploreBtn", Map);
        MapAdventureBtn& first = home.Find<MapAdventureBtn>("adventure1");
        HomeScreen().NavSetFocus(&first);
        home.RunFor(1.0f);
        home.Snap(fmt::format("map-adventure-lit-{}", pixels.x));
        ASSERT_TRUE(first.highlight->IsActive());
        for (const std::string& fault : FindCoveredText(home.GetWorld())) {
            ADD_FAILURE() << fault;
        }
    }
}

TEST(WorldMap, AFinishedAdventureCannotBeEnteredAndLeavesNothingToFocus) {
    Home home;
    home.Furnish();
    home.WinAdventure(1);
    home.save.mapAdventuresToReveal.clear();
    home.Arrive();

    home.TapInto("ExploreBtn", Map);
    HomeScreen().InputBump(1.0f);
    EXPECT_TRUE(HomeScreen().Navs().empty());

    home.TapInto("adventure1/btn", MapAdventure);
    HomeScreen().InputSubmit();
    EXPECT_FALSE(HomeScreen().map->EnteringDungeon());
    home.TapInto("adventure_close", Map);
}

TEST(WorldMap, ARegionOpenedBeforeARestartIsStillAwardedAndItsPageShown) {
    struct Awards : IAchivementManager {
        void AwardAchievement(AchievementID id) override { awarded.push_back(id); }
        std::vector<AchievementID> awarded;
    };
    Awards expected;
    expected.AwardRegionReachedAchievement(Region::Jungle);
    ASSERT_EQ(expected.awarded.size(), 1u);

    Home home;
    home.Furnish();
    home.save.questLog[8] = "0";
    home.save.mapAdventuresToReveal = {8};
    home.save.journal = {0};
    home.Arrive();
    const auto awards = std::make_shared<Awards>();
    home.Manager().achievementManager = awards;

    home.TapInto("ExploreBtn", Journal);
    EXPECT_EQ(awards->awarded, expected.awarded);
    EXPECT_EQ(HomeScreen().journal->CurrentPage(), 2);
    home.TapInto("journal_close", Map);
    home.TapInto("map_close", Idle);
}

TEST(WorldMap, OpensAnAdventureAtItsOwnPaceWhateverTheGameSpeed) {
    Home home({.settings = [](GameSettings& settings) { settings.SetBattleSpeed(2.0f); }});
    home.Furnish();
    home.save.mapAdventuresToReveal.clear();
    home.Arrive();
    engine::Animator& clips = *HomeScreen().map->Self().Get<engine::Animator>();

    home.TapInto("ExploreBtn", Map);
    ASSERT_GT(AnimationSpeed(), 1.0f);
    EXPECT_FLOAT_EQ(clips.GetFloat("speed"), AnimationSpeed());
    home.TapInto("adventure1/btn", MapAdventure);
    EXPECT_FLOAT_EQ(clips.GetFloat("speed"), 1.0f);
    home.TapInto("adventure_close", Map);
}

TEST(WorldMap, SendsTheHeroAndTheBlessingThatWerePagedTo) {
    Home home;
    home.Furnish();
    home.save.lastWendrake = home.save.wendrakes[0]->IdName();
    home.Own(TierGroup::Trickster);
    home.BlessWith(TierGroup::Crone);
    home.OpenTheFirstAdventure();

    const OstrelMap& map = *HomeScreen().map;
    EXPECT_EQ(map.CurrentHero(), home.save.wendrakes[0]);
    EXPECT_EQ(map.CurrentBlessing()->group, TierGroup::Crone);

    // The second comes while the first page is still turning.
    HomeScreen().InputTrigger(-1.0f);
    HomeScreen().InputTrigger(-1.0f);
    home.TapInto("heroes/right", MapAdventure);
    EXPECT_EQ(map.CurrentBlessing(), nullptr);

    home.TapInto("blessings/right", MapAdventure);
    home.Tap("quest_enter");
    home.WaitFor(GameManager::State::Dungeon);

    EXPECT_EQ(CurrentOstrel()->lastWendrake, home.save.wendrakes[1]->IdName());
    EXPECT_EQ(CurrentOstrel()->lastBlessing, TierGroup::Trickster);
    EXPECT_EQ(home.save.wendrakes[1]->RunsString(), "1A");
}

/// The texts that show at or below the node.
std::vector<std::string> TextsUnder(const engine::Node& node) {
    std::vector<std::string> texts;
    for (const engine::Label* label : node.GetAllInChildren<engine::Label>()) {
        if (label->IsLive() && !label->Text().empty()) {
            texts.push_back(label->Text());
        }
    }
    return texts;
}

/// Sets out on the open adventure, unrolls the hero's sheet once the first hand is dealt, and reads the texts
/// of the trait's badge there.
std::vector<std::string> SetOutAndReadTheBadgeOf(Home& home, Trait trait) {
    home.Tap("quest_enter");
    home.WaitFor(GameManager::State::Dungeon);
    home.RunUntil([&] {
        const DungeonStateManager* run = home.Manager().dungeon;
        return run != nullptr && run->CurrentState() == DungeonState::PlayCards;
    });
    home.Manager().dungeon->charsheet->Toggle();
    home.RunFor(2.0f);
    std::vector<std::string> names;
    for (const MonoBattleTrait* badge : home.Find("traits").GetAllInChildren<MonoBattleTrait>()) {
        if (badge->ShownTrait() == trait) {
            names = TextsUnder(badge->Self());
        }
    }
    return names;
}

// The player chose the blessing by the name on its card, so the hero's panel calls its trait by that name
// too.
class BlessingOnTheHero : public testing::TestWithParam<LOCALE> {};

TEST_P(BlessingOnTheHero, KeepsTheNameThatTheMapOfferedItBy) {
    const std::string language{LocaleCode(GetParam())};
    Home home({.pixels = {1280, 720}, .pointer = PointerKind::Mouse, .settings = [](GameSettings& settings) {
                   settings.SetLocale(GetParam());
                   settings.SetBattleSpeed(5.0f);
               }});
    home.Furnish();
    home.save.lastWendrake = home.save.wendrakes[0]->IdName();
    home.BlessWith(TierGroup::Crone);
    home.save.tierLevels.back().levels = {1, 1};
    home.save.dungeonTutorialCompleted = true;
    home.OpenTheFirstAdventure();

    const std::shared_ptr<const BlessingData> blessing = HomeScreen().map->CurrentBlessing();
    ASSERT_NE(blessing, nullptr);
    ASSERT_NE(blessing->trait, Trait::None);
    const std::string name = blessing->GetName();
    EXPECT_EQ(std::ranges::count(TextsUnder(*home.Find("blessings").Find("top")), name), 1) << name;
    home.Snap(fmt::format("blessing_map_{}", language));

    EXPECT_EQ(SetOutAndReadTheBadgeOf(home, blessing->trait), std::vector{name});
    home.Snap(fmt::format("blessing_hero_panel_{}", language));
}

INSTANTIATE_TEST_SUITE_P(Languages, BlessingOnTheHero, testing::ValuesIn(AllLocales),
                         [](const auto& language) { return std::string(LocaleCode(language.param)); });

// A language chosen in the options while the map is open reaches every card of the blessings' pile, not only
// the one on top, and the hero sets out with the trait by the name that its card showed.
TEST(WorldMap, EveryBlessingFollowsALanguageChosenInPlay) {
    Home home({.pixels = {1280, 720}, .pointer = PointerKind::Mouse, .settings = [](GameSettings& settings) {
                   settings.SetLocale(LOCALE::JA);
                   settings.SetBattleSpeed(5.0f);
               }});
    home.Furnish();
    home.save.lastWendrake = home.save.wendrakes[0]->IdName();
    for (const TierGroup group : {TierGroup::Trickster, TierGroup::Warrior, TierGroup::HealAid}) {
        home.Own(group);
    }
    home.BlessWith(TierGroup::Crone);
    home.save.dungeonTutorialCompleted = true;
    home.OpenTheFirstAdventure();
    home.ChooseLanguage(LOCALE::KO);

    // Each card as it comes to the top, from the first page to the last.
    const engine::Node& pile = home.Find("blessings");
    while (pile.Find("left")->IsActive()) {
        home.TapInto("blessings/left", MapAdventure);
    }
    std::set<TierGroup> seen;
    for (;;) {
        if (const MonoCard* card = HomeScreen().map->CurrentBlessingCard()) {
            const BlessingData& blessing = *card->CardObj()->DataAs<BlessingData>();
            SCOPED_TRACE(blessing.AssetName());
            seen.insert(blessing.group);
            const std::vector<std::string> shown = TextsUnder(card->Self());
            EXPECT_EQ(std::ranges::count(shown, blessing.GetName()), 1) << engine::Join(shown, " | ");
            EXPECT_EQ(std::ranges::count(shown, WithHearts(blessing.GetDescription())), 1);
            home.Snap(fmt::format("blessing_map_ja_to_ko_{}", blessing.AssetName()));
        }
        if (!pile.Find("right")->IsActive()) {
            break;
        }
        home.TapInto("blessings/right", MapAdventure);
    }
    EXPECT_EQ(seen.size(), 4u);

    // The packed lunch lay under the top card when the language changed.
    while (HomeScreen().map->CurrentBlessing()->group != TierGroup::HealAid) {
        home.TapInto("blessings/left", MapAdventure);
    }
    const std::string packedLunch = HomeScreen().map->CurrentBlessing()->GetName();

    EXPECT_EQ(SetOutAndReadTheBadgeOf(home, Trait::HealAid1), std::vector{packedLunch});
}

// Where a pile has no card to show, it says so in the card's place, and only then.
// The plate under a locked region's stars is drawn small, and the middle of its frame as much as its corners:
// after the window has shrunk to the smallest size, the left and right sides of the frame look the same from
// its foot to its top, with no sliver of another colour across them.
TEST(WorldMap, TheFramesOfTheLockedRegionsStarsKeepTheirSidesWhole) {
    Home home({.pixels = {1280, 720}});
    home.Furnish();
    home.save.mapAdventuresToReveal.clear();
    home.Arrive();
    home.TapInto("ExploreBtn", Map);
    home.Resize({1024, 576});
    home.RunFor(1.0f);
    home.Snap("map-locks-1024x576");

    int plates = 0;
    for (const TierStars* stars : HomeScreen().map->Self().GetAllInChildren<TierStars>()) {
        const engine::Node* lock = stars->Self().Parent();
        if (lock == nullptr || lock->Name() != "plate" || !stars->IsLive()) {
            continue;
        }
        ++plates;
        const engine::Rect plate = engine::ScreenRectOf(*lock);
        const float middle = plate.Centre().y;
        const float low = plate.min.y + plate.Size().y * 0.35f;
        // The darkest that a run across each side shows, from the clear margin of its picture over the
        // outline into the plate: the ink of the outline, wherever its rough line lies.
        const auto darkest = [&](float y, float from, float step) {
            float least = 1.0f;
            for (int at = 0; at < 12; ++at) {
                const engine::Color seen = home.Pixel({from + step * static_cast<float>(at), y});
                least = std::min(least, (seen.r + seen.g + seen.b) / 3.0f);
            }
            return least;
        };
        for (const auto& [from, step] : {std::pair(plate.min.x + 6.0f, 1.5f), {plate.max.x - 6.0f, -1.5f}}) {
            EXPECT_NEAR(darkest(middle, from, step), darkest(low, from, step), 0.1f) << lock->Path();
        }
    }
    EXPECT_GE(plates, 4);
}

TEST(WorldMap, SaysAPileIsEmptyOnlyWhereNoCardLies) {
    for (const engine::Int2 pixels : {engine::Int2(1280, 720), {2400, 1080}, {1024, 768}}) {
        SCOPED_TRACE(pixels.x);
        Home home({.pixels = pixels});
        home.Furnish();
        home.BlessWith(TierGroup::Crone);
        home.OpenTheFirstAdventure();
        home.Snap(fmt::format("map-piles-{}", pixels.x));
        for (const std::string& fault : FindCoveredText(home.GetWorld())) {
            ADD_FAILURE() << fault;
        }

        const engine::Node& saysNoBlessing = *home.Find("blessings").Find("empty");
        EXPECT_FALSE(saysNoBlessing.IsActive());
        home.TapInto("blessings/left", MapAdventure);
        ASSERT_EQ(HomeScreen().map->CurrentBlessing(), nullptr);
        EXPECT_TRUE(saysNoBlessing.IsActive());
        EXPECT_FALSE(home.Find("heroes").Find("empty")->IsActive());
    }
}

// Looked at closely, by a pointer that rests on it or by a tap, each card of the pop-up stays within the
// pop-up, over none of the map, and clear of its headings and arrows.
TEST(WorldMap, ACardLookedAtCoversNothingOfThePopUp) {
    for (const PointerKind pointer : {PointerKind::Mouse, PointerKind::Touch}) {
        for (const engine::Int2 pixels : {engine::Int2(1280, 720), {2400, 1080}, {1024, 768}}) {
            SCOPED_TRACE(fmt::format("{} at {}", engine::EnumName(pointer), pixels.x));
            Home home({.pixels = pixels, .pointer = pointer});
            home.Furnish();
            home.Own(TierGroup::Trickster);
            home.BlessWith(TierGroup::Crone);
            home.OpenTheFirstAdventure();

            for (const char* pile : {"heroes", "blessings"}) {
                SCOPED_TRACE(pile);
                const MonoCard& card = *home.Find(pile).Find("top")->GetInChildren<MonoCard>();
                if (pointer == PointerKind::Mouse) {
                    home.Hover(card.front);
                } else {
                    home.Tap(card.front);
                }
                home.RunFor(1.5f);
                home.Snap(fmt::format("map-card-{}-{}-{}", pile, engine::EnumName(pointer), pixels.x));
                for (const std::string& fault : FindCoveredText(home.GetWorld())) {
                    ADD_FAILURE() << fault;
                }
                const engine::Rect face = engine::ScreenRectOf(*card.visuals);
                const engine::Rect popUp = engine::ScreenRectOf(home.Find("popup"));
                EXPECT_TRUE(face.min.x >= popUp.min.x && face.min.y >= popUp.min.y &&
                            face.max.x <= popUp.max.x && face.max.y <= popUp.max.y);
                if (pointer == PointerKind::Touch) {
                    home.Tap(card.front);
                    home.RunFor(1.0f);
                }
            }
        }
    }
}

TEST(HomeScreen, IsWorkedByKeysFromTheBarToAQuest) {
    Home home;
    home.Furnish();
    home.save.mapAdventuresToReveal.clear();
    home.Arrive();
    home.Manager().Input()->SetStyle(InputManager::ControllerStyle::Keyboard);
    OstrelStateManager& screen = HomeScreen();

    screen.InputBump(-1.0f);
    EXPECT_EQ(screen.Navs().size(), 3u);
    EXPECT_TRUE(screen.InputCancel());
    EXPECT_FALSE(screen.InputCancel());

    EXPECT_TRUE(screen.InputSubmit());
    home.Reach(Map);
    home.Snap("home_keys");
    EXPECT_TRUE(screen.InputSubmit());
    home.Reach(MapAdventure);
    EXPECT_TRUE(screen.InputSubmit());
    home.WaitFor(GameManager::State::Dungeon);
}

// While a new room waits in the hand, a room tapped to read it keeps its tooltip clear of the hint that says
// where the new room goes, with the house scrolled up under the hint.
TEST(HomeScreen, ARoomsTooltipLeavesTheHintToPlaceTheNewRoomInView) {
    struct Case {
        engine::Int2 pixels;
        // Where the hall is brought to, as a share of the screen from its top left corner.
        engine::Vec2 hall;
    };
    for (const auto& [pixels, hall] : {Case{{1920, 1080}, {0.5f, 0.18f}}, Case{{1440, 1080}, {0.5f, 0.15f}},
                                       Case{{2400, 1080}, {0.3f, 0.18f}}, Case{{1024, 768}, {0.6f, 0.2f}}}) {
        SCOPED_TRACE(fmt::format("{}x{} at {} {}", pixels.x, pixels.y, hall.x, hall.y));
        Home home({.pixels = pixels});
        home.save.wendrakes = {Home::MakeHero("Chump")};
        home.save.tierLevels.push_back({TierGroup::Warrior, {1}});
        home.Arrive(PlayCards);
        ASSERT_TRUE(home.Find("placingHint").IsActive());

        engine::Node& house = HomeScreen().dungeonLayout->Self();
        const float perPixel = 1.0f / glm::length(engine::LocalToScreen(*house.Parent()).yAxis);
        const engine::Vec2 move = hall * engine::Vec2(pixels) - home.CellAt(0, 0);
        house.SetLocalPosition(house.LocalPosition() + engine::Vec3(move.x, -move.y, 0.0f) * perPixel);
        home.RunFor(0.5f);

        // Clear of the hero who stands in the middle of the room.
        home.Tap(home.CellAt(0, 0) + engine::Vec2(-85.0f, -85.0f));
        home.RunFor(1.0f);
        const engine::Node* tooltip =
            HomeScreen().dungeonLayout->getTileAt(0, 0, false)->Self().Find("Tooltip");
        ASSERT_TRUE(tooltip != nullptr && tooltip->IsActive());
        home.Snap(fmt::format("home-tooltip-while-placing-{}-{}-{}", pixels.x, hall.x, hall.y));
        for (const std::string& fault : FindCoveredText(home.GetWorld())) {
            ADD_FAILURE() << fault;
        }
    }
}

/// Has the next save of slot 0 fail as on a full disk: the draft that it writes first leads to a device that
/// is always full. The failed save removes the link.
void FillTheDiskForTheNextSave(Home& home) {
    const std::filesystem::path draft =
        home.GetHost().DataFolder() / "GameSaves" / fmt::format("Game_0.{}.tmp", getpid());
    std::filesystem::create_symlink("/dev/full", draft);
}

// A save that fails is told clear of what the home gives to read: the hint and the room cards while a new
// room waits in the hand, and the title of the looking glass.
TEST(HomeScreen, AFailedSaveIsToldClearOfTheHomesText) {
    for (const engine::Int2 pixels : {engine::Int2{1920, 1080}, engine::Int2{1440, 1080}}) {
        for (const OstrelState state : {PlayCards, HeroCustomise}) {
            SCOPED_TRACE(fmt::format("{}x{} in {}", pixels.x, pixels.y, engine::EnumName(state)));
            Home home({.pixels = pixels});
            home.ExpectError("Could not save");
            home.save.wendrakes = {Home::MakeHero("Chump")};
            if (state == PlayCards) {
                home.save.tierLevels.push_back({TierGroup::Warrior, {1}});
                home.Arrive(PlayCards);
                ASSERT_TRUE(home.Find("placingHint").IsActive());
            } else {
                home.Arrive();
                home.TapInto("WendrakesBtn", Wendrakes);
                home.TapInto(home.Find<MonoCard>("WendrakeList").front, WendrakesDetails);
                home.TapInto("details_customise", HeroCustomise);
            }

            // As in the released game, which has no developer's panel to tell of the error as well.
            if (auto* debug = home.Manager().Debug()) {
                debug->Self().SetActive(false);
            }
            // Once the home's own saves are written, so that none of them writes into the link.
            SaveManager& saves = *home.Manager().Saves();
            saves.Flush();
            FillTheDiskForTheNextSave(home);
            saves.SaveGame(*saves.ActiveGame);
            home.RunUntil([&] { return !saves.IsWriting(); });
            home.RunFor(2.0f);
            ASSERT_TRUE(home.Manager().saveNotice->Self().Find("scroll")->IsActive());
            home.Snap(fmt::format("home-save-failed-{}-{}x{}", engine::EnumName(state), pixels.x, pixels.y));
            for (const std::string& fault : FindCoveredText(home.GetWorld())) {
                ADD_FAILURE() << fault;
            }
        }
    }
}

} // namespace
} // namespace ostrel
