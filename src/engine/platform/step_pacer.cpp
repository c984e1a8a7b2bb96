/*
 * Counts the fixed steps that have fallen due and moves the next step's time beyond `now`.
 */
#include "engine/platform/step_pacer.h"

#include <algorithm>

namespace engine {

int StepPacer::TakeSteps(Clock::time_point now) {
    if (now < nextStep) {
        return 0;
    }

    // The 1 is the step due at `nextStep` itself: 2.5 lengths late makes 3 steps, and the next
    // lies half a length ahead.
    const Clock::rep due = (now - nextStep) / StepLength + 1;
    nextStep += due * StepLength;
    // The clock has moved on by all due steps, so with 10 due, 6 are returned and 4 are dropped.
    return static_cast<int>(std::min<Clock::rep>(due, MostStepsAtOnce));
}

} // namespace engine
