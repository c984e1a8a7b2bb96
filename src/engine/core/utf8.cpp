/*
 * Walks UTF-8 text one code point at a time, leaving the decoding, encoding and Unicode tables to
 * utf8proc. Most functions loop on Next, which takes a byte offset by reference and moves it past
 * what it read, until the offset reaches the size of the text. Text that is built goes through
 * Append, so whatever is read or passed in, the result is valid UTF-8. IsValid asks the library
 * directly, because Next turns an error into a replacement character, which valid text may hold as
 * well.
 */
#include "engine/core/utf8.h"

#include <utf8proc.h>

#include <algorithm>
#include <array>

namespace engine::utf8 {

namespace {

constexpr char32_t LastAscii = 0x7F;
constexpr char32_t LastInOneUtf16Unit = 0xFFFF;
constexpr char32_t NextLine = 0x85;

utf8proc_int32_t Code(char32_t character) {
    return static_cast<utf8proc_int32_t>(character);
}

/// The size in bytes of the character at `offset`, or a negative number when there is no valid one.
utf8proc_ssize_t Read(std::string_view text, std::size_t offset, utf8proc_int32_t& code) {
    // Callers keep `offset` below the size. With no bytes left the library answers 0, and a loop
    // that adds the answer to its offset would never end.
    return utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data() + offset),
                            static_cast<utf8proc_ssize_t>(text.size() - offset), &code);
}

std::string Map(std::string_view text, char32_t (*change)(char32_t)) {
    std::string result;
    // Only an estimate: a changed character can take a different number of bytes. The dotless "ı"
    // has two, its capital "I" one.
    result.reserve(text.size());
    for (std::size_t offset = 0; offset < text.size();) {
        Append(result, change(Next(text, offset)));
    }
    return result;
}

} // namespace

char32_t Next(std::string_view text, std::size_t& offset) {
    const auto first = static_cast<unsigned char>(text[offset]);
    if (first <= LastAscii) {
        ++offset;
        return first;
    }

    utf8proc_int32_t code = 0;
    const utf8proc_ssize_t size = Read(text, offset, code);
    // Only one byte is skipped, so a good character right after a broken sequence survives: the
    // bytes E2 41 read as a replacement character and then "A".
    if (size < 0) {
        ++offset;
        return Replacement;
    }

    offset += static_cast<std::size_t>(size);
    return static_cast<char32_t>(code);
}

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    characters.reserve(text.size());
    for (std::size_t offset = 0; offset < text.size();) {
        characters += Next(text, offset);
    }
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        Append(text, character);
    }
    return text;
}

void Append(std::string& text, char32_t character) {
    std::array<utf8proc_uint8_t, 4> bytes{};
    // The encoder does not check its input and would write a surrogate such as U+D800 as invalid
    // bytes. Surrogates and values above U+10FFFF become the replacement character instead.
    const bool valid = utf8proc_codepoint_valid(Code(character));
    const utf8proc_ssize_t size = utf8proc_encode_char(Code(valid ? character : Replacement), bytes.data());
    text.append(bytes.begin(), bytes.begin() + size);
}

bool IsValid(std::string_view text) {
    for (std::size_t offset = 0; offset < text.size();) {
        utf8proc_int32_t code = 0;
        const utf8proc_ssize_t size = Read(text, offset, code);
        if (size < 0) {
            return false;
        }
        offset += static_cast<std::size_t>(size);
    }
    return true;
}

std::string Repair(std::string_view text) {
    // The text can grow, as the replacement character takes three bytes: "a", FF, "b" goes from
    // three bytes to five.
    return Encode(Decode(text));
}

std::size_t Length(std::string_view text) {
    std::size_t length = 0;
    for (std::size_t offset = 0; offset < text.size(); ++length) {
        // Called just to move the offset. A combining mark counts by itself, so "e" followed by
        // U+0301 has length 2.
        Next(text, offset);
    }
    return length;
}

std::size_t Utf16Length(std::string_view text) {
    std::size_t length = 0;
    for (std::size_t offset = 0; offset < text.size();) {
        // Characters above U+FFFF need a surrogate pair in UTF-16: "a😀" gives 3 here and 2 from
        // Length.
        length += Next(text, offset) > LastInOneUtf16Unit ? 2 : 1;
    }
    return length;
}

std::size_t ByteOffset(std::string_view text, std::size_t index) {
    std::size_t offset = 0;
    for (; index > 0 && offset < text.size(); --index) {
        Next(text, offset);
    }
    return offset;
}

std::string Substring(std::string_view text, std::size_t first, std::size_t count) {
    // ByteOffset stops at the end of the text, so neither `substr` can throw. For "aéb" with
    // `first` 1 and `count` 1, `rest` is "éb", its offset 1 is byte 2, and the result is "é".
    const std::string_view rest = text.substr(ByteOffset(text, first));
    return std::string(rest.substr(0, ByteOffset(rest, count)));
}

char32_t ToUpper(char32_t character) {
    // Unicode gives this letter no one-to-one capital, though the library does.
    if (character == U'ß') {
        return character;
    }
    return static_cast<char32_t>(utf8proc_toupper(Code(character)));
}

char32_t ToLower(char32_t character) {
    return static_cast<char32_t>(utf8proc_tolower(Code(character)));
}

std::string ToUpper(std::string_view text) {
    // The parameter type of Map picks the overload for single characters, so each character maps
    // to exactly one other.
    return Map(text, ToUpper);
}

std::string ToLower(std::string_view text) {
    return Map(text, ToLower);
}

bool IsWhiteSpace(char32_t character) {
    // These are control characters to Unicode, so the test for separator categories below would
    // miss them.
    if ((character >= U'\t' && character <= U'\r') || character == NextLine) {
        return true;
    }

    const utf8proc_category_t category = utf8proc_category(Code(character));
    // Relies on the library numbering the space, line and paragraph separators in a row.
    // IsLetterOrDigit and IsMark use ranges in the same way.
    return category >= UTF8PROC_CATEGORY_ZS && category <= UTF8PROC_CATEGORY_ZP;
}

bool IsControl(char32_t character) {
    return utf8proc_category(Code(character)) == UTF8PROC_CATEGORY_CC;
}

bool IsLetterOrDigit(char32_t character) {
    const utf8proc_category_t category = utf8proc_category(Code(character));
    // Only decimal digits count as digits: "²" is in another number category and is refused.
    return (category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_LO) ||
           category == UTF8PROC_CATEGORY_ND;
}

bool IsMark(char32_t character) {
    const utf8proc_category_t category = utf8proc_category(Code(character));
    return category >= UTF8PROC_CATEGORY_MN && category <= UTF8PROC_CATEGORY_ME;
}

bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}

std::string_view Trim(std::string_view text) {
    // Both start at the end, so blank text yields an empty view. Otherwise the first visible
    // character pulls `begin` back and each one moves `end` behind itself: " a b " gives 1 and 4.
    // The view points into the caller's text and must not outlive it.
    std::size_t begin = text.size();
    std::size_t end = text.size();
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t start = offset;
        if (!IsWhiteSpace(Next(text, offset))) {
            begin = std::min(begin, start);
            end = offset;
        }
    }
    return text.substr(begin, end - begin);
}

} // namespace engine::utf8
