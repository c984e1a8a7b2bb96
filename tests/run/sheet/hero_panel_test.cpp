#include "app/widgets/tooltip.h"
#include "content/hero.h"
#include "engine/render/painter.h"
#include "engine/render/screen_space.h"
#include "persistence/game_settings.h"
#include "presentation/battle/mono_battle_trait.h"
#include "run/sheet/char_sheet_skill.h"
#include "run/sheet/character_sheet.h"
#include "support/proofreading.h"
#include "support/quest_game.h"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

struct Shape {
    engine::Int2 pixels;
    LOCALE language;
    PointerKind pointer;
};

/// The hero's panel unrolled, for a hero of four traits that give four skills.
class HeroPanel : public testing::TestWithParam<Shape> {
protected:
    HeroPanel() {
        run = &game.Begin("TrialFight");
        for (const Trait trait : {Trait::Talented, Trait::Agile, Trait::Oracle}) {
            run->GetHero()->AddTrait(trait);
        }
        run->charsheet->Toggle();
        game.RunFor(2.0f);
    }

    void Look(std::string_view name) {
        game.Snap(
            fmt::format("hero_panel_{}_{}_{}", name, GetParam().pixels.x, LocaleCode(GetParam().language)));
    }

    QuestGame game{{.pixels = GetParam().pixels,
                    .pointer = GetParam().pointer,
                    .settings = [language = GetParam().language](GameSettings& settings) {
                        settings.SetBattleSpeed(5.0f);
                        settings.SetLocale(language);
                    }}};
    DungeonStateManager* run = nullptr;
};

// A row cut by the foot of the list, with nothing to say that more lies below, reads as all there is.
TEST_P(HeroPanel, ShowsEverySkillWholeOrThatTheListScrolls) {
    Look("skills");
    const engine::Node& window = game.Find("lists/scroll/window");
    const engine::Rect shown = engine::ScreenRectOf(window);
    // The bar is folded away sideways while the lists fit.
    const bool scrolls = engine::ScreenRectOf(game.Find("lists/scroll/bar")).Size().x > 1.0f;

    const std::vector<CharSheetSkill*> skills = game.Find("skills").GetAllInChildren<CharSheetSkill>();
    ASSERT_EQ(skills.size(), 4u);
    for (const CharSheetSkill* skill : skills) {
        const engine::Rect entry = engine::ScreenRectOf(skill->Self());
        const bool whole = entry.min.y >= shown.min.y - 1.0f && entry.max.y <= shown.max.y + 1.0f;
        EXPECT_TRUE(whole || scrolls) << skill->Self().Path() << " is cut by the foot of the list";
    }
}

// The tooltip stands above its badge, the platform's tooltip scale making it larger on a phone: its foot must
// not reach down over the badge's name.
TEST_P(HeroPanel, KeepsATraitsTooltipOnTheScreenAndAboveItsBadge) {
    auto& badge = *game.Find("traits").GetAllInChildren<MonoBattleTrait>().front();
    game.Hover(badge);
    game.RunFor(1.5f);
    ASSERT_TRUE(badge.GetTooltip() != nullptr && badge.GetTooltip()->IsShowing());
    Look("tooltip");

    engine::Painter painter;
    painter.Paint(game.GetWorld());
    EXPECT_EQ(FindStrayPopUps(painter), std::vector<std::string>{});
    EXPECT_GE(badge.GetTooltip()->OnScreen().min.y, engine::ScreenRectOf(badge.Self()).max.y - 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Shapes, HeroPanel,
                         testing::Values(Shape{{1280, 720}, LOCALE::EN, PointerKind::Mouse},
                                         Shape{{2400, 1080}, LOCALE::JA, PointerKind::Touch},
                                         Shape{{1024, 768}, LOCALE::KO, PointerKind::Mouse}),
                         [](const auto& shape) {
                             return fmt::format("{}_{}", shape.param.pixels.x,
                                                LocaleCode(shape.param.language));
                         });

} // namespace
} // namespace ostrel
