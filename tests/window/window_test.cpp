#include "engine/platform/display.h"
#include "engine/platform/files.h"
#include "engine/render/picture.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <bit>
#include <cstdlib>
#include <sstream>

namespace engine {
namespace {

struct Outcome {
    int exitCode = 0;
    std::string output;
    std::string errors;
};

/// Runs the command in the folder, which it may leave files in.
Outcome RunCommandIn(const TemporaryFolder& folder, const std::string& command) {
    const std::string files = folder.Path().string();

    // Graphics drivers do not free all they take, which is no leak of ours.
    const std::string line =
        fmt::format("cd '{}' && ASAN_OPTIONS=detect_leaks=0 {} >out 2>err", files, command);
    const int status = std::system(line.c_str());
    return {WEXITSTATUS(status), *ReadFile(folder.Path() / "out"), *ReadFile(folder.Path() / "err")};
}

Outcome RunCommand(const std::string& command) {
    const TemporaryFolder folder;
    return RunCommandIn(folder, command);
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

/// What an X display showed of a window, from a copy of the screen in the dump format that Xvfb keeps it in.
struct WindowShot {
    std::string name;
    Int2 corner{};
    Picture picture;
};

struct Resized {
    std::vector<WindowShot> shots;

    /// What the program said, line by line.
    std::vector<std::string> said;
};

std::uint32_t ReadBigEndian(const std::string& bytes, size_t at) {
    std::uint32_t value = 0;
    for (size_t index = at; index < at + 4; ++index) {
        value = (value << 8) | static_cast<std::uint8_t>(bytes.at(index));
    }
    return value;
}

/// The part of the screen at `corner` and `size`. Xvfb keeps four bytes a pixel.
Picture CutWindow(const std::string& screen, Int2 corner, Int2 size) {
    const auto field = [&screen](int index) { return ReadBigEndian(screen, index * 4); };
    const std::uint32_t headerBytes = field(0);
    const Int2 screenSize(static_cast<int>(field(4)), static_cast<int>(field(5)));
    const bool lowByteFirst = field(7) == 0;
    const std::uint32_t rowBytes = field(12);
    const std::array<std::uint32_t, 3> masks{field(14), field(15), field(16)};
    const std::uint32_t colourEntryBytes = 12;
    const size_t first = headerBytes + field(19) * colourEntryBytes;
    EXPECT_EQ(field(11), 32U);
    EXPECT_TRUE(corner.x >= 0 && corner.y >= 0 && corner.x + size.x <= screenSize.x &&
                corner.y + size.y <= screenSize.y)
        << "The window lies beyond the screen";

    Picture picture{.size = size};
    picture.bytes.resize(static_cast<size_t>(size.x) * size.y * Picture::BytesPerPixel);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const size_t at = first + static_cast<size_t>(corner.y + y) * rowBytes + (corner.x + x) * 4;
            std::uint32_t value = 0;
            for (int byte = 0; byte < 4; ++byte) {
                const auto part = static_cast<std::uint8_t>(screen.at(at + byte));
                value |= static_cast<std::uint32_t>(part) << (lowByteFirst ? 8 * byte : 8 * (3 - byte));
            }

            std::uint8_t* pixel =
                &picture.bytes[(static_cast<size_t>(y) * size.x + x) * Picture::BytesPerPixel];
            for (size_t channel = 0; channel < masks.size(); ++channel) {
                pixel[channel] =
                    static_cast<std::uint8_t>((value & masks[channel]) >> std::countr_zero(masks[channel]));
            }
            pixel[3] = 255;
        }
    }
    return picture;
}

Resized ShootWith(std::string_view label, const std::string& script);

/// Gives a window in turn each size of `sizes` (as the script takes them), and keeps what the screen showed
/// of it after each. `settings` are the script's own. With OSTREL_SHOTS set, the pictures are saved there
/// too, named after `label`.
Resized ResizeAndShoot(std::string_view label, std::string_view settings, std::string_view sizes,
                       const std::string& program) {
    // The settings are the script's environment, which xvfb-run hands on through env.
    return ShootWith(label, fmt::format("env {} '{}/resized.sh' screen shots '{}' {}", settings,
                                        OSTREL_WINDOW_SCRIPTS, sizes, program));
}

/// Runs a script of this folder on an Xvfb display, which it is given the folders of, and keeps what the
/// screen showed of the window each time the script printed a shot's name and the window's place and size.
Resized ShootWith(std::string_view label, const std::string& script) {
    const TemporaryFolder folder;
    std::filesystem::create_directory(folder.Path() / "screen");
    std::filesystem::create_directory(folder.Path() / "shots");
    const Outcome outcome =
        RunCommandIn(folder, fmt::format("XDG_DATA_HOME=\"$PWD/data\" SDL_VIDEODRIVER=x11 xvfb-run -a "
                                         "-s \"-screen 0 2600x1200x24 -nocursor -fbdir $PWD/screen\" {}",
                                         script));
    EXPECT_EQ(outcome.exitCode, 0) << outcome.errors;

    Resized resized;
    std::istringstream lines(outcome.output);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("said ")) {
            resized.said.push_back(line.substr(5));
            continue;
        }

