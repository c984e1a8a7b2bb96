#include "engine/platform/files.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

namespace engine {
namespace {

struct Outcome {
    int exitCode = 0;
    std::string output;
    std::string errors;
};

Outcome RunCommand(const std::string& command) {
    const TemporaryFolder folder;
    const std::string files = folder.Path().string();

    // Graphics drivers do not free all they take, which is no leak of ours.
    const std::string line =
        fmt::format("cd '{}' && ASAN_OPTIONS=detect_leaks=0 {} >out 2>err", files, command);
    const int status = std::system(line.c_str());
    return {WEXITSTATUS(status), *ReadFile(folder.Path() / "out"), *ReadFile(folder.Path() / "err")};
}

std::string Program() {
    return fmt::format("'{}'", (ProgramFolder() / "window-fixture").string());
}

TEST(Window, ButtonsAnswerTheMouseBeforeAndAfterAResize) {
    const Outcome outcome = RunCommand(
        fmt::format("SDL_VIDEODRIVER=x11 xvfb-run -a -s '-screen 0 1400x900x24' '{}/click_through.sh' {}",
                    OSTREL_WINDOW_SCRIPTS, Program()));

    EXPECT_EQ(outcome.output, "ready\nhello 1920x1080\nhello 1920x1440\ngoodbye\n") << outcome.errors;
    EXPECT_EQ(outcome.exitCode, 0);
}

TEST(Window, ANewGameIsBegunLeftAndContinued) {
    const Outcome outcome = RunCommand(
        fmt::format("SDL_VIDEODRIVER=x11 xvfb-run -a -s '-screen 0 1400x900x24' '{}/first_visit.sh' '{}'",
                    OSTREL_WINDOW_SCRIPTS, (ProgramFolder() / "ostrel").string()));

    ASSERT_EQ(outcome.exitCode, 0) << outcome.errors;
    const std::string hero = outcome.output.substr(0, outcome.output.find('\n') + 1);
    EXPECT_EQ(outcome.output, hero + hero);
}

TEST(Window, TheInstalledGameStartsFromItsPrefixAndCloses) {
    const Outcome outcome = RunCommand(fmt::format(
        "CMAKE='{}' SDL_VIDEODRIVER=x11 xvfb-run -a -s '-screen 0 1400x900x24' '{}/installed.sh' '{}'",
        OSTREL_CMAKE, OSTREL_WINDOW_SCRIPTS, ProgramFolder().string()));

    EXPECT_EQ(outcome.output, "Exec=ostrel\nIcon=ostrel\n128x128/apps/ostrel.png\n256x256/apps/ostrel.png\n"
                              "48x48/apps/ostrel.png\nstarted\nclosed\n")
        << outcome.errors;
    EXPECT_EQ(outcome.exitCode, 0) << outcome.errors;
}

TEST(Window, OpensInsideADisplaySmallerThanItsUsualSizeAndKeepsItsShape) {
    const Outcome outcome = RunCommand(
        fmt::format("SDL_VIDEODRIVER=x11 xvfb-run -a -s '-screen 0 1024x768x24' '{}/first_window.sh' '{}'",
                    OSTREL_WINDOW_SCRIPTS, (ProgramFolder() / "ostrel").string()));

    // The widest 16:9 window that the screen holds, in its middle.
    EXPECT_EQ(outcome.output, "X=0\nY=96\nWIDTH=1024\nHEIGHT=576\n") << outcome.errors;
    EXPECT_EQ(outcome.exitCode, 0) << outcome.errors;
}

TEST(Window, AMachineWithoutSoundHearsOfItOnlyFromTheGame) {
    // The sound library is held to ALSA, and ALSA finds no device in a configuration that names none.
    const Outcome outcome = RunCommand(fmt::format(
        "env -u ALSOFT_LOGLEVEL ALSOFT_DRIVERS=alsa ALSA_CONFIG_PATH=/dev/null SDL_VIDEODRIVER=x11 "
        "xvfb-run -a -s '-screen 0 1400x900x24' '{}/first_window.sh' '{}'",
        OSTREL_WINDOW_SCRIPTS, (ProgramFolder() / "ostrel").string()));

    EXPECT_EQ(outcome.exitCode, 0) << outcome.errors;
    EXPECT_NE(outcome.errors.find("No sound device was found"), std::string::npos) << outcome.errors;
    for (const char* noise : {"ALSA lib", "AL lib"}) {
        EXPECT_EQ(outcome.errors.find(noise), std::string::npos) << outcome.errors;
    }
}

TEST(Window, WhatKeepsTheGameFromStartingIsNamedOnce) {
    const std::pair<std::string, std::string> cases[] = {
        {"SDL_VIDEODRIVER=dummy " + Program(), "OpenGL ES 3"},
        {"env -u SDL_VIDEODRIVER DISPLAY=:no WAYLAND_DISPLAY=/no SDL_KMSDRM_DEVICE_INDEX=99 " + Program(),
         "window"},
        {"SDL_VIDEODRIVER=offscreen " + Program() + " Scenes/nowhere", "Scenes/nowhere"},
        {"cp " + Program() + " alone && ./alone", "data is missing"},
    };

    for (const auto& [command, named] : cases) {
        const Outcome outcome = RunCommand(command);
        const size_t message = outcome.errors.find("Window test: ");

        EXPECT_EQ(outcome.exitCode, 1) << command;
        EXPECT_NE(outcome.errors.find(named, message), std::string::npos) << outcome.errors;
        EXPECT_EQ(outcome.errors.rfind("Window test: "), message) << outcome.errors;
    }
}

} // namespace
} // namespace engine
