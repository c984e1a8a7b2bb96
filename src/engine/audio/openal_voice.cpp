/*
 * Wraps OpenAL's buffers and sources. A voice either plays one shared buffer or streams, refilling
 * its own ring of chunks from a decoder. New and requeued voices wait until `PlayTogether` starts
 * them; after that `Feed` keeps a stream supplied and counts down a voice that is fading.
 */
#include "engine/audio/openal_voice.h"

#include <AL/al.h>
#include <AL/alext.h>

namespace engine {

namespace {

// Together about two seconds, which outlasts the loading of a scene.
constexpr std::size_t ChunkCount = 10;
// Ten chunks are 81920 frames, or 1.86 seconds at 44100 a second.
constexpr std::int64_t ChunkFrames = 8192;

constexpr int FadeAwaySteps = 6;

// The mixer may raise a group above 0 dB.
constexpr float HighestGain = 4.0f;

int Query(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

} // namespace

OpenAlBuffer::OpenAlBuffer() {
    alGenBuffers(1, &name);
}

OpenAlBuffer::~OpenAlBuffer() {
    alDeleteBuffers(1, &name);
}

bool OpenAlBuffer::Fill(Decoder& decoder, std::int64_t frames, bool loop) {
    const std::vector<float> samples = decoder.Read(frames, loop);
    if (samples.empty()) {
        return false;
    }

    const ALenum format = decoder.Channels() == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32;
    // OpenAL copies the samples, so the vector may go afterwards.
    alBufferData(name, format, samples.data(), static_cast<ALsizei>(samples.size() * sizeof(float)),
                 decoder.Rate());
    return true;
}

OpenAlVoice::OpenAlVoice(const OpenAlBuffer& buffer, const VoiceState& state) {
    Create(state);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer.Name()));
    alSourcef(source, AL_SEC_OFFSET, static_cast<float>(state.position));
}

OpenAlVoice::OpenAlVoice(Decoder stream, const VoiceState& state)
    : stream(std::move(stream)), chunks(ChunkCount) {
    Create(state);
    Requeue();
}

OpenAlVoice::~OpenAlVoice() {
    // Runs before the chunks are destroyed, as OpenAL won't delete a buffer that a source still
    // uses.
    alDeleteSources(1, &source);
}

void OpenAlVoice::PlayTogether(std::span<OpenAlVoice* const> voices) {
    std::vector<ALuint> sources;
    for (OpenAlVoice* voice : voices) {
        voice->waiting = false;
        sources.push_back(voice->source);
    }
    alSourcePlayv(static_cast<ALsizei>(sources.size()), sources.data());
}

void OpenAlVoice::Change(const VoiceState& value) {
    state = value;
    alSourcef(source, AL_GAIN, state.gain);
    alSourcef(source, AL_PITCH, state.pitch);
    // A stream loops in its decoder instead: a looping source would repeat its queued chunks and
    // never report them as played.
    alSourcei(source, AL_LOOPING, state.loop && !stream ? AL_TRUE : AL_FALSE);
}

void OpenAlVoice::FadeAway() {
    alSourcef(source, AL_GAIN, 0.0f);
    stepsLeft = FadeAwaySteps;
}

void OpenAlVoice::Feed() {
    // Tests whether a countdown exists, not its value; `IsOver` looks for the 0.
    if (stepsLeft) {
        --*stepsLeft;
        return;
    }

    if (!stream || waiting) {
        return;
    }

    for (int played = Query(source, AL_BUFFERS_PROCESSED); played > 0 && !streamEnded; --played) {
        ALuint oldest = 0;
        alSourceUnqueueBuffers(source, 1, &oldest);
        // Chunks are queued in turn, so this picks the one just taken off: after the first ten, 10
        // % 10 is chunk 0. It has to leave the queue before it can be filled again.
        Queue(chunks[chunksQueued % ChunkCount]);
    }
}

void OpenAlVoice::Requeue() {
    // OpenAL refuses to detach the buffers of a playing source. Rewinding also takes it out of the
    // stopped state, so the voice doesn't count as over while it waits.
    alSourceRewind(source);
    alSourcei(source, AL_BUFFER, 0);
    stream->Seek(state.position);
    waiting = true;
    streamEnded = false;
    chunksQueued = 0;

    for (OpenAlBuffer& chunk : chunks) {
        Queue(chunk);
    }
}

bool OpenAlVoice::HasRunDry() const {
    // Stopped with file still to read means that the queue emptied too soon; stopped after
    // `streamEnded` is the true end.
    return stream && !streamEnded && !stepsLeft && HasStopped();
}

bool OpenAlVoice::IsOver() const {
    // There is no source when OpenAL had none left to give.
    if (source == 0 || stepsLeft == 0) {
        return true;
    }
    return HasStopped() && !HasRunDry();
}

void OpenAlVoice::Create(const VoiceState& initial) {
    alGenSources(1, &source);
    // OpenAL's own limit is 1, which would cut off any gain above 0 dB.
    alSourcef(source, AL_MAX_GAIN, HighestGain);
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    Change(initial);
}

void OpenAlVoice::Queue(OpenAlBuffer& buffer) {
    // A short last chunk is still queued; the end shows only when a later fill gets nothing.
    streamEnded = !buffer.Fill(*stream, ChunkFrames, state.loop);
    if (!streamEnded) {
        const ALuint name = buffer.Name();
        alSourceQueueBuffers(source, 1, &name);
        ++chunksQueued;
    }
}

bool OpenAlVoice::HasStopped() const {
    return Query(source, AL_SOURCE_STATE) == AL_STOPPED;
}

} // namespace engine
