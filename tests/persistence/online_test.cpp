/*
 * Drives the online login and the achievement queue against a scripted service that stands in for
 * the real one. A request is only noted when it is made and answered at the service's next update,
 * so every exchange needs frames to run. The tests compare two records, the calls that reached the
 * service and the lines that were logged. Both are emptied at each reading, so each comparison
 * sees only what is new since the last.
 */
#include "app/game_manager.h"
#include "engine/core/strings.h"
#include "persistence/online/achievement_data.h"
#include "persistence/online/epic_achievement_manager.h"
#include "persistence/online/epic_manager.h"
#include "support/game.h"

#include <deque>

namespace ostrel {
namespace {

using enum OnlineResult;
using enum AchievementID;

/// Answers each request with the next result of its script, and with success once that has run out.
class ScriptedService final : public IOnlineService {
public:
    void Update() override {
        // The list is swapped out before any reply fires, because a reply may make the next
        // request at once. That request lands in the fresh list and waits for the next update,
        // instead of growing the vector being walked.
        for (const Reply& reply : std::exchange(waiting, {})) {
            OnlineAnswer answer{StillTrying, fmt::format("id{}", ++answers), "token"};
            // One request can take several results: StillTrying is passed on and the next result
            // follows with the same id. An empty script yields Success, which ends the loop.
            while (!answer.IsComplete()) {
                answer.result = script.empty() ? Success : script.front();
                // Erases an empty range when the script has run out, where removing the front
                // would be undefined.
                script.erase(script.begin(), script.begin() + (script.empty() ? 0 : 1));
                reply.Fire(answer);
            }
        }
    }

    void PersistentLogin(Reply reply) override { Ask("persistent", reply); }
    void PortalLogin(const std::string& id, const std::string&, Reply reply) override {
        Ask("portal:" + id, reply);
    }
    void ConnectLogin(const std::string& account, Reply reply) override { Ask("connect:" + account, reply); }
    void CreateConnectUser(const std::string& token, Reply reply) override { Ask("create:" + token, reply); }
    void SetLocaleOverride(const std::string& code) override { calls += code + ' '; }
    void QueryAchievements(const std::string& user, Reply reply) override { Ask("query:" + user, reply); }
    void UnlockAchievement(const std::string&, const std::string& id, Reply reply) override {
        Ask(id, reply);
    }
    void Release() override { calls += "release "; }

    // An id without an entry reads as 0.0, not yet unlocked. An entry of 1.0 is one the player
    // already has, and an empty optional makes the copy fail.
    std::optional<double> CopyAchievement(const std::string&, const std::string& id) override {
        return progress.contains(id) ? progress[id] : 0.0;
    }

    std::deque<OnlineResult> script;
    std::map<std::string, std::optional<double>> progress;
    std::string calls;

private:
    void Ask(const std::string& call, const Reply& reply) {
        calls += call + ' ';
        waiting.push_back(reply);
    }

    std::vector<Reply> waiting;
    int answers = 0;
};

/// The running game, whose own login has failed, with a second login against a scripted service.
class OnlineGame : public Game {
public:
    explicit OnlineGame(std::deque<OnlineResult> script = {}) {
        // The game's own login has to be over before the listener and the scripted service go in,
        // or its lines and requests would mix with those under test.
        RunUntil([this] { return HasLogged("Account Portal Login failed: NoConnection"); });
        listener =
            engine::OnLog().Add([this](engine::LogLevel, const std::string& line) { log += line + '\n'; });

        service->script = std::move(script);
        // The service must be in place before the login node is built, so that the node's first
        // request already goes to it.
        IOnlineService::Install(service);
        login = Build(R"({"EpicManager":{"credentialId":"me","credentialToken":"secret"}})");
    }

    // The listener writes to a member of this class, and the base class outlives that member, so
    // it has to be removed here.
    ~OnlineGame() { engine::OnLog().Remove(listener); }

    /// What has been asked and logged since the last call.
    std::pair<std::string, std::string> After(float seconds) {
        RunFor(seconds);
        return {std::exchange(service->calls, {}), std::exchange(log, {})};
    }

