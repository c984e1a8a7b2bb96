/*
 * Exercises the platform layer: timestamps, screen sizes, files and locks, links, languages,
 * hashing and step timing. Many tests work on values alone. Those that touch files use a temporary
 * folder each, and the one for locks forks real processes and steers them through pipes.
 */
#include "engine/core/error.h"
#include "engine/platform/headless_host.h"
#include "engine/platform/sha1.h"
#include "engine/platform/step_pacer.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

TEST(DateTime, TimestampKeepsItsInstantOnAnotherClock) {
    const auto time = DateTime::ParseTimestamp("2024-03-01T05:07:09+09:00");
    ASSERT_TRUE(time);

    EXPECT_EQ(time->Timestamp(), "2024-03-01T05:07:09+09:00");
    // The instant is 20:07:09 UTC on 29 February; 60 minutes ahead makes 21:07:09 and 210 behind
    // 16:37:09. Equality compares instants, so the parsed text below matches despite its different
    // offset.
    EXPECT_EQ(time->AtOffset(60).Timestamp(), "2024-02-29T21:07:09+01:00");
    EXPECT_EQ(time->AtOffset(-210).Timestamp(), "2024-02-29T16:37:09-03:30");
    EXPECT_EQ(DateTime::ParseTimestamp("2024-02-29T16:37:09-03:30"), time);
    EXPECT_EQ(DateTime::ParseTimestamp(DateTime().Timestamp()), DateTime());
}

TEST(DateTime, WhatIsWrittenOnAnyClockReadsBack) {
    // A time zone rule may set the clock up to a day from UTC; beyond that, nothing the form can hold is
    // lost.
    for (const int offset : {0, 15 * 60, -15 * 60, 24 * 60 + 59, -(24 * 60 + 59), 99 * 60 + 59, 100 * 60}) {
        const DateTime time = DateTime::FromUnixMilliseconds(1'767'225'600'000, offset);
        EXPECT_EQ(DateTime::ParseTimestamp(time.Timestamp()), time) << time.Timestamp();
    }
}

TEST(DateTime, RefusesWhatIsNoTimestamp) {
    // Among these are a 29 February in a common year, an offset with 60 minutes, a trailing space
    // and a sign inside the day.
    for (const char* text : {"", "yesterday", "2023-02-29T00:00:00+00:00", "2024-13-01T00:00:00+00:00",
                             "2024-01-01T24:00:00+00:00", "2024-01-01T00:00:00+14:60", "2024-01-01T00:00:00",
                             "2024-01-01T00:00:00+00:00 ", "2024-01--1T00:00:00+00:00"}) {
        EXPECT_FALSE(DateTime::ParseTimestamp(text)) << text;
    }
}

TEST(DateTime, IsSpeltOutInEachLanguage) {
    // This clock is an hour ahead of UTC, where it is still 23:07:09 on 5 March. GeneralText keeps
    // the local clock, the universal form does not.
    const DateTime time({.year = 2024, .month = 3, .day = 6, .hour = 0, .minute = 7, .second = 9}, 60);

    EXPECT_EQ(time.GeneralText(), "3/6/2024 12:07:09 AM");
    EXPECT_EQ(time.FullUniversalText(Language::English), "Tuesday, March 5, 2024 11:07:09 PM");
    EXPECT_EQ(time.FullUniversalText(Language::Japanese), "2024年3月5日 23:07:09");
    EXPECT_EQ(time.FullUniversalText(Language::Korean), "2024년 3월 5일 화요일 오후 11:07:09");
}

TEST(Display, WidensOrHeightensTheLogicalScreen) {
    // A screen wider than 16:9 keeps 1080 in height and a taller one 1920 in width. So 1600 by 720
    // scales by 1.5 to 2400 by 1080, and the insets of 40 and 20 become 60 and 30.
    EXPECT_EQ((Display{.pixels = {1280, 720}}.LogicalSize()), Vec2(1920, 1080));
    EXPECT_EQ((Display{.pixels = {1600, 720}}.LogicalSize()), Vec2(2400, 1080));
    EXPECT_EQ((Display{.pixels = {1024, 768}}.LogicalSize()), Vec2(1920, 1440));
    EXPECT_EQ((Display{.pixels = {0, 0}}.LogicalSize()), Vec2(1920, 1920));

    const Display notched{.pixels = {1600, 720}, .insetMin = {40, 0}, .insetMax = {0, 20}};
    EXPECT_EQ(notched.SafeArea(), (Rect{{60, 0}, {2400, 1050}}));
}

TEST(Files, AWriteReplacesTheWholeFileAndLeavesNothingElse) {
    const TemporaryFolder folder;
    const fs::path file = folder.Path() / "saves" / "slot";
    EXPECT_FALSE(ReadFile(file));

    WriteFile(file, std::string(200'000, 'x'));
    EXPECT_EQ(ReadFile(file)->size(), 200'000u);

    // The shorter text shows that nothing of the long one remains; ReadTextFile also drops the
    // byte order mark.
    WriteFile(file, "\xEF\xBB\xBFshort");
    EXPECT_EQ(ReadTextFile(file), "short");
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), {}), 1);
}

