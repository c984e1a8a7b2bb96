/*
 * Turns the devices' state of each step into the started, performed and canceled events of one
 * action. The constructor folds the list of bindings into sources, one for a plain binding or for
 * a composite with the parts that follow it. `Step` then evaluates each source on each device used
 * in the step, and keeps a reading for the pair. The reading goes through `ReadButton` or
 * `ReadValue`, which share `active`, the index of the reading that has the action under way.
 * `holdLeft` has a value only while `active` has one, and `Cancel` clears both.
 */
#include "engine/input/input_action.h"

#include "engine/core/error.h"
#include "engine/input/devices.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace engine {
namespace {

/// The gap between the two keeps a trembling trigger from firing again and again.
constexpr float PressPoint = 0.5f;
// A trigger at 0.45 counts as pressed when it comes down from 0.6, but not when it comes up from
// 0.2.
constexpr float ReleasePoint = 0.375f;

/// Sixty steps of 1/60 s do not add up to exactly one second.
constexpr float HoldTolerance = 0.001f;

std::optional<float> ParseHold(std::string_view interaction) {
    constexpr std::string_view Opening = "Hold(duration=";
    if (!interaction.starts_with(Opening) || !interaction.ends_with(')')) {
        return std::nullopt;
    }

    float seconds = 0.0f;
    const char* end = &interaction.back();
    const auto result = std::from_chars(interaction.data() + Opening.size(), end, seconds);
    // The number must reach the closing bracket, so "Hold(duration=0.5s)" gives nothing. In
    // "Hold(duration=)" the pointer equals `end` though nothing was read, which is why the error
    // code is checked too.
    return result.ptr == end && result.ec == std::errc() ? std::optional(seconds) : std::nullopt;
}

} // namespace

InputAction::InputAction(std::string name, Type type, std::vector<InputBinding> bindings, std::string id)
    : name(std::move(name)), id(std::move(id)), bindings(std::move(bindings)) {
    for (const InputBinding& binding : this->bindings) {
        if (!binding.isPartOfComposite) {
            AddSource(binding, type);
        } else if (sources.empty() || sources.back().shape == Shape::Plain) {
            throw Error("The binding \"{}\" of the action {} follows no composite", binding.path, this->name);
        }

        // A composite's path names its shape and not a control, so it adds no part. A plain
        // binding becomes the one part of the source just added for it.
        if (!binding.isComposite) {
            sources.back().parts.push_back({binding.name, ControlPath(binding.path)});
        }
    }
}

// `enabled` falls first, so a listener to the cancellation already finds the action disabled.
void InputAction::Disable() {
    enabled = false;
    Cancel();
}

void InputAction::Step(const Devices& devices, float seconds) {
    // Taken before the events are read, so that a hold which starts from nothing in this step is
    // first counted down in the next.
    const bool wasHolding = holdLeft.has_value();

    for (const Device& device : devices.Used()) {
        for (size_t index = 0; index < sources.size(); ++index) {
            const Source& source = sources[index];
            const auto isOnDevice = [&](const Part& part) { return part.control.Matches(device); };
            if (std::ranges::none_of(source.parts, isOnDevice)) {
                continue;
            }

            const Vec2 value = Evaluate(source, devices, device);
            if (source.actsAsButton) {
                ReadButton(ReadingOf(index, device), value);
            } else {
                ReadValue(ReadingOf(index, device), value);
            }
        }
    }

    // Comes after the events: a release in the very step that would complete the hold cancels it
    // instead.
    if (wasHolding) {
        RunHold(seconds);
    }
}

void InputAction::AddSource(const InputBinding& binding, Type type) {
    Source& source = sources.emplace_back();
    source.holdSeconds = ParseHold(binding.interactions);
    source.actsAsButton = type == Type::Button || !binding.interactions.empty();
    if (!binding.interactions.empty() && binding.interactions != "Press" && !source.holdSeconds) {
        throw Error("The action {} has the unknown interaction \"{}\"", name, binding.interactions);
    }

    if (!binding.isComposite) {
        source.shape = Shape::Plain;
    } else if (binding.path == "2DVector") {
        source.shape = Shape::Vector;
    } else if (binding.path == "1DAxis") {
        source.shape = Shape::Axis;
    } else if (binding.path == "ButtonWithOneModifier") {
        source.shape = Shape::Chord;
    } else {
        throw Error("The action {} has the unknown composite \"{}\"", name, binding.path);
    }
}

