/*
 * Turns a string with tags into characters that each carry a complete style, and makes escaped or
 * plain text from strings. MarkupReader goes through the markup once: a tag it accepts changes the
 * current style or adds a character, and the rest is added in the style of that moment. Each
 * property keeps a stack of its outer values, from which a closing tag restores the last. A tag
 * that is refused must change nothing, since its text is then shown.
 */
#include "engine/text/markup.h"

#include "engine/core/utf8.h"

#include <fmt/core.h>

#include <array>
#include <charconv>
#include <cmath>

namespace engine {

namespace {

// In bytes, with both brackets. It keeps a text full of lone opening brackets from being searched
// to its end at each of them.
constexpr std::size_t LongestTag = 96;
constexpr float LongestLength = 10000.0f;
constexpr unsigned LastCharacter = 0x10FFFF;

constexpr std::array<std::pair<std::string_view, Color>, 6> NamedColors{{
    {"white", {1.0f, 1.0f, 1.0f}},
    {"black", {0.0f, 0.0f, 0.0f}},
    {"red", {1.0f, 0.0f, 0.0f}},
    {"green", {0.0f, 1.0f, 0.0f}},
    {"blue", {0.0f, 0.0f, 1.0f}},
    {"yellow", {1.0f, 1.0f, 0.0f}},
}};

// The whole text must be one number that fits: "12px", "-1" and an empty text all give nothing.
std::optional<unsigned> ReadWhole(std::string_view text, int base = 10) {
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<Color> ReadColor(std::string_view text) {
    for (const auto& [name, color] : NamedColors) {
        if (text == name) {
            return color;
        }
    }

    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) {
        return std::nullopt;
    }

    const std::optional<unsigned> digits = ReadWhole(text.substr(1), 16);
    if (!digits) {
        return std::nullopt;
    }

    // Six digits mean an opaque colour: "#ff8000" is read as 0xFF8000, becomes 0xFF8000FF, and
    // gives the channels 1, 0.502, 0 and 1.
    const unsigned rgba = text.size() == 7 ? (*digits << 8U) | 0xFFU : *digits;
    const auto channel = [rgba](unsigned shift) {
        return static_cast<float>((rgba >> shift) & 0xFFU) / 255.0f;
    };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

/// A number of units, or with "em" or "%" a multiple of `em`.
std::optional<TextLength> ReadLength(std::string_view text, TextLength em) {
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The comparison is negated so that a NaN, which from_chars can read, is refused as well.
    if (error != std::errc() || !(std::abs(value) <= LongestLength)) {
        return std::nullopt;
    }

    const std::string_view unit(end, text.data() + text.size());
    if (unit.empty()) {
        return TextLength{.units = value};
    }

    if (unit != "em" && unit != "%") {
        return std::nullopt;
    }

    // With an em of 20 units, "50%" and "0.5em" both give 10 units. With an em of one font size
    // they give half of it, and still follow the font size later.
    const float share = unit == "%" ? value / 100.0f : value;
    return TextLength{em.ems * share, em.units * share};
}

/// A size is measured against the label's own, however deeply it is nested.
std::optional<TextLength> ReadSize(std::string_view text) {
    const std::optional<TextLength> size = ReadLength(text, TextStyle().size);
    // Only one of the two parts can be non-zero here, so the length at font size 1 has the same
    // sign as at any other positive size.
    return size && size->At(1.0f) > 0.0f ? size : std::nullopt;
}

std::string_view Unquote(std::string_view text) {
    const bool quoted = text.size() >= 2 && text.front() == '"' && text.back() == '"';
    return quoted ? text.substr(1, text.size() - 2) : text;
}

/// One property of the style, with the values that closing tags will bring back.
template <class T>
class Nested {
public:
    explicit Nested(T& property) : current(property) {}

    // A bad value pushes nothing, so a closing tag after it ends the enclosing one of its kind, or
    // stays in the text if there is none.
    template <class Value>
    bool Open(const std::optional<Value>& value) {
        if (value) {
            outer.push_back(current);
            current = *value;
        }
        return value.has_value();
    }

    bool Close() {
        if (outer.empty()) {
            return false;
        }

        current = outer.back();
        outer.pop_back();
        return true;
    }

private:
    T& current;
    std::vector<T> outer;
};

// Good for one Read, which moves the text out. The Nested members refer into this reader's own
// style, so a reader must not be copied or moved.
class MarkupReader {
public:
    StyledText Read(std::string_view markup) {
        text.reserve(markup.size());
        for (std::size_t offset = 0; offset < markup.size();) {
            if (markup[offset] == '<') {
                // The end is counted from the opening bracket: for "<b>" it is 2, the tag is the
                // one byte between, and the offset moves on by 3.
                const std::size_t end = markup.substr(offset, LongestTag).find('>');
                if (end != std::string_view::npos && ReadTag(markup.substr(offset + 1, end - 1))) {
                    offset += end + 1;
                    continue;
                }
            }
            // After a refused tag only its opening bracket is added, and reading goes on right
            // behind it. In "<<b>" the first bracket is shown and the second still opens a tag.
            Add(utf8::Next(markup, offset));
        }
        return std::move(text);
    }

private:
    StyledCharacter& Add(char32_t code) { return text.emplace_back(StyledCharacter{code, style}); }

    bool ReadTag(std::string_view tag) {
        const std::size_t equals = tag.find('=');
        const std::string name = utf8::ToLower(tag.substr(0, equals));
        if (equals == std::string_view::npos) {
            return name.starts_with('/') ? Close(name.substr(1)) : Open(name);
        }

        const std::string_view value = Unquote(tag.substr(equals + 1));
        // The split is at the first equals sign, so the attribute is part of the name here. This
        // value keeps its case because SpriteSet::Find compares names exactly; the others are
        // lowered.
        if (name == "sprite name" && !value.empty()) {
            Add(StyledCharacter::Object).sprite = SpriteTag{.name = std::string(value)};
            return true;
        }
        return Open(name, utf8::ToLower(value));
    }

    bool Open(std::string_view name) {
        if (name == "br") {
            Add(U'\n');
            return true;
        }
        if (name == "b") {
            return bold.Open(std::optional(true));
        }
        return name == "nobr" && unbroken.Open(std::optional(true));
    }

    bool Open(std::string_view name, std::string_view value) {
        if (name == "color") {
            return color.Open(ReadColor(value));
        }
        if (name == "size") {
            return size.Open(ReadSize(value));
        }
        if (name == "voffset") {
            return rise.Open(ReadLength(value, style.size));
        }
        // An em is the current size, so within a size of 50% a space of 2em is as wide as one em
        // of the label's font.
        if (const std::optional<TextLength> gap = ReadLength(value, style.size); gap && name == "space") {
            Add(StyledCharacter::Object).gap = gap;
            return true;
        }

        const std::optional<unsigned> number = ReadWhole(value);
        // The bound is the last Unicode code point, and it also keeps a sprite's index within an
        // int.
        if (!number || *number > LastCharacter) {
            return false;
        }
        if (name == "sprite") {
            Add(StyledCharacter::Object).sprite = SpriteTag{.index = static_cast<int>(*number)};
            return true;
        }
        if (name == "char") {
            Add(*number);
            return true;
        }
        return false;
    }

    // Each property has its own stack, so tags may cross: after b, color and /b the colour still
    // holds.
    bool Close(std::string_view name) {
        return (name == "b" && bold.Close()) || (name == "nobr" && unbroken.Close()) ||
               (name == "color" && color.Close()) || (name == "size" && size.Close()) ||
               (name == "voffset" && rise.Close());
    }

    StyledText text;
    TextStyle style;
    Nested<bool> bold{style.bold};
    Nested<bool> unbroken{style.unbroken};
    Nested<std::optional<Color>> color{style.color};
    Nested<TextLength> size{style.size};
    Nested<TextLength> rise{style.rise};
};

} // namespace

StyledText ParseMarkup(std::string_view markup) {
    return MarkupReader().Read(markup);
}

StyledText ParsePlainText(std::string_view text) {
    StyledText characters;
    for (const char32_t code : utf8::Decode(text)) {
        characters.push_back({.code = code});
    }
    return characters;
}

std::string EscapeMarkup(std::string_view text) {
    std::string markup;
    for (const char byte : text) {
        // Both are ASCII, and no byte of a longer UTF-8 character can equal them, so going byte by
        // byte is enough. "a<b" becomes "a<char=60>b". A closing bracket can stay, as it starts no
        // tag.
        if (byte == '<' || byte == '{') {
            markup += fmt::format("<char={}>", static_cast<int>(byte));
        } else {
            markup += byte;
        }
    }
    return markup;
}

std::string StripMarkup(std::string_view markup) {
    std::string text;
    for (const StyledCharacter& character : ParseMarkup(markup)) {
        // Tests the fields and not the code, because the Object character may also be written in
        // the text itself.
        if (!character.sprite && !character.gap) {
            utf8::Append(text, character.code);
        }
    }
    return text;
}

} // namespace engine
