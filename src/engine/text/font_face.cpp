/*
 * Answers questions about one font file with HarfBuzz and draws its glyphs with FreeType. Open
 * creates the Shaper on first need, and Has, Shape, Bounds and Rasterise all go through it.
 * Rasterise also creates a Rasteriser, which reads the same bytes through the Shaper's blob, so
 * the Shaper must outlive it. Shape reuses one buffer, so calls on the same face must not overlap.
 */
#include "engine/text/font_face.h"

#include "engine/core/error.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

#include <array>

namespace engine {

namespace {

/// FreeType counts in sixty-fourths of a pixel.
constexpr int SubPixels = 64;

/// Without ligatures every letter keeps a place of its own for the caret.
constexpr std::array<hb_feature_t, 1> Features{
    {{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END}}};

// A deleter without state: the release function is part of the type, so a handle needs no function
// pointer.
template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};

template <class T, auto Release>
using Handle = std::unique_ptr<T, Releaser<Release>>;

} // namespace

struct FontFace::Shaper {
    // Each handle is made from the one before, so the members must stay declared in this order.
    explicit Shaper(const std::filesystem::path& file)
        : blob(hb_blob_create_from_file(file.c_str())),
          face(hb_face_create(blob.get(), 0)),
          font(hb_font_create(face.get())),
          buffer(hb_buffer_create()),
          unitsPerEm(static_cast<float>(hb_face_get_upem(face.get()))) {
        // HarfBuzz hands back empty objects instead of null when a file cannot be read, so a face
        // without glyphs is the sign of failure.
        if (hb_face_get_glyph_count(face.get()) == 0) {
            throw Error("{} is missing or is not a font", file.string());
        }
    }

    // Holds as long as the font keeps HarfBuzz's default scale of one unit per font unit: 1024
    // units at 2048 to the em are 0.5.
    Vec2 ToEms(hb_position_t x, hb_position_t y) const { return Vec2(x, y) / unitsPerEm; }

    Handle<hb_blob_t, hb_blob_destroy> blob;
    Handle<hb_face_t, hb_face_destroy> face;
    Handle<hb_font_t, hb_font_destroy> font;
    Handle<hb_buffer_t, hb_buffer_destroy> buffer;
    float unitsPerEm;
};

struct FontFace::Rasteriser {
    Rasteriser(hb_blob_t* blob, const std::filesystem::path& file) {
        unsigned size = 0;
        const auto* bytes = reinterpret_cast<const FT_Byte*>(hb_blob_get_data(blob, &size));

        FT_Library opened = nullptr;
        FT_Init_FreeType(&opened);
        // Owned before the face is opened, so the library is released if the constructor throws
        // below.
        library.reset(opened);
        // FreeType does not copy the bytes, so the blob must stay alive as long as this face.
        // FontFace declares `rasteriser` after `shaper`, which destroys it first.
        if (FT_New_Memory_Face(opened, bytes, size, 0, &face) != 0) {
            throw Error("the font {} cannot be drawn", file.string());
        }
    }

    Handle<FT_LibraryRec_, FT_Done_FreeType> library;

    /// Belongs to the library.
    FT_Face face = nullptr;
};

FontFace::FontFace(std::filesystem::path fontFile) : file(std::move(fontFile)) {}

// Defined here, where Shaper and Rasteriser are complete types that unique_ptr can delete.
FontFace::~FontFace() = default;

FontFace::Shaper& FontFace::Open() {
    if (!shaper) {
        shaper = std::make_unique<Shaper>(file);
    }
    return *shaper;
}

bool FontFace::Has(char32_t character) {
    hb_codepoint_t glyph = 0;
    // Looks only at the font's character map, without shaping.
    return hb_font_get_nominal_glyph(Open().font.get(), character, &glyph) != 0;
}

std::vector<FontFace::Glyph> FontFace::Shape(std::u32string_view run) {
    hb_buffer_t* buffer = Open().buffer.get();
    const int length = static_cast<int>(run.size());
    // Also resets direction, script and language, so these must be set anew for every run.
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(run.data()), length, 0, length);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);

    // Left unset, the language would come from the process's locale.
    hb_buffer_set_language(buffer, hb_language_from_string("und", -1));
    // Fills in only what is still unset, here the script, so it must come after the direction and
    // language.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(shaper->font.get(), buffer, Features.data(), Features.size());

    std::vector<Glyph> glyphs(hb_buffer_get_length(buffer));
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, nullptr);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        // After shaping, `codepoint` holds a glyph id and `cluster` an index into `run`. Glyphs
        // and characters need not match one to one: a letter and its combining accent may become
        // one glyph with the letter's index.
        glyphs[i] = {.id = infos[i].codepoint,
                     .character = infos[i].cluster,
                     .advance = shaper->ToEms(positions[i].x_advance, 0).x,
                     .offset = shaper->ToEms(positions[i].x_offset, positions[i].y_offset)};
    }
    return glyphs;
}

Rect FontFace::Bounds(GlyphId glyph) {
    hb_glyph_extents_t ink{};
    // A glyph without ink, such as a space, gives an empty box.
    if (hb_font_get_glyph_extents(Open().font.get(), glyph, &ink) == 0 || ink.width == 0) {
        return {};
    }

    // HarfBuzz measures height downward as a negative number, so a bearing of 1400 and a height of
    // -1420 put the bottom at -20 and the top at 1400.
    return {shaper->ToEms(ink.x_bearing, ink.y_bearing + ink.height),
            shaper->ToEms(ink.x_bearing + ink.width, ink.y_bearing)};
}

std::vector<std::uint8_t> FontFace::Rasterise(GlyphId glyph, int pixelsPerEm, Int2 origin, Int2 size) {
    if (!rasteriser) {
        rasteriser = std::make_unique<Rasteriser>(Open().blob.get(), file);
    }

    // Starts at zero, so a glyph that fails to load comes back blank.
    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(size.x) * size.y);
    FT_Face face = rasteriser->face;
    FT_Set_Pixel_Sizes(face, 0, pixelsPerEm);
    // Hinting would bend the outline away from the unhinted shape, and an embedded bitmap would
    // leave no outline to draw.
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
        return coverage;
    }

    FT_Outline* outline = &face->glyph->outline;
    // Moves the glyph's origin to its pixel: 3 pixels are 192 subpixels.
    FT_Outline_Translate(outline, FT_Pos{origin.x} * SubPixels, FT_Pos{origin.y} * SubPixels);

    // Wraps `coverage` itself, so FreeType draws straight into the result. The positive pitch
    // makes the first row the top one, and its equality with the width leaves no padding between
    // rows.
    const FT_Bitmap bitmap{.rows = static_cast<unsigned>(size.y),
                           .width = static_cast<unsigned>(size.x),
                           .pitch = size.x,
                           .buffer = coverage.data(),
                           .num_grays = 256,
                           .pixel_mode = FT_PIXEL_MODE_GRAY};
    FT_Outline_Get_Bitmap(rasteriser->library.get(), outline, &bitmap);
    return coverage;
}

} // namespace engine
