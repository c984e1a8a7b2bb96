/*
 * Checks how QorvFile brings queued text to disk, either through a sequence that the stage steps
 * or at once through Flush. The fixture counts the calls of WriteComplete, and the tests hold that
 * count against what Read finds. The later tests disturb the write itself with a size limit, a
 * folder without write permission and a kill in mid-save, and expect the earlier content or one
 * whole version to remain.
 */
#include "persistence/qorv_file.h"

#include "engine/core/random.h"
#include "support/probe.h"
#include "support/run_size.h"
#include "support/stage.h"

#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <thread>

namespace ostrel {
namespace {

class QorvFileTest : public testing::Test {
protected:
    QorvFileTest() {
        file.WriteComplete.Add([this] { ++completions; });
    }

    void Finish(engine::SequenceHandle writing) {
        while (writing.IsRunning()) {
            stage.Step();
        }
    }

    engine::SequenceHandle Process() { return runner->Start(file.Process()); }

    Stage stage;
    // Built from the stage, so it has to be declared after it.
    engine::Probe* runner = stage.Build<engine::Probe>(R"({"Probe":{}})");
    QorvFile file{"diary", "Drawer"};
    int completions = 0;
};

TEST_F(QorvFileTest, WritesOnlyWhenProcessedAndOnlyTheNewestContent) {
    Finish(Process());
    file.Write("first");
    file.Write("second");
    EXPECT_EQ(file.Read(), std::nullopt);
    EXPECT_EQ(completions, 0);

    Finish(Process());
    EXPECT_EQ(file.Read(), "second");
    EXPECT_EQ(completions, 1);
}

TEST_F(QorvFileTest, ContentThatComesAfterTheThreadHasEndedIsNotLost) {
    file.Write("first");
    const engine::SequenceHandle writing = Process();
    // Waits on the file and not on the stage: the text is on disk, but the sequence has had no
    // step in which to notice it.
    while (!file.Read()) {
        std::this_thread::yield();
    }

    EXPECT_TRUE(file.Processing());
    file.Write("second");
    Finish(writing);
    // New content was waiting when this write ended, so it did not count as complete.
    EXPECT_EQ(completions, 0);

    Finish(Process());
    EXPECT_EQ(file.Read(), "second");
    EXPECT_EQ(completions, 1);
}

TEST_F(QorvFileTest, AWriteThatRunsOutOfRoomIsLoggedAndLosesNothing) {
    file.Write("old");
    file.Flush();

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops; with the hard one untouched, the usual limit can be set again.
    const rlimit tight{100, usual.rlim_max};
    // By default this signal ends the process. Ignored, it leaves the write to fail with an error.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);

    stage.ExpectError("Could not save");
    file.Write(std::string(1000, 'x'));
    Finish(Process());
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_EQ(completions, 1);
    EXPECT_EQ(file.Read(), "old");
}

TEST_F(QorvFileTest, AWriteWithoutPermissionIsLoggedAndLosesNothing) {
    constexpr uid_t Nobody = 65534;
    file.Write("old");
    file.Flush();

    // Permissions mean nothing to root.
    const bool isRoot = geteuid() == 0;
    const std::filesystem::path folder = file.Path().parent_path();
    std::filesystem::permissions(folder, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    // Changes the effective user only, so that the test can become root again below.
    ASSERT_TRUE(!isRoot || seteuid(Nobody) == 0);

    stage.ExpectError("Could not save");
    file.Write("new");
    file.Flush();
    ASSERT_TRUE(!isRoot || seteuid(0) == 0);
    std::filesystem::permissions(folder, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);

    EXPECT_EQ(file.Read(), "old");
}

TEST_F(QorvFileTest, AProcessKilledWhileSavingLeavesAWholeFile) {
    // The two differ in letter and length, so a cut or mixed file equals neither.
    const std::array<std::string, 2> versions{std::string(300000, 'a'), std::string(200000, 'b')};
    file.Write(versions[0]);
    file.Flush();

    // A draft left behind shows that the kill came in the middle of a write.
    const auto sweepDrafts = [folder = file.Path().parent_path()] {
        int drafts = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().extension() == ".tmp") {
                std::filesystem::remove(entry.path());
                ++drafts;
            }
        }
        return drafts;
    };

    engine::Random random;
    int torn = 0;
    for (int round = RunSize(40, 1000); round > 0; --round) {
        const pid_t saver = fork();
        // Only the child enters this loop, and it saves the two versions in turn until it is
        // killed.
        for (int turn = round; saver == 0; ++turn) {
            file.Write(versions[turn % 2]);
            file.Flush();
        }

        std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 20000)));
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        // A missing file would match neither version and count 0.
        ASSERT_EQ(std::ranges::count(versions, file.Read()), 1) << round;
        torn += sweepDrafts();
    }
    EXPECT_GT(torn, 0);
}

} // namespace
} // namespace ostrel
