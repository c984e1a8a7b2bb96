/*
 * Runs whole games on a temporary data folder and checks which files they leave and what they read
 * back. A typical test puts files in place, starts a game, changes or saves something and quits,
 * which finishes the queued writes; then it compares the files or starts another game on them.
 * Damaged input is mostly made by editing the sample texts SlotFile and SettingsFile. Much of the
 * checking is about the copies kept beside a file, which end in .damaged, .mismatch or .previous.
 */
#include "persistence/save_manager.h"

#include "app/game_manager.h"
#include "content/hero_data.h"
#include "content/quests/quest_manager.h"
#include "content/records/class_data.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "home/model/ostrel.h"
#include "home/model/ostrel_room_data.h"
#include "persistence/game_save_data.h"
#include "persistence/slot_fixture.h"
#include "run/dunegeon_session.h"
#include "support/game.h"
#include "support/run_size.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

namespace ostrel {
namespace {

// Holds one data folder and at most one game on it. The folder outlives each game, so a test can
// quit and start again on the same files.
class SaveManagerTest : public testing::Test {
protected:
    void Put(const char* name, std::string_view text) { engine::WriteFile(folder.Path() / name, text); }
    // A file that cannot be read gives "(none)", so a test can compare absence as it compares
    // content.
    std::string Get(const char* name) { return engine::ReadFile(folder.Path() / name).value_or("(none)"); }

    // Ends the running game first, so the new one finds the files as the old one left them. Take
    // managers, settings and slots anew after each call; those of the earlier game are not to be
    // used again.
    SaveManager& Start() {
        Quit();
        game.emplace(GameOptions{.dataFolder = folder.Path()});
        return *GameManager::instance->Saves();
    }

    void Quit() { game.reset(); }

