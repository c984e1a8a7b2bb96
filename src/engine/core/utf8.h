#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Text by characters (code points) rather than bytes. Nothing here depends on the process's locale, and a
/// byte that is not valid UTF-8 reads as one replacement character.
namespace engine::utf8 {

constexpr char32_t Replacement = U'\uFFFD';

/// Reads the character that starts at `offset`, which must lie inside the text, and moves `offset` past it.
char32_t Next(std::string_view text, std::size_t& offset);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);
void Append(std::string& text, char32_t character);

bool IsValid(std::string_view text);

/// The text with every invalid byte replaced.
std::string Repair(std::string_view text);

std::size_t Length(std::string_view text);
std::size_t Utf16Length(std::string_view text);

/// Where the character with this index starts; the text's size when it has no such character.
std::size_t ByteOffset(std::string_view text, std::size_t index);

/// Up to `count` characters from the one with index `first`.
std::string Substring(std::string_view text, std::size_t first, std::size_t count = std::string::npos);

char32_t ToUpper(char32_t character);
char32_t ToLower(char32_t character);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

bool IsWhiteSpace(char32_t character);
bool IsControl(char32_t character);
bool IsLetterOrDigit(char32_t character);

/// True for an accent or other mark that belongs to the character before it.
bool IsMark(char32_t character);

/// True when the text is empty or all white space.
bool IsBlank(std::string_view text);

std::string_view Trim(std::string_view text);

} // namespace engine::utf8
