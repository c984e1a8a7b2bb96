/*
 * Logs the player in to the online service step by step, each answer starting the next request. A
 * remembered login is tried first and the account portal after it; the account then logs in to
 * Connect, where a missing user is created first. `FinishLogin` ends both ways: it sets the flag
 * that `Initialized` reports and starts the achievement manager. If a step fails for good, the
 * chain simply stops.
 */
#include "persistence/online/epic_manager.h"

#include "app/game_manager.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "persistence/online/epic_achievement_manager.h"

namespace ostrel {

static const engine::Registration<EpicManager> registration;

namespace {

// `engine::Global` is asked for by type alone, so the flag has a type of its own instead of
// sharing a plain `bool` with other code.
struct LoginState {
    bool initialized = false;
};

EpicAchievementManager* OnlineAchievements() {
    const GameManager* game = GameManager::instance;
    // Gives null as well when another kind of manager is in place, such as the one that drops
    // awards.
    return game != nullptr ? dynamic_cast<EpicAchievementManager*>(game->achievementManager.get()) : nullptr;
}

} // namespace

void EpicManager::Describe(engine::Schema<EpicManager>& schema) {
    schema.Field("credentialId", &EpicManager::m_LoginCredentialId);
    schema.Field("credentialToken", &EpicManager::m_LoginCredentialToken);
}

bool EpicManager::Initialized() {
    return engine::Global<LoginState>().initialized;
}

void EpicManager::OnStart() {
    IOnlineService::Current().PersistentLogin({this, &EpicManager::PersistentLoginAnswered});
}

/// It lives in the persistent scene, so this is the game quitting.
void EpicManager::OnDestroyed() {
    // The achievement manager must let go of the service before it is released below, since it
    // keeps a plain pointer to it.
    if (EpicAchievementManager* achievements = OnlineAchievements()) {
        achievements->Shutdown();
    }
    IOnlineService::Current().Release();
}

void EpicManager::PersistentLoginAnswered(const OnlineAnswer& answer) {
    // An answer that is neither a success nor complete is passed over, so the portal is not opened
    // while the first login is still under way.
    if (answer.Succeeded()) {
        LoggedIn(answer.id);
    } else if (answer.IsComplete()) {
        engine::LogInfo("Epic Online Services Persistent Auth Login failed: {}. Trying Account Portal",
                        engine::EnumName(answer.result));
        IOnlineService::Current().PortalLogin(m_LoginCredentialId, m_LoginCredentialToken,
                                              {this, &EpicManager::PortalLoginAnswered});
    }
}

void EpicManager::PortalLoginAnswered(const OnlineAnswer& answer) {
    if (answer.Succeeded()) {
        LoggedIn(answer.id);
    } else if (answer.IsComplete()) {
        engine::LogInfo("Epic Online Services Account Portal Login failed: {}",
                        engine::EnumName(answer.result));
    }
}

void EpicManager::LoggedIn(const std::string& accountId) {
    engine::LogInfo("Epic Online Services: Login succeeded");
    // Comes before the Connect login, because `FinishLogin` looks for the manager that is in place
    // by then. The game manager must exist here, as it is not tested.
    GameManager::instance->SetAchievementManager();

    // Kept in a member because `ConnectUserCreated` needs it for a second login, and its own
    // answer is not read.
    epicAccountId = accountId;
    IOnlineService::Current().ConnectLogin(epicAccountId, {this, &EpicManager::ConnectLoginAnswered});
}

void EpicManager::ConnectLoginAnswered(const OnlineAnswer& answer) {
    if (answer.Succeeded()) {
        engine::LogInfo("Connect Login Successful. [{}]", engine::EnumName(answer.result));
        FinishLogin(answer);
    } else if (answer.result == OnlineResult::InvalidUser) {
        IOnlineService::Current().CreateConnectUser(answer.continuanceToken,
                                                    {this, &EpicManager::ConnectUserCreated});
    }
}

void EpicManager::ConnectUserCreated(const OnlineAnswer& /*answer*/) {
    engine::LogInfo("Creating new connect user");
    // Answers go straight to `FinishLogin`, not to `ConnectLoginAnswered`, so a second
    // `InvalidUser` ends the attempt instead of creating users in a loop.
    IOnlineService::Current().ConnectLogin(epicAccountId, {this, &EpicManager::FinishLogin});
}

void EpicManager::FinishLogin(const OnlineAnswer& answer) {
    if (!answer.Succeeded()) {
        return;
    }

    // The flag and `userID` must both be set before `Init`, which gives up while `Initialized` is
    // false and queries with that id. The id is the one from the Connect answer, not
    // `epicAccountId`.
    engine::Global<LoginState>().initialized = true;
    if (EpicAchievementManager* achievements = OnlineAchievements()) {
        achievements->userID = answer.id;
        achievements->Init();
    }
}

} // namespace ostrel
