#pragma once

#include "engine/core/event.h"
#include "engine/input/control_path.h"

#include <string>
#include <vector>

namespace engine {

/// One line of an action's description. A composite names its type in `path` and is followed by its parts.
struct InputBinding {
    std::string name;
    std::string id;
    std::string path;
    std::string interactions;
    std::string groups;
    bool isComposite = false;
    bool isPartOfComposite = false;
};

/// What made an action fire. A button or an axis gives its value in x.
struct ActionContext {
    Device device;
    Vec2 value{};
};

/// Something the player can do, whichever control does it.
///
/// A Button action starts and is performed on the press, and is canceled on the release. A PassThrough action
/// is performed on every change of value, and then canceled when that value is rest. A binding with the
/// interaction "Press" acts as a button; one with "Hold(duration=N)" starts on the press and is performed N
/// seconds later.
class InputAction {
public:
    enum class Type { Button, PassThrough };

    /// The composites are "2DVector", "1DAxis" and "ButtonWithOneModifier". Throws on what it does not know.
    InputAction(std::string name, Type type, std::vector<InputBinding> bindings, std::string id = {});

    const std::string& Name() const { return name; }
    const std::string& Id() const { return id; }
    const std::vector<InputBinding>& Bindings() const { return bindings; }

    /// Actions begin disabled. A control that is already held at this call does not count as pressed.
    void Enable() { enabled = true; }

    /// Cancels the action if it is under way.
    void Disable();
    bool Enabled() const { return enabled; }

    /// To be called in every step, enabled or not.
    void Step(const Devices& devices, float seconds);

    Event<const ActionContext&> started;
    Event<const ActionContext&> performed;
    Event<const ActionContext&> canceled;

private:
    enum class Shape { Plain, Vector, Axis, Chord };

    struct Part {
        std::string role;
        ControlPath control;
    };

    /// A plain binding, or a composite with its parts.
    struct Source {
        Shape shape = Shape::Plain;
        std::vector<Part> parts;
        bool actsAsButton = false;
        std::optional<float> holdSeconds;
    };

    /// The last that was seen of one source on one device.
    struct Reading {
        size_t source = 0;
        ActionContext context;
        bool pressed = false;
    };

    void AddSource(const InputBinding& binding, Type type);
    static Vec2 Evaluate(const Source& source, const Devices& devices, const Device& device);

    size_t ReadingOf(size_t source, const Device& device);
    void ReadButton(size_t reading, Vec2 value);
    void ReadValue(size_t reading, Vec2 value);
    void RunHold(float seconds);
    void Cancel();

    std::string name;
    std::string id;
    std::vector<InputBinding> bindings;
    std::vector<Source> sources;
    std::vector<Reading> readings;
    bool enabled = false;

    /// The reading that has the action under way.
    std::optional<size_t> active;
    std::optional<float> holdLeft;
};

} // namespace engine
