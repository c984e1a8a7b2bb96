/*
 * Binds the input actions to handlers and passes each one on to the screen that should take it.
 * Handlers typically drop input while locked or from a device that CheckLastDevice refuses, then
 * ask the gates which receiver is active. The order of receivers in a FirstOf call is the
 * priority, and a screen left out of the list never sees that action from it. State outlives a
 * single call: InputSubmit records submitPressed and submitClaimed, and InputMove keeps
 * move_activated between events.
 */
#include "interaction/input/input_manager.h"

#include "interaction/input/input_screen.h"
#include "interaction/input/ostrel_controls.h"

namespace ostrel {
namespace {

using engine::ActionContext;
using enum InputReceiver;

/// A push counts once it is longer than this, and is over when it is no longer.
constexpr float PushLength = 0.5f;
constexpr float EndTurnHoldSeconds = 1.0f;

// Asks the gates in list order and stops at the first active receiver, so a later one is hidden
// even if the earlier screen ignores the action. Null means that none of them is active.
IInputScreen* FirstOf(const IInputGates& gates, std::initializer_list<InputReceiver> receivers) {
    for (const InputReceiver receiver : receivers) {
        if (IInputScreen* screen = gates.ActiveReceiver(receiver)) {
            return screen;
        }
    }
    return nullptr;
}

} // namespace

void InputManager::BindActions() {
    const OstrelControls::BattleActions& actions = controls->Battle;
    // Both helpers return closures that hold their own copies of the button, handler and
    // direction, because the actions call them long after BindActions has returned.
    const auto button = [this](Button which) {
        return [this, which](const ActionContext& context) { InputButton(which, context); };
    };
    const auto toward = [this](void (InputManager::*handler)(const ActionContext&, float), float direction) {
        return [=, this](const ActionContext& context) { (this->*handler)(context, direction); };
    };

    actions.Point.performed.Add(this, &InputManager::InputPoint);
    actions.Move.performed.Add(this, &InputManager::InputMove);
    actions.RightStick.performed.Add(this, &InputManager::InputRightStick);
    actions.RightStick.canceled.Add(this, &InputManager::InputRightStickCancel);

    // Submit and Cancel each have two handlers. The specific one is added ahead of the general
    // button one, and screens rely on InputButton following InputSubmit and InputCancel.
    actions.Submit.performed.Add(this, &InputManager::InputSubmit);
    actions.Submit.performed.Add(button(Button::Submit));
    actions.Cancel.performed.Add(this, &InputManager::InputCancel);
    actions.Cancel.performed.Add(button(Button::Cancel));
    actions.Context1.performed.Add(button(Button::Context1));
    actions.Context2.performed.Add(button(Button::Context2));

    // Left and right share one handler and differ only in the sign they pass.
    actions.BumpLeft.performed.Add(toward(&InputManager::InputBump, -1.0f));
    actions.BumpRight.performed.Add(toward(&InputManager::InputBump, 1.0f));
    actions.TriggerLeft.performed.Add(toward(&InputManager::InputTrigger, -1.0f));
    actions.TriggerRight.performed.Add(toward(&InputManager::InputTrigger, 1.0f));

    actions.EndTurn.started.Add(this, &InputManager::InputEndTurnStart);
    actions.EndTurn.performed.Add(this, &InputManager::InputEndTurn);
    actions.EndTurn.canceled.Add(this, &InputManager::InputEndTurnCancelled);

    actions.Menu.performed.Add(this, &InputManager::InputMenu);
    actions.Select.performed.Add([this](const ActionContext&) { onSelect.Fire(); });
}

void InputManager::InputSubmit(const ActionContext&) {
    if (locked) {
        return;
    }

    // An armed override takes the press ahead of every screen, the prompt included.
    if (SubmitOverrideCallback.IsArmed()) {
        InvokeSubmitOverride();
    } else if (IInputScreen* screen = FirstOf(gates, {Prompt, Options, Battle})) {
        screen->InputSubmit();
    } else if (IInputScreen* map = MapScreen()) {
        // Only the dungeon and the home set this flag; a press taken by another screen leaves it
        // as it was.
        submitClaimed = map->InputSubmit();
    } else if (IInputScreen* title = gates.ActiveReceiver(Title)) {
        title->InputSubmit();
    }
    // Set even when no screen took the press, but not while input is locked.
    submitPressed = true;
}

void InputManager::InputButton(Button button, const ActionContext& context) {
    if (locked || IsTextInput(context)) {
        return;
    }
    // Cancel skips the device check here, and the prompt shuts out every button because it is
    // served by InputSubmit and InputCancel alone.
    if ((button != Button::Cancel && !CheckLastDevice(context.device)) || gates.ActiveReceiver(Prompt)) {
        return;
    }

    // Listeners hear of the button before the screen does, and also when no screen is active. The
    // 0 stands for no direction, unlike the -1 or 1 of bumps and triggers.
    onButton.Fire(button, 0.0f);
    if (IInputScreen* screen = FirstOf(gates, {Options, Developer, Battle, Dungeon, Ostrel})) {
        screen->InputButton(button);
        return;
    }

    IInputScreen* title = gates.ActiveReceiver(Title);
    // On the title, either context button works as a submit. This is reached only when none of the
    // five receivers above is active.
    if (title && (button == Button::Context1 || button == Button::Context2)) {
        title->InputSubmit();
    }
}

void InputManager::InputCancel(const ActionContext& context) {
    if (locked || !CheckLastDevice(context.device)) {
        return;
    }

    if (IInputScreen* prompt = gates.ActiveReceiver(Prompt)) {
        prompt->InputCancel();
        return;
    }

    if (IInputScreen* options = gates.ActiveReceiver(Options)) {
        // An options screen that uses the cancel itself, by answering true, keeps the pane open.
        // Either way the screens below do not get it.
        if (!options->InputCancel()) {
            gates.CloseOptionsPane();
        }
        return;
    }

    IInputScreen* screen = FirstOf(gates, {Battle, Dungeon, Ostrel, Title});
    const bool used = screen && screen->InputCancel();
    // On the keyboard, a cancel that nobody used opens the options, whether the screen declined it
    // or there was no screen. Other styles let it drop.
    if (!used && currentStyle == ControllerStyle::Keyboard) {
        InputOptions();
    }
}

void InputManager::InputMove(const ActionContext& context) {
    if (locked || IsTextInput(context)) {
        return;
    }

    // Turns a held stick into single steps. Lengths of 0.8, 0.9, 0.5 and 0.6 in turn give a move,
    // nothing, a reset and a second move. The reset comes before the device check, so a release
    // counts whichever device sent it.
    if (glm::length(context.value) <= PushLength) {
        move_activated = false;
        return;
    }
    if (!CheckLastDevice(context.device) || move_activated) {
        return;
    }

    // Set before the screen is looked up, so a push made with no active screen is spent and is not
    // delivered later while still held.
    move_activated = true;
    if (IInputScreen* screen = FirstOf(gates, {Options, Battle, Dungeon, Ostrel, Title})) {
        screen->InputMove(context.value);
    }
}

void InputManager::InputRightStick(const ActionContext& context) {
    // A battle lies over the map, so the stick must not move what is underneath.
    if (locked || !CheckLastDevice(context.device) || gates.ActiveReceiver(Battle)) {
        return;
    }

    if (IInputScreen* map = MapScreen()) {
        map->InputRightStick(context.value);
    }
}

// Checks neither the lock nor the device, so the map still learns of a release when input was
// locked after the push.
void InputManager::InputRightStickCancel(const ActionContext&) {
    IInputScreen* map = MapScreen();
    if (map && !gates.ActiveReceiver(Battle)) {
        map->InputRightStickCancel();
    }
}

void InputManager::InputMenu(const ActionContext& context) {
    if (gates.ActiveReceiver(Prompt) || !CheckLastDevice(context.device)) {
        return;
    }

    if (gates.ActiveReceiver(Options)) {
        gates.CloseOptionsPane();
    } else {
        InputOptions();
    }
}

void InputManager::InputBump(const ActionContext& context, float direction) {
    if (locked || !CheckLastDevice(context.device) || gates.ActiveReceiver(Prompt)) {
        return;
    }

    // Fires before the screen lookup, so listeners also hear bumps that no screen takes.
    onButton.Fire(Button::L1R1, direction);
    if (IInputScreen* screen = FirstOf(gates, {Options, Battle, Dungeon, Ostrel})) {
        screen->InputBump(direction);
    }
}

void InputManager::InputTrigger(const ActionContext& context, float direction) {
    if (locked || gates.ActiveReceiver(Prompt) || !CheckLastDevice(context.device)) {
        return;
    }

    onButton.Fire(Button::L2R2, direction);
    if (IInputScreen* options = gates.ActiveReceiver(Options)) {
        options->InputTrigger(direction);
    } else if (IInputScreen* map = MapScreen(); map && !gates.ActiveReceiver(Battle)) {
        // Unlike bumps, triggers never go to a battle, and while one is active they do not reach
        // the map either.
        map->InputTrigger(direction);
    }
}

// The three end-turn handlers follow one hold: started begins it on the dungeon screen, performed
// ends the turn, and canceled withdraws it. Only the dungeon takes part.
void InputManager::InputEndTurnStart(const ActionContext&) {
    if (IInputScreen* dungeon = gates.ActiveReceiver(Dungeon)) {
        dungeon->StartEndTrun(EndTurnHoldSeconds);
    }
}

void InputManager::InputEndTurn(const ActionContext& context) {
    if (locked || !CheckLastDevice(context.device)) {
        return;
    }

    if (IInputScreen* dungeon = gates.ActiveReceiver(Dungeon)) {
        dungeon->InputEndTurn();
    }
}

void InputManager::InputEndTurnCancelled(const ActionContext&) {
    if (IInputScreen* dungeon = gates.ActiveReceiver(Dungeon)) {
        dungeon->CancelEndTrun();
    }
}

void InputManager::InputOptions() {
    gates.OpenOptionsPane();
}

// The dungeon wins if both are active. Callers that must yield to a battle check for it
// themselves.
IInputScreen* InputManager::MapScreen() const {
    return FirstOf(gates, {Dungeon, Ostrel});
}

} // namespace ostrel
