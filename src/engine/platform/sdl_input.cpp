/*
 * Turns one SDL event at a time into engine events, appended to the caller's list; some events add
 * none. `Translate` picks by type and passes window and gamepad events on to two helpers.
 * Positions are converted with the `Screen` given in the same call and come out in logical units
 * with y counted upwards. Mouse motion, clicks, leaving and resizing all end in `MoveMouse`, which
 * drops repeats. Between calls the object remembers the opened gamepads, the pointer's last place
 * and whether the left button is held, so events must arrive in the order SDL gave them.
 */
#include "engine/platform/sdl_input.h"

#include <SDL.h>

#include <algorithm>
#include <optional>

namespace engine {
namespace {

// Letters are missing here because `KeyOf` computes them. A key found in neither place gives no
// event.
constexpr std::pair<SDL_Keycode, Key> Keys[] = {
    {SDLK_RETURN, Key::Enter},      {SDLK_KP_ENTER, Key::NumpadEnter},
    {SDLK_ESCAPE, Key::Escape},     {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},     {SDLK_TAB, Key::Tab},
    {SDLK_SPACE, Key::Space},       {SDLK_LEFT, Key::LeftArrow},
    {SDLK_RIGHT, Key::RightArrow},  {SDLK_UP, Key::UpArrow},
    {SDLK_DOWN, Key::DownArrow},    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},           {SDLK_PAGEUP, Key::PageUp},
    {SDLK_PAGEDOWN, Key::PageDown}, {SDLK_LSHIFT, Key::LeftShift},
    {SDLK_RSHIFT, Key::RightShift}, {SDLK_LCTRL, Key::LeftCtrl},
    {SDLK_RCTRL, Key::RightCtrl},   {SDLK_LGUI, Key::LeftCommand},
    {SDLK_RGUI, Key::RightCommand},
};

// SDL's letters follow the Xbox layout, while the engine names the face buttons by their position,
// so A is the lower one.
constexpr std::pair<int, PadButton> Buttons[] = {
    {SDL_CONTROLLER_BUTTON_A, PadButton::South},
    {SDL_CONTROLLER_BUTTON_B, PadButton::East},
    {SDL_CONTROLLER_BUTTON_X, PadButton::West},
    {SDL_CONTROLLER_BUTTON_Y, PadButton::North},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadButton::LeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton::RightShoulder},
    {SDL_CONTROLLER_BUTTON_START, PadButton::Start},
    {SDL_CONTROLLER_BUTTON_BACK, PadButton::Select},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::DpadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::DpadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::DpadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::DpadRight},
};

constexpr std::pair<int, PadAxis> Axes[] = {
    {SDL_CONTROLLER_AXIS_LEFTX, PadAxis::LeftX},
    {SDL_CONTROLLER_AXIS_LEFTY, PadAxis::LeftY},
    {SDL_CONTROLLER_AXIS_RIGHTX, PadAxis::RightX},
    {SDL_CONTROLLER_AXIS_RIGHTY, PadAxis::RightY},
    {SDL_CONTROLLER_AXIS_TRIGGERLEFT, PadAxis::LeftTrigger},
    {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, PadAxis::RightTrigger},
};

// Must list each finger event that `Translate` handles, for it uses the result of this lookup
// without testing it.
constexpr std::pair<int, TouchPhase> Phases[] = {
    {SDL_FINGERDOWN, TouchPhase::Began},
    {SDL_FINGERMOTION, TouchPhase::Moved},
    {SDL_FINGERUP, TouchPhase::Ended},
};

// Searches from the front and gives nothing for a code that is not listed. `SDL_Keycode` is a
// plain 32-bit integer type, which is why `Keys` fits a table of `int` as well.
template <class Value, size_t Size>
std::optional<Value> LookUp(const std::pair<int, Value> (&table)[Size], int code) {
    const auto found = std::ranges::find(table, code, &std::pair<int, Value>::first);
    return found != std::end(table) ? std::optional(found->second) : std::nullopt;
}

