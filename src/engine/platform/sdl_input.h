#pragma once

#include "engine/input/device_event.h"

#include <vector>

union SDL_Event;

namespace engine {

/// Turns SDL's events into the engine's, and opens gamepads as they are plugged in.
class SdlInput {
public:
    /// Sizes to convert positions with: the window's in the system's own units, and the logical screen's.
    struct Screen {
        Vec2 window{};
        Vec2 logical{};
    };

    void Translate(const SDL_Event& event, const Screen& screen, std::vector<DeviceEvent>& events);

private:
    void TranslateWindowEvent(const SDL_Event& event, const Screen& screen, std::vector<DeviceEvent>& events);
    void TranslatePadEvent(const SDL_Event& event, std::vector<DeviceEvent>& events);
    void MoveMouse(Vec2 position, std::vector<DeviceEvent>& events);

    std::vector<Device> pads;
    Vec2 mousePosition{};
    bool mouseDown = false;
};

} // namespace engine
