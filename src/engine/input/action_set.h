#pragma once

#include "engine/input/input_action.h"

#include <deque>

namespace engine {

/// Actions that are used together.
struct ActionMap {
    std::string name;
    std::deque<InputAction> actions;

    /// By name or by id; null when there is none.
    InputAction* FindAction(std::string_view nameOrId);

    /// Throws when there is none.
    InputAction& Action(std::string_view nameOrId);

    void Enable();
    void Disable();

    /// Whether any of its actions is.
    bool Enabled() const;
};

/// A group of bindings, and the devices they need.
struct ControlScheme {
    std::string name;
    std::string bindingGroup;
    std::vector<std::string> devicePaths;
};

/// The actions of a game. Every binding is live, whichever scheme it belongs to.
class ActionSet {
public:
    /// From a JSON object with "name", "maps" and "controlSchemes". Throws when that is malformed.
    explicit ActionSet(std::string_view description);

    const std::string& Name() const { return name; }
    const std::vector<ControlScheme>& ControlSchemes() const { return controlSchemes; }

    /// These throw when there is none of that name.
    ActionMap& Map(std::string_view mapName);
    const ControlScheme& Scheme(std::string_view schemeName) const;

    void Enable();
    void Disable();

    /// Fires the actions, in the order of the description, for what the devices did in this step.
    void Step(const Devices& devices, float seconds);

private:
    std::string name;
    std::deque<ActionMap> maps;
    std::vector<ControlScheme> controlSchemes;
};

} // namespace engine
