#include "engine/audio/openal_output.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/openal_voice.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/scene/time.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>

#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>
#include <map>

namespace engine {

namespace {

/// A clip longer than this is streamed; a shorter one is decoded once and kept.
constexpr double StreamedSeconds = 10.0;

/// An open device with its context made current.
class Device {
public:
    Device(ALCdevice* device, std::vector<ALCint> attributes) : device(device, alcCloseDevice) {
        attributes.insert(attributes.end(), {ALC_FREQUENCY, AudioRate, ALC_HRTF_SOFT, ALC_FALSE, 0});
        if (device != nullptr) {
            context.reset(alcCreateContext(device, attributes.data()));
            alcMakeContextCurrent(context.get());
        }
    }

    ALCdevice* Handle() const { return device.get(); }
    bool IsOpen() const { return context != nullptr; }

private:
    static void Release(ALCcontext* context) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
    }

    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device;
    std::unique_ptr<ALCcontext, decltype(&Release)> context{nullptr, Release};
};

class OpenAlOutput : public AudioOutput {
public:
    explicit OpenAlOutput(Device device) : device(std::move(device)) {}

    void Start(VoiceId id, const AudioClip& clip, const VoiceState& state) override {
        if (clip.Length() > StreamedSeconds) {
            voices.try_emplace(id, Decoder(clip.File()), state);
        } else {
            voices.try_emplace(id, BufferOf(clip), state);
        }
    }

    void Change(VoiceId id, const VoiceState& state) override {
        if (const auto found = voices.find(id); found != voices.end()) {
            found->second.Change(state);
        }
    }

    void Stop(VoiceId id) override {
        if (const auto found = voices.find(id); found != voices.end()) {
            found->second.FadeAway();
        }
    }

    void Commit() override {
        std::erase_if(voices, [](const auto& entry) { return entry.second.IsOver(); });

        // When a long pause has drained one stream, all start afresh: a pair of them must stay together.
        const bool drained =
            std::ranges::any_of(voices, [](const auto& entry) { return entry.second.HasRunDry(); });

        std::vector<OpenAlVoice*> starting;
        for (auto& [id, voice] : voices) {
            if (drained && voice.IsStream()) {
                voice.Requeue();
            }

            voice.Feed();
            if (voice.IsWaiting()) {
                starting.push_back(&voice);
            }
        }
        OpenAlVoice::PlayTogether(starting);
    }

protected:
    Device device;

private:
    const OpenAlBuffer& BufferOf(const AudioClip& clip) {
        const auto [entry, isNew] = buffers.try_emplace(clip.AssetPath());
        if (isNew) {
            Decoder decoder(clip.File());
            entry->second.Fill(decoder, decoder.Frames(), false);
        }
        return entry->second;
    }

    std::map<std::string, OpenAlBuffer> buffers;
    std::map<VoiceId, OpenAlVoice> voices;
};

class LoopbackOutput : public OpenAlOutput {
public:
    LoopbackOutput(Device device, std::shared_ptr<std::vector<float>> heard)
        : OpenAlOutput(std::move(device)), heard(std::move(heard)) {}

    void Commit() override {
        OpenAlOutput::Commit();

        constexpr int frames = AudioRate / StepsPerSecond;
        const std::size_t before = heard->size();
        heard->resize(before + 2 * frames);
        alcRenderSamplesSOFT(device.Handle(), heard->data() + before, frames);
    }

private:
    std::shared_ptr<std::vector<float>> heard;
};

/// ALSA's hook for its error messages, which it otherwise prints to the terminal.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error,
                                  const char* format, ...);

void IgnoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

/// A machine without sound makes the sound libraries print a screen of errors; the game says it in one line
/// of its own. A log level that the player has set for OpenAL is kept.
void QuietenSoundLibraries() {
    setenv("ALSOFT_LOGLEVEL", "0", 0);

    // OpenAL loads ALSA itself. Held open for the whole run, so that the same library, with its hook set, is
    // the one that OpenAL finds; where there is no ALSA, there is nothing to quieten.
    static void* const alsa = dlopen("libasound.so.2", RTLD_NOW);
    if (alsa != nullptr) {
        using SetHandler = int (*)(AlsaErrorHandler);
        if (const auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) {
            set(IgnoreAlsaError);
        }
    }
}

} // namespace

std::unique_ptr<AudioOutput> OpenSoundDevice() {
    QuietenSoundLibraries();
    Device device(alcOpenDevice(nullptr), {});
    if (!device.IsOpen()) {
        LogInfo("No sound device was found, so the game is silent");
        return std::make_unique<AudioOutput>();
    }
    return std::make_unique<OpenAlOutput>(std::move(device));
}

std::unique_ptr<AudioOutput> OpenLoopback(std::shared_ptr<std::vector<float>> heard) {
    Device device(alcLoopbackOpenDeviceSOFT(nullptr),
                  {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
    if (!device.IsOpen()) {
        throw Error("OpenAL has no loopback device");
    }
    return std::make_unique<LoopbackOutput>(std::move(device), std::move(heard));
}

} // namespace engine
