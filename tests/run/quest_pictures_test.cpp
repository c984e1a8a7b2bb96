/*
 * Plays quests from their opening to the summary, stopping at chosen moments to take a picture and
 * proofread the labels on show. A Shape flows from the suites at the foot into the QuestGame that
 * the fixture builds, and again into the name of the picture. The tests steer the run with RunTo,
 * which waits for a state, and let the screen settle with RunFor before they call Look. A summary
 * can be looked at once GameOver has been called and AwaitSummary has returned.
 */
#include "content/hero.h"
#include "content/quests/quest_data.h"
#include "engine/render/screen_space.h"
#include "engine/text/label.h"
#include "home/model/ostrel.h"
#include "map/dungeon_layout.h"
#include "map/dungeon_tile.h"
#include "persistence/game_settings.h"
#include "presentation/cards/mono_card.h"
#include "presentation/figures/boss_barker.h"
#include "run/dungeon/boss_director.h"
#include "run/loot/loot_selection.h"
#include "run/objectives/gold_values.h"
#include "run/objectives/objective_column.h"
#include "run/sheet/character_sheet.h"
#include "run/sheet/dungeon_deck_display.h"
#include "run/summary/game_over_summary.h"
#include "support/proofreading.h"
#include "support/quest_game.h"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

struct Shape {
    engine::Int2 pixels;
    LOCALE language = LOCALE::EN;
};

/// Goes through a quest's screens at each shape and in each language. With OSTREL_SHOTS set it leaves a
/// picture of each.
class QuestScreens : public testing::TestWithParam<Shape> {
protected:
    // The name holds the width and the language but not the height, so two shapes in one language
    // must differ in width or they share a picture. ADD_FAILURE lets the test go on, so a run
    // reports the labels of its later screens too.
    void Look(std::string_view name, const engine::Component& screen) {
        game.Snap(fmt::format("quest_{}_{}_{}", name, GetParam().pixels.x, LocaleCode(GetParam().language)));

        for (const std::string& fault : ProofreadLabels(screen.Self())) {
            ADD_FAILURE() << name << ": " << fault;
        }
    }

    QuestGame game{{.pixels = GetParam().pixels,
                    .pointer = PointerKind::Mouse,
                    .settings = [language = GetParam().language](GameSettings& settings) {
                        settings.SetBattleSpeed(5.0f);
                        settings.SetLocale(language);
                    }}};
};

TEST_P(QuestScreens, FitTheirTextsFromTheBossToTheVictory) {
    DungeonStateManager& run = game.Begin("1-Cellar-B");
    game.RunFor(1.0f);
    Look("deal", run.Objectives());

    run.EndTurnSubmit();
    game.RunTo(DungeonState::HeroMove);
    game.RunFor(0.5f);
    Look("walk", run.Objectives());

    game.RunTo(DungeonState::BossTurnChat);
    game.RunFor(1.5f);
    // Without a bubble there would be little to proofread and Look could pass on nothing, so the
    // speech is asserted first.
    ASSERT_TRUE(run.Boss().Barker()->IsBarking());
    Look("speech", *dynamic_cast<engine::Component*>(run.Boss().Barker()));

    game.RunTo(DungeonState::PlayCards);
    game.RunFor(2.0f);
    game.Hover(run.Objectives().Gold());
    game.RunFor(0.2f);
    Look("gold", run.Objectives());

    // With the first quest complete, winning 1-Cellar-B also brings bonuses, which puts more text
    // on the summary. The gold and the take must be added before GameOver ends the run.
    CurrentOstrel()->QuestComplete(*QuestData::Resolve(game.Assets(), "1-Cellar-A"));
    run.GainGold(DungeonStateManager::GoldType::Loot, 7);
    run.AddSnowmanTake(0.25f);
    run.GameOver(VictoryState::Win);
    const GameOverSummary& summary = game.AwaitSummary();
    game.RunFor(3.0f);
    Look("victory", summary);
}

