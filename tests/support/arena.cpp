/*
 * Brings the battle screen up over a started game and plays battles on it through real pointer
 * input. The constructor runs the game until the prefabs, atlases and battle are loaded. Begin
 * then makes both sides, hands them to Start, stacks their decks and steps to the hero's turn,
 * after which PlayCard taps cards in the hand.
 */
#include "support/arena.h"

#include "app/atlas_cache.h"
#include "app/load_count.h"
#include "app/prefab_cache.h"
#include "battle/battle_card.h"
#include "content/hero.h"
#include "content/monster.h"
#include "content/records/monster_data.h"
#include "presentation/battle/card_motion.h"
#include "presentation/battle/dungeon_ui_particles.h"
#include "presentation/cards/mono_battle_card.h"

namespace ostrel {

Arena::Arena(const GameOptions& options) : Game(options) {
    LoadCount loads;
    PrefabCache::LoadPrefabCallback("Battle", "BattleCanvasMobile", loads.Expect());
    PrefabCache::LoadPrefabCallback("Dungeon", "ItemDetails", loads.Expect());
    PrefabCache::LoadPrefabCallback("Battle", "BattleEffect", loads.Expect());
    AtlasCache::LoadAtlasCallback("Assets/Sprites/Hero/Equipment.spriteatlas", loads.Expect());
    AtlasCache::LoadAtlasCallback("Assets/Sprites/Monsters/monstersLargeColour.spriteatlas", loads.Expect());
    RunUntil([&] { return loads.IsDone(); });

    // The counter is used again: the first wait has ended, so the second one ends with this load
    // alone.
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
    // The old outcome is cleared before this is added, so a value in it belongs to the battle that
    // starts now.
    Manager().battleResultCallback.Add([this](VictoryState vic) { outcome = vic; });

    if (!quest) {
        Manager().StartBattle(std::move(hero), std::move(monster));
        return;
    }

    // With a quest the screen sets the battle up directly, so the manager is subscribed to the
    // result here, before the setup.
    Battle().resultCallback.Add(&Manager(), &GameManager::EndBattle);
    Screen().SetupBattle(std::move(hero), std::move(monster), std::move(quest));
}

bool Arena::IsHerosTurn() const {
    const auto isOffered = [](const BattleCardPtr& card) {
        return card->ViewCard->OnPointerDownCallback.IsArmed();
    };
    // The state alone is not enough: some card in the hand must also have its pointer callback
    // armed. An empty hand gives false.
    return Battle().GetState() == BattleState::HeroPlay && Battle().ReadyToAdvance() &&
           std::ranges::any_of(Battle().hero->cards.hand, isOffered);
}

void Arena::RunToHerosTurn() {
    RunUntil([this] { return IsHerosTurn(); });
    Step(2);
}

MonoBattleCard& Arena::HandCard(int place) const {
    const BattleCardList& hand = Battle().hero->cards.hand;
    // When no card has this place, the index equals the size of the hand, as 5 for five cards.
    return *ViewOf(hand.at(std::ranges::find(hand, place, &BattleCard::groupIndex) - hand.begin()));
}

void Arena::Begin(const Side& heroSide, const Side& monsterSide, int favour) {
    const std::shared_ptr<Hero> hero = MakeHero(heroSide);
    hero->AddFavour(favour);
    Start(hero, std::make_shared<Monster>(MakeMonster(monsterSide)));

    // Start has to come first, since it sets up the battle whose cards are stacked, and the steps
    // to the hero's turn come after.
    Stack(Battle().hero->cards);
    Stack(Battle().monster->cards);
    RunToHerosTurn();
}

void Arena::PlayCard(int place) {
    const engine::Node& face = *HandCard(place).front;
    Tap(face);
    if (Kind() == PointerKind::Touch) {
        Tap(face);
    }
}

} // namespace ostrel
