/*
 * Applies device events to the stored state in order, holding some back for later steps. Step
 * clears the marks of the last step, queues the new events and applies them from the front until
 * an Apply overload answers false. That event and all behind it wait, whatever device they belong
 * to, so their order is never broken. A button thus changes at most once per step: a press and
 * release that arrive together show as down in one step and up in the next.
 */
#include "engine/input/devices.h"

#include <algorithm>

namespace engine {
namespace {

/// Answers false when the button has already changed in this step.
bool Change(ButtonState& button, bool down) {
    // A repeat is accepted but does not count as a change.
    if (button.down == down) {
        return true;
    }
    if (button.changed) {
        return false;
    }

    button = {.down = down, .changed = true};
    return true;
}

} // namespace

void Devices::Step(std::vector<DeviceEvent> events) {
    // Has to come first: a waiting event was refused because of marks from the last step and would
    // be refused again.
    ForgetLastStep();

    std::ranges::move(events, std::back_inserter(waiting));
    const auto apply = [this](const auto& event) { return Apply(event); };
    while (!waiting.empty() && std::visit(apply, waiting.front())) {
        waiting.pop_front();
    }
}

bool Devices::ShiftHeld() const {
    return KeyState(Key::LeftShift).down || KeyState(Key::RightShift).down;
}

bool Devices::ShortcutHeld() const {
    return KeyState(Key::LeftCtrl).down || KeyState(Key::RightCtrl).down || KeyState(Key::LeftCommand).down ||
           KeyState(Key::RightCommand).down;
}

bool Devices::Apply(const MouseMoved& event) {
    // Once the leading pointer has been pressed or lifted, moves wait, so for the rest of the step
    // its position is where that happened.
    if (Pointer().changed) {
        return false;
    }

    mouse.position = event.position;
    UsePointer(mouse);
    return true;
}

bool Devices::Apply(const MouseButtonChanged& event) {
    // Both are checked because the mouse need not be the leading pointer.
    if (Pointer().changed || mouse.changed) {
        return false;
    }

    if (event.down) {
        // Must precede Change: UsePointer hands over the lead only while both pointers are up, and
        // Change would already have put the mouse down.
        UsePointer(mouse);
    }
    return Change(mouse, event.down);
}

bool Devices::Apply(const WheelTurned& event) {
    // Turns within a step add up.
    wheel += event.amount;
    return true;
}

bool Devices::Apply(const TouchChanged& event) {
    // While a finger is down, only that finger counts; otherwise the next one to begin takes over.
    // If finger 9 lands while 7 is held, it is ignored, even after 7 lifts, until it begins a new
    // touch. Ignored events answer true so that they do not block the queue.
    const bool isPrimary = touch.down ? event.finger == primaryFinger : event.phase == TouchPhase::Began;
    if (!isPrimary) {
        return true;
    }
    if (Pointer().changed || touch.changed) {
        return false;
    }

    primaryFinger = event.finger;
    touch.position = event.position;
    UsePointer(touch);
    return Change(touch, event.phase != TouchPhase::Ended);
}

bool Devices::Apply(const KeyChanged& event) {
    // A modifier that is let go waits too, so that it still counts for the key it was held for.
    const bool endsShortcut = !event.down && event.key >= Key::LeftShift && !keystrokes.empty();
    // Relies on the modifiers standing last in Key; a key added after them would be treated as
    // one. With Ctrl down, C down and Ctrl up in one batch, the release waits for the next step,
    // when `keystrokes` has been emptied.
    if (endsShortcut || !Change(keys[static_cast<size_t>(event.key)], event.down)) {
        return false;
    }

    if (event.down) {
        // Repeats get here too, so a held key adds a keystroke each time.
        keystrokes.emplace_back(event.key);
    }
    Use({DeviceKind::Keyboard});
    return true;
}

bool Devices::Apply(const TextTyped& event) {
    // Finished text replaces the word that was being put together.
    composition.clear();
    keystrokes.emplace_back(event.text);
    return true;
}

bool Devices::Apply(const TextComposed& event) {
    composition = event.text;
    return true;
}

bool Devices::Apply(const PadButtonChanged& event) {
    if (!Change(Pad(event.pad).buttons[static_cast<size_t>(event.button)], event.down)) {
        return false;
    }

    Use(event.pad);
    return true;
}

bool Devices::Apply(const PadAxisMoved& event) {
    // Axes never wait: of 0.3 and then 0.8 in one step, only 0.8 is seen.
    Pad(event.pad).axes[static_cast<size_t>(event.axis)] = event.value;
    Use(event.pad);
    return true;
}

bool Devices::Apply(const PadRemoved& event) {
    // The state is reset but its entry stays, so a search by device still finds the pad.
    Pad(event.pad) = {.device = event.pad};
    Use(event.pad);
    return true;
}

bool Devices::Apply(const FocusChanged& event) {
    return Change(focus, event.focused);
}

bool Devices::Apply(const QuitAsked&) {
    // Not cleared by ForgetLastStep, so the request lasts beyond this step.
    quitRequested = true;
    return true;
}

void Devices::ForgetLastStep() {
    mouse.changed = false;
    touch.changed = false;
    focus.changed = false;
    for (ButtonState& key : keys) {
        key.changed = false;
    }
    for (PadState& pad : pads) {
        for (ButtonState& button : pad.buttons) {
            button.changed = false;
        }
    }

    // Only what describes a single step is dropped. Held buttons, positions, axes and the
    // composition carry over.
    wheel = {};
    keystrokes.clear();
    used.clear();
}

void Devices::UsePointer(PointerState& pointer) {
    // A pointer that went down while the other one led stays out of it until it is lifted.
    if (!Pointer().down && !pointer.down) {
        touchLeads = pointer.isTouch;
    }

    pointer.present = true;
    Use({pointer.isTouch ? DeviceKind::Touchscreen : DeviceKind::Mouse});
}

void Devices::Use(const Device& device) {
    // Lists each device once, in the order of first use within the step.
    if (std::ranges::find(used, device) == used.end()) {
        used.push_back(device);
    }
}

PadState& Devices::Pad(const Device& device) {
    const auto found = std::ranges::find(pads, device, &PadState::device);
    return found != pads.end() ? *found : pads.emplace_back(PadState{.device = device});
}

} // namespace engine
