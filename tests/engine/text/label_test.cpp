/*
 * Builds a black label of font size 100 in a 1000 by 500 box over a plain background and tests its
 * layout, its caret and its drawn pixels. Layout is read through the public measurements: lines
 * are recovered from caret positions, and sizes from the preferred width or the fitted font size.
 * Drawing is read from a captured picture, by searching it for a colour. Positions count from the
 * middle of the screen with y growing upward, and a line is 1.2 times the font size high.
 */
#include "engine/core/random.h"
#include "engine/core/utf8.h"
#include "engine/text/font.h"
#include "engine/text/glyph_cache.h"
#include "engine/text/label.h"
#include "support/pixels.h"
#include "support/stage.h"

namespace engine {
namespace {

constexpr Vec2 Middle{960, 540};

class Labels : public testing::Test {
protected:
    Labels() {
        label = stage.Build<Label>(R"({"Canvas": {"mode": "Overlay"}, "children": [
            {"stretch": true, "Image": {}},
            {"size": [1000, 500], "Label": {"fontSize": 100, "color": "#000000"}}]})");
    }

    // Replaces the label's text as a side effect, so a test measures first and sets the text it
    // wants to check afterwards.
    float WidthOf(std::string text) {
        label->SetText(std::move(text));
        return label->PreferredWidth();
    }

    /// The characters of each line, with a bar between lines.
    std::string Wrapped(std::string_view markup, std::string_view shown, float width) {
        label->SetText(std::string(markup));
        label->Self().SetWidth(width);

        std::string lines;
        for (std::size_t i = 0; i < utf8::Length(shown); ++i) {
            // A line step at font size 100 is 120 units, so a caret that drops by more than 50 has
            // moved to a new line. The index counts shown characters, which is why the text
            // without its tags is passed separately.
            const bool newLine = i > 0 && label->CaretRect(i).min.y < label->CaretRect(i - 1).min.y - 50;
            lines += (newLine ? "|" : "") + utf8::Substring(shown, i, 1);
        }
        return lines;
    }

    /// The box around the pixels of that colour, from the middle of the screen.
    Rect InkOf(Color color) {
        const Picture picture = stage.Capture();
        // The box starts inside out, so the first matching pixel sets all four sides. If nothing
        // matches, it is returned that way, with min far above max. Scanning every second pixel
        // makes an edge exact to about 2 units, hence the tolerances of 2 in the tests.
        Rect ink{Vec2(1e6f), Vec2(-1e6f)};
        for (int y = 200; y < 880; y += 2) {
            for (int x = 400; x < 1520; x += 2) {
                const Color found = picture.At({x, y});
                if (glm::length(Vec3(found.r - color.r, found.g - color.g, found.b - color.b)) < 0.05f) {
                    ink = {glm::min(ink.min, Vec2(x, y) - Middle), glm::max(ink.max, Vec2(x, y) - Middle)};
                }
            }
        }
        return ink;
    }

    Stage stage;
    Label* label;
};

TEST_F(Labels, BreakLinesAsEachLanguageDoes) {
    const auto wrap = [this](const char* text, float width) { return Wrapped(text, text, width); };
    const float twoWords = WidthOf("one two");

    EXPECT_EQ(wrap("one two three", twoWords), "one two |three");
    EXPECT_EQ(wrap("a\n\nb", 1000), "a\n|\n|b");
    // The width of 320 holds three full-width characters of 100 each. The third one, 語, would fit
    // on the first line, but it moves down so that the full stop after it does not start the
    // second.
    EXPECT_EQ(wrap("日本語。です", 320), "日本|語。で|す") << "a full stop never opens a line";
    EXPECT_EQ(Wrapped("one <nobr>t o o</nobr>", "one t o o", twoWords), "one |t o o");
    EXPECT_FALSE(label->Overflows());

    // The width would hold the first two syllables of the second word. The whole word still moves
    // down, because Korean breaks at the space here.
    const float width = WidthOf("한국어 단어");
    EXPECT_EQ(wrap("한국어 단어들", width), "한국어 |단어들");
}

TEST_F(Labels, CutAWordOnlyWhenItFitsNoLineAndSaySo) {
    const float width = WidthOf("mmm");

    EXPECT_EQ(Wrapped("mmmmm", "mmmmm", width), "mmm|mm");
    EXPECT_TRUE(label->Overflows());

    label->SetWordWrapping(false);
    EXPECT_EQ(label->LineCount(), 1);
    EXPECT_TRUE(label->Overflows());
}

