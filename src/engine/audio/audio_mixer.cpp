/*
 * Reads the table of groups from data and answers questions about it by name.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>

namespace engine {

static const Registration<AudioMixer> registration;

void AudioMixer::Describe(Schema<AudioMixer>& schema) {
    schema.Required("groups", &AudioMixer::groups);
}

// Builds a new group on each call, gathering parameters by comparing paths.
std::shared_ptr<const AudioGroup> AudioMixer::FindGroup(std::string_view path) const {
    if (!groups.contains(path)) {
        return nullptr;
    }

    auto group = std::make_shared<AudioGroup>();
    group->path = path;
    for (const auto& [otherPath, parameters] : groups) {
        // The slash keeps the match to whole names: "Master/Effects" is above "Master/Effects/SFX"
        // but not above "Master/EffectsLoud".
        if (path == otherPath || path.starts_with(otherPath + '/')) {
            group->parameters.insert(group->parameters.end(), parameters.begin(), parameters.end());
        }
    }
    return group;
}

bool AudioMixer::HasParameter(std::string_view name) const {
    return std::ranges::any_of(groups, [&](const auto& group) {
        return std::ranges::find(group.second, name) != group.second.end();
    });
}

} // namespace engine
