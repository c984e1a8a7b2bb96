#include "engine/render/gl/gl_textures.h"

#include "engine/core/error.h"
#include "engine/render/picture.h"
#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <vector>

namespace engine {

namespace {

/// Any smaller than an eighth, neighbours on an atlas page would run into each other.
constexpr int MostLevels = 4;

/// Filtering straight alpha would drag the colour of clear texels into every edge.
void Premultiply(std::span<std::uint8_t> bytes) {
    for (size_t i = 0; i < bytes.size(); i += Picture::BytesPerPixel) {
        const unsigned alpha = bytes[i + 3];
        if (alpha == 255) {
            continue;
        }

        for (size_t channel = i; channel < i + 3; ++channel) {
            bytes[channel] = static_cast<std::uint8_t>((bytes[channel] * alpha + 127) / 255);
        }
    }
}

/// A copy is held at one of these shares of its size, an eighth of a halving apart, so that a window that
/// grows a little does not upload its pictures again.
constexpr int SharesToAHalving = 8;
constexpr float SmallestShare = 0.5f;

/// The share of its size at which to hold a texture that is shown at `shown` of it or less.
float ShareHeld(const Texture& texture, float shown) {
    // Only a picture from a file can be filtered down from its full size when it is uploaded.
    if (texture.File().empty() || std::max(texture.Size().x, texture.Size().y) < 2) {
        return 1.0f;
    }

    const float halvings = std::floor(-std::log2(std::clamp(shown, SmallestShare, 1.0f)) * SharesToAHalving);
    return std::exp2(-halvings / SharesToAHalving);
}

/// The size of a copy held at `share` of the picture's.
Int2 SizeHeld(Int2 size, float share) {
    return share == 1.0f ? size : glm::max(Int2(glm::floor(Vec2(size) * share)), Int2(1));
}

/// The levels of a copy held at `share`: down to about an eighth of the full size, which is as small as
/// keeps the neighbours on an atlas page apart.
int LevelsHeld(Int2 size, float share) {
    const Int2 held = SizeHeld(size, share);
    const int allLevels = static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(held.x, held.y))));
    const int levels = 1 + static_cast<int>(std::lround(std::log2(std::exp2(MostLevels - 1) * share)));
    return std::clamp(levels, 1, allLevels);
}

/// What a copy held at `share` takes.
size_t BytesOf(const Texture& texture, float share) {
    const Int2 size = texture.Size();
    if (texture.TexelFormat() == Texture::Format::Distance) {
        return static_cast<size_t>(size.x) * size.y;
    }

    size_t bytes = 0;
    Int2 level = SizeHeld(size, share);
    for (int at = 0; at < LevelsHeld(size, share); ++at) {
        bytes += static_cast<size_t>(level.x) * level.y * Picture::BytesPerPixel;
        level = glm::max(level / 2, Int2(1));
    }
    return bytes;
}

void Allocate(const Texture& texture, float share) {
    const Int2 size = texture.Size();

    if (texture.TexelFormat() == Texture::Format::Distance) {
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, size.x, size.y);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    } else {
        const Int2 held = SizeHeld(size, share);
        glTexStorage2D(GL_TEXTURE_2D, LevelsHeld(size, share), GL_RGBA8, held.x, held.y);

        // Blending two levels would double the cost of a frame where there is no graphics card.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    }

    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void PremultiplyRows(const Picture::Rows& rows) {
    const size_t rowBytes = static_cast<size_t>(rows.size.x) * Picture::BytesPerPixel;
    for (int y = 0; y < rows.size.y; ++y) {
        Premultiply(rows.bytes.subspan(static_cast<size_t>(y) * rows.pitch, rowBytes));
    }
}

/// Where each texel of a picture `smaller` texels wide samples one `larger` texels wide: between two texels,
/// with the weight of the second in 256ths. Between the middles of two texels where the size halves exactly;
/// shifted across the picture where it was odd.
std::vector<std::pair<int, unsigned>> SamplePlaces(int larger, int smaller) {
    std::vector<std::pair<int, unsigned>> places;
    for (int texel = 0; texel < smaller; ++texel) {
        const float at =
            (static_cast<float>(texel) + 0.5f) * static_cast<float>(larger) / static_cast<float>(smaller) -
            0.5f;
        const int first = std::clamp(static_cast<int>(std::floor(at)), 0, larger - 1);
        const float weight = std::clamp(at - static_cast<float>(first), 0.0f, 1.0f);
        places.emplace_back(first, static_cast<unsigned>(std::lround(weight * 256.0f)));
    }
    return places;
}

/// The picture filtered down to `size`, each texel from the four nearest of the larger one. The driver could
/// make the smaller levels itself, but a software driver keeps memory for each texture it has done so for,
/// even once the texture is deleted.
std::vector<std::uint8_t> Shrink(const Picture::Rows& rows, Int2 size) {
    const auto columns = SamplePlaces(rows.size.x, size.x);
    const auto lines = SamplePlaces(rows.size.y, size.y);
    const auto rowAt = [&](int y) {
        return rows.bytes.data() + static_cast<size_t>(std::min(y, rows.size.y - 1)) * rows.pitch;
    };

    std::vector<std::uint8_t> texels(static_cast<size_t>(size.x) * size.y * Picture::BytesPerPixel);
    auto out = texels.begin();
    for (const auto& [y, down] : lines) {
        const std::uint8_t* upper = rowAt(y);
        const std::uint8_t* lower = rowAt(y + 1);
        for (const auto& [x, across] : columns) {
            const size_t left = static_cast<size_t>(x) * Picture::BytesPerPixel;
            const size_t right =
                static_cast<size_t>(std::min(x + 1, rows.size.x - 1)) * Picture::BytesPerPixel;
            for (size_t channel = 0; channel < Picture::BytesPerPixel; ++channel) {
                const unsigned top = upper[left + channel] * (256 - across) + upper[right + channel] * across;
                const unsigned bottom =
                    lower[left + channel] * (256 - across) + lower[right + channel] * across;
                *out++ = static_cast<std::uint8_t>((top * (256 - down) + bottom * down + 32768) >> 16);
            }
        }
    }
    return texels;
}

/// Fills the bound texture's levels, `rows` being the first, premultiplied; each smaller level is filtered
/// from the one above it.
void UploadLevels(const Picture::Rows& rows, int levels) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rows.pitch / Picture::BytesPerPixel);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, rows.size.x, rows.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    rows.bytes.data());
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);

    Picture::Rows above = rows;
    std::vector<std::uint8_t> level;
    for (int at = 1; at < levels; ++at) {
        const Int2 size = glm::max(above.size / 2, Int2(1));
        level = Shrink(above, size);
        glTexSubImage2D(GL_TEXTURE_2D, at, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, level.data());
        above = {.size = size, .bytes = level, .pitch = size.x * Picture::BytesPerPixel};
    }
}

