/*
 * Reads and writes picture files through SDL and SDL_image. Decode turns a file into RGBA rows and
 * lends them out; Load is built on it and copies the rows without their padding. SavePng and At
 * count on that tight packing, with the top row first.
 */
#include "engine/render/picture.h"

#include "engine/core/error.h"

#include <SDL_image.h>

#include <memory>

namespace engine {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

} // namespace

void Picture::Decode(const std::filesystem::path& file, const std::function<void(const Rows&)>& use) {
    Surface surface(IMG_Load(file.string().c_str()), SDL_FreeSurface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        // The converted surface is made before reset frees the old one. A failed conversion leaves
        // null, which the check below catches together with a failed load.
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) {
        throw Error("The picture {} cannot be read: {}", file.string(), SDL_GetError());
    }

    // The last row counts only its pixels, not the padding after them: 3 by 2 pixels with a pitch
    // of 16 make 16 + 12 = 28 bytes.
    const size_t extent = static_cast<size_t>(surface->pitch) * (surface->h - 1) +
                          static_cast<size_t>(surface->w) * BytesPerPixel;
    // The span points into the surface, which is freed when Decode returns, so `use` must not keep
    // it.
    use({.size = {surface->w, surface->h},
         .bytes = {static_cast<std::uint8_t*>(surface->pixels), extent},
         .pitch = surface->pitch});
}

Picture Picture::Load(const std::filesystem::path& file) {
    Picture picture;
    Decode(file, [&picture](const Rows& rows) {
        picture.size = rows.size;
        const size_t rowBytes = static_cast<size_t>(rows.size.x) * BytesPerPixel;
        picture.bytes.reserve(rowBytes * rows.size.y);

        for (int y = 0; y < rows.size.y; ++y) {
            // Steps by the pitch but takes only the pixels, which drops the padding.
            const auto row = rows.bytes.subspan(static_cast<size_t>(y) * rows.pitch, rowBytes);
            picture.bytes.insert(picture.bytes.end(), row.begin(), row.end());
        }
    });
    return picture;
}

void Picture::SavePng(const std::filesystem::path& file) const {
    // SDL only reads these pixels.
    auto* pixels = const_cast<std::uint8_t*>(bytes.data());
    // The surface borrows the pixels: freeing it leaves `bytes` alone.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels, size.x, size.y, 8 * BytesPerPixel,
                                                             size.x * BytesPerPixel, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);

    if (!surface || IMG_SavePNG(surface.get(), file.string().c_str()) != 0) {
        throw Error("The picture {} cannot be written: {}", file.string(), SDL_GetError());
    }
}

Color Picture::At(Int2 pixel) const {
    if (pixel.x < 0 || pixel.y < 0 || pixel.x >= size.x || pixel.y >= size.y) {
        throw Error("Pixel {}, {} lies outside a picture of {} x {}", pixel.x, pixel.y, size.x, size.y);
    }

    // Turns a row counted from the bottom into one stored from the top: in a 4 by 3 picture, pixel
    // (1, 0) lies in stored row 2 and starts at byte (2 * 4 + 1) * 4 = 36.
    const size_t start = (static_cast<size_t>(size.y - 1 - pixel.y) * size.x + pixel.x) * BytesPerPixel;
    return {bytes[start] / 255.0f, bytes[start + 1] / 255.0f, bytes[start + 2] / 255.0f,
            bytes[start + 3] / 255.0f};
}

} // namespace engine