TEST_F(Labels, AutoSizeTakesTheLargestSizeThatFits) {
    const float width = WidthOf("Thunderclap");
    label->SetFormat({.autoSize = true, .minSize = 20, .maxSize = 80});
    EXPECT_EQ(label->FittedFontSize(), 80);

    label->Self().SetWidth(width / 2);
    // The word fills the full width at size 100, so half the width allows 50. Below, a height of
    // 36 allows 36 / 1.2 = 30, and a height of 10 would need less than minSize, so the size stays
    // at 20 and the label overflows.
    EXPECT_NEAR(label->FittedFontSize(), 50, 0.6) << "it shrinks before it cuts a word";
    EXPECT_FALSE(label->Overflows());

    label->Self().SetSize({1000, 36});
    EXPECT_NEAR(label->FittedFontSize(), 30, 0.6);

    label->Self().SetHeight(10);
    EXPECT_EQ(label->FittedFontSize(), 20);
    EXPECT_TRUE(label->Overflows());
}

TEST_F(Labels, GiveALayoutTheirSizeAndFollowTheirText) {
    Label* fitted = stage.Build<Label>(R"({"size": [300, 0], "SizeFitter": {"height": "Preferred"},
        "Label": {"text": "One", "fontSize": 50, "lineSpacing": 0.2}})");
    stage.Step();
    EXPECT_NEAR(fitted->Self().Size().y, 60, 0.01);

    fitted->SetText("Several lengthy passages<br>follow");
    stage.Step();
    EXPECT_EQ(fitted->LineCount(), 4);
    // Four lines of 50 * 1.2 = 60, with three gaps of 0.2 * 50 = 10 between them, make 270. There
    // is no gap after the last line.
    EXPECT_NEAR(fitted->Self().Size().y, 4 * 60 + 3 * 10, 0.01);
    EXPECT_FALSE(fitted->Overflows());
}

TEST_F(Labels, FindTheCaretByCharactersInPlainText) {
    label->SetRichText(false);
    // With rich text off the tag counts as three characters, so the text has seven and the caret
    // has eight places, 0 to 7. The letters f and i must keep separate places even if a font joins
    // them, and the last place lies on the line after the break.
    label->SetText("<b>日fi\n");

    for (std::size_t index = 0; index <= 7; ++index) {
        EXPECT_EQ(label->CaretIndexAt(label->CaretRect(index).Centre() + Vec2(3, 0)), index);
    }
    EXPECT_EQ(label->CaretIndexAt({-900, 900}), 0U);

    label->SetText("");
    EXPECT_EQ(label->CaretRect(0), (Rect{{0, -60}, {0, 60}}));
}

TEST_F(Labels, RunFromRightToLeftWhenAsked) {
    label->SetText("abc");
    label->SetRightToLeft(true);

    EXPECT_GT(label->CaretRect(0).min.x, label->CaretRect(2).min.x);
}

TEST_F(Labels, RasteriseNothingUntilTheyAreDrawn) {
    label->SetText("abba");
    // Asking for the line count forces the layout, which must not fill the glyph cache. The
    // capture below draws the text and adds one entry each for a and b, not one for each of the
    // four letters.
    label->LineCount();
    stage.Step(3);

    const GlyphCache& glyphs = label->GetFont()->TypefaceFor(U'a').Glyphs();
    EXPECT_EQ(glyphs.Count(), 0U);

    stage.Capture();
    EXPECT_EQ(glyphs.Count(), 2U);
}

TEST_F(Labels, DrawColoursPicturesAndShadowsWhereTheyBelong) {
    const Color heartRed{200 / 255.0f, 64 / 255.0f, 43 / 255.0f};
    label->SetText("H<color=#0000ff>H</color><sprite=0><sprite=99>");
    label->SetAlignment(TextAlignment::TopLeft);

    const Rect black = InkOf({0, 0, 0});
    const Rect blue = InkOf({0, 0, 1});
    EXPECT_TRUE((Rect{{-500, 130}, {-420, 250}}).Contains(black.Centre()));
    EXPECT_GT(blue.min.x, black.max.x);
    EXPECT_GT(InkOf(heartRed).min.x, blue.max.x);
    EXPECT_NEAR(InkOf(heartRed).Centre().y, blue.Centre().y, 8);

    auto material = std::make_shared<TextMaterial>();
    material->shadowColor = {0, 1, 0};
    material->shadowOffset = {0, -1};
    label->SetTextMaterial(material);
    // The shadow offset is measured in ems: -1 at font size 100 puts the shadow 100 units lower.
    EXPECT_NEAR(InkOf({0, 1, 0}).max.y, black.max.y - 100, 2);
}

