#include "app/shell_fixture.h"
#include "content/locale/locale.h"
#include "persistence/game_save_data.h"

#include <poll.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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

/// A first copy of the game, in a process of its own: it starts a game in ledger 0 of the folder, saves it,
/// and plays on until the test ends, whichever way it ends.
class FirstCopy {
public:
    explicit FirstCopy(const std::filesystem::path& folder, bool asNobody = false) {
        std::array<int, 2> ends{};
        if (pipe(ends.data()) != 0) {
            return;
        }
        pid = fork();
        if (pid == 0) {
            close(ends[0]);
            if (asNobody && (setgid(Nobody) != 0 || setuid(Nobody) != 0)) {
                _exit(1);
            }
            Game game({.dataFolder = folder});
            game.NewGame(0);
            GameManager::instance->Saves()->Flush();
            if (write(ends[1], "!", 1) == 1) {
                pause();
            }
            _exit(1);
        }
        close(ends[1]);
        ready = ends[0];
    }

    ~FirstCopy() {
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        if (ready >= 0) {
            close(ready);
        }
    }

    FirstCopy(const FirstCopy&) = delete;
    FirstCopy& operator=(const FirstCopy&) = delete;

    /// Whether it has saved its game and plays on, waiting for that as long as a busy machine may take.
    bool Started() {
        constexpr int StartMilliseconds = 30'000;
        if (pid <= 0 || ready < 0) {
            return false;
        }
        pollfd wait{.fd = ready, .events = POLLIN, .revents = 0};
        char signal = 0;
        const bool started = poll(&wait, 1, StartMilliseconds) == 1 && read(ready, &signal, 1) == 1;
        close(std::exchange(ready, -1));
        return started;
    }

private:
    pid_t pid = -1;
    int ready = -1;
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

    /// Plays the first copy as another user, where the test can, since the system's keeper opens any file.
    bool asAnotherUser = false;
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
    const bool asAnotherUser = GetParam().asAnotherUser && geteuid() == 0;
    if (asAnotherUser) {
        ASSERT_EQ(chown(folder.Path().c_str(), Nobody, Nobody), 0) << std::strerror(errno);
    }

    FirstCopy first(folder.Path(), asAnotherUser);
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
                   }},
        NoLockFile{"AFileThatCannotBeOpened",
                   [](const std::filesystem::path& lock) {
                       engine::WriteFile(lock, "");
                       std::filesystem::permissions(lock, std::filesystem::perms::none);
                   },
                   true}),
    [](const testing::TestParamInfo<NoLockFile>& info) { return std::string(info.param.name); });

} // namespace
} // namespace ostrel
