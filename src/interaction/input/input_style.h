#pragma once

#include "interaction/input/input_manager.h"

// What a view asks of the input service. Until the service exists, the device is taken to be a finger.
namespace ostrel {

inline bool UsingMouse() {
    const InputManager* input = InputManager::Find();
    return input != nullptr && input->IsStyle(InputManager::ControllerStyle::Mouse);
}

inline bool UsingTouch() {
    const InputManager* input = InputManager::Find();
    return input == nullptr || input->IsTouch();
}

inline bool UsingPointer() {
    return UsingMouse() || UsingTouch();
}

inline bool IsPointerClaimed() {
    const InputManager* input = InputManager::Find();
    return input != nullptr && input->ClaimedThisFrame();
}

inline void ClaimPointer() {
    if (InputManager* input = InputManager::Find()) {
        input->ClaimClick();
    }
}

} // namespace ostrel
