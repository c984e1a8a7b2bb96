#include "app/shell_fixture.h"
#include "content/locale/locale.h"
#include "persistence/game_save_data.h"

#include <grp.h>
#include <poll.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>

namespace ostrel {
namespace {

/// A disk of its own, small enough to fill, that a test can also make read-only.
class SmallDisk {
public:
    static constexpr const char* Size = "size=1m";

    SmallDisk() {
        if (mount("ostrel-test", folder.Path().c_str(), "tmpfs", 0, Size) != 0) {
            refusal = std::strerror(errno);
        }
    }

    ~SmallDisk() {
        if (IsMounted()) {
            umount2(folder.Path().c_str(), MNT_DETACH);
        }
    }

    bool IsMounted() const { return refusal.empty(); }
    const std::string& Refusal() const { return refusal; }
    const std::filesystem::path& Path() const { return folder.Path(); }

    /// Writes a file of no use until not one byte more fits.
    void Fill() {
        std::ofstream filler(Path() / "filler", std::ios::binary);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) {
        }
    }

    void Free() { std::filesystem::remove(Path() / "filler"); }

    void SetReadOnly(bool readOnly) {
        const unsigned long flags = MS_REMOUNT | (readOnly ? MS_RDONLY : 0);
        ASSERT_EQ(mount("ostrel-test", Path().c_str(), "tmpfs", flags, Size), 0) << std::strerror(errno);
    }

private:
    engine::TemporaryFolder folder;
    std::string refusal;
};

class SaveFailureTest : public testing::Test {
protected:
    void SetUp() override {
        if (!disk.IsMounted()) {
            GTEST_SKIP() << "A small disk cannot be mounted here, which takes root: " << disk.Refusal();
        }
        game.emplace(GameOptions{.dataFolder = disk.Path()});
        game->Play(game->FreshHome());
        Saves().Flush();
    }

    SaveManager& Saves() const { return *GameManager::instance->Saves(); }
    std::string Slot() const { return engine::ReadFile(disk.Path() / "GameSaves/Game_0").value_or("(none)"); }

    /// Saves the home with this much gold, as the home does after a purchase, and waits for the write.
    void SaveWithGold(int gold) {
        Saves().ActiveGame->ostrelData->gold = gold;
        Saves().SaveGame(*Saves().ActiveGame);
        game->RunUntil([&] { return !Saves().IsWriting(); });
        game->RunFor(0.5f);
    }

    /// Lets time pass on the clock and in the game: on a busy machine, the game's falls behind.
    void Pass(int clockSeconds, float gameSeconds) {
        engine::DateTime& now = game->GetHost().now;
        now = engine::DateTime::FromUnixMilliseconds(now.UnixMilliseconds() + clockSeconds * 1000,
                                                     now.OffsetMinutes());
        game->RunFor(gameSeconds);
    }

    bool Shows(std::string_view text) { return game->Shows(text); }

    bool SlotHasGold(int gold) const {
        return Slot().find(fmt::format(R"("gold":{},)", gold)) != std::string::npos;
    }

