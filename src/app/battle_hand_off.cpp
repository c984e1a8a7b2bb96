#include "app/game_manager.h"

#include "app/prefab_cache.h"
#include "app/project_settings.h"
#include "battle/battle_manager.h"
#include "engine/platform/memory.h"
#include "presentation/battle/battle_canvas.h"
#include "run/dungeon_state_manager.h"

namespace ostrel {

void GameManager::LoadBattle(const engine::Event<>& callback, const BattleParticles& particles) {
    if (battle) {
        callback.Fire();
        return;
    }

    const Platform platform = ProjectSettings::CurrentPlatform();
    const bool handheld = platform == Platform::MOBILE || platform == Platform::TABLET;
    battleLoadCallback.Append(callback);

    auto* screen =
        PrefabCache::Instantiate<BattleCanvas>(handheld ? "BattleCanvasMobile" : "BattleCanvas", activeScene);
    screen->LoadCompleteCallback.Add(this, &GameManager::battleLoaded);
    screen->SetUIParticles(particles);
}

void GameManager::battleLoaded(BattleCanvas* battleCanvas) {
    battle = &battleCanvas->BM();
    battleLoadCallback.FireAndClear();
}

void GameManager::StartBattle(std::shared_ptr<Hero> hero, std::shared_ptr<Monster> monster) {
    battle->resultCallback.Add(this, &GameManager::EndBattle);
    BattleCanvas::Of(battle)->SetupBattle(std::move(hero), std::move(monster),
                                          dungeon ? dungeon->Quest() : nullptr);
}

void GameManager::SetBattle(BattleManager* bm) {
    battle = bm;
    if (bm != nullptr) {
        SetState(State::Battle);
    }
}

void GameManager::EndBattle(VictoryState vic) {
    SwitchToLastState();
    battleResultCallback.FireAndClear(vic);

    // The battle's cards and effects are freed together at the end of this step. A quest fights about nine
    // battles, and what the allocator kept of them would stay resident until the quest was over.
    After(0.0f, [] { engine::ReturnFreedMemory(); });
}

} // namespace ostrel
