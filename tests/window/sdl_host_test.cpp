#include "engine/input/devices.h"
#include "engine/platform/sdl_host.h"

#include <SDL.h>
#include <gtest/gtest.h>

/// SDL unloads the graphics driver with the window, and what the driver kept would count as our leak.
extern "C" int __lsan_is_turned_off() {
    return 1;
}

namespace engine {
namespace {

class SdlDevices : public testing::Test {
protected:
    SdlDevices() {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        host.emplace("Window test", std::vector<std::filesystem::path>{});
    }

    void Step() { devices.Step(host->PollEvents()); }

    std::optional<SdlHost> host;
    Devices devices;
};

TEST_F(SdlDevices, AGamepadIsHeardFromPluggingInToUnplugging) {
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    Step();

    SDL_Joystick* stick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    ASSERT_NE(stick, nullptr);
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_Y, SDL_PRESSED);
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
    Step();

    ASSERT_EQ(devices.Pads().size(), 1u);
    EXPECT_TRUE(devices.Pads()[0].Down(PadButton::North));
    EXPECT_EQ(devices.Pads()[0].Axis(PadAxis::LeftY), 1.0f);
    EXPECT_EQ(devices.Pads()[0].Axis(PadAxis::RightTrigger), 1.0f);

    SDL_JoystickDetachVirtual(index);
    Step();
    EXPECT_FALSE(devices.Pads()[0].Down(PadButton::North));
    EXPECT_EQ(devices.Pads()[0].Axis(PadAxis::LeftY), 0.0f);
}

TEST_F(SdlDevices, AMouseThatLeavesTheWindowIsOffTheScreen) {
    SDL_Event motion{.motion = {.type = SDL_MOUSEMOTION, .x = 1270, .y = 240}};
    SDL_PushEvent(&motion);
    Step();
    EXPECT_LT(glm::distance(devices.Pointer().position, Vec2(1905, 720)), 2.0f);

    SDL_Event leaving{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_LEAVE}};
    SDL_PushEvent(&leaving);
    Step();
    EXPECT_GT(devices.Pointer().position.x, 1920.0f);
}

/// A pointer that rests while the window changes size lies over what the window now shows at its place, as
/// the screen is laid out anew: not where its last motion lay on the old screen, which would keep a button
/// lit that it has left. One that has left the window stays off the screen, taller as it now may be.
TEST_F(SdlDevices, AMouseThatRestsWhileTheWindowIsResizedLiesWhereTheWindowNowShowsIt) {
    SDL_Window* window = SDL_GetWindowFromID(1);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    const struct {
        Int2 size;
        Vec2 position;
    } sizes[] = {
        {{1024, 576}, {600.9f, 741.6f}}, {{1024, 768}, {600.9f, 1101.6f}}, {{1280, 720}, {480.8f, 809.6f}}};
    for (const auto& [size, position] : sizes) {
        SDL_Event motion{.motion = {.type = SDL_MOUSEMOTION, .x = 320, .y = 180}};
        SDL_PushEvent(&motion);
        Step();
        SDL_SetWindowSize(window, size.x, size.y);
        Step();
        EXPECT_LT(glm::distance(devices.Pointer().position, position), 1.0f)
            << size.x << "x" << size.y << ": " << devices.Pointer().position.x << ", "
            << devices.Pointer().position.y;
    }

    SDL_SetWindowSize(window, 1280, 720);
    SDL_Event leaving{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_LEAVE}};
    SDL_Event motion{.motion = {.type = SDL_MOUSEMOTION, .x = 640, .y = 2}};
    SDL_PushEvent(&motion);
    SDL_PushEvent(&leaving);
    Step();
    EXPECT_GT(devices.Pointer().position.y, 1080.0f);
    SDL_SetWindowSize(window, 1024, 768);
    Step();
    EXPECT_GT(devices.Pointer().position.y, 1440.0f);
}

} // namespace
} // namespace engine