    engine::TemporaryFolder folder;
    // Declared after the folder and so destroyed before it: the last game can still write while it
    // ends.
    std::optional<Game> game;
};

// Builds in memory the home that SlotFile holds as text. A value changed here needs the same
// change there, or the comparison of the two fails.
std::shared_ptr<OstrelSaveData> HomeOfTheFixture() {
    auto hero = std::make_shared<HeroData>();
    hero->SetClass(ClassData::GetClassData("Chump", 0));
    // The quotes must be escaped in JSON and the Ö lies outside ASCII, so the name puts both to
    // the test.
    hero->heroName = "Tam \"Ö\"";
    hero->nameLocale = LOCALE::JA;
    hero->runs = {"1A", "1B"};
    hero->gold = 75;
    hero->kills = 4;
    hero->scars = {Trait::Oblivious};
    hero->hair = 12;
    hero->hairColour = 1;
    hero->bodyColour = 2;
    hero->misc = 3;
    hero->voice = Gender::Female;
    hero->eyelashes = true;

    auto home = std::make_shared<OstrelSaveData>(OstrelSaveData::ForNewGame(2, OstrelMode::Ironman));
    home->wendrakes = {hero};
    home->tierLevels = {{TierGroup::Base, {1, 0, 1}}, {TierGroup::Rogue, {0}}};
    // The log is stored as a list of keys and a list of values, here ["1,1","0"]. Another test
    // drops a value to make the lists uneven.
    home->questLog[1] = "1,1";
    home->questLog[2] = "0";
    home->gold = 120;
    home->lastBlessing = TierGroup::Crone;
    home->journal = {0};
    home->hireCooldowns = {{"Mime", 2}};
    return home;
}

TEST_F(SaveManagerTest, FilesMatchTheirHandWrittenFormAndReadBackEqual) {
    SaveManager& saves = Start();
    saves.NewGame(1, HomeOfTheFixture(), false);

    GameSettings& settings = *saves.Settings();
    settings.SetLastSlot(1);
    settings.SetBattleSpeed(1.5f);
    settings.SetBonusGold(true);
    settings.SetMusicVolume(-12.5f);
    settings.SetBardMuted(true);
    settings.SetLocale(LOCALE::JA);
    settings.SetPaperType(2);
    settings.TrySave();

    // Nothing has been written yet: quitting finishes the queue.
    Quit();
    EXPECT_EQ(Get("GameSaves/Game_1"), SlotFile);
    EXPECT_EQ(Get("gameSettings"), SettingsFile);

    const SaveManager& again = Start();
    // The settings name 1 as the last slot, and that is the slot which is active after a start.
    ASSERT_EQ(again.ActiveGame, again.GetSlot(1));
    EXPECT_TRUE(again.ActiveGame->Validate());
    EXPECT_FALSE(again.ActiveGame->dunegeonSession || again.ActiveGame->battleSession);
    // Writing out what was read must give the same text again, so a value lost on the way in shows
    // here even if the file was right.
    EXPECT_EQ(engine::ToJson(*again.ActiveGame), SlotFile);
    EXPECT_EQ(engine::ToJson(*again.Settings()), SettingsFile);
}

TEST_F(SaveManagerTest, WritesOneFileASecondInTheOrderOfAskingAndShowsTheLabelMeanwhile) {
    SaveManager& saves = Start();
    // Gets the writes of the start out of the way, so that the settings on disk are the ones from
    // before the change below.
    saves.Flush();
    const std::string firstSettings = Get("gameSettings");

    const auto slot = saves.NewGame(2, nullptr, true);
    saves.Settings()->SetBonusGold(true);
    saves.Settings()->TrySave();
    slot->ostrelData->gold = 7;
    // Asks for the slot a second time while its first write still waits. The slot keeps its place
    // ahead of the settings, and the newest content is what gets written.
    saves.SaveGame(*slot);
    EXPECT_TRUE(GameManager::instance->savingLabel->IsActiveSelf());

    while (GameManager::instance->savingLabel->IsActiveSelf()) {
        game->Step();
    }
    EXPECT_NE(Get("GameSaves/Game_2").find(R"("gold":7,)"), std::string::npos);
    // The true given to NewGame arrives as mode 1, the number that Ironman has in SlotFile.
    EXPECT_NE(Get("GameSaves/Game_2").find(R"("mode":1)"), std::string::npos);
    // The label is off although the settings still wait for their turn, so it follows the slot's
    // write and not the whole queue.
    EXPECT_EQ(Get("gameSettings"), firstSettings);

    // The label can no longer tell when the queue is empty, so this wait asks the manager.
    while (saves.IsWriting()) {
        game->Step();
    }
    EXPECT_NE(Get("gameSettings"), firstSettings);
}

TEST_F(SaveManagerTest, AnUnreadableSlotIsEmptyAndIsMovedAsideBeforeItIsReplaced) {
    // Two ways to be unreadable: a class that the game has no record of, and a quest log with two
    // keys but one value.
    const std::string unknownClass = engine::ReplaceAll(SlotFile, R"("Chump")", R"("Plumber")");
    const std::string unevenLog = engine::ReplaceAll(SlotFile, R"(["1,1","0"])", R"(["1,1"])");
    Put("GameSaves/Game_0", unknownClass);
    // Takes the first name that a damaged file would be given, so the next one has to get a
    // number.
    Put("GameSaves/Game_0.damaged", "an earlier one");
    Put("GameSaves/Game_1", unevenLog);

    SaveManager& saves = Start();
    EXPECT_EQ(saves.NumValidSlots(), 0);
    EXPECT_TRUE(game->HasLogged("Plumber"));
    EXPECT_TRUE(game->HasLogged("there are 2 keys and 1 values after deserialization"));

    const auto fresh = saves.NewGame(0, nullptr, false);
    // Brings the first save to disk before the second is asked for; waiting together, they could
    // end in a single write.
    saves.Flush();
    saves.SaveGame(*fresh);
    EXPECT_EQ(Start().NumValidSlots(), 1);
    // The first save moved the damaged file to .2.damaged, as .damaged was taken. The second save
    // replaced the game's own file, which needs no copy of this kind, so there is no .3.damaged.
    EXPECT_EQ(Get("GameSaves/Game_0.damaged"), "an earlier one");
    EXPECT_EQ(Get("GameSaves/Game_0.2.damaged"), unknownClass);
    EXPECT_EQ(Get("GameSaves/Game_0.3.damaged"), "(none)");
    // Just as unreadable as slot 0, but nothing was saved over it, so it stays in place.
    EXPECT_EQ(Get("GameSaves/Game_1"), unevenLog);
}

TEST_F(SaveManagerTest, DraftsOfKilledSavesAreClearedAndNothingElse) {
    // The number of a process that has ended, as a game killed in the middle of a save leaves it.
    const pid_t ended = fork();
    if (ended == 0) {
        _exit(0);
    }
    ASSERT_GT(ended, 0);
    // Until it is waited for, an ended child remains as a zombie and its number still counts as a
    // process.
    waitpid(ended, nullptr, 0);

    const std::string dead = std::to_string(ended);
    // The parent of the test stands in for another process that is still running.
    const std::string alive = std::to_string(getppid());
    // Only a name made of one of the game's own files, the number of an ended process and the
    // ending .tmp may go. Game_10 begins like Game_1, and .tmp.keep goes on after the ending, so a
    // match on part of a name would delete too much.
    const struct {
        std::string name;
        bool stays;
    } files[] = {
        {"gameSettings." + dead + ".tmp", false},     {"GameSaves/Game_0." + dead + ".tmp", false},
        {"GameSaves/Game_2." + dead + ".tmp", false}, {"GameSaves/Game_1", true},
        {"GameSaves/Game_1." + alive + ".tmp", true}, // another game that is saving right now
        {"GameSaves/Game_10." + dead + ".tmp", true}, // not a file of ours
        {"GameSaves/Game_1.notes.tmp", true},         {"GameSaves/Game_1." + dead + ".tmp.keep", true},
        {"GameSaves/notes." + dead + ".tmp", true},   {"other." + dead + ".tmp", true},
    };
    for (const auto& file : files) {
        Put(file.name.c_str(), SlotFile);
    }

    // Of the copy of a slot that was not what was saved.
    const std::string copyDraft = "GameSaves/Game_1.mismatch." + dead + ".tmp";
    Put(copyDraft.c_str(), SlotFile);

    // Game_1 is the one slot here. The drafts hold the same readable text and still do not count.
    EXPECT_EQ(Start().NumValidSlots(), 1);
    for (const auto& file : files) {
        EXPECT_EQ(std::filesystem::exists(folder.Path() / file.name), file.stays) << file.name;
    }
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / copyDraft));
}

