#pragma once

#include "engine/core/schema.h"

namespace engine {

class FontFace;
class GlyphCache;
class SpriteSet;

/// A font file, which is opened when a text first needs it.
class Typeface : public Record {
public:
    static void Describe(Schema<Typeface>& schema);

    Typeface();
    ~Typeface() override;

    FontFace& Face() const { return *face; }
    GlyphCache& Glyphs() const { return *glyphs; }
    float Scale() const { return scale; }
    float Weight() const { return weight; }

private:
    void Locate(const DataReader& reader);

    std::string file;

    /// Evens out faces whose letters are small or large for their size.
    float scale = 1.0f;

    /// Moves every edge outward by this many ems, for a face with thin strokes.
    float weight = 0.0f;

    /// The texels that a glyph's picture has to the em. Fine detail needs more.
    int resolution = 64;

    std::unique_ptr<FontFace> face;
    std::unique_ptr<GlyphCache> glyphs;
};

/// How glyphs are finished. Lengths are in ems.
struct TextMaterial : Record {
    static void Describe(Schema<TextMaterial>& schema);

    Color shadowColor{0.0f, 0.0f, 0.0f, 0.0f};
    Vec2 shadowOffset{};

    /// How far the shadow reaches beyond the glyph's edge; with no offset this makes an outline.
    float shadowGrowth = 0.0f;
    float shadowBlur = 0.0f;
};

using TextMaterialPtr = std::shared_ptr<const TextMaterial>;

/// What a label is set in: a typeface, and those that stand in for the characters it lacks.
class Font : public Record {
public:
    /// The font of a label that names none.
    static constexpr std::string_view DefaultPath = "Fonts/Body";

    static void Describe(Schema<Font>& schema);

    /// The typeface that the character is borrowed from, or else the first that has it, or else the font's
    /// own.
    const Typeface& TypefaceFor(char32_t character) const;

    /// What is shown for a character: itself, unless the font has a substitute for it.
    char32_t Shown(char32_t character) const;

    /// These two serve a label that has none of its own. Either may be null.
    const TextMaterialPtr& OwnMaterial() const { return material; }
    const SpriteSet* Sprites() const { return sprites.get(); }

    float SpriteScale() const { return spriteScale; }

    /// The height of a small x as the font draws it, in ems. Faces are matched by it, so that texts set in
    /// different ones read as large: each face sets its own script to suit its small letters.
    float XHeight() const;

private:
    std::shared_ptr<const Typeface> typeface;
    std::vector<std::shared_ptr<const Typeface>> fallbacks;

    /// For characters that the typeface draws badly.
    std::map<std::string, std::string> substitutes;

    /// Characters that another typeface draws in place of the font's own, where it has them.
    std::string borrowed;
    std::shared_ptr<const Typeface> borrowedFrom;

    TextMaterialPtr material;
    std::shared_ptr<const SpriteSet> sprites;
    float spriteScale = 1.0f;
};

using FontPtr = std::shared_ptr<const Font>;

} // namespace engine
