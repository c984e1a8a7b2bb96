/*
 * Loads one gallery scene at several screen sizes, works its controls with pointer and typed
 * input, and judges the result mostly by the pixels drawn. Points are given in a node's own space
 * and turned into screen points, so the same numbers serve at each size. Single pixels are
 * compared with a palette colour, while areas are judged by how many pixels come close to one. A
 * change that takes time needs the stage to run before it is checked.
 */
#include "engine/render/screen_space.h"
#include "engine/text/label.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "support/pixels.h"
#include "support/stage.h"

#include <cstdlib>

namespace engine {
namespace {

// The red part is shifted but not masked, so the value must not exceed 0xffffff. For 0x2b2622 red
// is 0x2b, or 43, which gives 43 / 255, about 0.17.
constexpr Color FromHex(int rgb) {
    return {(rgb >> 16) / 255.0f, (rgb >> 8 & 0xff) / 255.0f, (rgb & 0xff) / 255.0f};
}

const Color Ink = FromHex(0x2b2622);
const Color Paper = FromHex(0xf3e9d2);
const Color Card = FromHex(0xfffaf0);
const Color Red = FromHex(0xc8402b);
const Color Blue = FromHex(0x237fbd);
const Color Gold = FromHex(0xd9a032);
const Color Green = FromHex(0x5d8a3c);

/// The UI kit's pattern book, on screens of three shapes. Set OSTREL_SHOTS to a folder to see it.
class Gallery : public testing::TestWithParam<Int2> {
protected:
    // Channels run from 0 to 1. Count allows twice this, 0.12, as the straight-line distance over
    // the three channels together.
    static constexpr float Tolerance = 0.06f;

    Gallery() {
        stage.Instantiate("Scenes/gallery");
        stage.Step(2);
    }

    /// The place on screen of a point in a node's own space.
    Vec2 At(std::string_view name, Vec2 point = {}) { return LocalToScreen(stage.Find(name)) * point; }

    testing::AssertionResult Shows(Vec2 point, Color color) {
        return LooksLike(stage.Pixel(point), color, Tolerance);
    }

    // Samples one pixel apart from the lower corner and stops short of the upper one, so a width
    // of 10.5 gives 11 samples a row. A rect with its corners swapped counts 0.
    int Count(const Rect& area, Color color) {
        int count = 0;
        for (float y = area.min.y; y < area.max.y; ++y) {
            for (float x = area.min.x; x < area.max.x; ++x) {
                const Color found = stage.Pixel({x, y});
                const Vec3 gap(found.r - color.r, found.g - color.g, found.b - color.b);
                count += glm::length(gap) < 2.0f * Tolerance ? 1 : 0;
            }
        }
        return count;
    }

    int Count(std::string_view name, Color color) { return Count(ScreenRectOf(stage.Find(name)), color); }

    // Does nothing unless the variable is set. The size is part of the name, as in
    // gallery_1920x1080.png, so runs on different screens keep separate pictures.
    void Shoot(std::string_view name) {
        if (const char* folder = std::getenv("OSTREL_SHOTS")) {
            stage.Shoot(fmt::format("{}/{}_{}x{}.png", folder, name, GetParam().x, GetParam().y));
        }
    }

