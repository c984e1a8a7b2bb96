/*
 * Breaks shaped text greedily into lines at one font size, searches for a size that fits when
 * asked to, and places the characters in the box. LayOutText runs BreakLines, or BreakLinesToFit,
 * which calls it once for each size it tries; baselines stay negative, measured down from the
 * text's top, until LayOutText shifts them. The lines cover the characters in order and without
 * gaps, so `origins` has the same indices as the text's characters. Caret and CaretAt read those
 * origins from the finished layout.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <limits>

namespace engine {

namespace {

using Break = ShapedText::Break;
using Line = TextLayout::Line;

/// A box that a layout made exactly as large as its text may come back a rounding error smaller. In ems.
constexpr float Slack = 0.002f;
// Each halving halves the gap between the sizes still in question: seven leave 1/128 of the range,
// so from 10 to 74 the result is within 0.5.
constexpr int AutoSizeHalvings = 7;

/// Where the line that starts at `begin` ends.
std::size_t FindLineEnd(const ShapedText& text, std::size_t begin, float width, TextLayout& layout) {
    float pen = 0.0f;
    std::size_t lastBreak = begin;
    for (std::size_t i = begin; i < text.characters.size(); ++i) {
        const ShapedText::Character& character = text.characters[i];
        const float advance = character.advance.At(layout.fontSize);
        pen += advance;
        // Blanks may hang past the edge, characters without advance stay with the one before, and
        // the first character is taken however narrow the box, so the caller's loop moves on. With
        // a width of 10 and advances of 3, the blank in "abc de" takes the pen to 12 without
        // ending the line; the d, at 15, sends it back to the break after the blank, index 4.
        if (pen > width && i > begin && advance > 0.0f && !character.blank) {
            // Without a break since `begin`, the word itself is cut before the character that ran
            // over. One such cut marks the whole layout.
            layout.splitsWord |= lastBreak == begin;
            return lastBreak == begin ? i : lastBreak;
        }

        if (character.breakAfter == Break::Forced) {
            return i + 1;
        }
        if (character.breakAfter == Break::Allowed) {
            lastBreak = i + 1;
        }
    }
    return text.characters.size();
}

// The width reaches to the last character that is not blank, so trailing blanks do not shift a
// centred or right-aligned line.
Line MeasureLine(const ShapedText& text, std::size_t begin, std::size_t end, float fontSize) {
    Line line{.begin = begin, .end = end};
    float pen = 0.0f;
    for (std::size_t i = begin; i < end; ++i) {
        const ShapedText::Character& character = text.characters[i];
        pen += character.advance.At(fontSize);
        if (!character.blank) {
            line.width = std::max(line.width, pen);
            line.size = std::max(line.size, character.style.size.At(fontSize));
        }
    }

    // An empty or wholly blank line still needs a height, for the caret and for the lines below
    // it.
    if (line.size == 0.0f) {
        line.size = fontSize;
    }
    return line;
}

/// The lines alone, with their baselines measured from the top of the text.
TextLayout BreakLines(const ShapedText& text, const TextFormat& format, float fontSize, Vec2 box) {
    TextLayout layout{.fontSize = fontSize};
    const Vec2 room = box + Slack * fontSize;
    const float width = format.wordWrapping && box.x > 0.0f ? room.x : std::numeric_limits<float>::infinity();

    for (std::size_t begin = 0, end = 0; true; begin = end) {
        end = FindLineEnd(text, begin, width, layout);
        Line& line = layout.lines.emplace_back(MeasureLine(text, begin, end, fontSize));
        const float top = layout.size.y + (begin > 0 ? format.lineSpacing * fontSize : 0.0f);
        // At font size 10 and a line spacing of 0.1, the first baseline is -9.6 and the height 12;
        // the second line then starts at 13, with its baseline at -22.6 and the height at 25.
        line.baseline = -top - TextLayout::Ascent * line.size;
        layout.size = {std::max(layout.size.x, line.width), TextLayout::Descent * line.size - line.baseline};

        // A forced break at the very end opens one more, empty line, where the caret can stand.
        const bool forced = end > begin && text.characters[end - 1].breakAfter == Break::Forced;
        if (end == text.characters.size() && !forced) {
            break;
        }
    }

    layout.overflows = !text.characters.empty() && (layout.size.x > room.x || layout.size.y > room.y);
    return layout;
}

// `best` is a layout that fits or, until one is found, the one at the smallest size, which is
// returned even if it overflows.
TextLayout BreakLinesToFit(const ShapedText& text, const TextFormat& format, Vec2 box) {
    const auto fits = [](const TextLayout& layout) { return !layout.overflows && !layout.splitsWord; };

    TextLayout best = BreakLines(text, format, format.maxSize, box);
    if (fits(best) || format.minSize >= format.maxSize) {
        return best;
    }

    best = BreakLines(text, format, format.minSize, box);
    float tooLarge = format.maxSize;
    for (int halving = 0; halving < AutoSizeHalvings; ++halving) {
        TextLayout tried = BreakLines(text, format, (best.fontSize + tooLarge) / 2.0f, box);
        if (fits(tried)) {
            best = std::move(tried);
        } else {
            tooLarge = tried.fontSize;
        }
    }
    return best;
}

/// From 0 at the left and the bottom to 1 at the right and the top.
Vec2 AlignmentShare(TextAlignment alignment) {
    // The alignments count row by row from the top left: 5 is column 2 of row 1, which gives (1,
    // 0.5).
    const int column = static_cast<int>(alignment) % 3;
    const int row = static_cast<int>(alignment) / 3;
    return Vec2(column, 2 - row) / 2.0f;
}

} // namespace

TextLayout LayOutText(const ShapedText& text, const TextFormat& format, Vec2 box) {
    TextLayout layout =
        format.autoSize ? BreakLinesToFit(text, format, box) : BreakLines(text, format, format.fontSize, box);

    const Vec2 share = AlignmentShare(format.alignment);
    // The height of the text's top edge above the box's bottom. For a text 40 high in a box of 100
    // it is 100, 70 or 40 for top, middle and bottom.
    const float top = layout.size.y + (box.y - layout.size.y) * share.y;
    layout.origins.reserve(text.characters.size());
    for (Line& line : layout.lines) {
        line.baseline += top;
        // Text that runs right to left starts at the line's right end, and each advance is taken
        // off before the origin is stored, because origins are left ends.
        float pen = (box.x - line.width) * share.x + (format.rightToLeft ? line.width : 0.0f);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const float advance = text.characters[i].advance.At(layout.fontSize);
            const float next = format.rightToLeft ? pen - advance : pen + advance;
            layout.origins.emplace_back(format.rightToLeft ? next : pen, line.baseline);
            pen = next;
        }
        line.endX = pen;
    }
    return layout;
}

Vec2 MeasureText(const ShapedText& text, const TextFormat& format, float width) {
    // BreakLines would give an empty text the height of its one line.
    if (text.characters.empty()) {
        return {};
    }
    return BreakLines(text, format, format.autoSize ? format.maxSize : format.fontSize, {width, 0.0f}).size;
}

Rect TextLayout::Caret(std::size_t index) const {
    // An index equal to a line's end is found in the next line; one past the text falls back to
    // the last line.
    const auto holder = std::ranges::find_if(lines, [index](const Line& line) { return index < line.end; });
    const Line& line = holder != lines.end() ? *holder : lines.back();
    const float x = index < origins.size() ? origins[index].x : line.endX;
    return {{x, line.baseline - Descent * line.size}, {x, line.baseline + Ascent * line.size}};
}

std::size_t TextLayout::CaretAt(Vec2 point) const {
    // The last line is left out of the search, so a point below the text lands on it, and a point
    // above lands on the first.
    const auto row = std::find_if(lines.begin(), lines.end() - 1, [point](const Line& line) {
        return point.y >= line.baseline - Descent * line.size;
    });

    // The place after a line's last character belongs to the next line.
    const std::size_t last = row == lines.end() - 1 ? row->end : row->end - 1;
    std::size_t nearest = row->begin;
    for (std::size_t index = row->begin; index <= last; ++index) {
        // A tie goes to the later index, so the caret passes characters that take no room.
        if (std::abs(Caret(index).min.x - point.x) <= std::abs(Caret(nearest).min.x - point.x)) {
            nearest = index;
        }
    }
    return nearest;
}

} // namespace engine