TEST_F(SaveManagerTest, ACopiedFileSavesToItsOwnSlotAndReadsInLocalTime) {
    // SlotFile is the text of a game saved in slot 1. Put in the place of slot 2, it has to be
    // saved there from now on.
    Put("GameSaves/Game_2", engine::ReplaceAll(SlotFile, "+01:00", "+09:00"));
    SaveManager& saves = Start();
    EXPECT_FALSE(saves.GetSlot(-1));
    // The sample's 14:07:09, now at +09:00, is 05:07:09 in UTC, and that is 06:07:09 at +01:00.
    EXPECT_EQ(saves.GetSlot(2)->timestamp.Timestamp(), "2024-03-05T06:07:09+01:00");

    saves.PlayGame(2);
    // The home need not be there as soon as PlayGame returns, so the game runs until it is.
    game->RunUntil([] { return CurrentOstrel() != nullptr; });
    CurrentOstrel()->SetGold(999);
    CurrentOstrel()->TrySave();

    EXPECT_EQ(Start().ActiveGame->ostrelData->gold, 999);
    EXPECT_EQ(Get("GameSaves/Game_1"), "(none)");
}

TEST_F(SaveManagerTest, ASlotSavedOnAClockFarFromUtcReadsBack) {
    // A time zone rule may set the clock up to a day away from UTC.
    for (const int offset : {15 * 60, 24 * 60 + 59, -(24 * 60 + 59)}) {
        SaveManager& saves = Start();
        // The last minute of a year makes the offset carry over days and years: at -24:59 this is
        // 00:58 on 2 January 2026 in UTC, and at +24:59 it is 23:00 on 30 December 2025.
        const engine::DateTime saved({.year = 2025, .month = 12, .day = 31, .hour = 23, .minute = 59},
                                     offset);
        // Has to come before NewGame, which stamps the slot with the time of the host's clock.
        game->GetHost().now = saved;
        saves.NewGame(0, nullptr, false);
        Quit();

        const std::shared_ptr<GameSaveData> read = Start().GetSlot(0);
        ASSERT_TRUE(read) << offset;
        EXPECT_TRUE(read->MatchedItsChecksum()) << offset;
        EXPECT_EQ(read->timestamp, saved) << offset;
    }
    // Each round after the first replaced the slot of the round before; a .damaged file would mean
    // that the game could not read its own time.
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path() / "GameSaves")) {
        EXPECT_FALSE(entry.path().string().ends_with(".damaged")) << entry.path();
    }
}

TEST_F(SaveManagerTest, ASlotWhoseTimeAloneIsOddPlaysAndIsCopiedAsideBeforeItIsSaved) {
    // The time of the file's last write stands in for it.
    const std::chrono::sys_seconds written{std::chrono::sys_days(std::chrono::year(2024) / 3 / 5) +
                                           std::chrono::hours(13)};
    // The same moment as above, 13:00 in UTC, in the type that the slot's time has.
    const engine::DateTime writtenAt({.year = 2024, .month = 3, .day = 5, .hour = 13}, 0);

    // Texts that are no time, and values that are no text.
    for (const std::string_view time :
         {R"("2024-03-05T14:07:09+01:60")", R"("")", R"("9999-99-99T99:99:99+99:99")", "12345", "-1", "1.5",
          "true", "null", "[]", "{}", R"(["2024-03-05T14:07:09+01:00"])"}) {
        // The quotes are replaced along with the time, so a number, a list or null can stand there
        // and the text is still valid JSON.
        const std::string odd = engine::ReplaceAll(SlotFile, R"("2024-03-05T14:07:09+01:00")", time);
        Put("GameSaves/Game_1", odd);
        // Has to follow the write, which sets the file's time to the present.
        std::filesystem::last_write_time(folder.Path() / "GameSaves/Game_1",
                                         std::chrono::file_clock::from_sys(written));

        SaveManager& saves = Start();
        ASSERT_TRUE(saves.GetSlot(1)) << time;
        EXPECT_FALSE(saves.IsSetAside(1)) << time;
        EXPECT_EQ(saves.GetSlot(1)->ostrelData->gold, 120) << time;
        EXPECT_EQ(saves.GetSlot(1)->timestamp, writtenAt) << time;

        saves.SaveGame(*saves.GetSlot(1));
        Quit();
        EXPECT_EQ(Get("GameSaves/Game_1.mismatch"), odd) << time;
        // The save has put a proper time in place of the odd one, so the slot matches its checksum
        // again.
        EXPECT_TRUE(Start().GetSlot(1)->MatchedItsChecksum()) << time;
    }
}

