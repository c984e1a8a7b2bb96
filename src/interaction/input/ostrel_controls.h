/*
 * Looks up the game's input actions once, at construction, so that other code can use them as
 * plain members instead of names. The action set owns everything, and Battle only holds references
 * into it, so those must not be used after this object is gone.
 */
#pragma once

#include "engine/input/action_set.h"

namespace ostrel {

/// The game's input actions, by name. Construction throws when the description lacks one.
class OstrelControls {
public:
    /// The one map, which serves every screen.
    struct BattleActions {
        // Must stay the first member: the initializers below run in declaration order and read it.
        engine::ActionMap& map;

        engine::InputAction& Submit = map.Action("Submit");
        engine::InputAction& Move = map.Action("Move");
        engine::InputAction& Point = map.Action("Point");
        engine::InputAction& Bump = map.Action("Bump");
        engine::InputAction& Trigger = map.Action("Trigger");
        engine::InputAction& Cancel = map.Action("Cancel");
        engine::InputAction& Context1 = map.Action("Context1");
        engine::InputAction& Context2 = map.Action("Context2");
        engine::InputAction& EndTurn = map.Action("EndTurn");
        engine::InputAction& RightStick = map.Action("RightStick");
        engine::InputAction& Menu = map.Action("Menu");
        engine::InputAction& BumpLeft = map.Action("BumpLeft");
        engine::InputAction& BumpRight = map.Action("BumpRight");
        engine::InputAction& TriggerLeft = map.Action("TriggerLeft");
        engine::InputAction& TriggerRight = map.Action("TriggerRight");
        engine::InputAction& Select = map.Action("Select");
    };

    /// The actions, their bindings and the control schemes, as JSON.
    static const std::string_view Description;

    OstrelControls() = default;
    // A copy's Battle would still refer to the actions of the original, so copying is ruled out.
    OstrelControls(const OstrelControls&) = delete;
    OstrelControls& operator=(const OstrelControls&) = delete;

    void Enable() { asset.Enable(); }
    void Disable() { asset.Disable(); }

    const engine::ControlScheme& MouseKeyboardScheme() const { return asset.Scheme("MouseKeyboard"); }
    const engine::ControlScheme& GamepadScheme() const { return asset.Scheme("Gamepad"); }

    // Must be declared before Battle, whose initializer asks it for the map. Swapping the two
    // would read an action set that is not yet constructed.
    engine::ActionSet asset{Description};
    BattleActions Battle{asset.Map("Battle")};
};

} // namespace ostrel
