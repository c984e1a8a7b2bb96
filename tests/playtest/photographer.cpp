/*
 * Waits for each new screen state to come to rest and then saves one picture of it. While a state
 * is waiting, Watch paints the world at each call and counts how many frames in a row are equal.
 * TakeFault and TakeError save at once, under the state that Watch last noted.
 */
#include "playtest/photographer.h"

#include "engine/engine.h"
#include "engine/platform/files.h"
#include "engine/scene/time.h"

namespace ostrel::playtest {
namespace {

constexpr int StillStepsAtRest = 12;

/// A screen with something that always moves is taken as it is after this long.
constexpr int LongestWaitSteps = 3 * engine::StepsPerSecond;

} // namespace

Photographer::Photographer(std::filesystem::path folder) : folder(std::move(folder)) {
    engine::CreateFolder(this->folder);
}

void Photographer::Watch(const std::string& screenState) {
    if (screenState != state) {
        state = screenState;
        stepsInState = 0;
        stillSteps = 0;
    }
    if (!IsWaiting()) {
        return;
    }

    const engine::DrawList& frame = painter.Paint(engine::Engine::Current().GetWorld());
    stillSteps = frame == lastFrame ? stillSteps + 1 : 0;
    lastFrame = frame;

    if (stillSteps >= StillStepsAtRest || ++stepsInState >= LongestWaitSteps) {
        // Count is read before the state goes into taken, so the first picture is 001.
        offscreen.Capture().SavePng(folder / fmt::format("{:03}-{}.png", Count() + 1, state));
        taken.insert(state);
    }
}

void Photographer::TakeFault(int fault) {
    offscreen.Capture().SavePng(folder / fmt::format("fault-{:03}-{}.png", fault, state));
}

void Photographer::TakeError() {
    offscreen.Capture().SavePng(folder / fmt::format("error-{}.png", state));
}

} // namespace ostrel::playtest