std::optional<Key> KeyOf(SDL_Keycode code) {
    // SDL's letter codes follow one another as in ASCII, so this needs the letters of `Key` to be
    // consecutive too: `SDLK_c` becomes `Key::A` plus 2.
    if (code >= SDLK_a && code <= SDLK_z) {
        return static_cast<Key>(static_cast<int>(Key::A) + code - SDLK_a);
    }
    return LookUp(Keys, code);
}

PadFamily FamilyOf(SDL_GameController* controller) {
    switch (SDL_GameControllerGetType(controller)) {
    case SDL_CONTROLLER_TYPE_PS3:
    case SDL_CONTROLLER_TYPE_PS4:
    case SDL_CONTROLLER_TYPE_PS5:
        return PadFamily::Sony;
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_PAIR:
        return PadFamily::Switch;
    // Types not listed above, unknown ones included, count as Xbox.
    default:
        return PadFamily::Xbox;
    }
}

/// From a share of the window, counted from its top left.
Vec2 ToLogical(Vec2 share, const SdlInput::Screen& screen) {
    // The y axis is turned over: on a logical screen of 800 by 600, the share (0.25, 0.25) becomes
    // (200, 450).
    return Vec2(share.x, 1.0f - share.y) * screen.logical;
}

Vec2 PixelToLogical(int x, int y, const SdlInput::Screen& screen) {
    // The half aims at the middle of the pixel. In a window 100 wide, pixel 0 gives 0.005 and
    // pixel 99 gives 0.995, so neither end falls on the edge itself.
    return ToLogical((Vec2(x, y) + 0.5f) / screen.window, screen);
}

/// The place just beyond the nearest edge of the screen.
Vec2 PushOutside(Vec2 position, Vec2 size) {
    // Holds the distance to the nearer edge on each axis, and the smaller one decides which axis
    // moves. At (790, 300) on 800 by 600 that is (10, 300), so x becomes 801 and y stays. A place
    // already outside has a negative distance and stays outside.
    const Vec2 toEdge = glm::min(position, size - position);
    const int axis = toEdge.x < toEdge.y ? 0 : 1;
    position[axis] = position[axis] < size[axis] * 0.5f ? -1.0f : size[axis] + 1.0f;
    return position;
}

} // namespace

void SdlInput::Translate(const SDL_Event& event, const Screen& screen, std::vector<DeviceEvent>& events) {
    switch (event.type) {
    case SDL_MOUSEMOTION:
        MoveMouseTo({event.motion.x, event.motion.y}, screen, events);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            mouseDown = event.type == SDL_MOUSEBUTTONDOWN;
            // The move goes first, so that whoever reads the button event already knows where the
            // click fell, even when no motion was reported before it.
            MoveMouseTo({event.button.x, event.button.y}, screen, events);
            events.emplace_back(MouseButtonChanged{mouseDown});
        }
        break;
    case SDL_MOUSEWHEEL:
        events.emplace_back(WheelTurned{{event.wheel.preciseX, event.wheel.preciseY}});
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        // A laptop's touchpad reports fingers too, but those are no places on the screen.
        if (SDL_GetTouchDeviceType(event.tfinger.touchId) <= SDL_TOUCH_DEVICE_DIRECT) {
            events.emplace_back(TouchChanged{*LookUp(Phases, static_cast<int>(event.type)),
                                             ToLogical({event.tfinger.x, event.tfinger.y}, screen),
                                             event.tfinger.fingerId});
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (const std::optional<Key> key = KeyOf(event.key.keysym.sym)) {
            // SDL repeats `SDL_KEYDOWN` while a key is held, and each repeat is passed on as
            // another press.
            events.emplace_back(KeyChanged{*key, event.type == SDL_KEYDOWN});
        }
        break;
    case SDL_TEXTINPUT:
        events.emplace_back(TextTyped{event.text.text});
        break;
    case SDL_TEXTEDITING:
        events.emplace_back(TextComposed{event.edit.text});
        break;
    case SDL_WINDOWEVENT:
        TranslateWindowEvent(event, screen, events);
        break;
    case SDL_CONTROLLERDEVICEADDED:
        // Here `which` is a device index, but in the other gamepad events it is an instance id, so
        // the id to remember is read from the opened joystick. A gamepad that fails to open is not
        // listed, and its later events are ignored.
        if (SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which)) {
            const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
            pads.push_back({DeviceKind::Gamepad, id, FamilyOf(controller)});
        }
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_CONTROLLERAXISMOTION:
        TranslatePadEvent(event, events);
        break;
    case SDL_QUIT:
        events.emplace_back(QuitAsked{});
        break;
    default:
        break;
    }
}

