#pragma once

#include "engine/core/record.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

namespace engine {

class Loader;

/// A baked sound, named by its path without extension. Its file is not opened until it is played or measured.
class AudioClip : public Record {
public:
    static std::shared_ptr<const AudioClip> Resolve(Loader& loader, std::string_view path);

    const std::filesystem::path& File() const { return file; }

    /// In seconds. Throws `Error` when the file is damaged.
    double Length() const;

private:
    std::filesystem::path file;
    mutable std::optional<double> length;
};

} // namespace engine
