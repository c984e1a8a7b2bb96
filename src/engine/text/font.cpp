/*
 * Reads typefaces, text materials and fonts from data, and chooses the typeface that draws each
 * character. Typeface::Locate runs once the fields are in and creates the face and glyph cache
 * that the accessors dereference. Font keeps substitution and choice apart: Shown swaps the
 * character, then TypefaceFor finds who draws the result, as XHeight does.
 */
#include "engine/text/font.h"

#include "engine/assets/loader.h"
#include "engine/core/utf8.h"
#include "engine/text/font_face.h"
#include "engine/text/glyph_cache.h"
#include "engine/text/sprite_set.h"

namespace engine {

static const Registration<Typeface, TextMaterial, Font> registration;

void Typeface::Describe(Schema<Typeface>& schema) {
    schema.Required("file", &Typeface::file);
    schema.Field("scale", &Typeface::scale);
    schema.Field("weight", &Typeface::weight);
    schema.Field("resolution", &Typeface::resolution);
    // Has to follow the fields, as it uses both `file` and `resolution`.
    schema.AfterRead(&Typeface::Locate);
}

Typeface::Typeface() = default;
// Defined here because the header only declares FontFace and GlyphCache, and unique_ptr needs the
// full types to delete them.
Typeface::~Typeface() = default;

void Typeface::Locate(const DataReader& reader) {
    if (reader.Context().loader == nullptr || resolution <= 0) {
        reader.Fail("a typeface is an asset, with a resolution above 0");
    }

    face = std::make_unique<FontFace>(reader.Context().loader->Locate(file));
    // Built from the face, so the face must exist first; member order also destroys the cache
    // before it.
    glyphs = std::make_unique<GlyphCache>(*face, resolution);
}

void TextMaterial::Describe(Schema<TextMaterial>& schema) {
    schema.Field("shadowColor", &TextMaterial::shadowColor);
    schema.Field("shadowOffset", &TextMaterial::shadowOffset);
    schema.Field("shadowGrowth", &TextMaterial::shadowGrowth);
    schema.Field("shadowBlur", &TextMaterial::shadowBlur);
}

void Font::Describe(Schema<Font>& schema) {
    schema.Required("typeface", &Font::typeface);
    schema.Field("fallbacks", &Font::fallbacks);
    schema.Field("substitutes", &Font::substitutes);
    schema.Field("borrowed", &Font::borrowed);
    schema.Field("borrowedFrom", &Font::borrowedFrom);
    schema.Field("material", &Font::material);
    schema.Field("sprites", &Font::sprites);
    schema.Field("spriteScale", &Font::spriteScale);
}

char32_t Font::Shown(char32_t character) const {
    const auto found = substitutes.find(utf8::Encode({&character, 1}));
    // Only the first character of a substitute is used.
    return found != substitutes.end() ? utf8::Decode(found->second)[0] : character;
}

const Typeface& Font::TypefaceFor(char32_t character) const {
    // A byte search is enough, since in valid UTF-8 one encoded character cannot match in the
    // middle of another. Borrowing wins even when the font's own typeface has the character.
    if (borrowedFrom && borrowed.find(utf8::Encode({&character, 1})) != std::string::npos &&
        borrowedFrom->Face().Has(character)) {
        return *borrowedFrom;
    }

    if (typeface->Face().Has(character)) {
        return *typeface;
    }

    for (const auto& fallback : fallbacks) {
        if (fallback->Face().Has(character)) {
            return *fallback;
        }
    }
    // When no typeface has the character, the font's own still serves, so callers get a usable
    // reference.
    return *typeface;
}

float Font::XHeight() const {
    const char32_t x = Shown(U'x');
    const Typeface& face = TypefaceFor(x);
    const std::vector<FontFace::Glyph> glyphs = face.Face().Shape({&x, 1});
    if (glyphs.empty()) {
        return 0.0f;
    }
    // Weight moves both the top and the bottom edge, hence twice: 0.5 em at scale 1.1 and weight
    // 0.01 gives 0.57.
    return face.Face().Bounds(glyphs.front().id).Size().y * face.Scale() + 2.0f * face.Weight();
}

} // namespace engine
