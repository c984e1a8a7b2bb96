#pragma once

#include "engine/core/schema.h"

namespace engine {

/// A way through the mixer. The decibels of its parameters, which `Audio` holds, add up.
struct AudioGroup {
    std::string path;

    /// Its own and those of the groups above it.
    std::vector<std::string> parameters;
};

/// The groups that sources play through. A group's path names its parents: "Master/Effects/SFX".
class AudioMixer : public Record {
public:
    static void Describe(Schema<AudioMixer>& schema);

    /// Null when there is no such group.
    std::shared_ptr<const AudioGroup> FindGroup(std::string_view path) const;

    bool HasParameter(std::string_view name) const;

private:
    /// Each group's path, and the parameters that it exposes.
    std::map<std::string, std::vector<std::string>, std::less<>> groups;
};

} // namespace engine
