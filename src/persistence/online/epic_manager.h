#pragma once

#include "engine/scene/component.h"
#include "persistence/online/online_service.h"

namespace ostrel {

/// Logs the player in to the online service, so that achievements can be reported. A failure is only logged.
class EpicManager : public engine::Component {
public:
    static void Describe(engine::Schema<EpicManager>& schema);

    /// True once a connect login has succeeded.
    static bool Initialized();

private:
    void OnStart() override;
    void OnUpdate() override { IOnlineService::Current().Update(); }
    void OnDestroyed() override;

    void PersistentLoginAnswered(const OnlineAnswer& answer);
    void PortalLoginAnswered(const OnlineAnswer& answer);
    void LoggedIn(const std::string& accountId);
    void ConnectLoginAnswered(const OnlineAnswer& answer);
    void ConnectUserCreated(const OnlineAnswer& answer);
    void FinishLogin(const OnlineAnswer& answer);

    std::string m_LoginCredentialId;
    std::string m_LoginCredentialToken;
    std::string epicAccountId;
};

} // namespace ostrel
