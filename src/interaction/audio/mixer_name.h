#pragma once

#include <string_view>

namespace ostrel {

/// A channel of the root mixer. As an override, None leaves the choice to whoever plays the sound.
enum class MixerName { None, Music, Ambient, SFX, Dialogue };

constexpr std::string_view RootMixerKey = "Assets/Audio/RootMixer.mixer";

constexpr std::string_view GroupPathOf(MixerName channel) {
    switch (channel) {
    case MixerName::Music:
        return "Master/Background/Music";
    case MixerName::Ambient:
        return "Master/Background/Ambient";
    case MixerName::SFX:
        return "Master/Effects/SFX";
    case MixerName::Dialogue:
        return "Master/Effects/Dialogue";
    default:
        return "Master";
    }
}

} // namespace ostrel
