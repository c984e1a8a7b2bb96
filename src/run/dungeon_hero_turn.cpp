/*
 * Takes the hero through a turn: the walk, the fight, the loot and what lies in the room. Most
 * steps start an animation or a screen and go on from its callback, which asks for the next state;
 * where there is nothing to do, that state is asked for at once. The members defeated_monster and
 * collected_treasure carry results from one state to the next. Several steps can end the run, so
 * code that resumes after a wait or an objective check asks HasEnded first.
 */
#include "app/widgets/frame_cycle_animation.h"
#include "battle/actions/card_action.h"
#include "battle/battle_manager.h"
#include "battle/favour_data.h"
#include "content/hero.h"
#include "content/hero_views.h"
#include "content/monster.h"
#include "content/monster_view.h"
#include "home/model/ostrel.h"
#include "interaction/audio/sound_manager.h"
#include "map/dungeon_layout.h"
#include "map/dungeon_tile.h"
#include "map/views/dungeon_treasure.h"
#include "presentation/battle/battle_canvas.h"
#include "presentation/battle/dungeon_ui_particles.h"
#include "presentation/battle/favour.h"
#include "run/dungeon/boss_director.h"
#include "run/dungeon_state_manager.h"
#include "run/loot/loot_selection.h"
#include "run/objectives/gold_values.h"
#include "run/objectives/objective_column.h"
#include "run/scripts/data_executable.h"
#include "run/summary/settlement.h"

