#pragma once

#include "persistence/online/achievement_manager.h"
#include "persistence/online/online_service.h"

namespace ostrel {

/// Reports awards to the online service, the newest first and one at a time, and tries failed ones again.
class EpicAchievementManager final : public IAchivementManager {
public:
    /// Asks what the player has already; awards wait in the queue until that is known.
    void Init() override;
    void Update() override;
    void AwardAchievement(AchievementID id) override;
    void Shutdown() { achievementsInterface = nullptr; }

    std::string userID;

private:
    static constexpr int MaxRetryCounts = 5;
    static constexpr float WaitTimeBetweenAttempts = 2.0f;

    void PlayerDataReceived(const OnlineAnswer& answer);
    void AwardQueuedAchievements();

    /// True when the pass must wait for the service's answer.
    bool BeginAward(AchievementID id);
    void CompletePass();

    IOnlineService* achievementsInterface = nullptr;
    std::vector<AchievementID> achievementQueue;
    std::vector<AchievementID> backupAchievementQueue;
    bool playerStatsReceived = false;
    bool awarding = false;
    bool waitForRetry = false;
    float retryTimer = 0.0f;
    int retryCount = 0;
};

} // namespace ostrel