/// Fills the bound texture, held at `share` of the picture's size, from the picture. A first level smaller
/// than the picture is filtered from it as the smaller levels are from each other.
void UploadColours(const Picture::Rows& rows, float share) {
    PremultiplyRows(rows);
    const int levels = LevelsHeld(rows.size, share);
    if (share == 1.0f) {
        UploadLevels(rows, levels);
        return;
    }

    const Int2 held = SizeHeld(rows.size, share);
    std::vector<std::uint8_t> first = Shrink(rows, held);
    UploadLevels({.size = held, .bytes = first, .pitch = held.x * Picture::BytesPerPixel}, levels);
}

void Upload(const Texture& texture, std::uint64_t knownRevision, float share) {
    const Int2 size = texture.Size();
    const auto pixels = texture.Pixels();

    if (!texture.File().empty()) {
        // The decoded file is premultiplied where it lies, so that no copy of a whole page is ever made.
        Picture::Decode(texture.File(), [&](const Picture::Rows& rows) {
            if (rows.size != size) {
                throw Error("The picture {} changed while the game was running", texture.File().string());
            }
            UploadColours(rows, share);
        });
    } else if (texture.TexelFormat() == Texture::Format::Rgba) {
        std::vector<std::uint8_t> copy(pixels.begin(), pixels.end());
        const int pitch = size.x * Picture::BytesPerPixel;
        UploadColours({.size = size, .bytes = copy, .pitch = pitch}, 1.0f);
    } else {
        const auto [first, last] =
            knownRevision == 0 ? std::pair(0, size.y) : texture.RowsWrittenSince(knownRevision);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, size.x, last - first, GL_RED, GL_UNSIGNED_BYTE,
                        pixels.data() + static_cast<size_t>(first) * size.x);
    }
}

} // namespace

GlTextures::~GlTextures() {
    for (const auto& [texture, copy] : copies) {
        glDeleteTextures(1, &copy.name);
    }
}

void GlTextures::Bind(const Texture& texture, int unit, float shareShown) {
    Copy& copy = copies[&texture];
    const float share = ShareHeld(texture, shareShown);
    const bool isNew = copy.name == 0 || share > copy.share;
    if (isNew) {
        glDeleteTextures(1, &copy.name);
        copy = {.source = texture.weak_from_this(), .share = share};
        glGenTextures(1, &copy.name);
    }

    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, copy.name);

    if (isNew) {
        Allocate(texture, copy.share);
    }
    if (copy.revision != texture.Revision()) {
        Upload(texture, copy.revision, copy.share);
        copy.revision = texture.Revision();
    }
}

size_t GlTextures::BytesHeld() const {
    size_t bytes = 0;
    for (const auto& [texture, copy] : copies) {
        if (!copy.source.expired()) {
            bytes += BytesOf(*texture, copy.share);
        }
    }
    return bytes;
}

void GlTextures::FreeUnused() {
    std::erase_if(copies, [](const auto& entry) {
        const Copy& copy = entry.second;
        if (!copy.source.expired()) {
            return false;
        }

        glDeleteTextures(1, &copy.name);
        return true;
    });
}

} // namespace engine
