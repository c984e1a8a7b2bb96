#include "playtest/proofreader.h"

#include "engine/engine.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "support/proofreading.h"
#include "support/text_floor.h"

#include <fmt/core.h>

#include <algorithm>
#include <vector>

namespace ostrel::playtest {
namespace {

constexpr int StillStepsAtRest = 12;

/// A screen with something that always moves is read as it is after this long.
constexpr int LongestWaitSteps = 3 * engine::StepsPerSecond;

} // namespace

Proofreader::Proofreader(std::ostream& out, float speed)
    : out(out), longestWaitSteps(static_cast<int>(LongestWaitSteps / std::clamp(speed, 0.1f, 1.0f))) {}

void Proofreader::Watch(const std::string& screenState, const engine::Node* foreground) {
    if (screenState != state) {
        state = screenState;
        read = false;
        stepsInState = 0;
        stillSteps = 0;
    }
    if (state.empty() || read) {
        return;
    }

    const engine::DrawList& frame = painter.Paint(engine::Engine::Current().GetWorld());
    stillSteps = frame == lastFrame ? stillSteps + 1 : 0;
    lastFrame = frame;
    // A list that is still changing may lie where the frame does not show it, as below the fold of a scroll:
    // it is given as long again to settle.
    ++stepsInState;
    const bool due = stillSteps >= StillStepsAtRest || stepsInState >= longestWaitSteps;
    if (due && (stepsInState >= 2 * longestWaitSteps ||
                !IsTextChangingSize(engine::Engine::Current().GetWorld().Root()))) {
        Read(foreground);
    }
}

void Proofreader::Read(const engine::Node* foreground) {
    read = true;
    const auto writeDown = [&](std::set<std::string>& found, const std::vector<std::string>& faults) {
        for (const std::string& fault : faults) {
            if (found.insert(fault).second) {
                out << fmt::format("Text on {}: {}\n", state, fault);
            }
        }
    };
    writeDown(seen, ProofreadLabels(engine::Engine::Current().GetWorld().Root()));
    writeDown(seen, FindTextBelowTheFloor(engine::Engine::Current().GetWorld().Root()));
    writeDown(covered, FindCoveredText(painter, BadgesUnderPointedPanels::SetAside, MarksUnderLessons::Count,
                                       foreground));
    writeDown(covered, FindStrayPopUps(painter));
}

} // namespace ostrel::playtest
