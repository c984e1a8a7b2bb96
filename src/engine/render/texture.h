#pragma once

#include "engine/core/math.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

namespace engine {

/// A picture as the game knows it. Only a back-end that draws it decodes it, and the pixels of a file stay on
/// the graphics card alone.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    enum class Format {
        /// Four bytes a texel, with straight alpha.
        Rgba,
        /// One byte a texel: the distance to a shape's edge, which lies at 128, with more on the inside.
        Distance,
    };

    /// The texels over which a distance texture goes from nothing to full.
    static constexpr int DistanceRange = 16;

    /// Reads no more than the size from the file. Throws an Error when it is missing or no PNG.
    /// Everyone who asks for a file while it is in use gets the same texture.
    static std::shared_ptr<const Texture> FromPng(const std::filesystem::path& file);

    /// A cleared texture to be filled with Write.
    static std::shared_ptr<Texture> Blank(Int2 size, Format format);

    /// One opaque white texel.
    static const Texture& White();

    /// Copies tightly packed rows, top row first, to `corner` (from the top left) of a blank texture.
    void Write(Int2 corner, Int2 extent, std::span<const std::uint8_t> texels);

    Int2 Size() const { return size; }
    Format TexelFormat() const { return format; }
    int BytesPerTexel() const { return format == Format::Rgba ? 4 : 1; }

    /// Empty unless the texture came from a file.
    const std::filesystem::path& File() const { return file; }
    std::span<const std::uint8_t> Pixels() const { return pixels; }

    /// Changes with every Write, and is never shared by two textures.
    std::uint64_t Revision() const { return revision; }

    /// The revision it was made with: a texture made after another revision was given cannot have held it.
    std::uint64_t FirstRevision() const { return firstRevision; }

    /// The first row written after the given revision, and the one past the last.
    std::pair<int, int> RowsWrittenSince(std::uint64_t since) const;

private:
    Texture(Int2 size, Format format);

    Int2 size;
    Format format;
    std::filesystem::path file;
    std::vector<std::uint8_t> pixels;
    std::vector<std::uint64_t> rowRevisions;
    std::uint64_t revision;
    std::uint64_t firstRevision;
};

} // namespace engine