    Stage stage{{.pixels = GetParam()}};
};

TEST_P(Gallery, PaperFillsTheScreenAndEveryTextFitsItsBox) {
    Shoot("gallery");

    EXPECT_TRUE(LooksLike(stage.Pixel({2, 2}), Paper, 0.12f));
    EXPECT_TRUE(LooksLike(stage.Pixel(ScreenSize() - 2.0f), Paper, 0.12f));
    EXPECT_TRUE(Shows(At("cheer", {-120, 0}), Red));

    // An inactive label may overflow without failing.
    for (Label* label : stage.Find("canvas").GetAllInChildren<Label>()) {
        EXPECT_FALSE(label->Self().IsActive() && label->Overflows()) << label->Text();
    }

    for (const char* language : {"en", "zhhans", "zhhant", "ja", "ko"}) {
        EXPECT_GT(stage.Find<Label>(language).LineCount(), 1) << language;
        EXPECT_GT(Count(language, Ink), 20) << language;
        EXPECT_GT(Count(language, Red), 20) << language;
    }
}

TEST_P(Gallery, APanelsOutlineIsUnbrokenAlongItsRepeatedEdge) {
    // The strips are 4 units wide and each begins where the last one ended, so 235 of them cover
    // -470 to 470 without a gap. One strip with no ink is a break in the line.
    for (float x = -470; x < 470; x += 4) {
        const Rect across{At("texts", {x, 555}), At("texts", {x + 4, 580})};
        ASSERT_GT(Count(across, Ink), 0) << x;
    }
}

TEST_P(Gallery, TheControlsAnswerThePointerAndShowIt) {
    EXPECT_EQ(Count("bonus", Red), 0);
    stage.Tap("bonus");
    EXPECT_GT(Count("bonus", Red), 100);

    // The same point is read before and after the drag: it shows the card at first, and blue once
    // the handle has moved past it to 218.
    EXPECT_TRUE(Shows(At("speed", {100, 0}), Card));
    stage.Drag("speed/handle", At("speed", {218, 0}));
    stage.RunFor(0.5f);
    EXPECT_EQ(stage.Find<Slider>("speed").Value(), 9.0f);
    EXPECT_TRUE(Shows(At("speed", {100, 0}), Blue));

    stage.Tap("heroName");
    // The angle brackets must come back as typed, not be taken as markup.
    stage.Type("Maudlin <b>");
    EXPECT_EQ(stage.Find<TextField>("heroName").Text(), "Maudlin <b>");
    EXPECT_GT(Count("heroName", Ink), 100);
    Shoot("typing");

    stage.Tap("language");
    stage.RunFor(0.5f);
    Shoot("dropdown");
    stage.Tap("Dropdown List/한국어");
    EXPECT_EQ(stage.Find<Dropdown>("language").Caption().Text(), "한국어");
}

TEST_P(Gallery, TheListIsCutOffAtItsWindow) {
    const Vec2 aboveWindow = At("ledger", {-200, 284});
    const Vec2 belowWindow = At("ledger", {-200, -284});

    EXPECT_TRUE(Shows(At("row0", {-200, 0}), Green));
    EXPECT_TRUE(Shows(belowWindow, Card));
    EXPECT_FALSE(stage.CanReach("row7"));

    // Pulling a row up scrolls the list. Rows that leave through the top must vanish there too, so
    // the point above the window still shows the card.
    stage.Drag("row3", At("ledger", {0, 420}));
    stage.RunFor(1.0f);

    EXPECT_TRUE(stage.CanReach("row7"));
    EXPECT_TRUE(Shows(At("row5", {-200, 0}), Red));
    EXPECT_TRUE(Shows(aboveWindow, Card));
}

TEST_P(Gallery, TheCardNarrowsAsItTurnsOverAndSparksFlyAndFade) {
    // Measured before the flip and kept, so later counts cover the same pixels however narrow the
    // card has become.
    const Rect card = ScreenRectOf(stage.Find("card"));
    const Rect sky{At("burst", {-140, -140}), At("burst", {140, 140})};
    const int wholeBack = Count(card, Blue);
    EXPECT_EQ(Count(sky, Gold), 0);

    stage.Tap("flip");
    stage.RunFor(1.0f / 3.0f);
    // With 1000 blue pixels at the start, 350 to 650 pass here.
    EXPECT_NEAR(Count(card, Blue), wholeBack * 0.5, wholeBack * 0.15);

    stage.Tap("cheer");
    stage.RunFor(0.4f);
    Shoot("motion");
    EXPECT_GT(Count(sky, Gold), 200);

    stage.RunFor(1.5f);
    EXPECT_EQ(Count(sky, Gold), 0);
    EXPECT_EQ(Count(card, Blue), 0);
    EXPECT_TRUE(Shows(At("front", {0, -30}), Gold));
}

// The shapes are 16:9, 20:9 and 4:3, and each test's name ends in its size.
INSTANTIATE_TEST_SUITE_P(Screens, Gallery,
                         testing::Values(Int2{1920, 1080}, Int2{2400, 1080}, Int2{1024, 768}),
                         [](const auto& test) { return fmt::format("{}x{}", test.param.x, test.param.y); });

} // namespace
} // namespace engine
