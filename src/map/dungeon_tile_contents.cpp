/*
 * Puts monsters, treasure and hostages on a cell, takes them off again, and runs the room's
 * monster spawner. A monster or treasure is either claimed, and held in `monster` or `treasure`,
 * or previewed, and held in `temp_monster` or `temp_treasure`; claiming or removing one clears the
 * preview. `ApplyTreasureMap` and `SetUpSpawner` read `tile` unchecked, so the room must be set
 * first. A spawner counts down through `TickSpawnTimer`, and `SpawnMonster` runs the sequence that
 * places the rolled monster and fires `SpawnCallback`.
 */
#include "app/game_manager.h"
#include "app/prefab_cache.h"
#include "app/qorv_util.h"
#include "content/hero.h"
#include "content/hero_views.h"
#include "content/monster.h"
#include "content/quests/quest_data.h"
#include "engine/core/random.h"
#include "map/dungeon_layout.h"
#include "map/dungeon_tile.h"
#include "map/func_args.h"
#include "map/views/dungeon_monster.h"
#include "map/views/dungeon_treasure.h"
#include "map/views/tile_parts.h"

namespace ostrel {

namespace {

// The wait before `SpawnCallback` fires; with nothing to spawn it is cut to almost nothing, but
// the callback still comes.
constexpr float SpawnSeconds = 0.3f;
constexpr float NoSpawnSeconds = 0.01f;

/// Null when the template is not loaded.
template <class View>
View* MakeView(std::string_view prefabName, engine::Node* parent) {
    const PrefabCache::Prefab prefab = PrefabCache::getPrefab(prefabName);
    return prefab ? prefab->Instantiate<View>(parent) : nullptr;
}

// Goes through the changes in list order, so when a trait is listed twice the later entry decides.
void Apply(const TraitStateList& changes, Monster& monster) {
    for (const TraitState& change : changes.list) {
        if (change.state) {
            monster.AddTrait(change.trait);
        } else {
            monster.RemoveTrait(change.trait);
        }
    }
}

} // namespace

engine::Node* DungeonTile::HeroPosition() const {
    return parts->heroPosition;
}

engine::Node* DungeonTile::MonsterPosition(bool boss) const {
    return boss ? parts->bossPosition : parts->monsterPosition;
}

engine::Node* DungeonTile::TreasurePosition() const {
    return IsBossRoom() ? parts->bossTreasurePosition : parts->treasurePosition;
}

bool DungeonTile::MakeFigure(const std::shared_ptr<Monster>& newcomer) const {
    auto* figure = MakeView<DungeonMonster>("DungeonMonster", MonsterPosition(newcomer->IsBoss()));
    if (figure != nullptr) {
        figure->SetMonster(newcomer);
    }
    return figure != nullptr;
}

std::shared_ptr<Monster> DungeonTile::AddMonster(std::shared_ptr<const MonsterData> data, bool claim) {
    return AddMonster(std::make_shared<Monster>(std::move(data)), {.claim = claim});
}

std::shared_ptr<Monster> DungeonTile::AddMonster(std::shared_ptr<Monster> newcomer, Placing placing) {
    // A refusal leaves the cell's monsters as they were. Occupancy is tested first, so that no
    // figure is made for a monster that would be turned away.
    if ((monster && !placing.force) || (newcomer->View() == nullptr && !MakeFigure(newcomer))) {
        return nullptr;
    }

    if (placing.claim) {
        AddMonster(newcomer, 0.0f, placing);
    } else {
        // Only noted: unlike the timed overload, this path does not move a figure that already
        // exists.
        temp_monster = newcomer;
    }
    return newcomer;
}

void DungeonTile::AddMonster(const std::shared_ptr<Monster>& newcomer, float transitionTime,
                             Placing placing) {
    if (monster && !placing.force) {
        return;
    }
    if (newcomer->View() == nullptr) {
        MakeFigure(newcomer);
    }

    if (placing.claim) {
        // Claiming the monster that already stands here must not destroy it. Any other occupant
        // got this far only through `force`, and goes at once without being torn up.
        if (monster != newcomer) {
            DestroyMonster(true);
        }
        monster = newcomer;
        temp_monster = nullptr;

        // A previewed monster skips this and keeps the sorting and layer it came with.
        if (auto* figure = dynamic_cast<DungeonMonster*>(newcomer->View())) {
            figure->SetSorting("Monsters", 0);
            QorvUtil::ChangeLayer(&figure->Self(), "Default", true);
        }
    } else {
        temp_monster = newcomer;
    }

    newcomer->MoveToTile(*this, transitionTime);
}

DungeonTreasure* DungeonTile::AddTreasure(std::shared_ptr<const TreasureData> data, bool claim) {
    // Null covers both refusals, an occupied cell and a template that is not loaded, and neither
    // touches an earlier preview.
    auto* view = treasure ? nullptr : MakeView<DungeonTreasure>("DungeonTreasure", TreasurePosition());
    if (view != nullptr) {
        view->SetTreasure(std::move(data));
        treasure = claim ? view : nullptr;
        temp_treasure = claim ? nullptr : view;
    }
    return view;
}

void DungeonTile::AddTreasure(DungeonTreasure& view, float transitionTime, bool claim) {
    if (treasure) {
        return;
    }

    treasure = claim ? &view : nullptr;
    temp_treasure = claim ? nullptr : &view;
    if (claim) {
        view.SetSorting("Treasure", 0);
        QorvUtil::ChangeLayer(&view.Self(), "Default", true);
    }

    // The time is scaled here: at an animation speed of 2, a transition of 0.6 seconds takes 0.3.
    view.LayOn(*TreasurePosition(), transitionTime / AnimationSpeed());
}

void DungeonTile::AddHostage(engine::Node* figure) {
    if (figure != nullptr) {
        hostage = figure;
        // A hostage stands on the monster's anchor. Resetting offset and scale drops what the
        // figure had under its former parent.
        figure->SetParent(parts->monsterPosition);
        figure->SetLocalPosition(engine::Vec3{});
        figure->SetLocalScale(1.0f);
        return;
    }

    const PrefabCache::Prefab prefab = PrefabCache::getPrefab("DungeonHero");
    if (!tile || !tile->hostage || !prefab) {
        return;
    }

    const auto record = std::make_shared<HeroData>();
    record->SetClass(tile->hostage);

    hostage = prefab->Instantiate(parts->monsterPosition);
    hostage->GetInChildren<IDungeonHero>()->SetHero(std::make_shared<Hero>(record, nullptr, true), {});
}

// Forgets a preview as well, but returns only a claimed monster, so `DestroyMonster` does nothing
// more on a cell that merely had a preview.
std::shared_ptr<Monster> DungeonTile::RemoveMonster() {
    temp_monster = nullptr;
    return std::exchange(monster, nullptr);
}

DungeonTreasure* DungeonTile::RemoveTreasure() {
    temp_treasure = nullptr;
    return std::exchange(treasure, nullptr);
}

std::shared_ptr<Monster> DungeonTile::DestroyMonster(bool immediate) {
    std::shared_ptr<Monster> removed = RemoveMonster();
    if (!removed) {
        return nullptr;
    }

    // Tearing up is played by the view, so a monster without one is destroyed directly.
    if (immediate || removed->View() == nullptr) {
        removed->Destroy();
    } else {
        removed->View()->TearUpAndDestroy(removed);
    }
    return removed;
}

DungeonTreasure* DungeonTile::DestroyTreasure(bool immediate) {
    DungeonTreasure* removed = RemoveTreasure();
    if (removed == nullptr) {
        return nullptr;
    }

    if (immediate) {
        removed->Self().Destroy();
    } else {
        removed->TearUpAndDestroy();
    }
    return removed;
}

void DungeonTile::ApplyTreasureMap() {
    // Taken out of the cell first, so a promise is kept only once.
    const auto promised = std::exchange(treasureArgs, nullptr);
    if (!promised) {
        return;
    }

    // A named monster wins over a level, from which the quest draws one at random. What is not
    // promised leaves the room's own monster or treasure in place.
    if (promised->monster) {
        tile->monster = promised->monster;
    } else if (promised->monsterLevel > 0) {
        tile->monster = dungeon->Quest()->GetRandomMonster(promised->monsterLevel, 0);
    }
    if (promised->treasure) {
        tile->treasure = promised->treasure;
    }

    SetLayer(nullptr);
}

bool DungeonTile::IsSpawner() const {
    return tile && tile->IsSpawner();
}

void DungeonTile::SetUpSpawner() {
    // Set before the refresh below, which winds a timer of 0 up to `spawnCooldown`. A spawner with
    // an initial cooldown of 0 therefore starts with a full wait.
    spawn_timer = tile->initSpawnCooldown;
    if (IsSpawner()) {
        ShowSpawner();
        rollNextSpawnIndex();
        RefreshSpawnCounters();
    }
}

void DungeonTile::rollNextSpawnIndex() {
    spawn_next_index = engine::Rng().Range(0, IsSpawner() ? static_cast<int>(tile->spawnList.size()) : 0);
}

/// A timer that has run out is wound up again in place of counting.
void DungeonTile::checkSpawnTimer(int turns) {
    if (tile) {
        spawn_timer = spawn_timer != 0 ? spawn_timer - turns : tile->spawnCooldown;
        ShowSpawnCounters();
    }
}

// With a timer and a cooldown of 3, the calls leave 2, 1 and 0, and the third returns true. The
// fourth only winds the timer back to 3, unless a refresh has done so in between.
bool DungeonTile::TickSpawnTimer() {
    checkSpawnTimer(1);
    return spawn_timer == 0;
}

engine::Sequence DungeonTile::spawnMonsterSequence() {
    // Null when the room is no spawner, a monster already stands here, or the rolled entry names
    // none; the sequence then only rolls, waits and reports.
    const auto kind = IsSpawner() && !monster ? tile->spawnList[spawn_next_index].monster : nullptr;
    if (kind) {
        // The traits come first, so that the figure's panel lists them.
        const auto spawned = std::make_shared<Monster>(kind);
        Apply(tile->spawnTraits, *spawned);
        AddMonster(spawned, {.claim = true});
    }

    // Rolled even when nothing was spawned, so the next attempt may get another entry.
    rollNextSpawnIndex();
    co_await engine::Seconds(kind ? SpawnSeconds : NoSpawnSeconds);

    SpawnCallback.TakeAndFire();
}

} // namespace ostrel