    SmallDisk disk;
    std::optional<Shell> game;
};

TEST_F(SaveFailureTest, AFullDiskIsToldOnceAMinuteWhileItLastsAndTheLastWholeSaveStays) {
    game->ExpectError("Could not save");
    SaveWithGold(40);
    ASSERT_TRUE(SlotHasGold(40));

    disk.Fill();
    SaveWithGold(50);
    EXPECT_TRUE(Shows("The disk is full"));
    EXPECT_FALSE(GameManager::instance->savingLabel->IsActiveSelf());
    game->Snap("save_failed_disk_full");

    // Told once, and not again at each save that fails soon after.
    Pass(10, 10.0f);
    EXPECT_FALSE(Shows("The disk is full"));
    SaveWithGold(60);
    EXPECT_FALSE(Shows("The disk is full"));

    // A minute on the clock, in which the game had time to play only a few seconds.
    Pass(60, 3.0f);
    SaveWithGold(70);
    EXPECT_TRUE(Shows("The disk is full"));
    EXPECT_TRUE(SlotHasGold(40));

    // Room again: the save goes through, and a later failure is told at once.
    disk.Free();
    Pass(10, 10.0f);
    SaveWithGold(80);
    EXPECT_FALSE(Shows("The disk is full"));
    EXPECT_TRUE(SlotHasGold(80));
    disk.Fill();
    SaveWithGold(90);
    EXPECT_TRUE(Shows("The disk is full"));
    disk.Free();
}

TEST_F(SaveFailureTest, AReadOnlyFolderIsToldInThePlayersLanguage) {
    game->ExpectError("Could not save");
    disk.SetReadOnly(true);

    const struct {
        LOCALE locale;
        const char* notice;
    } languages[] = {
        {LOCALE::EN, "The save folder cannot be written"},
        {LOCALE::JA, "セーブフォルダーに書き込めません"},
        {LOCALE::ZHHANT, "無法寫入存檔資料夾"},
    };
    for (const auto& language : languages) {
        PlayerSettings()->SetLocale(language.locale);
        Pass(61, 1.0f);
        SaveWithGold(55);
        EXPECT_TRUE(Shows(language.notice)) << language.notice;
    }
    game->Snap("save_failed_read_only");

    disk.SetReadOnly(false);
    EXPECT_FALSE(SlotHasGold(55));
    EXPECT_NE(Slot(), "(none)");
}

TEST(SettingsChangeThatCannotBeWritten, IsWrittenOnceItCanByAnotherSaveOrByQuitting) {
    const struct {
        const char* name;
        /// Read-only from the start, so that the lock cannot be had; else the disk is full.
        bool lockCannotBeHad;
        /// Saves the home after the disk is free, and before the game quits.
        bool playsOn;
    } cases[] = {
        {"a full disk, and the home saved once it is free", false, true},
        {"a full disk, and the game quit once it is free", false, false},
        {"a lock that cannot be had, and the game quit once it can", true, false},
    };
    for (const auto& each : cases) {
        SmallDisk disk;
        if (!disk.IsMounted()) {
            GTEST_SKIP() << "A small disk cannot be mounted here, which takes root: " << disk.Refusal();
        }
        const std::filesystem::path file = disk.Path() / "gameSettings";
        const auto holdsTheChange = [&] {
            return engine::ReadFile(file).value_or("").find(R"("bonusGold":true)") != std::string::npos;
        };

        if (each.lockCannotBeHad) {
            disk.SetReadOnly(true);
        }
        std::optional<Shell> game(std::in_place, GameOptions{.dataFolder = disk.Path()});
        game->ExpectError(each.lockCannotBeHad ? "Cannot take the lock" : "Could not save");
        if (!each.lockCannotBeHad) {
            game->Play(game->FreshHome());
            game->Saves().Flush();
            disk.Fill();
        }

        PlayerSettings()->SetBonusGold(true);
        PlayerSettings()->TrySave();
        // The write fails on the writer's own thread, however long a busy machine keeps it.
        game->RunUntil([&] { return !game->Saves().IsWriting(); });
        game->RunFor(3.0f);
        EXPECT_FALSE(holdsTheChange()) << each.name;

        if (each.lockCannotBeHad) {
            disk.SetReadOnly(false);
        } else {
            disk.Free();
        }
        game->RunFor(3.0f);
        if (each.playsOn) {
            SaveManager& saves = game->Saves();
            saves.SaveGame(*saves.ActiveGame);
            game->RunUntil([&] { return !saves.IsWriting(); });
            EXPECT_TRUE(holdsTheChange()) << each.name;
        }
        game.reset();
        EXPECT_TRUE(holdsTheChange()) << each.name;
    }
}

TEST(UnwritableFolder, KeepsTheGameFromSavingUntilItCanTakeTheLockAndThenSaves) {
    SmallDisk disk;
    if (!disk.IsMounted()) {
        GTEST_SKIP() << "A small disk cannot be mounted here, which takes root: " << disk.Refusal();
    }
    disk.SetReadOnly(true);

    Shell game({.dataFolder = disk.Path()});
    game.ExpectError("Cannot take the lock");
    game.RunFor(1.5f);
    EXPECT_TRUE(game.Shows("The save folder cannot be written"));

    disk.SetReadOnly(false);
    game.NewGame(0);
    game.Saves().Flush();
    EXPECT_TRUE(engine::ReadFile(disk.Path() / "GameSaves/Game_0"));
    EXPECT_TRUE(std::filesystem::is_regular_file(disk.Path() / "running.lock"));
}

constexpr uid_t Nobody = 65534;

/// A copy of the game in a process of its own. It plays what it is given, tells the test the line that
/// returns, and plays on until the test ends, whichever way it ends.
class GameCopy {
public:
    struct Way {
        /// Where the test runs as root; elsewhere it runs as the test's own user.
        bool asNobody = false;

