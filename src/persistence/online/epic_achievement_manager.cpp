/*
 * Works through a queue of awards in passes, with one request to the online service at a time.
 * `AwardQueuedAchievements` takes ids until `BeginAward` has sent one; the answer calls it again,
 * and so on until the queue is empty. Failed ids gather in a second queue, which `CompletePass`
 * makes the next pass's queue. `Update` starts that pass after a wait. No pass begins before the
 * player's data has arrived.
 */
#include "persistence/online/epic_achievement_manager.h"

#include "engine/core/log.h"
#include "engine/scene/time.h"
#include "persistence/online/achievement_data.h"
#include "persistence/online/epic_manager.h"

namespace ostrel {

namespace {

std::string StoreIdOf(AchievementID id) {
    const AchievementList* list = AchievementData::achievementList();
    const AchievementData* data = list != nullptr ? list->GetAchievement(id) : nullptr;
    // A table that has not loaded and an id without an entry end alike, in a logged error and an
    // empty id.
    if (data == nullptr) {
        engine::LogError("Failed To Get Achievement Locally: {}", engine::EnumName(id));
        return {};
    }
    return data->epicID;
}

} // namespace

void EpicAchievementManager::Init() {
    // `userID` must be set by now as well, since the query below uses it.
    if (!EpicManager::Initialized()) {
        engine::LogError("Tried to Init EpicAchievementManager but EpicManager is not initialised");
        return;
    }

    achievementsInterface = &IOnlineService::Current();
    achievementsInterface->SetLocaleOverride("US");
    achievementsInterface->QueryAchievements(userID, {this, &EpicAchievementManager::PlayerDataReceived});
}

void EpicAchievementManager::Update() {
    if (!waitForRetry) {
        return;
    }

    // Counts by a fixed step for each call, not by a clock: with a step of 0.02 seconds the wait
    // would take about 100 calls.
    retryTimer += engine::StepSeconds;
    if (retryTimer >= WaitTimeBetweenAttempts) {
        retryTimer = 0.0f;
        // Cleared before the pass starts, because the pass may end within the call and ask for
        // another wait, which clearing it afterwards would wipe out.
        waitForRetry = false;
        AwardQueuedAchievements();
    }
}

void EpicAchievementManager::AwardAchievement(AchievementID id) {
    achievementQueue.push_back(id);
    // A running pass picks the new id up by itself, and a waiting one finds it when it starts.
    if (!awarding && !waitForRetry && playerStatsReceived) {
        AwardQueuedAchievements();
    }
}

void EpicAchievementManager::PlayerDataReceived(const OnlineAnswer& answer) {
    // Until a query succeeds, awards only gather in the queue.
    if (!answer.Succeeded()) {
        engine::LogError("Failed To Received Player Achievement Data: {}", engine::EnumName(answer.result));
        return;
    }

    engine::LogInfo("Successfully Received Player Achievement Data: {}", engine::EnumName(answer.result));
    playerStatsReceived = true;
    if (!achievementQueue.empty()) {
        AwardQueuedAchievements();
    }
}

void EpicAchievementManager::AwardQueuedAchievements() {
    // After `Shutdown` an answer that still arrives ends here.
    if (achievementsInterface == nullptr) {
        return;
    }

    awarding = true;
    while (!achievementQueue.empty()) {
        const AchievementID id = achievementQueue.back();
        achievementQueue.pop_back();
        if (BeginAward(id)) {
            // `awarding` stays true while the answer is outstanding, which keeps
            // `AwardAchievement` from starting a second pass.
            return;
        }
    }
    CompletePass();
}

bool EpicAchievementManager::BeginAward(AchievementID id) {
    const std::string storeId = StoreIdOf(id);

    // Empty if the service gave no achievement. An empty optional compares as less than any
    // number, so `progress > 0.0` is false for it and it goes on to the retry below.
    const std::optional<double> progress = achievementsInterface->CopyAchievement(userID, storeId);
    if (!progress) {
        engine::LogError("Failed To Get Achievement From Server: {}", storeId);
    }

    // Without a store id no later try could do better, so such an award is dropped as if it were done.
    if (storeId.empty() || progress > 0.0) {
        engine::LogInfo("Already Awarded Achievement: {}", storeId);
        return false;
    }
    if (!progress) {
        // Not back into `achievementQueue`: the loop that called this would take it out again at
        // once and might never end.
        backupAchievementQueue.push_back(id);
        return false;
    }

    // The id and the store id are captured by value, as the answer may come after this method has
    // returned.
    const auto unlocked = [this, id, storeId](const OnlineAnswer& answer) {
        if (answer.Succeeded()) {
            engine::LogInfo("Awarded Achievement: {}", storeId);
        } else {
            engine::LogError("Failed To Award Achievement: {}", storeId);
            backupAchievementQueue.push_back(id);
        }
        // One failure does not stop the pass; the remaining ids still get their turn.
        AwardQueuedAchievements();
    };
    achievementsInterface->UnlockAchievement(userID, storeId, {this, unlocked});
    engine::LogInfo("Trying to award Achievement: {}", storeId);
    return true;
}

void EpicAchievementManager::CompletePass() {
    awarding = false;
    // Counts passes in a row that left something over; one pass without failures sets it back to
    // 0.
    retryCount = backupAchievementQueue.empty() ? 0 : retryCount + 1;
    // The loop has emptied `achievementQueue` before this runs, so nothing is overwritten.
    achievementQueue = std::exchange(backupAchievementQueue, {});

    // Five failed passes in a row are each followed by a wait; the sixth makes the count 6 and
    // ends the retries. Its ids stay queued without a wait, and go out again with the next call of
    // `AwardAchievement`.
    if (retryCount > MaxRetryCounts) {
        engine::LogError("Failed to Award Achievements After Multiple Attempts");
        retryCount = 0;
    } else if (!achievementQueue.empty()) {
        engine::LogError("Retry: {}", retryCount);
        waitForRetry = true;
    }
}

} // namespace ostrel
