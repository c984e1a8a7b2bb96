#pragma once

#include "interaction/input/input_manager.h"

namespace ostrel {

/// Something that takes keyboard and gamepad actions. It overrides what it has a use for.
class IInputScreen {
public:
    virtual ~IInputScreen() = default;

    /// The dungeon and the home answer whether they used it; the others' answer is not read.
    virtual bool InputSubmit() { return false; }

    /// Whether it was used. The options overlay is closed when it answers false.
    virtual bool InputCancel() { return false; }

    /// Follows InputSubmit and InputCancel too.
    virtual void InputButton(InputManager::Button) {}

    /// Once for each push.
    virtual void InputMove(engine::Vec2) {}

    virtual void InputRightStick(engine::Vec2) {}
    virtual void InputRightStickCancel() {}

    /// With -1 for the left one and 1 for the right.
    virtual void InputBump(float) {}
    virtual void InputTrigger(float) {}

    /// The hold that ends a turn: begun with its duration, let go, and held long enough.
    virtual void StartEndTrun(float) {}
    virtual void CancelEndTrun() {}
    virtual void InputEndTurn() {}
};

/// In the order in which they are offered an action.
enum class InputReceiver {
    /// The confirmation prompt, which gets InputSubmit and InputCancel only.
    Prompt,
    Options,

    /// The developer panel, while the application is in its state. It gets InputButton only.
    Developer,
    Battle,
    Dungeon,
    Ostrel,
    Title,
};

/// What the input service asks of the application.
class IInputGates {
public:
    virtual ~IInputGates() = default;

    /// Null unless that receiver may take input now.
    virtual IInputScreen* ActiveReceiver(InputReceiver receiver) const = 0;

    virtual void OpenOptionsPane() = 0;
    virtual void CloseOptionsPane() = 0;
};

} // namespace ostrel
