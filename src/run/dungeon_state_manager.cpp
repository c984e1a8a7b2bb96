#include "run/dungeon_state_manager.h"

namespace ostrel {

// STAND-IN
DungeonStateManager::DungeonStateManager() = default;
DungeonStateManager::~DungeonStateManager() = default;
void DungeonStateManager::SetState(State wanted, StateChange) {
    next_state = wanted;
}
std::shared_ptr<DunegeonSession> DungeonStateManager::GetSession() const {
    return nullptr;
}
std::shared_ptr<Hero> DungeonStateManager::GetHero() const {
    return nullptr;
}
std::shared_ptr<const ClassData> DungeonStateManager::HeroClass() const {
    return nullptr;
}
void DungeonStateManager::MarkDeckDirty() {}
void DungeonStateManager::RecheckPath() {}
void DungeonStateManager::CheckMapTraits() {}
void DungeonStateManager::UpdateFavour() {}
bool DungeonStateManager::AttemptFavour(const FavourData&) {
    return false;
}
void DungeonStateManager::GainGold(GoldType, int) {}
void DungeonStateManager::SetGold() {}
void DungeonStateManager::AddSnowmanTake(float) {}
void DungeonStateManager::GameOver(VictoryState) {}

} // namespace ostrel