        /// Of the files and folders it makes.
        mode_t mask = 022;
    };

    GameCopy(const std::filesystem::path& folder, const std::function<std::string(Shell&)>& play, Way way) {
        std::array<int, 2> ends{};
        if (pipe(ends.data()) != 0) {
            return;
        }
        pid = fork();
        if (pid == 0) {
            close(ends[0]);
            PlayAndTell(ends[1], folder, play, way);
        }
        close(ends[1]);
        told = ends[0];
    }

    ~GameCopy() {
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        if (told >= 0) {
            close(told);
        }
    }

    GameCopy(const GameCopy&) = delete;
    GameCopy& operator=(const GameCopy&) = delete;

    /// Its line, waiting for it as long as a busy machine may take; empty when it did not come.
    std::string Report() {
        constexpr int StartMilliseconds = 30'000;
        std::string report;
        pollfd wait{.fd = told, .events = POLLIN, .revents = 0};
        char letter = 0;
        while (pid > 0 && told >= 0 && poll(&wait, 1, StartMilliseconds) == 1 &&
               read(told, &letter, 1) == 1 && letter != '\n') {
            report += letter;
        }
        if (told >= 0) {
            close(std::exchange(told, -1));
        }
        return report;
    }

private:
    /// Whatever becomes of it, the copy never goes back to the test that started it.
    [[noreturn]] static void PlayAndTell(int end, const std::filesystem::path& folder,
                                         const std::function<std::string(Shell&)>& play, Way way) {
        try {
            umask(way.mask);

            // Its assets are found from the build's folder, entered before it becomes nobody: a home above
            // the build that only its owner may enter would keep nobody from them by their whole path.
            std::vector<std::filesystem::path> assets;
            if (way.asNobody && geteuid() == 0) {
                if (chdir(engine::ProgramFolder().c_str()) != 0 || setgroups(0, nullptr) != 0 ||
                    setgid(Nobody) != 0 || setuid(Nobody) != 0) {
                    _exit(1);
                }
                assets = {"data", "fixtures"};
            }
            Shell game({.dataFolder = folder, .assetFolders = assets});
            const std::string report = play(game) + "\n";
            if (write(end, report.data(), report.size()) == static_cast<ssize_t>(report.size())) {
                pause();
            }
        } catch (const std::exception& error) {
            std::fprintf(stderr, "The copy of the game stopped: %s\n", error.what());
        }
        _exit(1);
    }

    pid_t pid = -1;
    int told = -1;
};

/// A first copy, which starts a game in ledger 0 of the folder and saves it.
class FirstCopy : public GameCopy {
public:
    explicit FirstCopy(const std::filesystem::path& folder, Way way = {})
        : GameCopy(
              folder,
              [](Shell& game) {
                  game.NewGame(0);
                  game.Saves().Flush();
                  return "started";
              },
              way) {}

