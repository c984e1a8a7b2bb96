#pragma once

#include <chrono>

namespace engine {

/// Turns real time into a number of fixed steps. Time that cannot be caught up with is dropped.
class StepPacer {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr Clock::duration StepLength = std::chrono::nanoseconds(1'000'000'000 / 60);
    static constexpr int MostStepsAtOnce = 6;

    explicit StepPacer(Clock::time_point start) : nextStep(start) {}

    /// How many steps to run now.
    int TakeSteps(Clock::time_point now);

    Clock::time_point NextStep() const { return nextStep; }

private:
    Clock::time_point nextStep;
};

} // namespace engine
