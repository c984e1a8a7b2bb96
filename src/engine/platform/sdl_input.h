#pragma once

#include "engine/input/device_event.h"

#include <optional>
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
    /// To a place in the window, in the system's own units.
    void MoveMouseTo(Int2 pixel, const Screen& screen, std::vector<DeviceEvent>& events);
    void MoveMouse(Vec2 position, std::vector<DeviceEvent>& events);

    std::vector<Device> pads;
    Vec2 mousePosition{};

    /// Where the mouse last moved in the window; none since it left it.
    std::optional<Int2> mousePixel;
    bool mouseSeen = false;
    bool mouseDown = false;
};

} // namespace engine
