#include "content/hero.h"
#include "content/quests/quest_data.h"
#include "engine/render/screen_space.h"
#include "engine/text/label.h"
#include "home/model/ostrel.h"
#include "map/dungeon_layout.h"
#include "map/dungeon_tile.h"
#include "presentation/cards/mono_card.h"
#include "presentation/figures/boss_barker.h"
#include "run/dungeon/boss_director.h"
#include "run/loot/loot_selection.h"
#include "run/objectives/gold_values.h"
#include "run/objectives/objective_column.h"
#include "run/sheet/character_sheet.h"
#include "run/sheet/dungeon_deck_display.h"
#include "run/summary/game_over_summary.h"
#include "support/quest_game.h"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

/// Goes through a quest's screens at each shape. With OSTREL_SHOTS set it leaves a picture of each.
class QuestScreens : public testing::TestWithParam<engine::Int2> {
protected:
    void Look(std::string_view name, const engine::Component& screen) {
        game.Snap(fmt::format("quest_{}_{}", name, GetParam().x));

        for (engine::Label* label : screen.Self().GetAllInChildren<engine::Label>()) {
            EXPECT_FALSE(label->Self().IsActive() && label->Overflows()) << name << ": " << label->Text();
        }
    }

    QuestGame game{{.pixels = GetParam(), .pointer = PointerKind::Mouse}};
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
    ASSERT_TRUE(run.Boss().Barker()->IsBarking());
    Look("speech", *dynamic_cast<engine::Component*>(run.Boss().Barker()));

    game.RunTo(DungeonState::PlayCards);
    game.RunFor(2.0f);
    game.Hover(run.Objectives().Gold());
    game.RunFor(0.2f);
    Look("gold", run.Objectives());

    CurrentOstrel()->QuestComplete(*QuestData::Resolve(game.Assets(), "1-Cellar-A"));
    run.GainGold(DungeonStateManager::GoldType::Loot, 7);
    run.AddSnowmanTake(0.25f);
    run.GameOver(VictoryState::Win);
    const GameOverSummary& summary = game.AwaitSummary();
    game.RunFor(3.0f);
    Look("victory", summary);
}

TEST_P(QuestScreens, FitTheirTextsFromTheAvalancheToTheDefeat) {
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

INSTANTIATE_TEST_SUITE_P(Shapes, QuestScreens,
                         testing::Values(engine::Int2(1280, 720), engine::Int2(1600, 720),
                                         engine::Int2(1024, 768)),
                         [](const auto& shape) { return std::to_string(shape.param.x); });

} // namespace
} // namespace ostrel
