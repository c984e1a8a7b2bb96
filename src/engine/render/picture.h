#pragma once

#include "engine/core/math.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <vector>

namespace engine {

/// Pixels in memory: four bytes each, top row first.
struct Picture {
    static constexpr int BytesPerPixel = 4;

    /// Rows of four-byte pixels, top row first, `pitch` bytes apart, that whoever is lent them may change.
    struct Rows {
        Int2 size;
        std::span<std::uint8_t> bytes;
        int pitch = 0;
    };

    // These throw an Error that names the file.
    static Picture Load(const std::filesystem::path& file);
    void SavePng(const std::filesystem::path& file) const;

    /// Decodes a file and lends its pixels to `use`, without the copy that Load makes: for large pictures
    /// that are only wanted for a moment.
    static void Decode(const std::filesystem::path& file, const std::function<void(const Rows&)>& use);

    /// Counted from the bottom left, like the screen. Throws an Error outside the picture.
    Color At(Int2 pixel) const;

    Int2 size{};
    std::vector<std::uint8_t> bytes;
};

} // namespace engine
