#pragma once

#include "engine/core/event.h"
#include "engine/input/controls.h"
#include "interaction/input/navigable.h"

#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace engine {
class Engine;
class InputAction;
struct ActionContext;
struct Sprite;
} // namespace engine

namespace ostrel {

class IInputGates;
class IInputScreen;
class OstrelControls;

struct NavSearch {
    /// Takes elements in any direction.
    bool force = false;

    /// Elements nearer than this are passed over, which leaves out the one that has the focus.
    float minDist = 0.1f;
    NavList ignores;

    /// In place of the cone: a nearer element must also lie at least as straight ahead as the best so far.
    bool dotCheck = false;
};

/// The input service. It knows which kind of device is in use, answers the screens' questions about the
/// pointer, and hands each action to the one screen that should have it.
class InputManager : public engine::Object {
public:
    // clang-format off
    enum class Button {
        Submit, Cancel, Context1, Context2, L1, L2, L3, LS, R1, R2, R3, RS, Start, Menu,
        DLeft, DRight, DUp, DDown, L1R1, L2R2,
    };
    // clang-format on

    /// A set of bits. Devices only ever bring about Mouse or Touch.
    enum class ControllerStyle {
        Mouse = 1,
        Keyboard = 2,
        MouseKeyboard = 3,
        Xbox = 4,
        Sony = 8,
        Switch = 16,
        Touch = 32,
    };

    /// The new style, then the old one.
    using StyleChangeCallback = engine::Event<ControllerStyle, ControllerStyle>;

    /// Belongs to the running engine. `cursor` replaces the system's mouse cursor.
    explicit InputManager(IInputGates& gates, std::shared_ptr<const engine::Sprite> cursor = nullptr);
    InputManager(const InputManager&) = delete;
    InputManager& operator=(const InputManager&) = delete;
    ~InputManager() override;

    /// Null until start-up has made the service.
    static InputManager* Find();

    /// To be called in every step: the first before every other service, the second late.
    void Update();
    void LateUpdate();

    OstrelControls& Controls() const { return *controls; }

    // Style

    ControllerStyle CurrentStyle() const { return currentStyle; }
    bool IsMouseOrTouch() const { return IsStyle(ControllerStyle::Mouse) || IsTouch(); }
    bool IsTouch() const { return IsStyle(ControllerStyle::Touch); }
    bool IsStyle(ControllerStyle style) const { return IsStyle(style, currentStyle); }

    /// Whether every bit of `style` is set in `compareStyle`.
    static bool IsStyle(ControllerStyle style, ControllerStyle compareStyle);

    /// Holds until another device than the last one is used.
    void SetStyle(ControllerStyle style);

    /// Tells the listeners the present style again.
    void ForceStyleInvoke() const { onInputStyleChange.Fire(currentStyle, currentStyle); }

    /// Takes the device as the one in use. While the mouse moves, others are refused.
    bool CheckLastDevice(const engine::Device& device);

    /// Whether this came from the keyboard while a text field is selected.
    bool IsTextInput(const engine::ActionContext& context) const;

    /// Static, because the persistent scene listens before the service exists.
    static inline StyleChangeCallback onInputStyleChange;

    // The pointer: the finger or the left mouse button, whichever was used last

    /// In screen pixels.
    engine::Vec2 MousePosition() const;
    bool MousePressed() const;

    /// With `ifClaimed`, these two answer false once the pointer is claimed.
    bool MousePressedThisFrame(bool ifClaimed) const;
    bool MouseReleasedThisFrame(bool ifClaimed) const;

    /// Keeps the pointer from everyone else for the rest of this step.
    void ClaimClick() { pointerClaimed = true; }
    bool ClaimedThisFrame() const { return pointerClaimed; }

    /// Whether Submit was pressed in this step and left unused by the dungeon or the home.
    bool SubmitPressedThisFrame() const { return submitPressed && !submitClaimed; }

