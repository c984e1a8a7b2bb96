/*
 * Keeps the list of playing sources and, once a step, turns each into a voice state for the
 * output. A source enlists itself when it starts; `Step` drops those that have ended, reports the
 * rest, moves them on and commits. The source's `voice` is the link: None means that the output
 * has still to start it.
 */
#include "engine/audio/audio.h"

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"

#include <cmath>

namespace engine {

Audio& Audio::Current() {
    return Engine::Current().GetAudio();
}

// With their voices forgotten, the next `Step` starts the sources afresh in the new output, from
// the position each has reached.
void Audio::SetOutput(std::unique_ptr<AudioOutput> value) {
    output = std::move(value);
    for (AudioSource* source : sources) {
        if (source != nullptr) {
            source->voice = VoiceId::None;
        }
    }
}

float Audio::Decibels(std::string_view parameter) const {
    const auto found = decibels.find(parameter);
    return found != decibels.end() ? found->second : 0.0f;
}

void Audio::SetDecibels(std::string_view parameter, float value) {
    decibels[std::string(parameter)] = value;
}

void Audio::Step() {
    std::erase_if(sources, [](const Ref<AudioSource>& source) { return !source || !source->IsPlaying(); });

    for (AudioSource* source : sources) {
        const VoiceState state{GainOf(*source), source->Speed(), source->loop, source->position};
        if (source->voice == VoiceId::None) {
            // Counting up first makes 1 the first number, so no voice is ever None.
            source->voice = VoiceId{++voicesStarted};
            output->Start(source->voice, *source->clip, state);
        } else {
            output->Change(source->voice, state);
        }

        // Only after the report, so a new voice starts exactly where `PlayFrom` put it.
        source->Advance(1.0 / StepsPerSecond);
    }

    output->Commit();
}

void Audio::Enlist(AudioSource& source) {
    if (std::ranges::find(sources, &source, &Ref<AudioSource>::Get) == sources.end()) {
        sources.emplace_back(&source);
    }
}

float Audio::GainOf(const AudioSource& source) const {
    float gain = source.mute ? 0.0f : Clamp01(source.volume);
    if (source.group) {
        for (const std::string& parameter : source.group->parameters) {
            const float level = Decibels(parameter);
            // Decibels add where factors multiply: two parameters at -20 give 0.1 * 0.1 = 0.01, or
            // -40 dB.
            gain *= level > SilentDecibels ? std::pow(10.0f, level / 20.0f) : 0.0f;
        }
    }
    return gain;
}

} // namespace engine