void SdlInput::TranslateWindowEvent(const SDL_Event& event, const Screen& screen,
                                    std::vector<DeviceEvent>& events) {
    const int what = event.window.event;
    if (what == SDL_WINDOWEVENT_FOCUS_GAINED || what == SDL_WINDOWEVENT_FOCUS_LOST) {
        events.emplace_back(FocusChanged{what == SDL_WINDOWEVENT_FOCUS_GAINED});
    }

    // The last motion lies inside the window, where it would keep a button lit or the map scrolling.
    if (what == SDL_WINDOWEVENT_LEAVE && !mouseDown) {
        // Forgetting the pixel makes a later resize keep the pointer outside instead of bringing
        // it back in. While the left button is held none of this happens, so a drag keeps its last
        // place.
        mousePixel.reset();
        MoveMouse(PushOutside(mousePosition, screen.logical), events);
    }

    // A resized window lays the screen out anew under a pointer that has not moved: it now lies over
    // whatever is drawn at its place in the window, which the last motion's place on the old screen is not.
    if (what == SDL_WINDOWEVENT_SIZE_CHANGED && mouseSeen) {
        // Relies on `screen` already holding the new sizes. Until the mouse has been seen once
        // there is no place to convert, and nothing is reported.
        MoveMouse(mousePixel ? PixelToLogical(mousePixel->x, mousePixel->y, screen)
                             : PushOutside(mousePosition, screen.logical),
                  events);
    }
}

void SdlInput::TranslatePadEvent(const SDL_Event& event, std::vector<DeviceEvent>& events) {
    // The three kinds of event keep the gamepad's id in the same place.
    const auto found = std::ranges::find(pads, event.cdevice.which, &Device::id);
    if (found == pads.end()) {
        return;
    }
    // A copy, because the erasure below invalidates `found` while the events still need the
    // device.
    const Device pad = *found;

    if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        SDL_GameControllerClose(SDL_GameControllerFromInstanceID(pad.id));
        std::erase(pads, pad);
        events.emplace_back(PadRemoved{pad});
    } else if (event.type != SDL_CONTROLLERAXISMOTION) {
        // Buttons missing from the table, such as the guide button, are dropped.
        if (const std::optional<PadButton> button = LookUp(Buttons, event.cbutton.button)) {
            events.emplace_back(PadButtonChanged{pad, *button, event.type == SDL_CONTROLLERBUTTONDOWN});
        }
    } else if (const std::optional<PadAxis> axis = LookUp(Axes, event.caxis.axis)) {
        // SDL's axes run from -32768 to 32767, so dividing by 32767 takes the lowest value
        // slightly below -1, which the limit corrects.
        const float value = std::max(event.caxis.value / static_cast<float>(SDL_JOYSTICK_AXIS_MAX), -1.0f);
        // SDL counts a stick pulled down as positive. Turning the sign makes up positive, as with
        // positions; the triggers keep theirs.
        const bool pointsDown = axis == PadAxis::LeftY || axis == PadAxis::RightY;
        events.emplace_back(PadAxisMoved{pad, *axis, pointsDown ? -value : value});
    }
}

void SdlInput::MoveMouseTo(Int2 pixel, const Screen& screen, std::vector<DeviceEvent>& events) {
    mousePixel = pixel;
    mouseSeen = true;
    MoveMouse(PixelToLogical(pixel.x, pixel.y, screen), events);
}

void SdlInput::MoveMouse(Vec2 position, std::vector<DeviceEvent>& events) {
    // A click without motion therefore adds only its button event.
    if (position != mousePosition) {
        mousePosition = position;
        events.emplace_back(MouseMoved{position});
    }
}

} // namespace engine