    /// Takes effect at the end of the step. The service hears of the window's focus by itself.
    void SetFocus(bool focus) { toSetFocus = focus; }

    // Locks and hooks

    void Enable();
    void Disable();

    /// A flag, not a count: one Unlock ends any number of these.
    void Lock();
    void Unlock();
    bool IsLocked() const { return locked; }

    /// Fired and cleared by the next Unlock.
    engine::Event<> inputUnlockCallback;

    /// Takes the place of the next Submit or unclaimed tap, and may arm itself again.
    engine::Event<> SubmitOverrideCallback;
    void InvokeSubmitOverride() { SubmitOverrideCallback.TakeAndFire(); }
    void RemoveInvokeSubmitOverrideDelegates() { SubmitOverrideCallback.Clear(); }

    /// Fires once, at the first press that begins in a later step.
    void SetNextClickCallback(engine::Event<> callback);
    const engine::Event<>& NextClickCallback() const { return waitingNextClick; }

    // Routing

    void InputSubmit(const engine::ActionContext& context);
    void InputButton(Button button, const engine::ActionContext& context);
    void InputCancel(const engine::ActionContext& context);
    void InputPoint(const engine::ActionContext& context);
    void InputMove(const engine::ActionContext& context);
    void InputRightStick(const engine::ActionContext& context);
    void InputRightStickCancel(const engine::ActionContext& context);
    void InputMenu(const engine::ActionContext& context);
    void InputBump(const engine::ActionContext& context, float direction);
    void InputTrigger(const engine::ActionContext& context, float direction);
    void InputEndTurnStart(const engine::ActionContext& context);
    void InputEndTurn(const engine::ActionContext& context);
    void InputEndTurnCancelled(const engine::ActionContext& context);
    void InputOptions();

    /// The nearest active element in a cone about `direction`, or in any direction when that is zero.
    static INavigable* NavFind(const NavList& navs, engine::Vec2 origin, engine::Vec2 direction,
                               const NavSearch& search = {});

    // For the developer panel; without it nobody listens

    /// Ctrl or Command with D.
    engine::Event<> onDeveloperShortcut;

    /// The gamepad's Select button.
    engine::Event<> onSelect;

    /// Each button that is routed, with the direction of a bump or a trigger.
    engine::Event<Button, float> onButton;

    /// Binds Ctrl with M.
    void AddMouseDebug(const engine::Event<>& toggle);

    /// The pointer's last thirty steps, newest first.
    std::string ShowTouchDebug() const;

    bool debugMouseAsTouch = false;

private:
    struct PointerSample {
        bool pressed = false;
        bool released = false;
        bool down = false;
    };

    void BindActions();
    void AddShortcut(const std::string& key, std::span<const char* const> modifiers,
                     const engine::Event<>& handler);
    void StepActions();
    void ShowCursor(bool forMouse);
    void DropSelectionUnlessTextField();

    /// The dungeon, or else the home.
    IInputScreen* MapScreen() const;

    IInputGates& gates;
    engine::Engine& runtime;
    std::unique_ptr<OstrelControls> controls;
    std::vector<std::unique_ptr<engine::InputAction>> shortcuts;
    std::shared_ptr<const engine::Sprite> cursor;

    std::optional<engine::Device> lastDevice;
    ControllerStyle currentStyle = ControllerStyle::Touch;

    engine::Event<> waitingNextClick;
    engine::Event<> nextClickCallback;
    double nextClickTime = -1.0;

    bool locked = false;
    bool pointerClaimed = false;
    bool submitPressed = false;
    bool submitClaimed = false;
    bool move_activated = false;

    bool mouseMovedThisFrame = false;
    bool mouseMovedLastFrame = false;
    engine::Vec2 last_mouse_pos{};

    /// The pointer was down at the end of the last step.
    bool touching = false;
    bool hasFocus = true;
    bool toSetFocus = true;
    std::deque<PointerSample> history;
};

} // namespace ostrel
