#pragma once

#include "engine/core/math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A length that may grow with the label's font size, so that auto-sizing need not read the markup again.
struct TextLength {
    float ems = 0.0f;
    float units = 0.0f;

    float At(float fontSize) const { return ems * fontSize + units; }
    bool operator==(const TextLength&) const = default;
};

struct TextStyle {
    TextLength size{.ems = 1.0f};
    TextLength rise;
    std::optional<Color> color;
    bool bold = false;
    bool unbroken = false;

    bool operator==(const TextStyle&) const = default;
};

/// Names a picture of a sprite set: by name, or by index when the name is empty.
struct SpriteTag {
    int index = 0;
    std::string name;
};

struct StyledCharacter {
    /// Stands for a picture or a gap.
    static constexpr char32_t Object = U'\uFFFC';

    char32_t code = 0;
    TextStyle style;
    std::optional<SpriteTag> sprite;
    std::optional<TextLength> gap;
};

using StyledText = std::vector<StyledCharacter>;

/// Reads the tags b, color, size, voffset, space, nobr, br, sprite and char, in any case. Whatever is not a
/// well-formed tag stays in the text as it was written.
StyledText ParseMarkup(std::string_view markup);

/// Every character as it stands, in the default style.
StyledText ParsePlainText(std::string_view text);

/// Markup that shows `text` as it stands. It holds no opening brace either, so no later search for a token in
/// braces finds one in it. For text that a player typed.
std::string EscapeMarkup(std::string_view text);

/// The characters that the markup shows, without pictures and gaps.
std::string StripMarkup(std::string_view markup);

} // namespace engine
