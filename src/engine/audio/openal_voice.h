#pragma once

#include "engine/audio/audio_output.h"
#include "engine/audio/decoder.h"

#include <optional>
#include <span>

namespace engine {

/// Samples that OpenAL holds.
class OpenAlBuffer {
public:
    OpenAlBuffer();
    OpenAlBuffer(const OpenAlBuffer&) = delete;
    OpenAlBuffer& operator=(const OpenAlBuffer&) = delete;
    ~OpenAlBuffer();

    /// False when the decoder has nothing left.
    bool Fill(Decoder& decoder, std::int64_t frames, bool loop);

    unsigned Name() const { return name; }

private:
    unsigned name = 0;
};

/// One OpenAL source, which plays a whole buffer or streams a file.
class OpenAlVoice {
public:
    /// The buffer must outlive the voice.
    OpenAlVoice(const OpenAlBuffer& buffer, const VoiceState& state);
    OpenAlVoice(Decoder stream, const VoiceState& state);
    OpenAlVoice(const OpenAlVoice&) = delete;
    OpenAlVoice& operator=(const OpenAlVoice&) = delete;
    ~OpenAlVoice();

    /// Starts all of them on one sample.
    static void PlayTogether(std::span<OpenAlVoice* const> voices);

    void Change(const VoiceState& value);

    /// Cutting a voice off would click, so it is turned down and ends a few steps later.
    void FadeAway();

    /// Once a step.
    void Feed();

    /// Empties the queue of a stream, to be played again from where the game takes it to be.
    void Requeue();

    bool IsStream() const { return stream.has_value(); }
    bool IsWaiting() const { return waiting; }
    bool HasRunDry() const;
    bool IsOver() const;

private:
    void Create(const VoiceState& initial);
    void Queue(OpenAlBuffer& buffer);
    bool HasStopped() const;

    unsigned source = 0;
    VoiceState state;
    bool waiting = true;
    std::optional<int> stepsLeft;

    std::optional<Decoder> stream;
    std::vector<OpenAlBuffer> chunks;
    std::size_t chunksQueued = 0;
    bool streamEnded = false;
};

} // namespace engine
