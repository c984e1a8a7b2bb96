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

int LevelsOf(Int2 size) {
    const int allLevels = static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(size.x, size.y))));
    return std::min(allLevels, MostLevels);
}

/// A level of a picture whose full size is `size`.
Int2 SizeOfLevel(Int2 size, int level) {
    return glm::max(Int2(size.x >> level, size.y >> level), Int2(1));
}

/// Whether a picture may be held without its full-size level: one from a file that has smaller ones.
bool MaySkipFinest(const Texture& texture) {
    return !texture.File().empty() && LevelsOf(texture.Size()) > 1;
}

void Allocate(const Texture& texture, bool finest) {
    const Int2 size = texture.Size();

    if (texture.TexelFormat() == Texture::Format::Distance) {
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, size.x, size.y);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    } else {
        const int skipped = finest ? 0 : 1;
        const Int2 held = SizeOfLevel(size, skipped);
        glTexStorage2D(GL_TEXTURE_2D, LevelsOf(size) - skipped, GL_RGBA8, held.x, held.y);

        // Blending two levels would double the cost of a frame where there is no graphics card.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    }

    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void UploadColours(const Picture::Rows& rows) {
    const size_t rowBytes = static_cast<size_t>(rows.size.x) * Picture::BytesPerPixel;
    for (int y = 0; y < rows.size.y; ++y) {
        Premultiply(rows.bytes.subspan(static_cast<size_t>(y) * rows.pitch, rowBytes));
    }

    glPixelStorei(GL_UNPACK_ROW_LENGTH, rows.pitch / Picture::BytesPerPixel);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, rows.size.x, rows.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    rows.bytes.data());
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glGenerateMipmap(GL_TEXTURE_2D);
}

/// Where each texel of a level at `smaller` texels samples the level of `larger` texels above it: between
/// two texels, with the weight of the second. Between the middles of two texels where the size halves
/// exactly; shifted across the picture where it was odd.
std::vector<std::pair<int, float>> SamplePlaces(int larger, int smaller) {
    std::vector<std::pair<int, float>> places;
    for (int texel = 0; texel < smaller; ++texel) {
        const float at =
            (static_cast<float>(texel) + 0.5f) * static_cast<float>(larger) / static_cast<float>(smaller) -
            0.5f;
        const int first = std::clamp(static_cast<int>(std::floor(at)), 0, larger - 1);
        places.emplace_back(first, std::clamp(at - static_cast<float>(first), 0.0f, 1.0f));
    }
    return places;
}

/// Fills the bound texture, which lacks the full-size level, from the picture at full size. Its first level
/// is filtered from the picture as the smaller levels are from each other, which gives the same picture to
/// within a step of a channel where the size halves exactly.
void UploadWithoutFinest(const Texture& texture, const Picture::Rows& rows) {
    const size_t rowBytes = static_cast<size_t>(rows.size.x) * Picture::BytesPerPixel;
    for (int y = 0; y < rows.size.y; ++y) {
        Premultiply(rows.bytes.subspan(static_cast<size_t>(y) * rows.pitch, rowBytes));
    }

    const Int2 half = SizeOfLevel(texture.Size(), 1);
    const auto columns = SamplePlaces(rows.size.x, half.x);
    const auto lines = SamplePlaces(rows.size.y, half.y);
    const auto texel = [&](int x, int y, size_t channel) {
        const size_t at = static_cast<size_t>(std::min(y, rows.size.y - 1)) * rows.pitch +
                          static_cast<size_t>(std::min(x, rows.size.x - 1)) * Picture::BytesPerPixel +
                          channel;
        return static_cast<float>(rows.bytes[at]);
    };

    std::vector<std::uint8_t> texels(static_cast<size_t>(half.x) * half.y * Picture::BytesPerPixel);
    auto out = texels.begin();
    for (const auto& [y, down] : lines) {
        for (const auto& [x, across] : columns) {
            for (size_t channel = 0; channel < Picture::BytesPerPixel; ++channel) {
                const float upper = std::lerp(texel(x, y, channel), texel(x + 1, y, channel), across);
                const float lower = std::lerp(texel(x, y + 1, channel), texel(x + 1, y + 1, channel), across);
                *out++ = static_cast<std::uint8_t>(std::lround(std::lerp(upper, lower, down)));
            }
        }
    }

    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, half.x, half.y, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
}

void Upload(const Texture& texture, std::uint64_t knownRevision, bool finest) {
    const Int2 size = texture.Size();
    const auto pixels = texture.Pixels();

    if (!texture.File().empty()) {
        // The decoded file is premultiplied where it lies, so that no copy of a whole page is ever made.
        Picture::Decode(texture.File(), [&](const Picture::Rows& rows) {
            if (rows.size != size) {
                throw Error("The picture {} changed while the game was running", texture.File().string());
            }
            if (finest) {
                UploadColours(rows);
            } else {
                UploadWithoutFinest(texture, rows);
            }
        });
    } else if (texture.TexelFormat() == Texture::Format::Rgba) {
        std::vector<std::uint8_t> copy(pixels.begin(), pixels.end());
        const int pitch = size.x * Picture::BytesPerPixel;
        UploadColours({.size = size, .bytes = copy, .pitch = pitch});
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

void GlTextures::Bind(const Texture& texture, int unit, bool finestUsed) {
    Copy& copy = copies[&texture];
    const bool finest = finestUsed || !MaySkipFinest(texture);
    const bool isNew = copy.name == 0 || (finest && !copy.finest);
    if (isNew) {
        glDeleteTextures(1, &copy.name);
        copy = {.source = texture.weak_from_this(), .finest = finest};
        glGenTextures(1, &copy.name);
    }

    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, copy.name);

    if (isNew) {
        Allocate(texture, copy.finest);
    }
    if (copy.revision != texture.Revision()) {
        Upload(texture, copy.revision, copy.finest);
        copy.revision = texture.Revision();
    }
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
