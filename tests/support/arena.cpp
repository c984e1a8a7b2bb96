#include "support/arena.h"

#include "app/atlas_cache.h"
#include "app/load_count.h"
#include "app/prefab_cache.h"
#include "battle/battle_card.h"
#include "presentation/battle/card_motion.h"
#include "presentation/battle/dungeon_ui_particles.h"

namespace ostrel {

Arena::Arena(const GameOptions& options) : Game(options) {
    LoadCount loads;
    PrefabCache::LoadPrefabCallback("Battle", "BattleCanvasMobile", loads.Expect());
    PrefabCache::LoadPrefabCallback("Dungeon", "ItemDetails", loads.Expect());
    // STAND-IN: the monsters pictures are loaded here
    RunUntil([&] { return loads.IsDone(); });

    Manager().LoadBattle(loads.Expect(),
                         {.trophy = Instantiate<DungeonUIParticles>("Battle/TrophyBurst"),
                          .heroDamage = Instantiate<DungeonUIParticles>("Battle/HitBursts"),
                          .monsterDamage = Instantiate<DungeonUIParticles>("Battle/HitBursts")});
    RunUntil([&] { return loads.IsDone(); });
}

void Arena::Start(std::shared_ptr<Hero> hero, std::shared_ptr<Monster> monster,
                  std::shared_ptr<const QuestData> quest) {
    outcome.reset();
    run.share = 0.0f;
    Manager().battleResultCallback.Add([this](VictoryState vic) { outcome = vic; });

    if (!quest) {
        Manager().StartBattle(std::move(hero), std::move(monster));
        return;
    }

    Battle().resultCallback.Add(&Manager(), &GameManager::EndBattle);
    Screen().SetupBattle(std::move(hero), std::move(monster), std::move(quest));
}

bool Arena::IsHerosTurn() const {
    const auto isOffered = [](const BattleCardPtr& card) {
        return card->ViewCard->OnPointerDownCallback.IsArmed();
    };
    return Battle().GetState() == BattleState::HeroPlay && Battle().ReadyToAdvance() &&
           std::ranges::any_of(Battle().hero->cards.hand, isOffered);
}

void Arena::RunToHerosTurn() {
    RunUntil([this] { return IsHerosTurn(); });
    Step(2);
}

MonoBattleCard& Arena::HandCard(int index) const {
    return *ViewOf(Battle().hero->cards.hand.at(index));
}

} // namespace ostrel
