/*
 * Gives the game one call for awards that does nothing while there is no game or manager, and
 * turns a region reached into its award.
 */
#include "persistence/online/achievement_manager.h"

#include "app/game_manager.h"
#include "engine/core/log.h"

namespace ostrel {

void AwardAchievement(AchievementID id) {
    if (GameManager::instance && GameManager::instance->achievementManager) {
        GameManager::instance->achievementManager->AwardAchievement(id);
    }
}

void IAchivementManager::AwardRegionReachedAchievement(Region region) {
    switch (region) {
    case Region::Jungle:
        // Within the class this name means the virtual method, not the free function above, so the
        // award goes to this very manager.
        return AwardAchievement(AchievementID::ReachedJungle);
    case Region::Glacier:
        return AwardAchievement(AchievementID::ReachedMountains);
    case Region::PirateCoast:
        return AwardAchievement(AchievementID::ReachedPirateCoast);
    case Region::Mines:
        return AwardAchievement(AchievementID::ReachedMines);
    // Other regions have no award for reaching them.
    default:
        return;
    }
}

void IAchivementManager::ResetAllStats() {
    engine::LogError("Not Implemented!! Use a platform specific implementation");
}

} // namespace ostrel
