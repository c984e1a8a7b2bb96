/*
 * Makes textures of two kinds: those of PNG files, of which only the header is read here, and
 * blank ones, whose texels stay in memory and are filled by Write. One counter stamps textures and
 * written rows alike, so whoever holds an older copy can ask which rows have changed since.
 */
#include "engine/render/texture.h"

#include "engine/core/error.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <vector>

namespace engine {

namespace {

constexpr std::string_view PngSignature = "\x89PNG\r\n\x1a\n";
// The signature takes 8 bytes, and the length and type of the first chunk 8 more, before the
// width.
constexpr size_t PngWidthOffset = 16;
constexpr size_t PngHeightOffset = 20;
constexpr size_t PngHeaderBytes = 24;

// Counting starts at 1, which leaves 0 for rows that were never written.
std::uint64_t NextRevision() {
    static std::uint64_t last = 0;
    return ++last;
}

// The bytes 0, 0, 1, 0 give 256. Without the cast to unsigned, a signed char from 0x80 up would
// set all the higher bits. A value too big for an int comes out negative, which FromPng rejects.
int ReadBigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    for (char byte : bytes.substr(0, sizeof(value))) {
        value = value << 8 | static_cast<std::uint8_t>(byte);
    }
    return static_cast<int>(value);
}

} // namespace

Texture::Texture(Int2 size, Format format)
    : size(size), format(format), revision(NextRevision()), firstRevision(revision) {}

std::shared_ptr<const Texture> Texture::FromPng(const std::filesystem::path& file) {
    // Weak pointers, so that the map keeps no texture alive. An entry whose texture is gone fails
    // to lock and is replaced further down.
    static std::map<std::filesystem::path, std::weak_ptr<const Texture>> inUse;
    if (auto known = inUse[file].lock()) {
        return known;
    }

    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        throw Error("The picture {} is missing", file.string());
    }

    std::array<char, PngHeaderBytes> buffer{};
    stream.read(buffer.data(), buffer.size());

    const std::string_view header(buffer.data(), buffer.size());
    // The buffer began as zeros, so even a short file can be parsed before the check: reading
    // fewer than 24 bytes leaves the stream failed.
    const Int2 size{ReadBigEndian(header.substr(PngWidthOffset)),
                    ReadBigEndian(header.substr(PngHeightOffset))};
    if (!stream || !header.starts_with(PngSignature) || size.x <= 0 || size.y <= 0) {
        throw Error("The picture {} is not a PNG file", file.string());
    }

    // The constructor is private, out of reach of make_shared.
    std::shared_ptr<Texture> texture(new Texture(size, Format::Rgba));
    texture->file = file;
    inUse[file] = texture;
    return texture;
}

std::shared_ptr<Texture> Texture::Blank(Int2 size, Format format) {
    std::shared_ptr<Texture> texture(new Texture(size, format));
    texture->pixels.resize(static_cast<size_t>(size.x) * size.y * texture->BytesPerTexel());
    texture->rowRevisions.resize(size.y);
    return texture;
}

const Texture& Texture::White() {
    // Three texels a side, with smaller levels, it is the same kind of texture as the pictures from files,
    // which are never a power of two on either side: calls that mix them need no shader of their own.
    static const std::shared_ptr<Texture> white = [] {
        constexpr Int2 Size{3, 3};
        auto texture = Blank(Size, Format::Rgba);
        const std::vector<std::uint8_t> texels(static_cast<size_t>(Size.x) * Size.y * 4, 255);
        texture->Write({0, 0}, Size, texels);
        return texture;
    }();
    return *white;
}

void Texture::Write(Int2 corner, Int2 extent, std::span<const std::uint8_t> texels) {
    const size_t rowBytes = static_cast<size_t>(extent.x) * BytesPerTexel();
    const bool inside =
        corner.x >= 0 && corner.y >= 0 && corner.x + extent.x <= size.x && corner.y + extent.y <= size.y;
    // A texture from a file has no pixels here and so refuses every write. The check comes before
    // any change, so a failed write leaves texels and revisions as they were.
    if (pixels.empty() || !inside || texels.size() < rowBytes * extent.y) {
        throw Error("Cannot write {} x {} texels at {}, {} of a texture", extent.x, extent.y, corner.x,
                    corner.y);
    }

    revision = NextRevision();
    for (int row = 0; row < extent.y; ++row) {
        // In an RGBA texture 10 texels wide, the corner (2, 1) starts at byte (1 * 10 + 2) * 4 =
        // 48.
        const size_t start = (static_cast<size_t>(corner.y + row) * size.x + corner.x) * BytesPerTexel();
        std::copy_n(texels.data() + row * rowBytes, rowBytes, pixels.data() + start);
        rowRevisions[corner.y + row] = revision;
    }
}

// One span covers all the newer rows, with any older ones between them: if rows 2 and 5 were
// written, the result is {2, 6}. If none is newer, both ends equal the number of rows, an empty
// span.
std::pair<int, int> Texture::RowsWrittenSince(std::uint64_t since) const {
    const auto isNewer = [since](std::uint64_t written) { return written > since; };
    const auto first = std::find_if(rowRevisions.begin(), rowRevisions.end(), isNewer);
    const auto last = std::find_if(rowRevisions.rbegin(), std::make_reverse_iterator(first), isNewer).base();
    return {static_cast<int>(first - rowRevisions.begin()), static_cast<int>(last - rowRevisions.begin())};
}

} // namespace engine
