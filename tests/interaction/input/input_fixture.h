/*
 * Sets up an InputManager on a Stage, with the fixture itself answering as its IInputGates. Step
 * sends device events to the stage's host and then runs the stage and the manager; when the
 * manager asks ActiveReceiver for a screen, it gets a Screen that appends what it is told to the
 * shared call list. Tests pick the open screens with Show and compare that list with the calls
 * they expect.
 */
#pragma once

#include "interaction/input/input_screen.h"
#include "support/stage.h"

#include <map>

namespace ostrel {

/// An input service whose screens write down what they are told.
class InputFixture : public testing::Test, public IInputGates {
protected:
    using Calls = std::vector<std::string>;
    using Key = engine::Key;
    using Style = InputManager::ControllerStyle;

    struct Screen : IInputScreen {
        bool InputSubmit() override { return Note("submit"); }
        bool InputCancel() override { return Note("cancel"); }
        void InputButton(InputManager::Button button) override {
            Note(fmt::format("button {}", engine::EnumName(button)));
        }
        void InputMove(engine::Vec2 push) override {
            Note(fmt::format("move {:.1f} {:.1f}", push.x, push.y));
        }
        void InputRightStick(engine::Vec2 push) override { Note(fmt::format("stick {:.0f}", push.x)); }
        void InputRightStickCancel() override { Note("stick released"); }
        void InputBump(float direction) override { Note(fmt::format("bump {:.0f}", direction)); }
        void InputTrigger(float direction) override { Note(fmt::format("trigger {:.0f}", direction)); }
        void StartEndTrun(float seconds) override { Note(fmt::format("hold {:.0f}", seconds)); }
        void CancelEndTrun() override { Note("let go"); }
        void InputEndTurn() override { Note("end turn"); }

        bool Note(std::string_view what) const {
            // An entry is the receiver's name followed by the event, such as "Title submit". The
            // returned flag tells the manager whether the input was used; only submit and cancel
            // pass it on.
            fixture->calls.push_back(fmt::format("{} {}", engine::EnumName(receiver), what));
            return fixture->screensUseInput;
        }

        InputFixture* fixture = nullptr;
        InputReceiver receiver{};
    };

    // The pointer is good until the next Show, which clears the map.
    IInputScreen* ActiveReceiver(InputReceiver receiver) const override {
        return screens.contains(receiver) ? &screens.at(receiver) : nullptr;
    }
    void OpenOptionsPane() override { calls.push_back("open options"); }
    void CloseOptionsPane() override { calls.push_back("close options"); }

    void Show(const std::vector<InputReceiver>& receivers) {
        screens.clear();
        for (const InputReceiver receiver : receivers) {
            screens[receiver].fixture = this;
            screens[receiver].receiver = receiver;
        }
    }

    /// One step with these events; `during` runs where the screens would.
    void Step(const std::vector<engine::DeviceEvent>& events = {}, const engine::Event<>& during = {}) {
        for (const engine::DeviceEvent& event : events) {
            stage.GetHost().Send(event);
        }

        // The events are queued first so that this step delivers them. `during` sits between
        // Update and LateUpdate, so it sees the frame's presses and can claim them before
        // LateUpdate runs.
        stage.Step();
        input.Update();
        during.Fire();
        input.LateUpdate();
    }

    void Press(Key key) {
        Step({engine::KeyChanged{key, true}});
        Step({engine::KeyChanged{key, false}});
    }

    void Press(engine::PadButton button, engine::PadFamily family = engine::PadFamily::Xbox) {
        // The family doubles as the device id, so pads of different families count as different
        // devices.
        const engine::Device pad{engine::DeviceKind::Gamepad, static_cast<int>(family), family};
        Step({engine::PadButtonChanged{pad, button, true}});
        Step({engine::PadButtonChanged{pad, button, false}});
    }

    Calls TakeCalls() { return std::exchange(calls, {}); }

    Stage stage;
    InputManager input{*this};
    // Mutable because ActiveReceiver is const but hands out screens that can be changed.
    mutable std::map<InputReceiver, Screen> screens;
    bool screensUseInput = false;
    Calls calls;
};

} // namespace ostrel
