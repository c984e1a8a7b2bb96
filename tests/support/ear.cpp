/*
 * Puts a loopback output into the stage's audio, collects the samples while the stage runs, and
 * measures their level.
 */
#include "support/ear.h"

#include "engine/audio/audio.h"
#include "engine/audio/openal_output.h"

#include <numeric>

namespace engine {

namespace {

constexpr int SettlingSteps = 3;

} // namespace

Ear::Ear(Stage& stage) : stage(stage) {
    stage.GetEngine().GetAudio().SetOutput(OpenLoopback(heard));
}

std::vector<float> Ear::Record(float seconds) {
    heard->clear();
    stage.RunFor(seconds);
    return *heard;
}

float Ear::Decibels(float seconds) {
    stage.Step(SettlingSteps);
    return DecibelsOf(Record(seconds));
}

float DecibelsOf(const std::vector<float>& samples) {
    const double power = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
    // Mean square in decibels: samples all at 0.5 give 0.25, about -6. All zeros give minus
    // infinity, which is raised to Silence.
    return std::max(static_cast<float>(10.0 * std::log10(power / samples.size())), Ear::Silence);
}

} // namespace engine