TEST_F(SaveManagerTest, SettingsOutOfRangeFallBackAndBrokenOnesStartAfresh) {
    Put("gameSettings", R"({"battleSpeed":0,"paperType":6,"locale":5,"bonusGold":true})");
    // Belongs to the running game, so it is not used after the Quit below.
    const GameSettings* settings = Start().Settings();
    EXPECT_EQ(std::tuple(settings->BattleSpeed(), settings->PaperType(), settings->Locale()),
              std::tuple(1.0f, 0, LOCALE::EN));
    // Each value falls back by itself: the sound one beside the bad ones is kept, and Screenshake,
    // which the file does not mention, takes its default.
    EXPECT_TRUE(settings->BonusGold() && settings->Screenshake());

    Quit();
    Put("gameSettings", "{");
    EXPECT_FALSE(Start().Settings()->BonusGold());
    Quit();
    // No setting was changed, yet by the time the game has quit, the defaults have taken the place
    // of the broken text.
    EXPECT_TRUE(Get("gameSettings").starts_with(R"({"lastSlot":-1,)"));
}

/// The text with one bit flipped in the last but one character of `part`, as a failing disk may do.
std::string WithOneBitFlippedIn(std::string text, std::string_view part) {
    // `part` must occur in the text and have at least two characters. For "gold":120 the flip hits
    // the 2, whose code 0x32 becomes 0x33, and the gold reads 130; for "mode" it hits the e and
    // the key becomes "modd".
    const std::size_t at = text.find(part) + part.size() - 2;
    text.at(at) = static_cast<char>(text[at] ^ 0x01);
    return text;
}

TEST_F(SaveManagerTest, ASlotThatIsNotWhatWasSavedPlaysAndIsCopiedAsideBeforeItIsSaved) {
    Put("GameSaves/Game_1.mismatch", "an earlier copy");

    // The checksum covers the first five; the others the game does not know, as no key of its own is damaged.
    for (const std::string_view key : {R"("wendrakes")", R"("heroName")", R"("tierLevels")", R"("questLog")",
                                       R"("gold":120)", R"("graveyardEquipment")", R"("mode")"}) {
        // Most of these flips rename a key. In "gold":120 the flip gives a sound 130, which only
        // the checksum can tell from what was saved.
        const std::string flipped = WithOneBitFlippedIn(SlotFile, key);
        Put("GameSaves/Game_1", flipped);

        SaveManager& saves = Start();
        ASSERT_TRUE(saves.GetSlot(1)) << key;
        // A new amount, so that the check below can tell that the slot was saved and not merely
        // copied.
        saves.GetSlot(1)->ostrelData->gold = 999;
        saves.SaveGame(*saves.GetSlot(1));
        Quit();

        // Only the newest copy is kept.
        EXPECT_TRUE(Get("GameSaves/Game_1.mismatch") == flipped) << key;
        EXPECT_NE(Get("GameSaves/Game_1").find(R"("gold":999,)"), std::string::npos) << key;
        // The slot and its one copy. With the same folder used in every round, copies that pile up
        // would show here.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path() / "GameSaves"), {}), 2);
    }

    // What the game itself wrote matches, and is not copied again.
    const std::string copied = Get("GameSaves/Game_1.mismatch");
    SaveManager& saves = Start();
    saves.SaveGame(*saves.GetSlot(1));
    Quit();
    EXPECT_EQ(Get("GameSaves/Game_1.mismatch"), copied);
}

TEST_F(SaveManagerTest, FilesAreKeptAsTheGameFoundThemUntilTheGameStartsAgain) {
    // Flips that leave a sound value where nothing can tell: the hero's hair, and the effects' volume.
    const std::string found = WithOneBitFlippedIn(SlotFile, R"("hair":12,)");
    const std::string foundSettings = WithOneBitFlippedIn(SettingsFile, R"("sfxVol":1.)");
    Put("GameSaves/Game_1", found);
    Put("gameSettings", foundSettings);

    SaveManager& saves = Start();
    ASSERT_TRUE(saves.GetSlot(1));
    saves.GetSlot(1)->ostrelData->gold = 999;
    saves.SaveGame(*saves.GetSlot(1));
    // A second save in the same game must not put the result of the first in the place of the
    // copy.
    saves.SaveGame(*saves.GetSlot(1));
    saves.Settings()->SetBonusGold(false);
    saves.Settings()->TrySave();
    Quit();
    EXPECT_EQ(Get("GameSaves/Game_1.previous"), found);
    EXPECT_EQ(Get("gameSettings.previous"), foundSettings);
    // The checksum does not cover the hair, so the slot passes for what was saved and only the
    // ordinary copy is made.
    EXPECT_EQ(Get("GameSaves/Game_1.mismatch"), "(none)");

    // The next start finds what the game wrote, and keeps that in its place.
    const std::string written = Get("GameSaves/Game_1");
    SaveManager& again = Start();
    again.SaveGame(*again.GetSlot(1));
    Quit();
    // The copy now holds the first game's file with its 999 gold, and the text found before that
    // is gone.
    EXPECT_EQ(Get("GameSaves/Game_1.previous"), written);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path() / "GameSaves"), {}), 2);
}

/// What may stand in a slot's place that is no save at all.
struct NoSave {
    const char* name;
    // Gets the path of the slot and leaves the thing there. The folder above it must exist.
    std::function<void(const std::filesystem::path&)> make;
};