        WindowShot shot;
        Int2 size{};
        if (std::sscanf(line.c_str(), "%*s X=%d Y=%d WIDTH=%d HEIGHT=%d", &shot.corner.x, &shot.corner.y,
                        &size.x, &size.y) != 4) {
            ADD_FAILURE() << "Not a shot: " << line;
            continue;
        }
        shot.name = line.substr(0, line.find(' '));
        shot.picture =
            CutWindow(*ReadFile(folder.Path() / "shots" / (shot.name + ".xwd")), shot.corner, size);
        if (const char* saved = std::getenv("OSTREL_SHOTS")) {
            shot.picture.SavePng(std::filesystem::path(saved) /
                                 fmt::format("resized_{}_{}.png", label, shot.name));
        }
        resized.shots.push_back(std::move(shot));
    }
    return resized;
}

Color Rgb(std::uint32_t value) {
    return {static_cast<float>(value >> 16) / 255.0f, static_cast<float>((value >> 8) & 0xff) / 255.0f,
            static_cast<float>(value & 0xff) / 255.0f};
}

bool IsNear(Color seen, Color wanted) {
    constexpr float Tolerance = 6.0f / 255.0f;
    return std::abs(seen.r - wanted.r) <= Tolerance && std::abs(seen.g - wanted.g) <= Tolerance &&
           std::abs(seen.b - wanted.b) <= Tolerance;
}

/// How many pixels of the window differ from the fixture's screen at the window's size: its two buttons in
/// their corners and its square in the middle (in either colour) on paper. The edges of each are left out.
int PixelsAmiss(const Picture& picture) {
    const Vec2 logical = Display{.pixels = picture.size}.LogicalSize();
    const float scale = static_cast<float>(picture.size.x) / logical.x;
    constexpr float Side = 300.0f;
    constexpr float Edge = 2.0f;
    const Rect hello{logical - Side, logical};
    const Rect quit{{0.0f, 0.0f}, {Side, Side}};
    const Rect middle{logical * 0.5f - Side * 0.5f, logical * 0.5f + Side * 0.5f};
    const Color paper = Rgb(0xf3e9d2);

    int amiss = 0;
    for (int y = 0; y < picture.size.y; ++y) {
        for (int x = 0; x < picture.size.x; ++x) {
            const Vec2 point = (Vec2(x, y) + 0.5f) / scale;
            const auto inside = [&](const Rect& rect) { return rect.Contains(point); };
            const auto nearEdge = [&](const Rect& rect) {
                const Rect outer{rect.min - Edge / scale, rect.max + Edge / scale};
                const Rect inner{rect.min + Edge / scale, rect.max - Edge / scale};
                return outer.Contains(point) && !inner.Contains(point);
            };
            if (nearEdge(hello) || nearEdge(quit) || nearEdge(middle)) {
                continue;
            }

            const Color seen = picture.At({x, y});
            const bool right = inside(hello)    ? IsNear(seen, Rgb(0xc8402b))
                               : inside(quit)   ? IsNear(seen, Rgb(0x237fbd))
                               : inside(middle) ? IsNear(seen, Rgb(0xd9a032)) || IsNear(seen, Rgb(0x5d8a3c))
                                                : IsNear(seen, paper);
            amiss += right ? 0 : 1;
        }
    }
    return amiss;
}

