#pragma once

#include <cstdint>

namespace engine {

constexpr int StepsPerSecond = 60;

/// The game time that every step takes.
constexpr float StepSeconds = 1.0f / StepsPerSecond;

/// How many steps have begun.
std::int64_t FrameNumber();

/// Game time in seconds; constant within a step.
double Now();

/// The fewest steps that last at least this long.
std::int64_t StepsIn(float seconds);

} // namespace engine
