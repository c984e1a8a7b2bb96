/*
 * Keeps a source's place in its clip by game time, whatever the output does. `PlayFrom` sets the
 * place and enlists the source with `Audio`, whose step then gives it a voice and calls `Advance`
 * until the clip ends or something stops it.
 */
#include "engine/audio/audio_source.h"

#include "engine/assets/loader.h"
#include "engine/audio/audio.h"

#include <cmath>

namespace engine {

namespace {

// Above zero, so that a pitch of 0 or less still moves on and a playing without loop comes to its
// end.
constexpr float SlowestSpeed = 0.05f;

const Registration<AudioSource> registration;

} // namespace

void AudioSource::Describe(Schema<AudioSource>& schema) {
    schema.Field("clip", &AudioSource::clip);
    schema.Field("volume", &AudioSource::volume);
    schema.Field("pitch", &AudioSource::pitch);
    schema.Field("loop", &AudioSource::loop);
    schema.Field("mute", &AudioSource::mute);
    schema.Operation("Play", &AudioSource::Play);
    schema.Operation("Stop", &AudioSource::Stop);
}

void AudioSource::PlayFrom(float seconds) {
    Stop();
    if (!clip || !IsLive()) {
        return;
    }

    playing = true;
    position = Clamp<double>(seconds, 0.0, clip->Length());
    Audio::Current().Enlist(*this);
}

void AudioSource::Stop() {
    if (voice != VoiceId::None) {
        Audio::Current().output->Stop(std::exchange(voice, VoiceId::None));
    }

    playing = false;
    position = 0.0;
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> value) {
    Stop();
    clip = std::move(value);
}

float AudioSource::Speed() const {
    return std::max(pitch, SlowestSpeed);
}

void AudioSource::Advance(double seconds) {
    position += seconds * Speed();
    if (position < clip->Length()) {
        return;
    }

    if (loop) {
        // Keeps what ran over the end: 2.03 seconds into a 2 second clip becomes 0.03, so the loop
        // doesn't drift.
        position = std::fmod(position, clip->Length());
        return;
    }

    // The loudspeaker is a little behind, so the voice is left to end by itself.
    voice = VoiceId::None;
    Stop();
}

} // namespace engine
