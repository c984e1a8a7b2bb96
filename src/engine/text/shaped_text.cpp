/*
 * Turns styled characters into placed glyphs and pictures, and gives each character an advance and
 * a rule for breaking after it. ShapeText makes one entry per character, finds the breaks, then
 * goes through the text, shaping letters in runs and placing pictures singly. An index means the
 * same character in the text and in shaped.characters, so neither may gain or lose entries on the
 * way. Marks are measured in ems of their character's size, while advances already include that
 * size.
 */
#include "engine/text/shaped_text.h"

#include "engine/core/utf8.h"
#include "engine/render/sprite.h"
#include "engine/text/font.h"
#include "engine/text/sprite_set.h"

#include <linebreak.h>

namespace engine {

namespace {

using Break = ShapedText::Break;

/// Inline pictures are centred on the middle of a capital letter.
constexpr float CapitalMiddle = 0.36f;
constexpr float SpriteMargin = 0.04f;

bool IsHangul(char32_t code) {
    return code >= U'\uAC00' && code <= U'\uD7A3';
}

bool HasGlyph(const StyledCharacter& character) {
    return !character.sprite && !character.gap && !utf8::IsControl(character.code);
}

TextLength Times(TextLength length, float factor) {
    return {length.ems * factor, length.units * factor};
}

void FindBreaks(const StyledText& text, ShapedText& shaped) {
    // The library's tables must be set up before the first search; the static does it once.
    [[maybe_unused]] static const bool ready = (init_linebreak(), true);

    // A picture clings to its neighbours as a letter does.
    std::vector<utf32_t> codes;
    for (const StyledCharacter& character : text) {
        codes.push_back(character.code == StyledCharacter::Object ? U'x' : character.code);
    }

    std::vector<char> breaks(codes.size());
    set_linebreaks_utf32(codes.data(), codes.size(), "", breaks.data());

    for (std::size_t i = 0; i < text.size(); ++i) {
        // Tested first, so a line feed ends the line even in an unbroken stretch.
        if (text[i].code == U'\n') {
            shaped.characters[i].breakAfter = Break::Forced;
        } else if (i + 1 < text.size() && breaks[i] == LINEBREAK_ALLOWBREAK) {
            // Korean has spaces, and reads best when only they end a line.
            const bool inWord = IsHangul(text[i].code) && IsHangul(text[i + 1].code);
            // Both neighbours must be unbroken, so a line may still end at the edge of such a
            // stretch.
            const bool held = text[i].style.unbroken && text[i + 1].style.unbroken;

            // A picture mostly follows the number that counts it.
            const bool counted = text[i].code == U' ' && text[i + 1].sprite;
            shaped.characters[i].breakAfter = inWord || held || counted ? Break::Never : Break::Allowed;
        }
    }
}

void AddSprite(ShapedText& shaped, std::size_t index, const InlineSprite& picture, float fontScale) {
    // With a height of 0.95, a font scale of 1 and a sprite of 64 by 32, the width is 1.9, the
    // lower edge lies at 0.36 - 0.475 = -0.115, and the full advance is 1.98 with both margins.
    const float height = picture.height * fontScale;
    const float width = height * picture.sprite->size.x / picture.sprite->size.y;
    shaped.marks.push_back({.character = index,
                            .offset = {SpriteMargin, CapitalMiddle - height / 2.0f},
                            .scale = height,
                            .sprite = picture.sprite.get()});

    ShapedText::Character& character = shaped.characters[index];
    character.advance = Times(character.style.size, picture.advance * (width + 2.0f * SpriteMargin));
}

/// Shapes the characters from `first` on that share a typeface and a size, and tells where they end.
std::size_t AddRun(ShapedText& shaped, const StyledText& text, std::size_t first, const Font& font) {
    const Typeface& typeface = font.TypefaceFor(text[first].code);
    const TextLength size = text[first].style.size;

    std::u32string run;
    // The caller has checked the first character with HasGlyph, so the run is never empty and the
    // loop in ShapeText moves on. Weight and colour may vary within a run.
    for (std::size_t i = first; i < text.size() && HasGlyph(text[i]) && text[i].style.size == size; ++i) {
        // A combining mark stays with its letter even if the font would choose another typeface
        // for it.
        if (i > first && !utf8::IsMark(text[i].code) && &font.TypefaceFor(text[i].code) != &typeface) {
            break;
        }
        run += text[i].code;
    }

    std::vector<float> advances(run.size());
    for (const FontFace::Glyph& glyph : typeface.Face().Shape(run)) {
        const std::size_t index = first + glyph.character;
        // Bold grows a glyph on both sides: an advance of 0.5 becomes 0.536, with the glyph moved
        // right by 0.018. A glyph without an advance, as many combining marks are, gets no extra
        // room.
        const float growth = text[index].style.bold && glyph.advance > 0.0f ? ShapedText::BoldGrowth : 0.0f;
        float& advance = advances[glyph.character];
        if (!shaped.characters[index].blank) {
            shaped.marks.push_back({.character = index,
                                    .offset = glyph.offset * typeface.Scale() + Vec2(advance + growth, 0.0f),
                                    .scale = typeface.Scale(),
                                    .typeface = &typeface,
                                    .glyph = glyph.id});
        }

        // A character may have several glyphs, so this is a running sum, and the next glyph starts
        // where this one ends. A character that gets no glyph, as can happen in a ligature, keeps
        // an advance of zero.
        advance += glyph.advance * typeface.Scale() + 2.0f * growth;
        shaped.characters[index].advance = Times(size, advance);
    }
    return first + run.size();
}

} // namespace

ShapedText ShapeText(StyledText text, const Font& font, const SpriteSet* sprites) {
    ShapedText shaped;
    shaped.characters.reserve(text.size());
    for (const StyledCharacter& character : text) {
        shaped.characters.push_back({.style = character.style,
                                     .advance = character.gap.value_or(TextLength()),
                                     .blank = utf8::IsWhiteSpace(character.code)});
    }
    // Needs the entries made above, and has to see the characters as written, before font.Shown
    // may replace them.
    FindBreaks(text, shaped);

    for (StyledCharacter& character : text) {
        character.code = font.Shown(character.code);
    }

    for (std::size_t i = 0; i < text.size();) {
        if (HasGlyph(text[i])) {
            i = AddRun(shaped, text, i, font);
            continue;
        }

        // A sprite that is not found keeps its zero advance and takes no room. A gap already got
        // its advance when the entries were made.
        if (const InlineSprite* picture =
                sprites && text[i].sprite ? sprites->Find(*text[i].sprite) : nullptr) {
            AddSprite(shaped, i, *picture, font.SpriteScale());
        }
        ++i;
    }
    return shaped;
}

} // namespace engine
