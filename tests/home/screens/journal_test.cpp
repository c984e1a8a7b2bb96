#include "content/hero_data.h"
#include "content/locale/locale_manager.h"
#include "content/records/class_data.h"
#include "engine/render/picture.h"
#include "engine/render/screen_space.h"
#include "engine/text/label.h"
#include "home/model/ostrel_save_data.h"
#include "home/records/journal.h"
#include "home/screens/home_screen.h"
#include "persistence/game_settings.h"
#include "support/game.h"
#include "support/text_floor.h"

#include <algorithm>

namespace ostrel {
namespace {

/// How tall a page's letters are drawn, in pixels, read from a picture of the page.
struct Letters {
    /// English: its tall letters (capitals, ascenders), which set how large a line of it reads. Elsewhere:
    /// the median glyph, whose ink fills most of its square.
    float height = 0.0f;
    int lines = 0;
};

/// The ink of the text in the box, which holds nothing else. Each line is a band of rows with ink, and each
/// glyph (or part of one) a run of columns with ink inside it. Lines cut by the box's edges are left out.
Letters MeasureLetters(const engine::Picture& picture, engine::Rect box, bool latin) {
    const int left = std::max(0, static_cast<int>(box.min.x));
    const int right = std::min(picture.size.x, static_cast<int>(box.max.x));
    const int bottom = std::max(0, static_cast<int>(box.min.y));
    const int top = std::min(picture.size.y, static_cast<int>(box.max.y));
    const auto inked = [&](int x, int y) {
        const engine::Color c = picture.At({x, y});
        return (c.r + c.g + c.b) / 3.0f < 0.5f;
    };
    const auto rowInked = [&](int y) {
        for (int x = left; x < right; ++x) {
            if (inked(x, y)) {
                return true;
            }
        }
        return false;
    };

    std::vector<float> heights;
    int lines = 0;
    for (int y = top - 1; y >= bottom; --y) {
        if (!rowInked(y)) {
            continue;
        }
        const int bandTop = y;
        while (y >= bottom && rowInked(y)) {
            --y;
        }
        const int bandBottom = y + 1;
        if (bandTop == top - 1 || bandBottom == bottom) {
            continue;
        }

        ++lines;
        std::vector<float> band;
        for (int x = left; x < right; ++x) {
            int high = -1;
            int low = picture.size.y;
            for (; x < right; ++x) {
                int columnHigh = -1;
                int columnLow = picture.size.y;
                for (int row = bandBottom; row <= bandTop; ++row) {
                    if (inked(x, row)) {
                        columnHigh = std::max(columnHigh, row);
                        columnLow = std::min(columnLow, row);
                    }
                }
                if (columnHigh < 0) {
                    break;
                }
                high = std::max(high, columnHigh);
                low = std::min(low, columnLow);
            }
            if (high >= 0) {
                band.push_back(static_cast<float>(high - low + 1));
            }
        }

        // Commas, stops and the dots over letters are no measure of a line.
        const float tallest = static_cast<float>(bandTop - bandBottom + 1);
        std::erase_if(band, [&](float h) { return h < 0.4f * tallest; });
        if (latin && !band.empty()) {
            std::ranges::nth_element(band, band.begin() + band.size() / 2);
            const float middle = band[band.size() / 2];
            std::erase_if(band, [&](float h) { return h < 1.2f * middle; });
        }
        heights.insert(heights.end(), band.begin(), band.end());
    }

    if (heights.empty()) {
        return {};
    }
    std::ranges::nth_element(heights, heights.begin() + heights.size() / 2);
    return {heights[heights.size() / 2], lines};
}

class JournalPage : public testing::TestWithParam<engine::Int2> {};

// Chinese, Japanese and Korean read as large as English at each size: a glyph of theirs, which fills most of
// its square, stands at least about as tall as English's capitals and ascenders. Japanese in the same face as
// English comes to 0.93 to 0.96 of them, for kana are a little shorter, and one pixel at an end of either
// measure is 6 % at 1280x720; it was 0.65 to 0.72. The others come to 1.14 to 1.18, as tall as each of their
// faces sets its own script beside its capitals, and no language is to stand out far beyond that.
TEST_P(JournalPage, ReadsAsLargeInEveryLanguage) {
    const engine::Int2 pixels = GetParam();
    Game game({.pixels = pixels, .pointer = PointerKind::Mouse});
    OstrelSaveData home = game.FreshHome();
    home.journal = {0};
    auto hero = std::make_shared<HeroData>();
    hero->SetClass(ClassData::GetClassData("Chump", 0));
    hero->Randomise();
    home.wendrakes = {hero};
    game.Play(home);
    game.RunUntil([] { return HomeScreen().CurrentState() == OstrelState::Idle && HomeScreen().IsAtRest(); });

    HomeScreen().OpenJournal(0, false);
    game.RunUntil(
        [] { return HomeScreen().CurrentState() == OstrelState::Journal && HomeScreen().IsAtRest(); });
    game.RunFor(2.0f);

    const engine::Node& view = *game.Find("scroll").Find("window");
    const engine::Label& text = *HomeScreen().journal->Self().Find("text")->Get<engine::Label>();
    for (const int journalSize : {0, 1}) {
        PlayerSettings()->SetJournalSize(journalSize);
        float english = 0.0f;
        for (const LOCALE language : {LOCALE::EN, LOCALE::ZHHANS, LOCALE::ZHHANT, LOCALE::JA, LOCALE::KO}) {
            LocaleManager::Instance()->SetCurrentLocale(language);
            game.RunFor(1.0f);
            const std::string name = fmt::format("journal_{}x{}_{}_{}", pixels.x, pixels.y,
                                                 engine::EnumName(language), journalSize);
            game.Snap(name);

            const engine::Picture picture = game.Capture();
            const engine::Vec2 toPixels = engine::Vec2(picture.size) / engine::ScreenSize();
            const engine::Rect screen = engine::ScreenRectOf(view);
            const engine::Rect box{screen.min * toPixels, screen.max * toPixels};
            const Letters letters = MeasureLetters(picture, box, language == LOCALE::EN);
            ASSERT_GE(letters.lines, 3) << name;
            const float em = text.FontSize() * box.Size().y / view.Size().y;
            EXPECT_GE(em, static_cast<float>(pixels.y) / 72.0f) << name;
            for (const std::string& fault : FindTextBelowTheFloor(HomeScreen().journal->Self())) {
                ADD_FAILURE() << name << ": " << fault;
            }
            if (language == LOCALE::EN) {
                english = letters.height;
                continue;
            }

            const float share = letters.height / english;
            EXPECT_TRUE(share >= 0.9f && share <= 1.3f) << fmt::format(
                "{}: its letters are {} px tall, English's {} px", name, letters.height, english);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Home, JournalPage,
                         testing::Values(engine::Int2{1280, 720}, engine::Int2{2400, 1080},
                                         engine::Int2{1024, 768}),
                         [](const auto& tested) {
                             return fmt::format("{}x{}", tested.param.x, tested.param.y);
                         });

} // namespace
} // namespace ostrel