// Parts count only on the given device, so a modifier on one device and a button on another make
// no chord.
Vec2 InputAction::Evaluate(const Source& source, const Devices& devices, const Device& device) {
    const auto held = [&](std::string_view role) {
        return std::ranges::any_of(source.parts, [&](const Part& part) {
            return part.role == role && part.control.Matches(device) &&
                   part.control.Read(devices, device).x >= PressPoint;
        });
    };

    switch (source.shape) {
    case Shape::Vector:
        return DirectionOf(held("up"), held("down"), held("left"), held("right"));
    case Shape::Axis:
        return DirectionOf(false, false, held("negative"), held("positive"));
    case Shape::Chord:
        return Vec2(held("modifier") && held("button"), 0.0f);
    case Shape::Plain:
        break;
    }
    return source.parts.front().control.Read(devices, device);
}

// Readings are only ever appended, which keeps the index in `active` valid. A new one starts
// unpressed and at zero.
size_t InputAction::ReadingOf(size_t source, const Device& device) {
    for (size_t index = 0; index < readings.size(); ++index) {
        if (readings[index].source == source && readings[index].context.device == device) {
            return index;
        }
    }

    readings.push_back({.source = source, .context = {.device = device}});
    return readings.size() - 1;
}

void InputAction::ReadButton(size_t index, Vec2 value) {
    Reading& reading = readings[index];
    const bool wasPressed = reading.pressed;
    reading.context.value = value;
    // The length decides, so a stick at (0.4, 0.4) is pressed, at about 0.57, though neither axis
    // reaches 0.5.
    reading.pressed = glm::length(value) >= (wasPressed ? ReleasePoint : PressPoint);

    if (!reading.pressed && active == index) {
        Cancel();
    }
    // The reading is brought up to date before this test, even while disabled, so a control held
    // through `Enable` has `wasPressed` set and starts nothing. The same goes for a second control
    // pressed while the first has the action.
    if (!reading.pressed || wasPressed || !enabled || active) {
        return;
    }

    // Set before `started` fires, so that a listener which disables the action has something to
    // cancel.
    active = index;
    holdLeft = sources[reading.source].holdSeconds;
    started.Fire(reading.context);

    // A listener may have disabled the action.
    if (active && !holdLeft) {
        performed.Fire(reading.context);
    }
}

void InputAction::ReadValue(size_t index, Vec2 value) {
    Reading& reading = readings[index];
    const bool isPosition = sources[reading.source].parts.front().control.IsPosition();
    const bool changed = std::exchange(reading.context.value, value) != value;

    // A tap in the very place of the last one is news too.
    if (!enabled || (!changed && !isPosition)) {
        return;
    }

    const bool atRest = value == Vec2{};
    // A position never takes the action, since (0, 0) is a place like any other and not rest.
    if (!isPosition && !atRest) {
        active = index;
    }

    performed.Fire(reading.context);
    // A stick that goes to 0.7 and back to 0 fires performed, performed, canceled.
    if (atRest && active == index) {
        Cancel();
    }
}

void InputAction::RunHold(float seconds) {
    if (!holdLeft) {
        return;
    }

    *holdLeft -= seconds;
    if (*holdLeft <= HoldTolerance) {
        // Emptied so that the hold is performed once; `active` stays, so the release still
        // cancels.
        holdLeft.reset();
        performed.Fire(readings[*active].context);
    }
}

void InputAction::Cancel() {
    holdLeft.reset();
    // Emptied before the event fires, so a listener that calls `Disable` does not cancel a second
    // time. The context carries the device and a zero value.
    if (const std::optional<size_t> index = std::exchange(active, std::nullopt)) {
        canceled.Fire(ActionContext{.device = readings[*index].context.device});
    }
}

} // namespace engine