    /// Whether it has saved its game and plays on.
    bool Started() { return Report() == "started"; }
};

TEST(SecondCopy, SaysTheGameIsRunningAndWritesNothingUntilTheFirstHasGone) {
    const engine::TemporaryFolder folder;
    const auto contentOf = [&](const char* name) {
        return engine::ReadFile(folder.Path() / name).value_or("(none)");
    };

    std::optional<FirstCopy> first(std::in_place, folder.Path());
    const bool started = first->Started();
    const std::string firstSlot = contentOf("GameSaves/Game_0");
    const std::string firstSettings = contentOf("gameSettings");

    {
        Shell second({.dataFolder = folder.Path()});
        second.ExpectError("already running");
        second.RunFor(1.0f);
        EXPECT_TRUE(second.HasLogged("The game is already running with the saves in"));
        EXPECT_TRUE(second.Shows("The game is already running: this copy saves nothing."));
        second.Snap("second_copy");

        second.NewGame(1);
        EXPECT_FALSE(second.Manager().savingLabel->IsActiveSelf());
        second.Saves().Settings()->SetBonusGold(true);
        second.Saves().Settings()->TrySave();
        second.RunFor(3.0f);
    }
    EXPECT_EQ(contentOf("GameSaves/Game_1"), "(none)");
    EXPECT_EQ(contentOf("GameSaves/Game_0"), firstSlot);
    EXPECT_EQ(contentOf("gameSettings"), firstSettings);

    // Killed, the first copy keeps nobody out.
    first.reset();
    ASSERT_TRUE(started) << "the first copy did not start";
    Shell third({.dataFolder = folder.Path()});
    EXPECT_FALSE(third.Shows("already running"));
    third.NewGame(1);
    third.Saves().Flush();
    EXPECT_NE(contentOf("GameSaves/Game_1"), "(none)");
}

/// What may stand where the lock belongs, left by a crash, a tool or a player. Each is kept aside.
struct NoLockFile {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
};

void PrintTo(const NoLockFile& kind, std::ostream* out) {
    *out << kind.name;
}

class LockThatIsNoFile : public testing::TestWithParam<NoLockFile> {};

TEST_P(LockThatIsNoFile, IsSetAsideAndStillKeepsASecondCopyFromSaving) {
    const engine::TemporaryFolder folder;
    const std::filesystem::path lock = folder.Path() / "running.lock";
    GetParam().make(lock);
    const std::filesystem::file_type kind = std::filesystem::symlink_status(lock).type();

    FirstCopy first(folder.Path());
    const bool started = first.Started();
    ASSERT_TRUE(started) << "the first copy did not start";
    EXPECT_TRUE(engine::ReadFile(folder.Path() / "GameSaves/Game_0"));

    {
        Shell second({.dataFolder = folder.Path()});
        second.ExpectError("already running");
        second.RunFor(1.0f);
        EXPECT_TRUE(second.Shows("The game is already running: this copy saves nothing."));
        second.NewGame(1);
        second.RunFor(3.0f);
    }
    EXPECT_FALSE(engine::ReadFile(folder.Path() / "GameSaves/Game_1"));
    EXPECT_EQ(std::filesystem::symlink_status(lock).type(), std::filesystem::file_type::regular);
    EXPECT_EQ(std::filesystem::symlink_status(lock.string() + ".damaged").type(), kind);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, LockThatIsNoFile,
    testing::Values(
        NoLockFile{"APipe",
                   [](const std::filesystem::path& lock) { ASSERT_EQ(mkfifo(lock.c_str(), 0600), 0); }},
        NoLockFile{"AFolder",
                   [](const std::filesystem::path& lock) { engine::WriteFile(lock / "notes", "kept"); }},
        NoLockFile{"ALinkToNowhere",
                   [](const std::filesystem::path& lock) {
                       std::filesystem::create_symlink("gone/running.lock", lock);
                   }}),
    [](const testing::TestParamInfo<NoLockFile>& info) { return std::string(info.param.name); });

/// A lock file that the player's copy may not open, in a folder that it may write. Another user's copy may
/// hold it, so it is no proof that the game is not running.
struct ClosedLock {
    const char* name;

