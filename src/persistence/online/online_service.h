#pragma once

#include "engine/core/event.h"

#include <optional>
#include <string>

namespace ostrel {

enum class OnlineResult { Success, InvalidUser, NoConnection, Refused, StillTrying };

struct OnlineAnswer {
    /// An answer that is not complete is followed by another.
    bool IsComplete() const { return result != OnlineResult::StillTrying; }
    bool Succeeded() const { return result == OnlineResult::Success; }

    OnlineResult result = OnlineResult::NoConnection;

    /// After an account login the account's id, and after a connect login the player's.
    std::string id;

    /// What creating a player needs, when a connect login finds none.
    std::string continuanceToken;
};

/// What the game asks of an online account service. No request is answered inside the call.
class IOnlineService {
public:
    using Reply = engine::Event<const OnlineAnswer&>;

    /// The service of this run. Unless another was installed, it is one without a connection.
    static IOnlineService& Current();
    static void Install(std::shared_ptr<IOnlineService> service);

    virtual ~IOnlineService() = default;

    /// Delivers the answers that have arrived.
    virtual void Update() = 0;

    virtual void PersistentLogin(Reply reply) = 0;
    virtual void PortalLogin(const std::string& credentialId, const std::string& token, Reply reply) = 0;
    virtual void ConnectLogin(const std::string& accountId, Reply reply) = 0;
    virtual void CreateConnectUser(const std::string& continuanceToken, Reply reply) = 0;

    virtual void SetLocaleOverride(const std::string& code) = 0;
    virtual void QueryAchievements(const std::string& userId, Reply reply) = 0;

    /// The player's progress as the last query found it; nothing when it cannot be had.
    virtual std::optional<double> CopyAchievement(const std::string& userId, const std::string& storeId) = 0;
    virtual void UnlockAchievement(const std::string& userId, const std::string& storeId, Reply reply) = 0;

    virtual void Release() = 0;
};

} // namespace ostrel
