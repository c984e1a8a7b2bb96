#include "app/game_manager.h"
#include "app/title/menu_state_manager.h"
#include "content/quests/quest_manager.h"
#include "home/model/ostrel_save_data.h"
#include "persistence/save_manager.h"
#include "playtest/game_subject.h"
#include "playtest/playtest.h"

#include <gtest/gtest.h>

#include <sstream>

namespace ostrel::playtest {
namespace {

/// The careful player, on a home that it is handed in place of the one that the title would open.
class HandedAHome final : public Player {
public:
    HandedAHome(const Options& options, OstrelSaveData home)
        : player(MakePlayer(options)), home(std::move(home)) {}

    void Act(engine::PointerDriver& pointer) override {
        const GameManager* game = GameManager::instance;
        if (!handed && game != nullptr && game->ActiveMainMenu() != nullptr) {
            SaveManager& saves = *game->Saves();
            saves.PlayGame(saves.NewGame(0, std::make_shared<OstrelSaveData>(home), false));
            handed = true;
            return;
        }
        if (handed) {
            player->Act(pointer);
        }
    }

private:
    std::unique_ptr<Player> player;
    OstrelSaveData home;
    bool handed = false;
};

// Its hall is owned but stands nowhere, so that its card has no neighbour to go beside.
TEST(HomePlayer, SaysAsAStallThatARoomCardCanGoNowhere) {
    const Options options{.until = {Goal::Kind::Quests, 1}};
    OstrelSaveData home = OstrelSaveData::ForNewGame(2, OstrelMode::Standard);
    home.ostrelRooms.clear();
    HandedAHome player(options, home);

    GameSubject game;
    std::ostringstream out;
    const Report report = playtest::Run(options, game, player, out);

    EXPECT_EQ(report.stalls, 1) << out.str();
    EXPECT_NE(out.str().find("home: PlayCards"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("cells that take the room card: 0"), std::string::npos) << out.str();
}

} // namespace
} // namespace ostrel::playtest