// Googletest picks this function by its name and parameter type, and so shows the name of the case
// in its messages instead of the bytes of the struct.
void PrintTo(const NoSave& kind, std::ostream* out) {
    *out << kind.name;
}

// SaveManagerTest already brings testing::Test with it, so this adds only the parameter;
// TestWithParam would bring a second one.
class SlotThatIsNoSave : public SaveManagerTest, public testing::WithParamInterface<NoSave> {};

TEST_P(SlotThatIsNoSave, IsShownEmptyAndKeptWhileTheOtherSlotsPlay) {
    const std::filesystem::path slot = folder.Path() / "GameSaves" / "Game_0";
    // Has to come first: writing it creates GameSaves, which the pipe and the links need.
    Put("GameSaves/Game_2", SlotFile);
    GetParam().make(slot);
    // Asks about a link itself and not what it leads to, so the link to itself has a type too.
    const std::filesystem::file_type kind = std::filesystem::symlink_status(slot).type();

    SaveManager& saves = Start();
    EXPECT_FALSE(saves.GetSlot(0));
    // An empty slot and one set aside both give no game. This is what tells them apart: slot 1 has
    // no file and is not set aside.
    EXPECT_TRUE(saves.IsSetAside(0));
    EXPECT_FALSE(saves.IsSetAside(1) || saves.IsSetAside(2));
    ASSERT_TRUE(saves.GetSlot(2));
    EXPECT_EQ(saves.GetSlot(2)->ostrelData->gold, 120);
    // The start alone moves nothing. The move to .damaged comes with the new game that needs the
    // place.
    EXPECT_EQ(std::filesystem::symlink_status(slot).type(), kind);

    saves.NewGame(0, nullptr, false);
    Quit();
    EXPECT_EQ(std::filesystem::symlink_status(slot.string() + ".damaged").type(), kind);
    EXPECT_EQ(Start().NumValidSlots(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SlotThatIsNoSave,
    testing::Values(
        NoSave{"WithoutItsHome",
               [](const std::filesystem::path& slot) {
                   // The flip renames the key, so the text stays valid JSON but holds no home.
                   engine::WriteFile(slot, WithOneBitFlippedIn(SlotFile, R"("ostrelData")"));
               }},
        NoSave{"APipe", [](const std::filesystem::path& slot) { ASSERT_EQ(mkfifo(slot.c_str(), 0600), 0); }},
        NoSave{"ALinkToAnEndlessDevice",
               [](const std::filesystem::path& slot) { std::filesystem::create_symlink("/dev/zero", slot); }},
        NoSave{"ALinkToItself",
               [](const std::filesystem::path& slot) { std::filesystem::create_symlink("Game_0", slot); }},
        NoSave{"FourGibibytes",
               [](const std::filesystem::path& slot) {
                   // The type is wide enough before the shift; a plain int would overflow. This is
                   // 2 to the power of 32, so a size cut to 32 bits would come out as 0.
                   constexpr std::uintmax_t FourGibibytes = std::uintmax_t{4} << 30;
                   engine::WriteFile(slot, SlotFile);
                   // Adds zero bytes behind a sound save, so the beginning of the file gives
                   // nothing away.
                   std::filesystem::resize_file(slot, FourGibibytes);
               }}),
    [](const testing::TestParamInfo<NoSave>& info) { return std::string(info.param.name); });

/// What may stand where the game must write a file or keep a copy of one, and would stop every save of it.
struct Obstacle {
    const char* name;
    /// Below the data folder.
    const char* path;
    // Gets the full path of the obstacle, after the slot and the settings have been written.
    std::function<void(const std::filesystem::path&)> make;
    /// Slot 0 as the game finds it, if it finds one.
    std::string slot;
};

void PrintTo(const Obstacle& obstacle, std::ostream* out) {
    *out << obstacle.name;
}

// A folder with a file in it, so neither renaming a file onto it nor a plain remove gets it out of
// the way.
const auto AFolder = [](const std::filesystem::path& path) { engine::WriteFile(path / "notes", "kept"); };

class ObstacleToSaving : public SaveManagerTest, public testing::WithParamInterface<Obstacle> {};

TEST_P(ObstacleToSaving, IsMovedAsideAndEverySessionSaves) {
    const std::filesystem::path obstacle = folder.Path() / GetParam().path;
    // The cases whose obstacle is GameSaves itself have no slot text: writing one would create the
    // very folder that the obstacle has to stand in for.
    if (!GetParam().slot.empty()) {
        Put("GameSaves/Game_0", GetParam().slot);
    }
    Put("gameSettings", SettingsFile);
    GetParam().make(obstacle);
    const std::filesystem::file_type kind = std::filesystem::symlink_status(obstacle).type();

    // Two sessions, as the home saves a purchase: the first moves the obstacle aside, the second finds its
    // place taken by what the game keeps there.
    for (const int gold : {555, 777}) {
        SaveManager& saves = Start();
        // An obstacle beside or above the slot must not make the slot itself count as damaged.
        EXPECT_FALSE(saves.IsSetAside(0)) << gold;
        // Holds in the first session of the cases without a slot text. The second session finds
        // the game that the first one saved.
        if (!saves.GetSlot(0)) {
            saves.NewGame(0, nullptr, false);
        }
        saves.PlayGame(0);
        game->RunUntil([] { return CurrentOstrel() != nullptr; });
        CurrentOstrel()->SetGold(gold);
        CurrentOstrel()->TrySave();
        Quit();

        EXPECT_NE(Get("GameSaves/Game_0").find(fmt::format(R"("gold":{},)", gold)), std::string::npos)
            << gold;
        // The sample settings name slot 1, so a 0 here shows that the settings were written as
        // well.
        EXPECT_TRUE(Get("gameSettings").starts_with(R"({"lastSlot":0,)")) << gold;
        EXPECT_EQ(std::filesystem::symlink_status(obstacle.string() + ".damaged").type(), kind) << gold;
        EXPECT_FALSE(
            std::filesystem::exists(std::filesystem::symlink_status(obstacle.string() + ".2.damaged")))
            << gold;
    }
    // The link is not followed, so this takes a real folder in the place of the link or the file.
    EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::symlink_status(folder.Path() / "GameSaves")));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ObstacleToSaving,
    testing::Values(Obstacle{"AFolderForTheSlotAsFound", "GameSaves/Game_0.previous", AFolder, SlotFile},
                    Obstacle{"AFolderForTheSlotThatIsNotWhatWasSaved", "GameSaves/Game_0.mismatch", AFolder,
                             WithOneBitFlippedIn(SlotFile, R"("gold":120)")},
                    Obstacle{"AFolderForTheSettingsAsFound", "gameSettings.previous", AFolder, SlotFile},
                    Obstacle{"ASaveFolderThatLinksToItself", "GameSaves",
                             [](const std::filesystem::path& path) {
                                 // The target is relative to the link's own folder, so it resolves
                                 // to the link again and opening it fails.
                                 std::filesystem::create_symlink("GameSaves", path);
                             }},
                    Obstacle{"ASaveFolderThatIsAFile", "GameSaves",
                             [](const std::filesystem::path& path) { engine::WriteFile(path, "notes"); }}),
    [](const testing::TestParamInfo<Obstacle>& info) { return std::string(info.param.name); });

