#pragma once

#include "support/stage.h"

namespace engine {

/// Listens to a stage through the real sound back-end, playing into memory. A stage has one ear at most.
class Ear {
public:
    explicit Ear(Stage& stage);

    /// Runs the stage, and gives the stereo samples of that time.
    std::vector<float> Record(float seconds);

    /// The mean level of that time, once a change of volume has settled. Silence is `Silence`.
    float Decibels(float seconds);

    static constexpr float Silence = -120.0f;

private:
    Stage& stage;
    std::shared_ptr<std::vector<float>> heard = std::make_shared<std::vector<float>>();
};

/// The mean level of some samples.
float DecibelsOf(const std::vector<float>& samples);

} // namespace engine
