#pragma once

#include "engine/text/font_face.h"
#include "engine/text/markup.h"

namespace engine {

class Font;
class SpriteSet;
class Typeface;
struct Sprite;

/// Text turned into glyphs, with the places where a line may end. It holds for every font size and every box.
struct ShapedText {
    /// How far a bold glyph's edge moves outward, in ems.
    static constexpr float BoldGrowth = 0.018f;

    enum class Break { Never, Allowed, Forced };

    struct Character {
        TextStyle style;
        TextLength advance;
        Break breakAfter = Break::Never;

        /// White space takes no room at the end of a wrapped line.
        bool blank = false;
    };

    /// A glyph or an inline picture. Its lengths are ems of its character's size.
    struct Mark {
        std::size_t character = 0;
        Vec2 offset{};
        float scale = 1.0f;

        const Typeface* typeface = nullptr;
        GlyphId glyph = 0;
        const Sprite* sprite = nullptr;
    };

    std::vector<Character> characters;
    std::vector<Mark> marks;
};

/// A picture that the set does not hold is left out. The result points into the font and the set.
ShapedText ShapeText(StyledText text, const Font& font, const SpriteSet* sprites);

} // namespace engine