TEST_F(SaveManagerTest, DamagedSettingsAreKeptAsideWhenTheDefaultsReplaceThem) {
    // Without its second half the text lacks the closing brace and cannot be read.
    const std::string cut = SettingsFile.substr(0, SettingsFile.size() / 2);
    Put("gameSettings", cut);
    Put("gameSettings.damaged", "an earlier one");

    EXPECT_FALSE(Start().Settings()->BonusGold());
    Quit();
    EXPECT_TRUE(Get("gameSettings").starts_with(R"({"lastSlot":-1,)"));
    EXPECT_EQ(Get("gameSettings.damaged"), "an earlier one");
    // The first name was taken, so the cut text got the next number and the earlier copy was left
    // alone.
    EXPECT_EQ(Get("gameSettings.2.damaged"), cut);
}

TEST_F(SaveManagerTest, SettingsThatLinkToThemselvesAreKeptAsideAndWrittenAnew) {
    const std::filesystem::path file = folder.Path() / "gameSettings";
    std::filesystem::create_symlink("gameSettings", file);

    Start().Settings()->SetBonusGold(true);
    // Reaches the settings of the game that the line above started, which runs on until Quit.
    PlayerSettings()->TrySave();
    Quit();
    // Looks at the link itself. It was moved as a link, so from its new name it leads to the
    // gameSettings written since.
    EXPECT_TRUE(std::filesystem::is_symlink(file.string() + ".damaged"));
    EXPECT_TRUE(Start().Settings()->BonusGold());
}

TEST_F(SaveManagerTest, SettingsBeyondWhatTheOptionsOfferAreBroughtBack) {
    Put("gameSettings", R"({"lastSlot":7,"musicVol":1e30,"sfxVol":-1e30,"bardVol":-12.5,"journalSize":99})");
    const GameSettings* settings = Start().Settings();
    // A choice that does not exist falls back to its default, so slot 7 gives -1 and journal size
    // 99 gives 0. A volume goes to the nearer end of its range instead: 1e30 becomes 1 and -1e30
    // becomes -80, while -12.5 lies inside and stays.
    EXPECT_EQ(std::tuple(settings->LastSlot(), settings->JournalSize()), std::tuple(-1, 0));
    EXPECT_EQ(std::tuple(settings->MusicVolume(), settings->SFXVolume(), settings->BardVolume()),
              std::tuple(1.0f, -80.0f, -12.5f));

    Quit();
    // These are sound values and must come through unchanged, with -80 right at the edge of its
    // range.
    Put("gameSettings", R"({"lastSlot":2,"musicVol":-80,"journalSize":1})");
    // The earlier settings went with their game, so the pointer is taken again.
    settings = Start().Settings();
    EXPECT_EQ(std::tuple(settings->LastSlot(), settings->JournalSize(), settings->MusicVolume()),
              std::tuple(2, 1, -80.0f));
}

