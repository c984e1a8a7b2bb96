/*
 * Measures, cuts, repairs and changes the case of UTF-8 text with characters of one to four bytes.
 */
#include "engine/core/utf8.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Utf8, CountsAndCutsByCharacters) {
    const std::string text = "aé日𠮷";

    EXPECT_EQ(utf8::Length(text), 4U);
    // The last character lies beyond U+FFFF and takes two UTF-16 units, hence 5 for four
    // characters.
    EXPECT_EQ(utf8::Utf16Length(text), 5U);
    EXPECT_EQ(utf8::Substring(text, 1, 2), "é日");
    EXPECT_EQ(utf8::Substring(text, 3), "𠮷");
    EXPECT_EQ(utf8::Substring(text, 9), "");
}

TEST(Utf8, ReadsEachInvalidByteAsAReplacement) {
    // Each string holds two bytes that form no character, so each gives two replacements: an
    // overlong null, a sequence cut short, two bytes UTF-8 never uses.
    for (const char* broken : {"\xC0\x80", "\xE6\x97", "\xFF\xFE"}) {
        EXPECT_FALSE(utf8::IsValid(broken));
        EXPECT_EQ(utf8::Repair(std::string(broken) + "é"), "\uFFFD\uFFFDé");
    }
    EXPECT_FALSE(utf8::IsValid("\xED\xA0\x80")) << "half of a surrogate pair";
}

TEST(Utf8, KnowsCaseAndWhiteSpaceBeyondAscii) {
    EXPECT_EQ(utf8::ToUpper("élan ß 日本"), "ÉLAN ß 日本");
    EXPECT_EQ(utf8::ToLower("ÉLAN"), "élan");
    EXPECT_EQ(utf8::Trim("\u3000 a b\t\n"), "a b");
    EXPECT_TRUE(utf8::IsBlank("\u3000\u00A0"));
    EXPECT_TRUE(utf8::IsBlank(""));
}

} // namespace
} // namespace engine
