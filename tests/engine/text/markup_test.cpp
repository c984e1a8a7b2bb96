/*
 * Feeds short markup strings to the parser and checks the styled runs that come out. A tag that is
 * not understood must stay in the text as typed. Escaping and then stripping must give back the
 * original text.
 */
#include "engine/text/markup.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Markup, NestsTagsInAnyCase) {
    const StyledText text = ParseMarkup(R"(a<B>b<COLOR=#0000ff>c<color="white">d</color>e</Color></b>f)");

    ASSERT_EQ(text.size(), 6U);
    EXPECT_EQ(text[0].style, TextStyle());
    EXPECT_TRUE(text[1].style.bold);
    EXPECT_EQ(text[2].style.color, Color(0, 0, 1));
    EXPECT_EQ(text[3].style.color, Color(1, 1, 1));
    // Closing the inner colour returns to the outer one, not to the default.
    EXPECT_EQ(text[4].style, text[2].style);
    EXPECT_EQ(text[5].style, TextStyle());
}

TEST(Markup, MeasuresEmsAgainstThePresentSize) {
    const StyledText text = ParseMarkup(
        R"(<size=50%><voffset=0.2em><sprite=3></voffset></size><size=30><space=2em><sprite name="L1">)");

    ASSERT_EQ(text.size(), 3U);
    EXPECT_EQ(text[0].sprite->index, 3);
    EXPECT_FLOAT_EQ(text[0].style.size.At(100), 50);
    EXPECT_FLOAT_EQ(text[0].style.rise.At(100), 10);
    // An em follows the size in force where the tag stands: 0.2 of 50 is 10 above, and 2 of 30 is
    // 60 here.
    EXPECT_FLOAT_EQ(text[1].gap->At(100), 60);
    EXPECT_EQ(text[2].sprite->name, "L1");
}

TEST(Markup, ShowsWhatIsMalformedAsItStands) {
    for (const char* text : {"1 < 2 > 0", "<", "<>", "<b", "</b>", "<missing effect name>", "<color=#12>",
                             "<color=mauve>", "<size=-4>", "<size=nan>", "<size=1e30>", "<size=>",
                             "<sprite=-1>", "<sprite=99999999999>", "<space=1yard>"}) {
        EXPECT_EQ(StripMarkup(text), text);
    }
    // The first bracket stays because no tag starts there, and the invalid byte becomes the
    // replacement character.
    EXPECT_EQ(StripMarkup("<<b>\xFF</b><BR>"), "<\uFFFD\n");
}

TEST(Markup, EscapedTextComesBackWholeAndHidesItsTokens) {
    const std::string typed = "<b>{hp}<char=60>";

    EXPECT_EQ(StripMarkup(EscapeMarkup(typed)), typed);
    EXPECT_EQ(EscapeMarkup(typed).find("{hp}"), std::string::npos);
}

} // namespace
} // namespace engine
