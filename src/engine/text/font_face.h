#pragma once

#include "engine/core/math.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

using GlyphId = std::uint32_t;

/// One font file. It is mapped into memory on first use, so a language that nobody reads costs nothing. All
/// lengths are in ems.
class FontFace {
public:
    struct Glyph {
        GlyphId id = 0;

        /// The index of the character it belongs to.
        std::size_t character = 0;
        float advance = 0.0f;
        Vec2 offset{};
    };

    explicit FontFace(std::filesystem::path file);
    ~FontFace();

    bool Has(char32_t character);

    /// The glyphs for a run of characters, from left to right.
    std::vector<Glyph> Shape(std::u32string_view run);

    /// The box around the glyph's ink, seen from its origin on the baseline.
    Rect Bounds(GlyphId glyph);

    /// The glyph's coverage in rows from the top. `origin` is counted in pixels from the bottom left.
    std::vector<std::uint8_t> Rasterise(GlyphId glyph, int pixelsPerEm, Int2 origin, Int2 size);

private:
    struct Shaper;
    struct Rasteriser;

    Shaper& Open();

    std::filesystem::path file;
    std::unique_ptr<Shaper> shaper;
    std::unique_ptr<Rasteriser> rasteriser;
};

} // namespace engine