/// Growing and shrinking, in three shapes, at a pause and twice in a row with no time between.
constexpr std::string_view Resizes = "2000x900 2400x1080 1024x768 1500x800+ 1700x1000+ 1280x720 960x720";

TEST(Window, AResizedWindowShowsTheWholeScreenAtItsNewSize) {
    for (const std::string_view moving : {"", " --blinking"}) {
        const Resized resized = ResizeAndShoot(moving.empty() ? "fixture" : "blinking", "", Resizes,
                                               Program() + std::string(moving));

        EXPECT_EQ(resized.shots.size(), 10U);
        for (const WindowShot& shot : resized.shots) {
            EXPECT_EQ(PixelsAmiss(shot.picture), 0) << shot.name << moving;
        }

        // The button in the top right corner is found where the window shows it, at each size.
        const std::vector<std::string> clicks{"ready",           "hello 2400x1080", "hello 2400x1080",
                                              "hello 1920x1440", "hello 1920x1080", "hello 1920x1440",
                                              "goodbye"};
        EXPECT_EQ(resized.said, clicks) << moving;
    }
}

TEST(Window, AResizedGameFillsItsWindow) {
    // Grown, the game holds its pictures larger, which takes software drawing a moment.
    const std::vector<WindowShot> shots =
        ResizeAndShoot("game", "NO_CLICK=1 PAUSE=1.5", "2000x900 2400x1080 1024x768",
                       fmt::format("'{}'", (ProgramFolder() / "ostrel").string()))
            .shots;

    EXPECT_EQ(shots.size(), 6U);
    for (const WindowShot& shot : shots) {
        // Ink and shadows are never quite black; what the window was not given is.
        const auto& bytes = shot.picture.bytes;
        int black = 0;
        for (size_t at = 0; at < bytes.size(); at += Picture::BytesPerPixel) {
            black += bytes[at] + bytes[at + 1] + bytes[at + 2] < 10 ? 1 : 0;
        }
        EXPECT_EQ(black, 0) << shot.name;
    }
}

// A pointer that rests on the options' Audio tab while the window shrinks lies over the Video tab after: that
// tab is lit, and Audio no longer.
TEST(Window, AfterAResizeTheOptionsLightTheTabUnderTheRestingPointer) {
    const std::vector<WindowShot> shots =
        ShootWith("options", fmt::format("'{}/options_resized.sh' screen shots '{}'", OSTREL_WINDOW_SCRIPTS,
                                         (ProgramFolder() / "ostrel").string()))
            .shots;
    ASSERT_EQ(shots.size(), 2U);

    // The faces of the tabs, left of their words.
    const auto face = [](const Picture& picture, Int2 at) {
        const std::uint8_t* pixel =
            &picture.bytes[(static_cast<size_t>(at.y) * picture.size.x + at.x) * Picture::BytesPerPixel];
        return Rgb((pixel[0] << 16) | (pixel[1] << 8) | pixel[2]);
    };
    const Color lit = face(shots[0].picture, {162, 285});
    const Color plain = face(shots[0].picture, {162, 356});
    ASSERT_FALSE(IsNear(lit, plain));

    EXPECT_TRUE(IsNear(face(shots[1].picture, {130, 285}), lit)) << "Video";
    EXPECT_TRUE(IsNear(face(shots[1].picture, {130, 228}), plain)) << "Audio";
}

} // namespace
} // namespace engine