TEST_F(SaveManagerTest, AHomeThatLostItsQuestLogCanSetOutOnTheFirstAdventureAgain) {
    Put("GameSaves/Game_1", SlotFile);
    EXPECT_EQ(Start().GetSlot(1)->ostrelData->questLog.Keys(), (std::vector{1, 2}));

    // A damaged name leaves the log to its defaults, and a damaged key may name no adventure: neither opens
    // any.
    for (const std::string_view log :
         {R"("qurstLog")", R"("questLog":{"serialisedKeys":[99],"serialisedValues":["0"]},"x")"}) {
        // Only the key is replaced, and its old value still follows. In the second text that value
        // ends up under "x", which keeps the whole valid JSON.
        Put("GameSaves/Game_1", engine::ReplaceAll(SlotFile, R"("questLog")", log));
        const SerializableQuestLogDict& read = Start().GetSlot(1)->ostrelData->questLog;
        // The expected flags: a 0 for each quest of adventure 1, as many as the running game has
        // in it.
        const std::vector<int> firstAdventure(GameManager::instance->Quests()->NumQuestsInAdvenutre(1), 0);
        ASSERT_TRUE(read.Contains(1)) << log;
        EXPECT_EQ(ParseFlags(*read.Find(1)), firstAdventure) << log;
    }
}

// One edit of SlotFile and the number that should come of it. The stored part must be unique
// enough to hit the right field: "gold":120 is the home's and "gold":75 the hero's.
struct ReadNumber {
    const char* stored;
    const char* edited;
    // Takes the number out of the home that was read; enums and list sizes are turned into int.
    std::function<int(const OstrelSaveData&)> read;
    int expected;
};

int HomeGold(const OstrelSaveData& home) {
    return home.gold;
}

const HeroData& FirstHero(const OstrelSaveData& home) {
    // Throws if the edit cost the slot its hero, where [] would read past the end of the list.
    return *home.wendrakes.at(0);
}

// What play can reach reads as it stands; what lies beyond reads as the nearest value that play reaches.
TEST_F(SaveManagerTest, NumbersInASlotAreKeptWithinWhatPlayReaches) {
    // Numbers go to the nearer limit, so hair 43 stays and hair 99 becomes 43. An enum value with
    // no meaning, such as mode 7, becomes 0 and not the last one. An unknown scar is dropped, so
    // [52,9999] leaves one.
    const std::vector<ReadNumber> cases{
        {R"("gold":120)", R"("gold":-640)", HomeGold, -640},
        {R"("gold":120)", R"("gold":2147483647)", HomeGold, OstrelSaveData::MostGold},
        {R"("gold":120)", R"("gold":-2147483648)", HomeGold, -OstrelSaveData::MostGold},
        {R"("unseenGraves":0)", R"("unseenGraves":2147483647)", [](auto& home) { return home.unseenGraves; },
         OstrelSaveData::MostCount},
        {R"("unseenTrophies":0)", R"("unseenTrophies":-3)", [](auto& home) { return home.unseenTrophies; },
         0},
        {R"("cooldown":2)", R"("cooldown":2147483647)",
         [](auto& home) { return home.hireCooldowns[0].cooldown; }, OstrelSaveData::MostCount},
        {R"("cooldown":2)", R"("cooldown":-7)", [](auto& home) { return home.hireCooldowns[0].cooldown; }, 1},
        {R"("lastBlessing":9)", R"("lastBlessing":999)",
         [](auto& home) { return static_cast<int>(home.lastBlessing); }, 0},
        {R"("mode":1)", R"("mode":7)", [](auto& home) { return static_cast<int>(home.mode); }, 0},
        {R"("gold":75)", R"("gold":2147483647)", [](auto& home) { return FirstHero(home).gold; },
         HeroData::MostGold},
        {R"("kills":4)", R"("kills":2147483647)", [](auto& home) { return FirstHero(home).kills; },
         HeroData::MostKills},
        {R"("hair":12)", R"("hair":43)", [](auto& home) { return FirstHero(home).hair; }, 43},
        {R"("hair":12)", R"("hair":99)", [](auto& home) { return FirstHero(home).hair; }, 43},
        {R"("hairColour":1)", R"("hairColour":-1)", [](auto& home) { return FirstHero(home).hairColour; }, 0},
        {R"("bodyColour":2)", R"("bodyColour":2147483647)",
         [](auto& home) { return FirstHero(home).bodyColour; }, 2},
        {R"("facialHair":0)", R"("facialHair":12)", [](auto& home) { return FirstHero(home).facialHair; },
         12},
        {R"("misc":3)", R"("misc":500)", [](auto& home) { return FirstHero(home).misc; }, 16},
        {R"("voice":1)", R"("voice":9)", [](auto& home) { return static_cast<int>(FirstHero(home).voice); },
         0},
        {R"("nameLocale":3)", R"("nameLocale":-4)",
         [](auto& home) { return static_cast<int>(FirstHero(home).nameLocale); }, 0},
        {R"("scars":[52])", R"("scars":[52,9999])",
         [](auto& home) { return static_cast<int>(FirstHero(home).scars.size()); }, 1},
    };

    Start();
    for (const ReadNumber& number : cases) {
        // If the part were not in SlotFile, the edit would change nothing and the case would read
        // the untouched slot.
        ASSERT_NE(SlotFile.find(number.stored), std::string::npos) << number.stored;
        const auto slot =
            engine::FromJson<GameSaveData>(engine::ReplaceAll(SlotFile, number.stored, number.edited));
        EXPECT_EQ(number.read(*slot.ostrelData), number.expected) << number.edited;
    }
}

