#include "engine/render/gl/gl_textures.h"

#include "engine/core/error.h"
#include "engine/render/picture.h"
#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include <bit>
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

void Allocate(const Texture& texture) {
    const Int2 size = texture.Size();

    if (texture.TexelFormat() == Texture::Format::Distance) {
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, size.x, size.y);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    } else {
        const int allLevels =
            static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(size.x, size.y))));
        glTexStorage2D(GL_TEXTURE_2D, std::min(allLevels, MostLevels), GL_RGBA8, size.x, size.y);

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

void Upload(const Texture& texture, std::uint64_t knownRevision) {
    const Int2 size = texture.Size();
    const auto pixels = texture.Pixels();

    if (!texture.File().empty()) {
        // The decoded file is premultiplied where it lies, so that no copy of a whole page is ever made.
        Picture::Decode(texture.File(), [&](const Picture::Rows& rows) {
            if (rows.size != size) {
                throw Error("The picture {} changed while the game was running", texture.File().string());
            }
            UploadColours(rows);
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

void GlTextures::Bind(const Texture& texture, int unit) {
    Copy& copy = copies[&texture];
    const bool isNew = copy.name == 0;
    if (isNew) {
        copy.source = texture.weak_from_this();
        glGenTextures(1, &copy.name);
    }

    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, copy.name);

    if (isNew) {
        Allocate(texture);
    }
    if (copy.revision != texture.Revision()) {
        Upload(texture, copy.revision);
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
