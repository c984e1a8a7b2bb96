#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/scene/component.h"

namespace engine {

struct AudioGroup;

/// Plays one clip at a time. Sources started in the same step begin on the same sample, and a muted one keeps
/// its place.
class AudioSource : public Component {
public:
    static void Describe(Schema<AudioSource>& schema);

    /// From `seconds` into the clip. Does nothing without a clip, or while the source is switched off.
    void PlayFrom(float seconds);
    void Play() { PlayFrom(0.0f); }
    void Stop();
    bool IsPlaying() const { return playing; }

    /// Seconds into the clip; 0 once it has stopped.
    float Position() const { return static_cast<float>(position); }

    const std::shared_ptr<const AudioClip>& Clip() const { return clip; }

    /// Stops what is playing.
    void SetClip(std::shared_ptr<const AudioClip> value);

    float Volume() const { return volume; }
    void SetVolume(float value) { volume = Clamp01(value); }

    /// Null plays past the mixer.
    std::shared_ptr<const AudioGroup> group;

    bool loop = false;
    bool mute = false;

    /// The speed of playing: 2 is an octave up. Nothing plays backwards.
    float pitch = 1.0f;

protected:
    void OnDisabled() override { Stop(); }

private:
    friend class Audio;

    float Speed() const;
    void Advance(double seconds);

    std::shared_ptr<const AudioClip> clip;
    float volume = 1.0f;
    bool playing = false;
    double position = 0.0;

    /// None until the output has been told of this playing.
    VoiceId voice = VoiceId::None;
};

} // namespace engine
