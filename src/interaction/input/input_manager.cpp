/*
 * Keeps track of the pointer, the device in use and the locks, and steps the input actions.
 * StepActions runs on the engine's input event, and InputPoint passes device and movement on to
 * CheckLastDevice, which settles style and cursor. Update comes first in a step so that it can
 * claim the pointer before others ask; LateUpdate closes the step by clearing the claims and
 * remembering the pointer for the next one. Presses and releases are found by comparing the
 * pointer with that memory, touching.
 */
#include "interaction/input/input_manager.h"

#include "app/atlas_cache.h"
#include "engine/engine.h"
#include "engine/input/devices.h"
#include "engine/platform/host.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/time.h"
#include "engine/ui/text_field.h"
#include "engine/ui/ui_input.h"
#include "interaction/input/ostrel_controls.h"

namespace ostrel {
namespace {

constexpr engine::Int2 CursorHotspot{2, 2};
constexpr float SmallestMove = 0.01f;
constexpr size_t HistoryLength = 30;

// Sony's glyphs are under "Playstation", the name that InputButtonPrompt::Apply uses for that
// style.
constexpr const char* GlyphAtlases[] = {"Apple", "Keyboard", "Playstation", "Switch", "Xbox"};
constexpr const char* CtrlKeys[] = {"leftCtrl", "rightCtrl"};
constexpr const char* CtrlAndCommandKeys[] = {"leftCtrl", "rightCtrl", "leftCommand", "rightCommand"};

InputManager* service = nullptr;

bool IsTextField(const engine::Node* node) {
    return node && node->Get<engine::TextField>();
}

engine::CursorImage CursorImageOf(const engine::Sprite& sprite) {
    const engine::Vec2 page = sprite.texture->Size();
    return {.file = sprite.texture->File(),
            .corner = glm::round(glm::min(sprite.uv.min, sprite.uv.max) * page),
            .size = glm::round(glm::abs(sprite.uv.Size()) * page),
            .hotspot = CursorHotspot};
}

} // namespace

InputManager::InputManager(IInputGates& gates, engine::SpritePtr cursor)
    : gates(gates),
      runtime(engine::Engine::Current()),
      controls(std::make_unique<OstrelControls>()),
      cursor(std::move(cursor)) {
    service = this;

    BindActions();
    Enable();
    AddShortcut("D", CtrlAndCommandKeys, [this] { onDeveloperShortcut.Fire(); });

    for (const char* atlas : GlyphAtlases) {
        AtlasCache::LoadAtlasCallback(fmt::format("Assets/Sprites/UI/Controls/{}.spriteatlas", atlas), {},
                                      Retention::Permanent);
    }

    runtime.onInput.Add(this, &InputManager::StepActions);
    runtime.onFocusChanged.Add(this, &InputManager::SetFocus);
}

InputManager::~InputManager() {
    // A service made later may have taken the place, and then it must stay.
    if (service == this) {
        service = nullptr;
    }
}

InputManager* InputManager::Find() {
    return service;
}

void InputManager::Update() {
    // A callback waits here until the next Update, so it cannot answer the press that was being
    // handled when it was set.
    if (waitingNextClick.IsArmed()) {
        nextClickCallback = std::exchange(waitingNextClick, {});
    }

    if (!SubmitOverrideCallback.IsArmed()) {
        return;
    }

    if (MousePressedThisFrame(true)) {
        // The claim lasts for one step only, so press and release are each claimed; the override
        // fires on the release.
        ClaimClick();
    } else if (MouseReleasedThisFrame(true)) {
        ClaimClick();
        InvokeSubmitOverride();
    }
}

void InputManager::LateUpdate() {
    // The time check covers a callback that was set earlier in this same step, before Update armed
    // it.
    if (MousePressedThisFrame(false) && engine::Now() != nextClickTime) {
        nextClickCallback.FireAndClear();
    }

    pointerClaimed = false;
    submitPressed = false;
    submitClaimed = false;
    mouseMovedLastFrame = std::exchange(mouseMovedThisFrame, false);

    // The samples must be taken before touching is renewed below. After that, touching equals the
    // pointer's state and no press or release would show.
    history.push_front({MousePressedThisFrame(false), MouseReleasedThisFrame(false), MousePressed()});
    if (history.size() > HistoryLength) {
        history.pop_back();
    }

    touching = MousePressed();
    // Focus changes only after this step's checks. A click that brings the focus back is therefore
    // not a press: by the next step touching is already true.
    hasFocus = toSetFocus;
    DropSelectionUnlessTextField();
}

bool InputManager::IsStyle(ControllerStyle style, ControllerStyle compareStyle) {
    const int bits = static_cast<int>(style);
    // Mouse (1) is contained in MouseKeyboard (3), but not the other way round, since 1 & 3 is 1
    // and not 3.
    return (static_cast<int>(compareStyle) & bits) == bits;
}

void InputManager::SetStyle(ControllerStyle style) {
    if (style != currentStyle) {
        // The exchange happens before the listeners run, so CurrentStyle() already gives them the
        // new style while the old one arrives as an argument.
        onInputStyleChange.Fire(style, std::exchange(currentStyle, style));
    }
}

bool InputManager::CheckLastDevice(const engine::Device& device) {
    // lastDevice is empty at first and then equals no device, so the first one gets past this
    // check. For a repeated device the style is left alone, which is why a style from SetStyle
    // holds.
    if (device == lastDevice) {
        return true;
    }
    if (currentStyle == ControllerStyle::Mouse && mouseMovedLastFrame) {
        return false;
    }

    const bool isMouse = device.kind == engine::DeviceKind::Mouse && !debugMouseAsTouch;
    SetStyle(isMouse ? ControllerStyle::Mouse : ControllerStyle::Touch);
    ShowCursor(isMouse);

    lastDevice = device;
    return true;
}

bool InputManager::IsTextInput(const engine::ActionContext& context) const {
    return context.device.kind == engine::DeviceKind::Keyboard && IsTextField(runtime.Ui().Selected());
}

engine::Vec2 InputManager::MousePosition() const {
    return runtime.Input().Pointer().position;
}

bool InputManager::MousePressed() const {
    return runtime.Input().Pointer().down;
}

bool InputManager::MousePressedThisFrame(bool ifClaimed) const {
    return hasFocus && !touching && MousePressed() && !(ifClaimed && pointerClaimed);
}

bool InputManager::MouseReleasedThisFrame(bool ifClaimed) const {
    // Focus is not asked about here, so a press that has begun still gets its release if the
    // window loses focus.
    return touching && !MousePressed() && !(ifClaimed && pointerClaimed);
}

void InputManager::Enable() {
    controls->Enable();
}

void InputManager::Disable() {
    controls->Disable();
}

void InputManager::Lock() {
    locked = true;

    // The end of a push that is under way will not be heard.
    move_activated = false;
    // This stops the controls only. The shortcuts are actions of their own and keep working during
    // a lock.
    Disable();
}

void InputManager::Unlock() {
    if (!locked) {
        return;
    }

    locked = false;
    // The callback already sees IsLocked() as false, but the controls are enabled only after it
    // returns.
    inputUnlockCallback.FireAndClear();
    Enable();
}

void InputManager::SetNextClickCallback(engine::Event<> callback) {
    waitingNextClick = std::move(callback);
    // An empty callback withdraws one that is still waiting, but not one that Update has already
    // armed.
    if (waitingNextClick.IsArmed()) {
        nextClickTime = engine::Now();
    }
}

void InputManager::InputPoint(const engine::ActionContext& context) {
    if (locked) {
        return;
    }

    // The threshold keeps tiny jitter from counting as movement, which would make CheckLastDevice
    // refuse other devices.
    if (glm::distance(context.value, last_mouse_pos) > SmallestMove) {
        mouseMovedThisFrame = true;
    }
    last_mouse_pos = context.value;
    CheckLastDevice(context.device);
}

void InputManager::AddMouseDebug(const engine::Event<>& toggle) {
    AddShortcut("M", CtrlKeys, toggle);
}

std::string InputManager::ShowTouchDebug() const {
    const auto row = [this](bool PointerSample::*flag) {
        std::string marks;
        for (const PointerSample& sample : history) {
            // For a button held for three steps so far, the down row starts with 111 and the
            // pressed row with 001.
            marks += sample.*flag ? '1' : '0';
        }
        return marks;
    };
    return fmt::format("pressed {}\nreleased {}\ndown {}", row(&PointerSample::pressed),
                       row(&PointerSample::released), row(&PointerSample::down));
}

void InputManager::AddShortcut(const std::string& key, std::span<const char* const> modifiers,
                               const engine::Event<>& handler) {
    // The composite's head goes first and its parts follow. The D shortcut has six entries: the
    // head, the key and four modifiers, any one of which will do.
    std::vector<engine::InputBinding> bindings{{.path = "ButtonWithOneModifier", .isComposite = true}};
    const auto addPart = [&](const char* role, const std::string& name) {
        bindings.push_back({.name = role, .path = "<Keyboard>/" + name, .isPartOfComposite = true});
    };

    addPart("button", key);
    for (const char* modifier : modifiers) {
        addPart("modifier", modifier);
    }

    auto action = std::make_unique<engine::InputAction>(key, engine::InputAction::Type::Button, bindings);
    action->performed.Add([handler](const engine::ActionContext&) { handler.Fire(); });
    action->Enable();
    shortcuts.push_back(std::move(action));
}

void InputManager::StepActions() {
    controls->asset.Step(runtime.Input(), engine::StepSeconds);

    // NOLINTNEXTLINE(modernize-loop-convert): a shortcut may bring up the panel, which adds another.
    for (size_t index = 0; index < shortcuts.size(); ++index) {
        // The list holds pointers, so a running action stays where it is in memory even if a new
        // shortcut makes the list grow.
        shortcuts[index]->Step(runtime.Input(), engine::StepSeconds);
    }
}

void InputManager::ShowCursor(bool forMouse) {
    engine::Host& host = runtime.GetHost();
    host.SetCursorVisible(forMouse);
    if (cursor) {
        // The custom image is given up when the mouse is not in use. Without a cursor sprite only
        // the visibility changes.
        host.SetCursorImage(forMouse ? std::optional(CursorImageOf(*cursor)) : std::nullopt);
    }
}

void InputManager::DropSelectionUnlessTextField() {
    // A selected text field has to stay selected, because IsTextInput uses the selection to
    // recognise typing.
    if (!IsTextField(runtime.Ui().Selected())) {
        runtime.Ui().Select(nullptr);
    }
}

} // namespace ostrel