    /// Makes the lock, and the copy that holds it, if any.
    std::function<std::unique_ptr<GameCopy>(const std::filesystem::path& folder)> make;

    /// Whether it takes another user than the one the test runs as.
    bool takesTwoUsers = false;
};

void PrintTo(const ClosedLock& kind, std::ostream* out) {
    *out << kind.name;
}

class LockThatCannotBeOpened : public testing::TestWithParam<ClosedLock> {};

TEST_P(LockThatCannotBeOpened, StaysWhereItIsAndTheCopyThatFindsItSaysSoAndSavesNothing) {
    // The system's keeper opens any file, so where the test runs as root the player's copy runs as nobody.
    const bool isRoot = geteuid() == 0;
    if (GetParam().takesTwoUsers && !isRoot) {
        GTEST_SKIP() << "A copy of another user can be played only where the test runs as root";
    }
    const engine::TemporaryFolder folder;
    if (isRoot) {
        ASSERT_EQ(chown(folder.Path().c_str(), Nobody, Nobody), 0) << std::strerror(errno);
    }
    const std::filesystem::path lock = folder.Path() / "running.lock";
    const std::unique_ptr<GameCopy> holder = GetParam().make(folder.Path());
    struct stat found {};
    ASSERT_EQ(lstat(lock.c_str(), &found), 0) << std::strerror(errno);
    const auto contentOf = [&](const char* name) {
        return engine::ReadFile(folder.Path() / name).value_or("(none)");
    };
    const std::string settings = contentOf("gameSettings");

    const auto play = [](Shell& game) {
        game.RunFor(1.0f);
        const bool told = game.Shows("Another user may be playing: this copy saves nothing.");
        game.Snap("lock_of_another_user");
        game.NewGame(1);
        game.Saves().Settings()->SetBonusGold(true);
        game.Saves().Settings()->TrySave();
        game.RunFor(3.0f);
        return fmt::format("told {}, logged {}", told, game.HasLogged("Cannot open the lock"));
    };
    GameCopy player(folder.Path(), play, {.asNobody = true});
    EXPECT_EQ(player.Report(), "told true, logged true");

    EXPECT_FALSE(engine::ReadFile(folder.Path() / "GameSaves/Game_1")) << "the copy saved a game";
    EXPECT_EQ(contentOf("gameSettings"), settings);
    struct stat after {};
    ASSERT_EQ(lstat(lock.c_str(), &after), 0) << std::strerror(errno);
    EXPECT_EQ(after.st_ino, found.st_ino);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(lock.string() + ".damaged")));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, LockThatCannotBeOpened,
    testing::Values(ClosedLock{"OneWithNoPermissions",
                               [](const std::filesystem::path& folder) {
                                   const std::filesystem::path lock = folder / "running.lock";
                                   engine::WriteFile(lock, "");
                                   std::filesystem::permissions(lock, std::filesystem::perms::none);
                                   return nullptr;
                               }},
                    // Its user keeps the lock to itself and shares the rest of the folder.
                    ClosedLock{"AnotherUsersHeldByItsCopy",
                               [](const std::filesystem::path& folder) {
                                   const std::filesystem::path lock = folder / "running.lock";
                                   engine::WriteFile(lock, "");
                                   std::filesystem::permissions(lock,
                                                                std::filesystem::perms::owner_read |
                                                                    std::filesystem::perms::owner_write);
                                   auto first = std::make_unique<FirstCopy>(folder, GameCopy::Way{.mask = 0});
                                   EXPECT_TRUE(first->Started()) << "the first copy did not start";
                                   return first;
                               },
                               true}),
    [](const testing::TestParamInfo<ClosedLock>& info) { return std::string(info.param.name); });

} // namespace
} // namespace ostrel