TEST_P(QuestScreens, FitTheirTextsFromTheAvalancheToTheDefeat) {
    // Parts of three quests are merged before Begin, so that the avalanche, a turn limit and a
    // walk share one objective column.
    const auto quest = game.Quest("TrialAvalanche");
    quest->turnLimitActions = game.Quest("TrialTimer")->turnLimitActions;
    quest->objectives.push_back(game.Quest("TrialWalk")->objectives.front());
    quest->objectives.back().descriptions.list.front().text =
        "Reach the shelter before the snow buries the pass";

    DungeonStateManager& run = game.Begin(quest);
    game.PassTurn();
    game.PassTurn();
    game.RunFor(1.0f);
    Look("avalanche", run.Objectives());

    run.GameOver(VictoryState::Lose);
    const GameOverSummary& summary = game.AwaitSummary();
    game.RunFor(3.0f);
    Look("defeat", summary);
}

TEST_P(QuestScreens, FitTheirTextsFromTheHostageToTheScar) {
    // Begin would play on to the first hand, past the opening chat. Enter stops earlier, so RunTo
    // can still catch the plea.
    DungeonStateManager& run = game.Enter(game.Quest("TrialHostage"));
    game.RunTo(DungeonState::BossTurnChat);
    game.RunFor(1.5f);
    Look("plea", run.Objectives());

    game.RunTo(DungeonState::PlayCards);
    game.RunFor(2.0f);
    Look("hostage", run.Objectives());

    run.GameOver(VictoryState::Win);
    const GameOverSummary& summary = game.AwaitSummary();
    game.RunFor(3.0f);
    Look("scar", summary);
}

TEST_P(QuestScreens, FitTheirTextsFromACardToTheLoot) {
    DungeonStateManager& run = game.Begin("TrialFight");
    game.RunFor(1.0f);
    // Press and MoveTo without Release keep the card in the air over (2, 0) while the picture is
    // taken; Release then drops it there.
    game.Press(CommonDungeonManager::ViewOf(*run.hand.at(1)));
    game.MoveTo(engine::ScreenPositionOf(run.Map().getTileAt(2, 0, true)->Self()));
    game.RunFor(0.5f);
    Look("placing", run);
    game.Release();
    game.RunFor(0.5f);

    run.charsheet->Toggle();
    game.RunFor(1.0f);
    Look("sheet", run);
    game.Tap("sheet_deck");
    game.RunFor(1.0f);
    Look("deck", run);
    run.deckDisplay->Hide();
    run.charsheet->Hide();
    game.RunTo(DungeonState::PlayCards);

    run.EndTurnSubmit();
    game.RunTo(DungeonState::Battle);
    game.RunFor(3.0f);
    Look("battle", run);

    game.RunTo(DungeonState::Loot);
    game.RunFor(1.5f);
    game.Hover(CommonDungeonManager::ViewOf(*run.lootSelection->Cards().front()));
    game.RunFor(1.5f);
    Look("loot", run);
}

// Test names must be unique within a suite, and the width alone is enough here: 1280, 1600 and
// 1024. The 1600x720 shape is the wide one, at 20:9.
INSTANTIATE_TEST_SUITE_P(Shapes, QuestScreens,
                         testing::Values(Shape{{1280, 720}}, Shape{{1600, 720}}, Shape{{1024, 768}}),
                         [](const auto& shape) { return std::to_string(shape.param.pixels.x); });

// The other languages at 16:9 and 4:3.
INSTANTIATE_TEST_SUITE_P(
    Languages, QuestScreens,
    testing::Values(Shape{{1280, 720}, LOCALE::ZHHANS}, Shape{{1024, 768}, LOCALE::ZHHANS},
                    Shape{{1280, 720}, LOCALE::ZHHANT}, Shape{{1024, 768}, LOCALE::ZHHANT},
                    Shape{{1280, 720}, LOCALE::JA}, Shape{{1024, 768}, LOCALE::JA},
                    Shape{{1280, 720}, LOCALE::KO}, Shape{{1024, 768}, LOCALE::KO}),
    [](const auto& shape) {
        // Widths repeat in this suite, so the language goes into the name. GoogleTest takes only
        // letters, digits and underscores there, hence the underscore between the two.
        return fmt::format("{}_{}", LocaleCode(shape.param.language), shape.param.pixels.x);
    });

} // namespace
} // namespace ostrel