TEST(Files, FailuresAreReported) {
    const TemporaryFolder folder;
    WriteFile(folder.Path() / "taken" / "file", "kept");

    EXPECT_THROW(WriteFile(folder.Path() / "taken", "text"), Error);
    EXPECT_THROW(WriteFile(folder.Path() / "taken" / "file" / "below", "text"), Error);
    EXPECT_THROW(ReadFile(folder.Path() / "taken"), Error);

    EXPECT_EQ(ReadFile(folder.Path() / "taken" / "file"), "kept");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1);
}

TEST(FileLock, OneOfManyCopiesStartedAtOnceHoldsItWhateverStoodInItsPlace) {
    constexpr int Copies = 4;
    constexpr int Rounds = 10;
    const TemporaryFolder folder;
    const fs::path lock = folder.Path() / "running.lock";

    for (int round = 0; round < Rounds; ++round) {
        fs::remove(lock);
        // A folder in the lock's place has to be cleared away by the copies themselves as they
        // race for it.
        fs::create_directory(lock);

        // Each copy reports what it found, and holds on until the others have looked as well.
        std::array<int, 2> go{};
        std::array<int, 2> found{};
        std::array<int, 2> done{};
        ASSERT_EQ(pipe(go.data()) | pipe(found.data()) | pipe(done.data()), 0);
        std::vector<pid_t> copies;
        for (int copy = 0; copy < Copies; ++copy) {
            const pid_t pid = fork();
            if (pid == 0) {
                char byte = 0;
                // Reading go or done returns 0 once no process holds its write end, so each copy
                // must close its own or wait forever.
                close(go[1]);
                close(done[1]);
                if (read(go[0], &byte, 1) != 0) {
                    _exit(1);
                }
                const FileLock taken(lock);
                const char outcome = taken.IsHeld() ? 'H' : taken.IsHeldElsewhere() ? 'E' : '?';
                const bool told = write(found[1], &outcome, 1) == 1;
                // Staying until done closes keeps the lock held while the others look. _exit skips
                // the exit handlers inherited from the parent.
                _exit(told && read(done[0], &byte, 1) == 0 ? 0 : 1);
            }
            copies.push_back(pid);
        }
        close(go[0]);
        // Closing go starts the copies together. With found[1] closed here too, a copy that died
        // gives '-' instead of a read that never ends.
        close(go[1]);
        close(found[1]);
        std::string outcomes(Copies, ' ');
        for (char& outcome : outcomes) {
            if (read(found[0], &outcome, 1) != 1) {
                outcome = '-';
            }
        }
        close(done[1]);
        // The copies must be gone before the next round removes the lock file.
        for (const pid_t pid : copies) {
            waitpid(pid, nullptr, 0);
        }
        for (const int end : {found[0], done[0]}) {
            close(end);
        }

        std::ranges::sort(outcomes);
        EXPECT_EQ(outcomes, "EEEH") << "round " << round;
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(lock)));
    }
    // Besides the lock, one entry stays for each round, since what stood in its place is put aside
    // and not deleted.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1 + Rounds);
}

TEST(Files, AssetsAreFoundBesideTheProgramOrInTheInstallPrefix) {
    const TemporaryFolder prefix;
    const fs::path bin = prefix.Path() / "bin";
    EXPECT_THROW(FindAssetFolder(bin), Error);

    CreateFolder(prefix.Path() / "share/ostrel");
    EXPECT_EQ(FindAssetFolder(bin), prefix.Path() / "share/ostrel");

    CreateFolder(bin / "data");
    // The data folder beside the program wins over the install prefix when both exist.
    EXPECT_EQ(FindAssetFolder(bin), bin / "data");
}

TEST(Host, OpensOnlyWebLinks) {
    HeadlessHost host;
    for (const char* address :
         {"file:///etc/passwd", "--help", "httpx://a", "https://a b", "http://a\n", ""}) {
        EXPECT_FALSE(host.OpenLink(address)) << address;
    }

    EXPECT_TRUE(host.OpenLink("https://example.org/?a=1&b=2"));
    EXPECT_EQ(host.openedLinks, std::vector<std::string>{"https://example.org/?a=1&b=2"});
}

TEST(Language, TellsTheTwoKindsOfChineseApart) {
    EXPECT_EQ(LanguageFromCodes("zh", ""), Language::ChineseSimplified);
    EXPECT_EQ(LanguageFromCodes("zh", "CN"), Language::ChineseSimplified);
    EXPECT_EQ(LanguageFromCodes("zh", "TW"), Language::ChineseTraditional);
    EXPECT_EQ(LanguageFromCodes("fr", "TW"), Language::Other);
}

TEST(Sha1, GivesTheKnownDigest) {
    EXPECT_EQ(fmt::format("{:02x}", fmt::join(Sha1("abc"), "")), "a9993e364706816aba3e25717850c26c9cd0d89d");
}

TEST(StepPacer, KeepsSixtyStepsASecondAndDropsALongPause) {
    // The times are made up from the clock's epoch, so the result does not depend on how fast the
    // test runs.
    const StepPacer::Clock::time_point start;
    StepPacer pacer(start);

    int steps = 0;
    for (auto now = start; now < start + 1s; now += 7ms) {
        steps += pacer.TakeSteps(now);
    }
    EXPECT_EQ(steps, 60);

    EXPECT_EQ(pacer.TakeSteps(start + 1h + 1ms), StepPacer::MostStepsAtOnce);
    // The rest of the hour was dropped, or this call would return the maximum again.
    EXPECT_EQ(pacer.TakeSteps(start + 1h + 2ms), 0);
}

} // namespace
} // namespace engine
