#pragma once

#include "engine/core/math.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

/// Pixels in memory: four bytes each, top row first.
struct Picture {
    static constexpr int BytesPerPixel = 4;

    // Both throw an Error that names the file.
    static Picture Load(const std::filesystem::path& file);
    void SavePng(const std::filesystem::path& file) const;

    /// Counted from the bottom left, like the screen. Throws an Error outside the picture.
    Color At(Int2 pixel) const;

    Int2 size{};
    std::vector<std::uint8_t> bytes;
};

} // namespace engine
