/*
 * Turns a textual control path into a device kind, an optional pad family and a function that
 * reads the control's value. The constructor splits the path at its first slash, looks the left
 * part up in Layouts and lets FindReader choose a reader for the rest. Text is compared only then;
 * later reads just call the stored function. Matches has to be true for a device before Read is
 * called with it, since the readers rely on the device being of the right kind.
 */
#include "engine/input/control_path.h"

#include "engine/core/enum_names.h"
#include "engine/core/error.h"
#include "engine/input/devices.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

/// Sticks never quite rest in the middle, nor quite reach the rim.
constexpr float StickRestRadius = 0.2f;
// Must stay above StickRestRadius, as StickReader divides by the difference.
constexpr float StickFullRadius = 0.925f;

struct Layout {
    std::string_view name;
    DeviceKind kind;
    // Empty when any family will do.
    std::optional<PadFamily> family;
};

// Several paths can match one device: an Xbox pad answers to "<Gamepad>" and to
// "<XInputController>". Names are compared exactly, including case.
constexpr Layout Layouts[] = {
    {"<Mouse>", DeviceKind::Mouse},
    {"<Touchscreen>", DeviceKind::Touchscreen},
    {"<Keyboard>", DeviceKind::Keyboard},
    {"<Gamepad>", DeviceKind::Gamepad},
    {"<XInputController>", DeviceKind::Gamepad, PadFamily::Xbox},
    {"<DualShockGamepad>", DeviceKind::Gamepad, PadFamily::Sony},
    {"<NPad>", DeviceKind::Gamepad, PadFamily::Switch},
};

// The buttons of the directional pad are not listed because they are read together, as "dpad".
constexpr std::pair<std::string_view, PadButton> PadButtons[] = {
    {"buttonSouth", PadButton::South},
    {"buttonEast", PadButton::East},
    {"buttonWest", PadButton::West},
    {"buttonNorth", PadButton::North},
    {"leftShoulder", PadButton::LeftShoulder},
    {"rightShoulder", PadButton::RightShoulder},
    {"start", PadButton::Start},
    {"select", PadButton::Select},
};

const PadState& PadOf(const Devices& devices, const Device& device) {
    // The device must be among the pads, as the search result is used without a check. Devices are
    // equal when kind, id and family all agree.
    return *std::ranges::find(devices.Pads(), device, &PadState::device);
}

template <class Read>
ControlPath::Reader FromPad(Read read) {
    // The pad is looked up at every read, so a reader holds no reference to one and serves any
    // number of pads.
    return [read](const Devices& devices, const Device& device) { return read(PadOf(devices, device)); };
}

ControlPath::Reader StickReader(PadAxis x, PadAxis y) {
    return FromPad([x, y](const PadState& pad) {
        const Vec2 raw(pad.Axis(x), pad.Axis(y));
        const float radius = glm::length(raw);
        // Also keeps a radius of zero away from the division below.
        if (radius <= StickRestRadius) {
            return Vec2{};
        }
        // The direction stays and the length is stretched, so that it rises from 0 at the rest
        // radius to 1 at the full one without a jump. A raw (0.5625, 0) gives 0.3625 / 0.725,
        // about (0.5, 0). A corner such as (1, 1) is held to length 1.
        return raw / radius * Clamp01((radius - StickRestRadius) / (StickFullRadius - StickRestRadius));
    });
}

ControlPath::Reader PadReader(std::string_view control) {
    for (const auto& [name, button] : PadButtons) {
        if (name == control) {
            return FromPad([button = button](const PadState& pad) { return Vec2(pad.Down(button), 0.0f); });
        }
    }

    if (control == "leftTrigger" || control == "rightTrigger") {
        const PadAxis axis = control == "leftTrigger" ? PadAxis::LeftTrigger : PadAxis::RightTrigger;
        // Triggers pass through as they are, without the rest radius of the sticks.
        return FromPad([axis](const PadState& pad) { return Vec2(pad.Axis(axis), 0.0f); });
    }
    if (control == "leftStick") {
        return StickReader(PadAxis::LeftX, PadAxis::LeftY);
    }
    if (control == "rightStick") {
        return StickReader(PadAxis::RightX, PadAxis::RightY);
    }
    if (control == "dpad") {
        return FromPad([](const PadState& pad) {
            return DirectionOf(pad.Down(PadButton::DpadUp), pad.Down(PadButton::DpadDown),
                               pad.Down(PadButton::DpadLeft), pad.Down(PadButton::DpadRight));
        });
    }
    return nullptr;
}

ControlPath::Reader KeyReader(std::string_view control) {
    std::string name(control);
    if (!name.empty()) {
        // Paths start key names with a small letter and the enumerators with a capital:
        // "leftShift" becomes "LeftShift". The cast is needed because `toupper` is undefined for
        // negative values.
        name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    }

    const std::optional<Key> key = ParseEnum<Key>(name);
    if (!key) {
        return nullptr;
    }
    // The device is ignored, as there is only one keyboard.
    return [key](const Devices& devices, const Device&) { return Vec2(devices.KeyState(*key).down, 0.0f); };
}

ControlPath::Reader FindReader(DeviceKind kind, std::string_view control) {
    if (kind == DeviceKind::Mouse && control == "position") {
        return [](const Devices& devices, const Device&) { return devices.Mouse().position; };
    }
    if (kind == DeviceKind::Touchscreen && control == "primaryTouch/position") {
        return [](const Devices& devices, const Device&) { return devices.PrimaryTouch().position; };
    }
    if (kind == DeviceKind::Keyboard) {
        return KeyReader(control);
    }
    // A null reader makes the constructor throw, so a mistyped control shows up when the path is
    // made.
    return kind == DeviceKind::Gamepad ? PadReader(control) : nullptr;
}

} // namespace

ControlPath::ControlPath(std::string_view path) {
    const size_t slash = path.find('/');
    if (slash == std::string_view::npos) {
        throw Error("The input path \"{}\" names no control", path);
    }

    const auto layout = std::ranges::find(Layouts, path.substr(0, slash), &Layout::name);
    if (layout == std::end(Layouts)) {
        // `kind` stays empty, which equals no device's kind, so Matches is always false. `reader`
        // is empty too, and calling it would throw.
        return;
    }

    kind = layout->kind;
    family = layout->family;
    // Only the first slash separates: "<Touchscreen>/primaryTouch/position" leaves
    // "primaryTouch/position".
    reader = FindReader(layout->kind, path.substr(slash + 1));
    if (!reader) {
        throw Error("The input path \"{}\" names an unknown control", path);
    }
}

bool ControlPath::Matches(const Device& device) const {
    return kind == device.kind && (!family || family == device.family);
}

Vec2 DirectionOf(bool up, bool down, bool left, bool right) {
    // Opposite buttons cancel: up, down and left together give (-1, 0), while up and right give
    // about (0.71, 0.71). Zero must skip `normalize`, which would divide by a length of zero.
    const Vec2 sum(right - left, up - down);
    return sum == Vec2{} ? sum : glm::normalize(sum);
}

} // namespace engine
