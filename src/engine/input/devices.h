#pragma once

#include "engine/input/device_event.h"

#include <array>
#include <deque>
#include <vector>

namespace engine {

/// A key, a button or a finger. It changes at most once in a step.
struct ButtonState {
    bool down = false;
    bool changed = false;

    bool Pressed() const { return down && changed; }
    bool Released() const { return !down && changed; }
};

struct PointerState : ButtonState {
    /// In logical pixels. A finger's stays where it was lifted.
    Vec2 position{};
    bool isTouch = false;

    /// False until the device has been used.
    bool present = false;
};

/// For a text field: either typed text, or a key that went down or repeated.
using Keystroke = std::variant<std::string, Key>;

struct PadState {
    Device device;
    std::array<ButtonState, static_cast<size_t>(PadButton::DpadRight) + 1> buttons{};
    std::array<float, static_cast<size_t>(PadAxis::RightTrigger) + 1> axes{};

    bool Down(PadButton button) const { return buttons[static_cast<size_t>(button)].down; }
    float Axis(PadAxis axis) const { return axes[static_cast<size_t>(axis)]; }
};

/// The state of the mouse, the touchscreen, the keyboard and the gamepads during one step.
///
/// Events that come faster than the steps wait their turn, so a press and its release are never seen in the
/// same step, and a press or release is seen at the place where it happened.
class Devices {
public:
    /// Begins a step with what has happened since the last one.
    void Step(std::vector<DeviceEvent> events);

    /// The first finger or the mouse, whichever was used last. While it is down nothing else takes over.
    const PointerState& Pointer() const { return touchLeads ? touch : mouse; }

    const PointerState& Mouse() const { return mouse; }

    /// The first finger to land; others are ignored for as long as they stay.
    const PointerState& PrimaryTouch() const { return touch; }

    /// Notches turned in this step.
    Vec2 Wheel() const { return wheel; }

    const ButtonState& KeyState(Key key) const { return keys[static_cast<size_t>(key)]; }
    bool ShiftHeld() const;

    /// Control or Command.
    bool ShortcutHeld() const;

    /// Those of this step, in order.
    const std::vector<Keystroke>& Keystrokes() const { return keystrokes; }

    /// The input method's unfinished text.
    const std::string& Composition() const { return composition; }

    /// The gamepads that have been used. One that is unplugged stays, with everything let go.
    const std::vector<PadState>& Pads() const { return pads; }

    /// The devices that did something in this step, in order.
    const std::vector<Device>& Used() const { return used; }

    bool HasFocus() const { return focus.down; }
    bool FocusChangedThisStep() const { return focus.changed; }
    bool QuitRequested() const { return quitRequested; }

    /// Whether events are still waiting for a later step.
    bool HasBacklog() const { return !waiting.empty(); }

private:
    // Each answers false, having changed nothing, when the event must wait for the next step.
    bool Apply(const MouseMoved& event);
    bool Apply(const MouseButtonChanged& event);
    bool Apply(const WheelTurned& event);
    bool Apply(const TouchChanged& event);
    bool Apply(const KeyChanged& event);
    bool Apply(const TextTyped& event);
    bool Apply(const TextComposed& event);
    bool Apply(const PadButtonChanged& event);
    bool Apply(const PadAxisMoved& event);
    bool Apply(const PadRemoved& event);
    bool Apply(const FocusChanged& event);
    bool Apply(const QuitAsked& event);

    void ForgetLastStep();
    void UsePointer(PointerState& pointer);
    void Use(const Device& device);
    PadState& Pad(const Device& device);

    std::deque<DeviceEvent> waiting;
    std::vector<Device> used;

    PointerState mouse;
    PointerState touch{{}, {}, true};
    long long primaryFinger = 0;
    bool touchLeads = false;
    Vec2 wheel{};

    std::array<ButtonState, static_cast<size_t>(Key::RightCommand) + 1> keys{};
    std::vector<Keystroke> keystrokes;
    std::string composition;

    std::vector<PadState> pads;

    ButtonState focus{.down = true};
    bool quitRequested = false;
};

} // namespace engine