TEST_F(Labels, BendAlongTheirCurve) {
    label->SetText("H");
    const float straight = InkOf({0, 0, 0}).min.y;

    label->SetCurve({0, 80, 0});
    // The single letter stands at the middle of the box, where the curve reaches its full 80.
    EXPECT_NEAR(InkOf({0, 0, 0}).min.y, straight + 80, 2);
}

TEST_F(Labels, StayCrispWhenScaledUp) {
    label->SetText("l");
    label->Self().SetLocalScale(10);

    const Picture picture = stage.Capture();
    int dark = 0;
    int grey = 0;
    for (int x = 0; x < picture.size.x; ++x) {
        // One pixel row across the stem meets two edges. At most three grey pixels means that both
        // are sharp, whereas a glyph drawn at size 100 and enlarged ten times would blur over many
        // more.
        const float shade = picture.At({x, 540}).r;
        dark += shade < 0.1f ? 1 : 0;
        grey += shade >= 0.1f && shade < 0.9f ? 1 : 0;
    }
    EXPECT_GT(dark, 50);
    EXPECT_LE(grey, 3);
}

TEST_F(Labels, SurviveAnyTextInAnyBox) {
    // The pieces include tags without partners, a surrogate code, a lone combining accent and a
    // UTF-8 character cut short. Joined at random, they can also form new tags across their
    // borders.
    const std::array pieces{"<",        ">",       "<b>",        "</b>",         "<size=1>", "<size=900%>",
                            "</size>",  "<nobr>",  "<sprite=0>", "<space=-3em>", "<br>",     "<char=55296>",
                            "<char=0>", " ",       "\t",         "\r",           "word",     "日本。",
                            "한글",     "e\u0301", "\u0301",     "\xFF",         "\xE6\x97", "😀",
                            "שלום",     "\u200D"};
    // The fixed seed repeats the same 400 texts on each run, so a failure can be reproduced.
    Random random(7);
    for (int round = 0; round < 400; ++round) {
        std::string text;
        for (int count = random.Range(1, 14); count > 0; --count) {
            text += random.Pick(pieces);
        }

        label->SetText(text);
        label->SetAutoSize(round % 2 == 0);
        label->Self().SetSize({random.Range(-20, 300), random.Range(-20, 300)});
        EXPECT_TRUE(std::isfinite(label->CaretRect(label->CaretIndexAt({0, 0})).min.x)) << text;
    }
}

TEST_F(Labels, ShowAllFiveLanguagesInsideTheirBoxes) {
    for (Label* sample : stage.Instantiate("Text/Languages")->GetAllInChildren<Label>()) {
        stage.Step();
        EXPECT_FALSE(sample->Overflows()) << sample->Text();
        for (const char32_t character : utf8::Decode(sample->Text())) {
            EXPECT_TRUE(sample->GetFont()->TypefaceFor(character).Face().Has(character)) << sample->Text();
        }
    }
}

TEST_F(Labels, NameAFontFileThatIsMissingOrBroken) {
    const auto failureOf = [this](std::string_view file) {
        try {
            const std::string json = fmt::format(
                R"({{"Label": {{"text": "a", "font": {{"typeface": {{"file": "{}"}}}}}}}})", file);
            stage.Build<Label>(json)->LineCount();
        } catch (const Error& error) {
            return std::string(error.what());
        }
        // No error gives an empty string, in which the file name is not found, so the expectations
        // below fail in that case too.
        return std::string();
    };

    EXPECT_NE(failureOf("Fonts/Absent.ttf").find("Absent.ttf"), std::string::npos);
    EXPECT_NE(failureOf("Fonts/Body.json").find("Body.json"), std::string::npos);
}

} // namespace
} // namespace engine