    std::shared_ptr<ScriptedService> service = std::make_shared<ScriptedService>();
    engine::Node* login = nullptr;

private:
    engine::Listener listener{};
    std::string log;
};

TEST(OnlineLogin, TakesEachBranchInItsOwnWords) {
    const std::string in = "Epic Online Services: Login succeeded\n";
    const std::string connected = "Connect Login Successful. [Success]\n";
    const std::string received = "Successfully Received Player Achievement Data: Success\n";
    const std::string fellBack =
        "Epic Online Services Persistent Auth Login failed: Refused. Trying Account Portal\n";
    const std::string created = "Creating new connect user\n";

    struct Case {
        std::deque<OnlineResult> script;
        std::string calls;
        std::string log;
    };

    // The number in an id counts the requests answered so far. In the fifth row the persistent
    // login is id1, the connect id2, the creation id3 and the second connect id4, hence query:id4,
    // while both connects carry the id1 of the login.
    for (const Case& row :
         std::vector<Case>{{{StillTrying}, "persistent connect:id1 US query:id2 ", in + connected + received},
                           {{Refused, StillTrying},
                            "persistent portal:me connect:id2 US query:id3 ",
                            fellBack + in + connected + received},
                           {{Refused, Refused},
                            "persistent portal:me ",
                            fellBack + "Epic Online Services Account Portal Login failed: Refused\n"},
                           {{Success, Refused}, "persistent connect:id1 ", in},
                           {{Success, InvalidUser, Refused},
                            "persistent connect:id1 create:token connect:id1 US query:id4 ",
                            in + created + received},
                           {{Success, InvalidUser, Success, InvalidUser},
                            "persistent connect:id1 create:token connect:id1 ",
                            in + created}}) {
        OnlineGame game(row.script);
        EXPECT_EQ(game.After(0.5f), std::pair(row.calls, row.log));

        game.login->Destroy();
        // Release is expected in every row, including those where the login failed.
        EXPECT_EQ(game.After(0.1f).first, "release ");
    }
}

TEST(OnlineAchievements, WaitForThePlayersDataAndGoOutNewestFirst) {
    OnlineGame game;
    game.service->progress["both_die"] = 1.0;
    // Stops as soon as the login is through, before the player's data is in, so that the awards
    // below have to wait in the queue.
    game.RunUntil([&] { return game.HasLogged("Login succeeded"); });
    AwardAchievement(WonGame);
    AwardAchievement(BothDie);
    GameManager::instance->achievementManager->AwardRegionReachedAchievement(Region::Grasslands);
    GameManager::instance->achievementManager->AwardRegionReachedAchievement(Region::Glacier);

    const auto [calls, log] = game.After(0.5f);
    // The calls go back to the start of the login, so only their end is compared. The two region
    // awards lead to a single request, and both_die causes none because its progress is already
    // 1.0.
    EXPECT_TRUE(calls.ends_with("query:id2 reached_mountains won_game ")) << calls;
    EXPECT_TRUE(log.ends_with(
        "Trying to award Achievement: reached_mountains\nAwarded Achievement: reached_mountains\n"
        "Already Awarded Achievement: both_die\n"
        "Trying to award Achievement: won_game\nAwarded Achievement: won_game\n"))
        << log;
}

TEST(OnlineAchievements, RestAfterSixFailedPassesUntilTheNextAward) {
    OnlineGame game;
    game.After(0.5f);
    // The script is filled after the login has used its default successes, so all six refusals
    // fall on achievement requests.
    game.service->script.assign(6, Refused);
    for (const char* error :
         {"Failed To Award Achievement: won_game", "Retry: ", "After Multiple Attempts"}) {
        game.ExpectError(error);
    }

    AwardAchievement(WonGame);
    // The first attempt comes at once and the next not within 1.9 seconds. Five more follow, which
    // makes six passes and uses up the script; the fifth retry is the last.
    EXPECT_EQ(game.After(1.9f).first, "won_game ");
    const auto [calls, log] = game.After(20.0f);
    EXPECT_EQ(calls, "won_game won_game won_game won_game won_game ");
    EXPECT_TRUE(game.HasLogged("Retry: 5") && !game.HasLogged("Retry: 6"));
    EXPECT_TRUE(log.ends_with("Failed to Award Achievements After Multiple Attempts\n"));

    AwardAchievement(BothDie);
    AwardAchievement(SetChef);
    // The refused award was kept in the queue and goes out again after the two new ones, this time
    // with success.
    EXPECT_EQ(game.After(0.5f).first, "both_die set_chef won_game ");
}

TEST(OnlineAchievements, OneThatCannotBeCopiedIsTriedAgainAndOneWithoutAnEntryIsDropped) {
    OnlineGame game;
    game.After(0.5f);
    for (const char* error :
         {"Failed To Get Achievement From Server: won_game", "Retry: 1", "Achievement Locally"}) {
        game.ExpectError(error);
    }

    // The empty entry makes the copy fail, which must not lose the award. Clearing the map below
    // lets a later copy read 0.0, and won_game is then sent exactly once.
    game.service->progress["won_game"] = std::nullopt;
    AwardAchievement(WonGame);
    // No achievement is listed for 99, so it is dropped with an error and never reaches the
    // service.
    AwardAchievement(static_cast<AchievementID>(99));
    game.service->progress.clear();
    EXPECT_EQ(game.After(10.0f).first, "won_game ");
}

TEST(OnlineAchievements, StayQueuedWithoutALoginOrWhenThePlayersDataFails) {
    // The first two results let the login and the connect through, and the third refuses the query
    // for the player's data.
    OnlineGame game({Success, Success, Refused});
    game.ExpectError("Tried to Init EpicAchievementManager but EpicManager is not initialised");
    game.ExpectError("Failed To Received Player Achievement Data: Refused");
    // Runs before any frame has passed, so the login is still unanswered and Init has to report
    // that.
    EpicAchievementManager().Init();
    game.After(0.5f);

    AwardAchievement(WonGame);
    // Without the player's data the award stays in the queue, and nothing is asked of the service.
    EXPECT_EQ(game.After(5.0f).first, "");
}

} // namespace
} // namespace ostrel
