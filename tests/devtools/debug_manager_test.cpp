/*
 * Drives the developer panel the way a player would, by keys, taps and typing, and checks what it
 * does to the running game. Helpers open the panel, pick dropdown entries and add traits; the
 * tests then read state from the game manager, the current dungeon, the battle or the save slots.
 * The panel has two settings: a screen of its own reached from the menu, and an overlay on a game
 * in progress. The fixture skips its tests in builds without cheats, and ReleaseBuild skips itself
 * in builds with them, so each build runs only its own side.
 */
#include "devtools/debug_manager.h"

#include "app/qorv_util.h"
#include "battle/battle_manager.h"
#include "battle/hero_battle_entity.h"
#include "battle/monster_battle_entity.h"
#include "content/hero.h"
#include "content/quests/quest_data.h"
#include "content/records/class_data.h"
#include "devtools/tile_debug.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "home/model/ostrel.h"
#include "map/dungeon_tile.h"
#include "persistence/game_settings.h"
#include "persistence/save_manager.h"
#include "support/quest_game.h"

namespace ostrel {
namespace {

using engine::Key;
using State = GameManager::State;

// The letter B makes this the second quest of adventure 1.
constexpr const char* SecondQuest = "1-Cellar-B";

class DeveloperPanel : public testing::Test {
protected:
    // A skip raised in SetUp keeps the test body from running, so the tests below need no check of
    // their own.
    void SetUp() override {
        if (!QorvUtil::CheatsEnabled()) {
            GTEST_SKIP() << "This build has no developer panel";
        }
    }
};

// The Step lets the game handle the key before the caller looks at the result.
void PressShortcut(Game& game) {
    game.PressKey(Key::D, Key::LeftCtrl);
    game.Step();
}

// For use from the menu, where the shortcut leads to the Debug state. Over a dungeon or a battle
// the tests call PressShortcut alone and do not wait for that state.
void OpenScreen(Game& game) {
    PressShortcut(game);
    game.WaitFor(State::Debug);
}

// A long list shows only some of its entries, so this scrolls one notch at a time until the wanted
// one can be reached. The limit of 60 notches ends the loop for an option that does not exist,
// instead of letting the test hang.
void Choose(Game& game, const std::string& dropdown, const std::string& option) {
    constexpr int MostNotches = 60;
    const std::string entry = dropdown + "/" + option;

    game.Tap(dropdown);
    for (int notch = 0; notch < MostNotches && !game.CanReach(entry); ++notch) {
        game.Scroll("Dropdown List", -1.0f);
    }
    game.Tap(entry);
}

std::string Caption(Game& game, std::string_view dropdown) {
    return game.Find<engine::Dropdown>(dropdown).Caption().Text();
}

// Finds a label by the name of its parent and takes only the second child there, passing over a
// label in first place. The words hidden and missing keep an inactive label and an absent one
// apart from a label that is shown but blank.
std::string TextIn(const engine::Node& node, std::string_view name) {
    for (const engine::Label* label : node.GetAllInChildren<engine::Label>()) {
        if (label->Self().Parent()->Name() == name && label->Self().SiblingIndex() == 1) {
            return label->Self().IsActive() ? label->Text() : "hidden";
        }
    }
    return "missing";
}

// The typed text narrows the list and need not be the whole name or match in case, as SEe finds
// Seer. The half second gives the list time to follow before the row is tapped.
void AddTrait(Game& game, const std::string& adder, std::string_view typed, const std::string& row) {
    game.Tap(adder + "/input");
    game.Type(typed);
    game.RunFor(0.5f);
    game.Snap(adder);
    game.Tap(adder + "/" + row);
}

// The returned battle belongs to the game passed in, so it must not be used after that game is
// gone.
BattleManager& OpenOverBattle(QuestGame& game) {
    game.Begin("TrialFight");
    BattleManager& battle = game.WalkIntoBattle();
    PressShortcut(game);
    return battle;
}

TEST(ReleaseBuild, HasNoKeyThatOpensThePanel) {
    if (QorvUtil::CheatsEnabled()) {
        GTEST_SKIP() << "This build has the developer panel";
    }

    Game game;
    game.PressKey(Key::D, Key::LeftCtrl);
    game.PressKey(Key::D, Key::LeftCommand);
    game.PressKey(Key::M, Key::LeftCtrl);
    // Fires the select action directly, so this way in is tried along with the key combinations.
    InputManager::Find()->onSelect.Fire();
    // Waiting three seconds catches a panel that would open late, not just one that opens at once.
    game.RunFor(3.0f);

    EXPECT_EQ(game.Manager().Debug(), nullptr);
    EXPECT_EQ(game.Manager().CurrentState(), State::Menu);
}

TEST_F(DeveloperPanel, StartsAChosenQuestAndComesBackWhenItIsWonOrLost) {
    Game game({.settings = [](GameSettings& settings) { settings.SetBattleSpeed(5.0f); }});
    OpenScreen(game);

    Choose(game, "classDropdown", "SuperChump");
    Choose(game, "questDropdown", SecondQuest);
    Choose(game, "blessingDropdown", "Warrior 2");
    game.Tap("garden");
    game.Tap("smith2");
    game.Snap("debug_screen");

    // The second pass makes no choices again, so it also proves that the panel keeps them after a
    // run has ended.
    for (const auto& [cheat, outcome] :
         {std::pair("questWin", VictoryState::DebugWin), std::pair("questLose", VictoryState::DebugLose)}) {
        game.Tap("playBtn");
        game.PressKey(Key::Enter);
        game.WaitFor(State::Dungeon);

        // Fetched anew in each pass, because every tap on playBtn starts another dungeon. It is
        // not used once the run has been left.
        const DungeonStateManager& run = *game.Manager().dungeon;
        EXPECT_EQ(run.Quest()->AssetName(), SecondQuest);
        EXPECT_EQ(run.HeroClass()->AssetName(), "SuperChump");
        EXPECT_EQ(run.GetHero()->Blessing(), Ostrel::GetGroupTierData(TierGroup::Warrior, 2)->blessing);
        EXPECT_EQ(CurrentOstrel()->layout.size(), 1u);
        // Tapping smith2 unlocks tier 2 alone, and tier 1 is not implied by it.
        EXPECT_FALSE(CurrentOstrel()->HasUnlock(TierGroup::Smith, 1));
        EXPECT_TRUE(CurrentOstrel()->HasUnlock(TierGroup::Smith, 2));

        game.Tap("expandBtn");
        game.Tap(cheat);
        game.Tap("collapseBtn");
        EXPECT_EQ(run.Outcome(), outcome);

        // The home button appears some time after the outcome is set, so the test waits until it
        // can be reached and then a little longer before tapping.
        game.RunUntil([&] { return game.CanReach("btn_home"); });
        game.RunFor(0.5f);
        game.Tap("btn_home");
        game.WaitFor(State::Debug);
        EXPECT_EQ(CurrentOstrel(), nullptr);
    }

    // Neither run may leave traces: no save slot is filled, and choices made by hand write no
    // session file. After a paste, by contrast, the next test finds that file.
    EXPECT_EQ(game.Manager().Saves()->NumValidSlots(), 0);
    EXPECT_FALSE(std::filesystem::exists(game.GetHost().dataFolder / "debugSession.json"));
}

TEST_F(DeveloperPanel, CopiesASessionAndPastesItIntoAnotherGame) {
    // Only this string passes from one game to the other. The block destroys the first game before
    // the second is built, so nothing else can carry the choices over.
    std::string copied;
    {
        Game game;
        OpenScreen(game);
        Choose(game, "classDropdown", "UltraChump");
        Choose(game, "questDropdown", SecondQuest);
        Choose(game, "blessingDropdown", "Trickster 3");
        game.Tap("curio2");
        game.Tap("copySession");
        copied = game.GetHost().clipboard;
    }

    const DebugSession session = DebugSession::Parse(copied).value();
    EXPECT_EQ(session.blessing, 3);
    EXPECT_EQ(session.region, "Tutorial");
    // The three places stand for the tiers of one group, so curio2 sets the middle one.
    EXPECT_EQ(session.unlocks[DebugSession::Curio], (std::array{0, 1, 0}));

    Game game;
    OpenScreen(game);
    // Moves the panel away from the copied region first, so the paste has to bring the region back
    // before the quest can be shown.
    Choose(game, "regionDropdown", "Jungle");
    // The good text goes first and the bad one second. The same expectations after both show that
    // a refused paste leaves the earlier choices in place.
    for (const std::string& text : {copied, std::string("not a session")}) {
        game.GetHost().clipboard = text;
        game.Tap("pasteSession");
        EXPECT_EQ(Caption(game, "classDropdown"), "UltraChump");
        EXPECT_EQ(Caption(game, "questDropdown"), SecondQuest);
    }

    game.Tap("playBtn");
    game.WaitFor(State::Dungeon);
    EXPECT_EQ(engine::ReadFile(game.GetHost().dataFolder / "debugSession.json"), copied);
}

TEST_F(DeveloperPanel, LoadsAHomeThatIsNeverSavedAndOverwritesAndPlaysASlot) {
    Game game;
    SaveManager& saves = *game.Manager().Saves();
    // Goes through the menu because OpenScreen relies on the shortcut leading to the Debug state.
    const auto backToScreen = [&] {
        game.Manager().MainMenu();
        game.WaitFor(State::Menu);
        OpenScreen(game);
    };

    OpenScreen(game);
    game.Tap("ostrelBtn");
    EXPECT_FALSE(game.Manager().WhitingOut()) << "an empty home needs a name";

    game.Tap("savenameInput");
    game.Type("Scratch");
    game.Tap("ostrelBtn");
    game.WaitFor(State::Ostrel);
    // Even a save asked for outright must not fill a slot, which the count of valid slots confirms
    // below.
    CurrentOstrel()->TrySave(true);
    backToScreen();

    // Select repeats the last way of starting, so the home opens again without a tap on ostrelBtn
    // or a name being typed.
    InputManager::Find()->onSelect.Fire();
    game.WaitFor(State::Ostrel);
    EXPECT_EQ(CurrentOstrel()->Gold(), 20000);
    EXPECT_EQ(saves.NumValidSlots(), 0);
    backToScreen();

    Choose(game, "savesDropdown", "New game");
    Choose(game, "slotselect", "Slot 2");
    game.Tap("convertBtn");
    Choose(game, "playslotDropdown", "Slot 2");
    game.Tap("playSlotBtn");
    game.WaitFor(State::Ostrel);
    // Slots are labelled from 1 but indexed from 0, so Slot 2 is GetSlot(1).
    EXPECT_EQ(saves.ActiveGame, saves.GetSlot(1));
    backToScreen();

    game.Tap("titleBtn");
    game.WaitFor(State::Menu);
}

TEST_F(DeveloperPanel, WhileShownLetsTheWorldMapCompleteAQuest) {
    Game game;
    // The map and its windows move into place over time, and a tap made too early would miss the
    // button, hence four seconds before each one.
    const auto tapWhenSettled = [&](const char* button) {
        game.RunFor(4.0f);
        game.Tap(button);
    };

    OstrelSaveData home = game.FreshHome();
    home.journal = {0, 1, 2, 3, 4};
    home.wendrakes = {std::make_shared<HeroData>()};
    home.wendrakes.front()->SetClass(ClassData::GetClassData("Chump", 0));
    game.Play(home);

    tapWhenSettled("ExploreBtn");
    tapWhenSettled("adventure1/btn");
    game.RunFor(4.0f);
    EXPECT_TRUE(game.CanReach("quest_enter"));
    // The button that completes a quest must stay out of reach until the panel is shown. The
    // adventure is then closed and opened again with the panel up.
    EXPECT_FALSE(game.CanReach("debug"));

    game.Tap("adventure_close");
    PressShortcut(game);
    tapWhenSettled("adventure1/btn");
    tapWhenSettled("debug");
    game.RunFor(4.0f);
    EXPECT_EQ(CurrentOstrel()->AdventureProgress(1), 1);
    EXPECT_TRUE(game.CanReach("ExploreBtn"));
}

TEST_F(DeveloperPanel, GivesFavourAndTraitsAndShowsPathScores) {
    QuestGame game;
    Hero& hero = *game.Begin("TrialWalk").GetHero();
    PressShortcut(game);

    for (const char* button : {"favourCheat/less", "favourCheat/more", "favourCheat/more"}) {
        game.Tap(button);
    }
    EXPECT_EQ(hero.Favour(), 2);

    AddTrait(game, "heroAdder", "SEe", "Seer");
    EXPECT_TRUE(hero.HasTrait(Trait::Seer));

    // Collapsing the panel uncovers the map for the picture, while the overlays stay on.
    game.Tap("pathScores");
    game.Tap("collapseBtn");
    game.RunFor(1.0f);
    game.Snap("path_scores");

    int freeCells = 0;
    // Each overlay hangs below the cell it describes, so the cell is found through its parents and
    // its real values are compared with the text. Cells that are not connected hide their score,
    // and a negative path position hides the path values.
    for (const TileDebug* overlay : game.Manager().ActiveScene()->GetAllInChildren<TileDebug>()) {
        const engine::Node& labels = overlay->Self();
        const DungeonTile& cell = *labels.GetInParents<DungeonTile>();

        EXPECT_EQ(TextIn(labels, "x"), std::to_string(cell.X()));
        EXPECT_EQ(TextIn(labels, "score"), cell.IsConnected() ? fmt::format("{}", cell.Score()) : "hidden");
        EXPECT_EQ(TextIn(labels, "pathVars"), cell.PathPosition() >= 0 ? cell.PathVars() : "hidden");
        freeCells += cell.IsHighlight() && TextIn(labels, "exits").empty() ? 1 : 0;
    }
    // Also guards the loop itself: if no overlays had been found, the count would be 0 and the
    // test would fail.
    EXPECT_EQ(freeCells, 1);
}

TEST_F(DeveloperPanel, ChangesABattlesCardsHealthAndTraitsAndWinsItOnce) {
    QuestGame game;
    BattleManager& battle = OpenOverBattle(game);
    // Taken before any cheat is used, so the checks compare changes and do not depend on the
    // starting hand or health.
    const std::size_t hand = battle.hero->cards.hand.size();
    const int heroHealth = battle.hero->Health();
    const int monsterHealth = battle.monster->Health();

    game.Tap("battleDraw");
    game.RunFor(1.0f);
    EXPECT_EQ(battle.hero->cards.hand.size(), hand + 1);

    game.Tap("battleDiscard");
    game.RunFor(1.0f);
    EXPECT_EQ(battle.hero->cards.hand.size(), hand);

    // Two steps down and one up leave the hero 1 lower, which shows that both buttons work and act
    // on the right side.
    for (const char* button : {"heroHp/less", "heroHp/less", "heroHp/more", "monsterHp/less"}) {
        game.Tap(button);
    }
    EXPECT_EQ(battle.hero->Health(), heroHealth - 1);
    EXPECT_EQ(battle.monster->Health(), monsterHealth - 1);

    AddTrait(game, "battleMonsterAdder", "predict", "Predictable");
    EXPECT_TRUE(battle.monster->HasTrait(Trait::Predictable));
    EXPECT_FALSE(battle.hero->HasTrait(Trait::Predictable));

    // The battle is already won when the second button is tapped, so that tap must not turn the
    // win into a loss or end the run.
    game.Tap("battleWin");
    game.Tap("battleLose");
    game.RunUntil([&] { return game.Run().MonstersDefeated() == 1; });
    EXPECT_FALSE(game.Run().HasEnded());
}

TEST_F(DeveloperPanel, LosesABattleAndDiscardsNothingFromAnEmptyHand) {
    QuestGame game;
    BattleManager& battle = OpenOverBattle(game);

    // Empties the hand but keeps its cards, so they can be put back before the battle goes on.
    const BattleCardList hand = std::exchange(battle.hero->cards.hand, {});
    game.Tap("battleDiscard");
    EXPECT_TRUE(battle.hero->cards.discard.empty());
    battle.hero->cards.hand = hand;

    game.Tap("battleLose");
    game.RunUntil([&] { return game.Run().Summary() != nullptr; });
    EXPECT_TRUE(game.Run().GetHero()->heroData()->dead);
}

TEST_F(DeveloperPanel, IgnoresACheatThatHasNoBattleOrDungeon) {
    Game game;

    // Cheats are called by the text an authored button would hold, argument included. A Step
    // follows each one, so trouble that shows up only on the next update is caught as well.
    for (const char* cheat :
         {"Favour(1)", "QuestWin", "QuestLose", "TogglePathScores", "BattleWin", "BattleLose",
          "BattleDrawCard", "BattleDiscard", "BattleHeroHP(1)", "BattleMonsterHP(-1)"}) {
        engine::AuthoredCall::Bind(cheat, game.Manager().Debug()->Self(), false).Invoke();
        game.Step();
    }
    EXPECT_EQ(game.Manager().CurrentState(), State::Menu);
}

TEST_F(DeveloperPanel, CtrlMFollowsThePointerWithItsPositionUntilPressedAgain) {
    Game game;
    // Found while still hidden, so the same reference serves before, during and after it is shown.
    const engine::Node& readout = game.Find("mouseDebugObject");

    game.PressKey(Key::M, Key::LeftCtrl);
    game.Hover(engine::Vec2(480.0f, 270.0f));
    game.Step();
    EXPECT_TRUE(readout.IsActive());
    EXPECT_EQ(readout.GetInChildren<engine::Label>()->Text(), "(480.00, 270.00)");

    game.PressKey(Key::M, Key::LeftCtrl);
    game.Step();
    EXPECT_FALSE(readout.IsActive());
}

TEST_F(DeveloperPanel, ShowsALoggedErrorEvenWhileHidden) {
    Game game;
    // The error is announced before it is logged, so that the test rig does not count it against
    // the test.
    game.ExpectError("<out of cheese>");
    engine::LogError("<out of cheese>");

    const auto& message = game.Find<engine::Label>("errorMessage");
    EXPECT_TRUE(message.Self().IsActive());
    // The angle brackets have to come through as plain text and not be taken for markup.
    EXPECT_EQ(message.Text(), "<out of cheese>");
}

} // namespace
} // namespace ostrel
