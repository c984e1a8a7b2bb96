/*
 * Starts quests of one region and checks that play gets as far as the player's first turn with
 * cards, and that no active label among the objectives overflows. The region is the test
 * parameter, so the six listed regions run as separate cases. Quest names are collected first, and
 * then a fresh game is begun for each name kept.
 */
#include "content/game_context.h"
#include "content/quests/quest_data.h"
#include "content/quests/quest_manager.h"
#include "content/quests/region_data.h"
#include "engine/text/label.h"
#include "run/objectives/objective_column.h"
#include "support/quest_game.h"
#include "support/run_size.h"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

class CampaignOpenings : public testing::TestWithParam<Region> {};

// The suite opens each region's first quest, and the long run every quest. OSTREL_SHOTS keeps a picture of
// each.
TEST_P(CampaignOpenings, ReachTheFirstHandWithObjectivesThatFit) {
    std::vector<std::string> names;
    {
        // This game is held just for the block, to have quest data to read. The names are copied
        // out as strings, since they are used after it has gone.
        QuestGame game;
        for (const auto& adventure : GameContext::Current().Quests()->getRegion(GetParam())->adventures) {
            for (const auto& quest : adventure->quests) {
                names.emplace_back(quest->AssetName());
            }
        }
    }
    // Names stand in the order of the adventures, so cutting the tail keeps the earliest quests.
    names.resize(RunSize(1, static_cast<int>(names.size())));

    for (const std::string& name : names) {
        QuestGame game{{.pixels = {1280, 720}}};
        DungeonStateManager& run = game.Begin(name);
        game.RunFor(2.5f);
        game.Snap("opening_" + name);

        EXPECT_EQ(run.CurrentState(), DungeonState::PlayCards) << name;
        for (engine::Label* label : run.Objectives().Self().GetAllInChildren<engine::Label>()) {
            EXPECT_FALSE(label->Self().IsActive() && label->Overflows()) << name << ": " << label->Text();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Regions, CampaignOpenings,
                         testing::Values(Region::Grasslands, Region::Jungle, Region::PirateCoast,
                                         Region::Glacier, Region::Mines, Region::Finale),
                         [](const auto& region) { return std::string(engine::EnumName(region.param)); });

} // namespace
} // namespace ostrel
