#pragma once

#include "engine/audio/audio_output.h"

#include <memory>
#include <vector>

namespace engine {

constexpr int AudioRate = 44100;

/// The machine's loudspeakers, or the silent output when it has none. One OpenAL output exists at a time.
std::unique_ptr<AudioOutput> OpenSoundDevice();

/// The same output playing into memory: every step adds its share of stereo samples to `heard`.
std::unique_ptr<AudioOutput> OpenLoopback(std::shared_ptr<std::vector<float>> heard);

} // namespace engine
