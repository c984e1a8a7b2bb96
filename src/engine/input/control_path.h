#pragma once

#include "engine/core/math.h"
#include "engine/input/controls.h"

#include <functional>
#include <optional>
#include <string_view>

namespace engine {

class Devices;

/// One control of one kind of device, written as "<Keyboard>/enter" or "<Gamepad>/leftStick".
class ControlPath {
public:
    /// A kind of device that the engine does not know never matches. An unknown control of a known one
    /// throws.
    explicit ControlPath(std::string_view path);

    bool Matches(const Device& device) const;

    /// Of a device that matches. A button or a trigger gives its value in x.
    Vec2 Read(const Devices& devices, const Device& device) const { return reader(devices, device); }

    /// A position has no rest to return to.
    bool IsPosition() const { return kind == DeviceKind::Mouse || kind == DeviceKind::Touchscreen; }

    using Reader = std::function<Vec2(const Devices&, const Device&)>;

private:
    std::optional<DeviceKind> kind;
    std::optional<PadFamily> family;
    Reader reader;
};

/// Four buttons as a direction of length 1, or zero.
Vec2 DirectionOf(bool up, bool down, bool left, bool right);

} // namespace engine