// The graveyard stands at the edge of the numbers: it comes back as a card, and the gold keeps counting.
TEST_F(SaveManagerTest, AHomeFromAnEditedSlotStillBuildsAndEarns) {
    // The second edit closes the sample's room and adds another behind it, at the largest x and
    // the smallest y that an int holds.
    Put("GameSaves/Game_1",
        engine::ReplaceAll(engine::ReplaceAll(SlotFile, R"("gold":120)", R"("gold":2147483647)"),
                           R"("basic":true})",
                           R"("basic":true},{"roomname":"Graveyard","x":2147483647,)"
                           R"("y":-2147483648,"basic":false})"));
    SaveManager& saves = Start();
    saves.PlayGame(1);
    game->RunUntil([] { return CurrentOstrel() != nullptr; });

    Ostrel& home = *CurrentOstrel();
    // One room is left standing. The Graveyard is not lost but is listed among the missing ones.
    ASSERT_EQ(home.layout.size(), 1u);
    ASSERT_EQ(home.GetMissingRooms().size(), 1u);
    EXPECT_EQ(home.GetMissingRooms()[0]->SystemName(), "Graveyard");

    home.GainGold(5000);
    // The limit applies when a slot is read, not when gold is earned: the stored 2147483647 came
    // in as MostGold, and the 5000 go on top without overflowing.
    EXPECT_EQ(home.Gold(), OstrelSaveData::MostGold + 5000);
}

// Each change picks a random place and either overwrites the byte there or puts nonsense in for
// the value of the next key.
std::string Mutated(std::string text, engine::Random& random) {
    // Values of the wrong kind, numbers too large for an int or a double, bytes that are not
    // UTF-8, half of a surrogate pair, and 5000 open brackets for a reader that goes one level
    // deeper at each.
    static const std::vector<std::string> Nonsense{"null",
                                                   "true",
                                                   "-1",
                                                   "2147483647",
                                                   "-2147483648",
                                                   "99999999999999999999",
                                                   "1e999",
                                                   "0.5",
                                                   "\"\"",
                                                   "\"\xff\xfe\"",
                                                   "[]",
                                                   "{}",
                                                   "[null]",
                                                   "[[1]]",
                                                   "\"\\ud800\"",
                                                   std::string(5000, '['),
                                                   "\"9999-99-99T99:99:99+99:99\""};

    for (int changes = random.Range(1, 3); changes > 0; --changes) {
        const std::size_t at = random.Range(0, static_cast<int>(text.size()));
        const std::size_t colon = text.find("\":", at);
        // With no key ahead only the byte can be changed; otherwise chance decides now and then to
        // do the same.
        if (colon == std::string::npos || random.Range(0, 4) == 0) {
            text[at] = static_cast<char>(random.Range(0, 256));
        } else {
            // Skips the quote and the colon and replaces up to the next comma or brace, so from
            // "gold":120, just the 120 goes. A list or an object is cut at the first of these
            // inside it and its rest stays behind, which breaks the nesting too. With neither
            // ahead, the rest of the text goes.
            text.replace(colon + 2, text.find_first_of(",}", colon) - colon - 2, random.Pick(Nonsense));
        }
    }
    return text;
}

TEST_F(SaveManagerTest, CutAndMutatedFilesAreReadOrRefusedButNeverCrash) {
    Start();
    int readable = 0;
    const auto read = [&](const std::string& slot, const std::string& settings) {
        // The settings have a try of their own, so that refused settings do not keep the slot from
        // being read. Only engine::Error counts as a refusal; any other exception fails the test.
        try {
            engine::FromJson<GameSettings>(settings);
        } catch (const engine::Error&) {
        }

        try {
            auto data = engine::FromJson<GameSaveData>(slot);
            // A slot that was accepted must also do for play: a home is built from it, its state
            // is saved, and the result has to be readable.
            data.Save(Ostrel(data.ostrelData.get()).GetSaveState());
            EXPECT_NO_THROW(engine::FromJson<GameSaveData>(engine::ToJson(data))) << slot;
            ++readable;
        } catch (const engine::Error&) {
        }
    };

    for (std::size_t length = 0; length < SlotFile.size(); ++length) {
        // A length beyond the end of the settings gives them whole, which substr allows.
        read(SlotFile.substr(0, length), SettingsFile.substr(0, length));
    }
    // Even the longest of these texts lacks the last brace, so no slot may be accepted.
    EXPECT_EQ(readable, 0);

    engine::Random random;
    for (int round = RunSize(1000, 10000); round > 0; --round) {
        read(Mutated(SlotFile, random), Mutated(SettingsFile, random));
    }
    // If every mutated slot were refused, building and saving a home from one would not have been
    // tried at all.
    EXPECT_GT(readable, 0);
}

} // namespace
} // namespace ostrel
