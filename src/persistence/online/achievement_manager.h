#pragma once

#include "content/region.h"
#include "engine/core/ref.h"
#include "persistence/online/achievement_id.h"

namespace ostrel {

/// Where the game's awards go. Play never depends on it.
class IAchivementManager : public engine::Object {
public:
    virtual void Init() {}
    virtual void Update() {}
    virtual void AwardAchievement(AchievementID id) = 0;
    void AwardRegionReachedAchievement(Region region);

    /// No service can do this; it only logs so.
    void ResetAllStats();
};

/// Drops every award. It serves until someone is logged in.
class DebugAchievementManager final : public IAchivementManager {
public:
    void AwardAchievement(AchievementID) override {}
};

} // namespace ostrel
