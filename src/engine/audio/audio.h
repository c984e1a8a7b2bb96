#pragma once

#include "engine/audio/audio_output.h"
#include "engine/core/ref.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioSource;

/// Moves the playing sources on in game time, holds the mixer's parameters, and tells the output of both.
class Audio {
public:
    /// At this level and below, a group is silent.
    static constexpr float SilentDecibels = -80.0f;

    explicit Audio(std::unique_ptr<AudioOutput> output) : output(std::move(output)) {}

    /// The running engine's sound.
    static Audio& Current();

    /// Lets a test listen in. What is playing carries on in the new output.
    void SetOutput(std::unique_ptr<AudioOutput> value);

    /// 0 until it is set.
    float Decibels(std::string_view parameter) const;
    void SetDecibels(std::string_view parameter, float value);

    void Step();

private:
    friend class AudioSource;

    void Enlist(AudioSource& source);
    float GainOf(const AudioSource& source) const;

    std::unique_ptr<AudioOutput> output;
    std::map<std::string, float, std::less<>> decibels;
    std::vector<Ref<AudioSource>> sources;
    std::uint64_t voicesStarted = 0;
};

} // namespace engine
