#pragma once

#include <cstdint>

namespace engine {

class AudioClip;

/// One playing of one clip.
enum class VoiceId : std::uint64_t { None = 0 };

struct VoiceState {
    float gain = 1.0f;
    float pitch = 1.0f;
    bool loop = false;

    /// Where the game takes the voice to be, in seconds.
    double position = 0.0;
};

/// Makes the sources heard. It only follows them and never answers, so that a game runs the same on every
/// output. This base class is the silent one.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// A voice that neither loops nor is stopped plays to its end and is then forgotten.
    virtual void Start(VoiceId, const AudioClip&, const VoiceState&) {}
    virtual void Change(VoiceId, const VoiceState&) {}
    virtual void Stop(VoiceId) {}

    /// Ends a step: the voices that were started in it begin on the same sample.
    virtual void Commit() {}
};

} // namespace engine
