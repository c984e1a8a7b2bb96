/*
 * Holds the one online service that callers share, and falls back on an offline one that takes
 * each reply through two lists before firing it.
 */
#include "persistence/online/online_service.h"

#include "engine/core/global.h"

namespace ostrel {

namespace {

/// Answers every request, on a later frame, that there is no connection.
class OfflineService final : public IOnlineService {
public:
    // The inner exchange moves `asked` into `due`, and the outer one yields the older `due` to
    // fire, so a request is answered by the second Update after it. A reply that asks again lands
    // in `asked`, not in the list being fired.
    void Update() override { std::exchange(due, std::exchange(asked, {})).Fire({}); }

    void PersistentLogin(Reply reply) override { asked.Append(reply); }
    void PortalLogin(const std::string&, const std::string&, Reply reply) override { asked.Append(reply); }
    void ConnectLogin(const std::string&, Reply reply) override { asked.Append(reply); }
    void CreateConnectUser(const std::string&, Reply reply) override { asked.Append(reply); }
    void SetLocaleOverride(const std::string&) override {}
    void QueryAchievements(const std::string&, Reply reply) override { asked.Append(reply); }
    std::optional<double> CopyAchievement(const std::string&, const std::string&) override { return {}; }
    void UnlockAchievement(const std::string&, const std::string&, Reply reply) override {
        asked.Append(reply);
    }
    void Release() override {}

private:
    Reply asked;
    Reply due;
};

constexpr auto Installed = engine::Global<std::shared_ptr<IOnlineService>>;

} // namespace

IOnlineService& IOnlineService::Current() {
    if (!Installed()) {
        Install(std::make_shared<OfflineService>());
    }
    return *Installed();
}

// After a null service, the next Current() installs the offline one. A reference taken earlier
// outlives the replacement only if something else still owns the old service.
void IOnlineService::Install(std::shared_ptr<IOnlineService> service) {
    Installed() = std::move(service);
}

} // namespace ostrel
