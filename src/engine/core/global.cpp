/*
 * Keeps a stack of reset functions and runs them newest first, popping each before its call so
 * that a reset may add another.
 */
#include "engine/core/global.h"

#include <vector>

namespace engine {

namespace {

std::vector<void (*)()>& Resets() {
    static std::vector<void (*)()> resets;
    return resets;
}

} // namespace

void detail::AddGlobalReset(void (*reset)()) {
    Resets().push_back(reset);
}

void ResetGlobals() {
    while (!Resets().empty()) {
        const auto reset = Resets().back();
        Resets().pop_back();
        reset();
    }
}

} // namespace engine