namespace ostrel {

namespace {

constexpr int LowestLoot = 1;
constexpr int HighestLoot = 3;
constexpr float PickUpSeconds = 0.78f;
constexpr float PauseSeconds = 0.4f;

// Collected before anything is done to them, so callers may change monsters without disturbing the
// walk over the cells. The pointers do not own, and hold only while the monsters live.
std::vector<Monster*> MonstersOn(const DungeonLayout& map) {
    std::vector<Monster*> monsters;
    for (const DungeonTile* cell : map.AllTiles()) {
        if (cell->GetMonster()) {
            monsters.push_back(cell->GetMonster().get());
        }
    }
    return monsters;
}

template <class View>
void HideFigure(View* view) {
    // A null view, or one that is not a component, is left alone.
    if (auto* figure = dynamic_cast<engine::Component*>(view)) {
        figure->Self().SetActive(false);
    }
}

} // namespace

void DungeonStateManager::RecheckPath() {
    // The old marks go first, or cells that are no longer on the route would keep theirs.
    Map().ResetingPathingVariables(true);
    const Hero::Route& route = hero->FindDestinationTile(Map().GetMoveableTiles(*hero));

    for (std::size_t index = 0; index < route.size(); ++index) {
        const DungeonTile* from = index > 0 ? route[index - 1].Get() : nullptr;
        const DungeonTile* onward = index + 1 < route.size() ? route[index + 1].Get() : nullptr;
        // Each cell learns its neighbours on the route. For A, B, C: A gets no cell before it and
        // B after it, B gets A and C, and C gets B and nothing after it.
        route[index]->SetPath(from, onward, static_cast<int>(index));
    }
    refreshDebug();
}

void DungeonStateManager::CheckMapTraits() {
    for (Monster* monster : MonstersOn(Map())) {
        monster->ParseMapTraits();
    }
}

void DungeonStateManager::HeroMove() {
    SetState(State::Battle);
    hero->ClearMovingState();
    RecheckPath();

    // With no way to go the hero only says so. The lock is not taken and no callbacks are added,
    // since no walk will follow to use them.
    if (hero->PathLength() == 0) {
        hero->Bark(BarkType::NoMove, {.blocking = true, .focus = true});
        return;
    }

    advance_lock = true;
    hero->PathingCompleteCallback.Add(this, &DungeonStateManager::PostMove);
    // The walk starts when the hero has finished speaking, so this must be hooked up before
    // BarkAboutDestination. The run may have ended meanwhile, hence the test.
    hero->BarkCompleteCallback.Add(this, [this] {
        if (!HasEnded()) {
            hero->MoveToNextTileInPath();
        }
    });
    BarkAboutDestination();
}

// Called only when there is a path, and so a destination. Treasure comes before a monster: a room
// with both gets the treasure line.
void DungeonStateManager::BarkAboutDestination() const {
    const DungeonTile& destination = *hero->DestinationTile();

    if (const DungeonTreasure* treasure = destination.Treasure()) {
        hero->Bark(BarkType::Treasure, {.treasure = treasure->Data().get(), .focus = true});
    } else if (const Monster* monster = destination.GetMonster().get()) {
        hero->Bark(BarkType::Monster, {.monster = monster, .focus = true});
    } else {
        hero->Bark(destination.IsExplored() ? BarkType::Explored : BarkType::Random, {.focus = true});
    }
}

void DungeonStateManager::EnterBattle(State withoutFight) {
    if (state == State::Battle) {
        Map().ResetingPathingVariables(true);
    }

    // Cleared on every entry, so that the loot and rune steps after it see only a kill made in
    // this fight.
    defeated_monster = nullptr;
    if (HeroTile()->GetMonster()) {
        LoadBattle();
    } else {
        SetState(withoutFight);
    }
}

void DungeonStateManager::LoadBattle() {
    ostrel->UpdateDiscoveredMonster(HeroTile()->GetMonster()->monsterData()->monsterName.text);
    // Input style changes are not followed during a battle. battleResult starts listening again,
    // or StartBattle does if the fight does not take place.
    InputManager::onInputStyleChange.Remove(this, &DungeonStateManager::onStyleChange);
    GameManager::instance->LoadBattle({this, &DungeonStateManager::StartBattle},
                                      {battleTrophyParticles, heroDamageParticles, monsterDamageParticles});
}

void DungeonStateManager::StartBattle() {
    // The player may have given up while the battle screen was loading.
    const std::shared_ptr<Monster> monster = HeroTile()->GetMonster();
    if (!monster || HasEnded()) {
        InputManager::onInputStyleChange.Add(this, &DungeonStateManager::onStyleChange);
        return;
    }

    GameManager& game = *GameManager::instance;
    favour->Self().SetActive(false);
    game.Sound()->PlayBattleMusic();
    game.battleResultCallback.Add(this, &DungeonStateManager::battleResult);

    // The battle screen shows the winner's figure again.
    BattleCanvas::Of(game.battle)->IntroStarted.Add(this, [this, monster] {
        // The captured shared pointer keeps the monster alive until the intro starts.
        HideFigure(hero->DungeonView());
        HideFigure(monster->View());
    });
    game.StartBattle(hero, monster);

    if (hero->HasTrait(Trait::Favourite)) {
        hero->AddFavour(1);
        UpdateFavour();
    }
}

void DungeonStateManager::battleResult(VictoryState outcome) {
    InputManager::onInputStyleChange.Add(this, &DungeonStateManager::onStyleChange);
    if (!IsWin(outcome)) {
        // Anything but a win goes to GameOver, and no gold is paid or kill counted.
        GameOver(outcome);
        return;
    }

    hero->BattleVictory();
    ++monsters_defeated;

    // The monster is still on its cell here; EnterPostBattle takes it off later. A monster with
    // dread 2 pays 2 gold.
    if (const std::shared_ptr<Monster> monster = HeroTile()->GetMonster()) {
        GainGold(GoldType::Monster, monster->monsterData()->dread);
        CheckObjectives({.type = boss->Is(*monster) ? ObjectiveType::DefeatBoss : ObjectiveType::Defeat,
                         .monster = monster->monsterData().get()});
    }

    // Beating the monster may have met the last objective and ended the run.
    if (!HasEnded()) {
        SetState(state == State::DreadBattle ? State::PostDreadBattle : State::PostBattle);
        favour->Self().SetActive(true);
        UpdateFavour();
    }
    GameManager::instance->Sound()->PlayMainMusic();
}

void DungeonStateManager::EnterPostBattle(State loot, State withoutFight) {
    // The monster leaves the map first, and the pointer held here keeps it alive until postBattle
    // is done with it.
    if (const std::shared_ptr<Monster> monster = HeroTile()->RemoveMonster()) {
        postBattle(*monster);
        SetState(loot);
    } else {
        SetState(withoutFight);
    }
}

void DungeonStateManager::postBattle(Monster& monster) {
    defeatedBoss = boss->Is(monster);
    // The data is kept because the monster itself is destroyed below, while the loot, arrival and
    // rune steps still need to know what was beaten.
    defeated_monster = monster.monsterData();
    boss->MonsterBeaten(monster);

    // Only a monster at or above the hero's level counts: at level 2, dread 2 does and dread 1
    // does not.
    if (defeated_monster->dread >= hero->Level()) {
        hero->TrackLevelUp();
    }
    if (monster.HasTrait(Trait::Crewmate)) {
        // The beaten monster is already off the map, so only the crewmates that are left gain
        // health.
        buffCrewmates();
    }

    monster.Destroy();
    hero->ClearFountains();
}

void DungeonStateManager::buffCrewmates() const {
    for (Monster* monster : MonstersOn(Map())) {
        if (monster->HasTrait(Trait::Crewmate)) {
            monster->AddTraitHP(Trait::Crewmate, 1, {.showHearts = true});
        }
    }
}

void DungeonStateManager::LootBeatenMonster() {
    // A beaten boss and a monster with negative dread leave no loot.
    if (defeated_monster && defeated_monster->dread >= 0 && !defeatedBoss) {
        Loot(defeated_monster->dread);
    }
}

void DungeonStateManager::Loot(int level) {
    const bool fight = defeated_monster != nullptr;
    // Dread 0 still gives loot of level 1, and dread 5 gives level 3.
    lootSelection->ShowLoot(std::clamp(level, LowestLoot, HighestLoot), hero, fight);

    if (fight) {
        hero->VictoryLoot();
    }
    if (!InTutorial()) {
        RebuildInputList(InterestMode::None, false, NavMinDistance);
    }
}

void DungeonStateManager::CollectTreasure() {
    if (const DungeonTreasure* treasure = HeroTile()->Treasure()) {
        // Kept so that HaltPlay can stop the animation when the run ends.
        collecting = Start(lootCollectAnim(treasure->Data()));
    } else {
        SetState(State::CollectFountain);
    }
}

// A chest opens the loot choice, while other treasure pays its glory in gold. A hero with
// Trickster2 skips that pick-up and its gold, but the treasure's effect below still runs. The data
// is held by shared pointer, so it outlives the view that is destroyed near the end.
engine::Sequence DungeonStateManager::lootCollectAnim(std::shared_ptr<const TreasureData> treasure) {
    DungeonTile& room = *HeroTile();
    const float pause = PauseSeconds / AnimationSpeed();

    if (treasure->isLootChest) {
        if (auto* lid = room.Treasure()->Self().GetInChildren<FrameCycleAnimation>()) {
            lid->Animate();
        }
        room.CollectTreasure();
        co_await engine::Seconds(pause);

        room.CollectTreasureComplete();
        SoundManager::TriggerSFXEvent(SFXEventTreasures::Equip_Coin_Chest);
        co_await engine::Seconds(pause);

        Loot(treasure->hope);
        co_await engine::Seconds(pause);
    } else if (!hero->HasTrait(Trait::Trickster2)) {
        room.CollectTreasure();
        co_await engine::Seconds(PickUpSeconds / AnimationSpeed());

        room.CollectTreasureComplete();
        GainGold(GoldType::Loot, treasure->glory);
        SoundManager::TriggerSFXEvent(SFXEventTreasures::Equip_Coinbag);
        co_await engine::Seconds(pause);
    }

    if (treasure->executable) {
        treasure->executable->Execute(room.Data()->funcArgs.get());
    }
    // Removed only after the effect has run, so the effect still finds the treasure in its room.
    if (DungeonTreasure* view = room.RemoveTreasure()) {
        view->Self().Destroy();
    }

    collected_treasure = treasure;
    SetState(State::CollectTreasureComplete);
}

void DungeonStateManager::EnterCollectTreasureComplete() {
    SetState(State::CollectFountain);
    CheckObjectives({.type = ObjectiveType::Collect, .treasure = collected_treasure.get()});
    HeroTile()->CollectTreasureComplete();
    // Let go only now, as the objective check above reads it.
    collected_treasure = nullptr;
}

void DungeonStateManager::EnterCollectFountain() {
    DungeonTile& room = *HeroTile();
    if (!room.HasFountain()) {
        SetState(State::CollectFavour);
        return;
    }

    // Added before the collecting starts, so the next state follows even if the fountain finishes
    // at once.
    room.FountainCollectCallback.Append(Then(State::CollectFavour));
    hero->AddFountain(room.CollectFountain());
}

/// A rune is only taken after a kill in its room.
void DungeonStateManager::CollectRune(State then) {
    DungeonTile& room = *HeroTile();
    if (!defeated_monster || !room.HasFavour()) {
        SetState(then);
        return;
    }

    room.FavourCollectCallback.Append(Then(then));
    // Favour is added only if the room really gives it up; the next state comes from the callback
    // above.
    if (room.CollectFavour()) {
        hero->AddFavour(1);
        UpdateFavour();
    }
}

void DungeonStateManager::EnterArrive() {
    CheckMapTraits();
    CheckObjectives({.type = ObjectiveType::Arrive, .tile = HeroTile()});
    // After a fight the boss gets to speak first; without one it moves straight away.
    SetState(defeated_monster ? State::BossPostBattleChat : State::BossMove);
}

void DungeonStateManager::CheckObjectives(const ObjectiveEvent& event) {
    if (objectives->CheckObjectives(event)) {
        GameOver(VictoryState::Win);
    }
}

bool DungeonStateManager::IsValidObjective(const Monster& monster) const {
    return objectives->IsValidObjective(monster);
}

void DungeonStateManager::UpdateFavour() {
    favour->SetFavour(hero->Favour(), hero->HasTrait(Trait::FateCursed));
}

bool DungeonStateManager::AttemptFavour(const FavourData& option) {
    const bool mayAsk = !InTutorial() && (state == State::PlayCards || state == State::FavourOpen);
    // A refusal changes nothing. Validate is asked last, once the cheap tests have passed: a hero
    // with 2 favour is turned down for a cost of 3 before it is reached.
    if (!mayAsk || hero->HasTrait(Trait::FateCursed) || !option.canPerformInDungeon ||
        hero->Favour() < option.cost || !option.Validate()) {
        return false;
    }

    ClearNavList();
    SetState(State::Favouring, {.force = true});
    favour->Minimise();
    if (!option.action) {
        SetState(State::PlayCards);
        return true;
    }

    // Works on a copy, so the callbacks added below do not pile up on the option's own action.
    favourAction = option.action->Clone();
    // The cost is copied, since the option may be gone when the action completes. Favour is spent
    // only here, so a cancelled action costs nothing.
    favourAction->ExecuteCompleteCallback.Add(this, [this, cost = option.cost] {
        hero->SpendFavour(cost);
        UpdateFavour();
        favour->CheckForAchievement(cost, true);
        SetState(State::PlayCards);
    });
    favourAction->ExecuteCanceledCallback.Append(Then(State::PlayCards));
    favourAction->Execute(nullptr);
    return true;
}

void DungeonStateManager::GainGold(GoldType type, int value) {
    // Rooms laid while the board is being set up earn nothing.
    if (state == State::Setup) {
        return;
    }

    switch (type) {
    case GoldType::Map:
        gold.map += value;
        break;
    case GoldType::Loot:
        gold.loot += value;
        break;
    case GoldType::Monster:
        gold.monsters += value;
        break;
    }
    SetGold();
}

void DungeonStateManager::SetGold() {
    objectives->Gold()->SetGold(WithEquipment(gold, *hero));
}

void DungeonStateManager::AddSnowmanTake(float take) {
    // The share stops at the whole: 0.75 and a take of 0.5 make 1.0.
    snowman_gold = std::min(1.0f, snowman_gold + take);
}

} // namespace ostrel
