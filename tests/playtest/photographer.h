#pragma once

#include "engine/render/offscreen.h"
#include "engine/render/painter.h"

#include <filesystem>
#include <set>

namespace ostrel::playtest {

/// Saves a numbered picture of each screen state, the first time that it comes to rest.
class Photographer {
public:
    explicit Photographer(std::filesystem::path folder);

    /// To be called after every step.
    void Watch(const std::string& screenState);

    /// Whether the state on screen has yet to be taken.
    bool IsWaiting() const { return !state.empty() && !taken.contains(state); }

    int Count() const { return static_cast<int>(taken.size()); }

    /// The screen as it is now, named after a text fault found on it.
    void TakeFault(int fault);

    /// The screen as it is now, where the run ends on an error.
    void TakeError();

private:
    std::filesystem::path folder;
    engine::Offscreen offscreen;
    engine::Painter painter;
    std::set<std::string> taken;

    std::string state;
    engine::DrawList lastFrame;
    int stepsInState = 0;
    int stillSteps = 0;
};

} // namespace ostrel::playtest
