#pragma once

#include "engine/text/shaped_text.h"
#include "engine/text/text_format.h"

namespace engine {

/// Shaped text broken into lines and placed in a box. Places are measured from the box's bottom left corner.
struct TextLayout {
    /// Lines are equally high in every font, so that a change of language moves nothing. In ems.
    static constexpr float Ascent = 0.96f;
    static constexpr float Descent = 0.24f;

    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0.0f;

        /// The size of its largest character.
        float size = 0.0f;
        float baseline = 0.0f;

        /// Where the caret stands after its last character.
        float endX = 0.0f;
    };

    /// The upright line, of no width, before the character with this index; or after the last one.
    Rect Caret(std::size_t index) const;

    /// The index whose caret is nearest to a point.
    std::size_t CaretAt(Vec2 point) const;

    float fontSize = 0.0f;
    Vec2 size{};

    /// Whether a word had to be cut in two for want of room.
    bool splitsWord = false;
    bool overflows = false;

    /// Never empty: an empty text has one line, for the caret.
    std::vector<Line> lines;

    /// The left end of each character's baseline.
    std::vector<Vec2> origins;
};

TextLayout LayOutText(const ShapedText& text, const TextFormat& format, Vec2 box);

/// The room the text takes at its largest size when lines are wrapped at `width`.
Vec2 MeasureText(const ShapedText& text, const TextFormat& format, float width);

} // namespace engine
