/*
 * Decides an automated player's moves in a dungeon run: where the hero should head, which card to
 * place on which tile, and how much a piece of loot adds. Building a plan picks a goal tile,
 * judges whether the hero is ready for it, and from both picks the next stop. The queries about
 * placements, lures and a new hand then read those stored results and leave them unchanged.
 * Placements are scored on one common scale, where a negative worth means the card is better kept
 * in hand.
 */
#include "playtest/quest_plan.h"

#include "content/card.h"
#include "content/hero.h"
#include "content/monster.h"
#include "content/quests/quest_data.h"
#include "map/dungeon_layout.h"
#include "map/dungeon_tile.h"
#include "map/func_args.h"
#include "map/views/dungeon_treasure.h"
#include "run/dungeon_state_manager.h"

namespace ostrel::playtest {

namespace {

/// After this many turns the hero is as good as it will get.
constexpr int PatienceTurns = 14;
// Slack on top of the estimated walk: a goal 4 steps away with 1 room missing needs 4 + 1 + 3 = 8
// turns, so the hero is pressed once 8 or fewer remain.
constexpr int SpareTurns = 3;
constexpr int HighestLevel = 4;

/// The gear that it takes, for each level gained, to risk an even fight.
constexpr int HopePerLevel = 2;

// What a card can do, from the most pressing down. Rooms come first, since the others are put in them.
constexpr float NearerWorth = 20.0f;
constexpr float SpaceWorth = 12.0f;
constexpr float FightWorth = 6.0f;
constexpr float LureWorth = 3.0f;
// Must stay below zero, because BestPlacement accepts only a worth above zero.
constexpr float Harmful = -1.0f;

bool Wants(const ObjectiveData& objective, const TreasureData& treasure) {
    if (objective.type != ObjectiveType::Collect) {
        return false;
    }
    // Without a list of treasures the level decides, and a targetLevel of 0 takes any treasure.
    // With a list, the level is ignored and the very same data object must match.
    if (objective.targetTreasures.empty()) {
        return objective.targetLevel == 0 || objective.targetLevel == treasure.hope;
    }
    return std::ranges::any_of(objective.targetTreasures,
                               [&](const auto& target) { return target.treasure.get() == &treasure; });
}

bool IsWanted(const QuestData& quest, const TreasureData& treasure) {
    return std::ranges::any_of(quest.objectives,
                               [&](const auto& objective) { return Wants(objective, treasure); });
}

/// A skill's later cards are its better ones, so levels that stack are worth more than scattered ones.
float Strength(const Hero& hero) {
    float strength =
        0.9f * static_cast<float>(hero.Health()) + 0.5f * static_cast<float>(hero.Traits().size());

    for (const SkillSet& skill : hero.SkillSets()) {
        const auto levels = static_cast<float>(skill.levels);
        // The square rewards stacking: one skill at 3 levels gives 3 + 1.8 = 4.8, while three
        // skills at 1 level give 3.6.
        strength += skill.skill == Skill::Stupidity ? -levels : levels + 0.2f * levels * levels;
    }
    return strength;
}

} // namespace

std::vector<Placement> LegalPlacements(const DungeonStateManager& run) {
    std::vector<Placement> placements;

    for (const auto& card : run.hand) {
        if (card->IsDisabled() || card->IsSubmitDisabled()) {
            continue;
        }

        if (const auto room = card->DataAs<LayoutTile>()) {
            for (DungeonTile* cell : run.dungeonLayout->GetValidHighlights(room->tile.exits)) {
                placements.push_back({card, cell});
            }
            continue;
        }

        // Every card that is neither a room nor a monster is placed as treasure, which Worth also
        // takes for granted.
        const InterestMode interest =
            card->type == CardType::MONSTER ? InterestMode::Monster : InterestMode::Treasure;
        for (DungeonTile* cell : run.dungeonLayout->AllTiles()) {
            // A default validPlacing leaves all tiles open; any other value narrows the choice to
            // the tile at those coordinates.
            const bool allowed = run.validPlacing == engine::Int2{} || run.validPlacing == cell->coords();
            if (allowed && cell != run.hero->CurrentTile() && cell->IsInteresting(interest)) {
                placements.push_back({card, cell});
            }
        }
    }
    return placements;
}

// The order matters: IsReady reads goal and roomsMissing, and PickNextStop reads ready and goal.
// The hero must already stand on a tile, as CurrentTile is dereferenced here.
QuestPlan::QuestPlan(const DungeonStateManager& run)
    : run(run), hero(*run.hero), here(*hero.CurrentTile()), floor(*run.dungeonLayout) {
    PickGoal();
    ready = IsReady();
    nextStop = PickNextStop();
}

bool QuestPlan::IsGoal(const DungeonTile& cell) const {
    // A treasure map leads to what the quest asks for: first to its chart, then to its X.
    const auto promises = [&](const FuncArgs* args) {
        // The cast yields null for null or other arguments, so those promise nothing.
        const auto* chart = dynamic_cast<const TreasureMapArgs*>(args);
        return chart != nullptr && chart->treasure && IsWanted(*run.Quest(), *chart->treasure);
    };
    // A highlight is judged by its promised treasure alone; none of the checks below apply to it.
    if (cell.IsHighlight()) {
        return promises(cell.PromisedTreasure());
    }
    if (cell.Treasure() != nullptr && promises(cell.Data()->funcArgs.get())) {
        return true;
    }

    const auto& objectives = run.Quest()->objectives;
    const bool huntsBoss =
        std::ranges::count(objectives, ObjectiveType::DefeatBoss, &ObjectiveData::type) > 0;

    if (const auto& monster = cell.GetMonster()) {
        // A boss counts only if some objective is to defeat it, whatever IsValidObjective would
        // say of it.
        if (monster->IsBoss() ? huntsBoss : run.IsValidObjective(*monster)) {
            return true;
        }
    }

    const auto isQuarry = [&](const MonsterRate& spawn) {
        return run.IsValidObjective(Monster(spawn.monster));
    };
    // The spawn list counts only until the tile is connected; from then on the monster actually
    // standing there decides.
    if (!cell.IsNonTempConnected() && std::ranges::any_of(cell.Data()->spawnList, isQuarry)) {
        return true;
    }
    if (const DungeonTreasure* treasure = cell.Treasure();
        treasure && IsWanted(*run.Quest(), *treasure->Data())) {
        return true;
    }
    return cell.GetObjectiveType() == ObjectiveType::Arrive ||
           (huntsBoss && cell.IsBossRoom() && !cell.IsNonTempConnected());
}

void QuestPlan::PickGoal() {
    float nearest = std::numeric_limits<float>::max();

    for (const DungeonTile* cell : run.dungeonLayout->AllTiles()) {
        if (cell == &here || cell->IsCovered() || !IsGoal(*cell)) {
            continue;
        }

        const int missing = floor.RoomsMissing(here.coords(), cell->coords());
        const int dread = cell->GetMonster() ? cell->GetMonster()->monsterData()->dread : 0;
        // Danger weighs more than distance: a dread 2 monster 3 steps away with 1 room missing
        // costs 2 + 6 + 3 = 11, so a tile without a monster, 5 steps away with 2 rooms missing,
        // wins at 4 + 5 = 9. On a tie the earlier tile stays.
        const float effort = static_cast<float>(2 * missing + 3 * dread) + here.StepsToTile(*cell);
        if (effort < nearest) {
            nearest = effort;
            goal = cell;
            roomsMissing = missing;
        }
    }
}

bool QuestPlan::IsReady() const {
    if (goal == nullptr) {
        return false;
    }

    const int turnsNeeded = static_cast<int>(here.StepsToTile(*goal)) + roomsMissing + SpareTurns;
    // A TurnsRemaining of zero or less does not count as pressing.
    const bool pressed =
        run.Quest()->avalanche != 0 || (run.TurnsRemaining() > 0 && run.TurnsRemaining() <= turnsNeeded);
    if (pressed || run.Turn() >= PatienceTurns) {
        return true;
    }

    // A boss room without a monster is judged by the quest's boss. With no foe at all, the hero is
    // ready at once.
    const auto foe = goal->GetMonster()   ? goal->GetMonster()->monsterData()
                     : goal->IsBossRoom() ? run.Quest()->boss
                                          : nullptr;
    const bool isBoss = foe && foe == run.Quest()->boss;
    // A boss also asks for one level above its dread, capped so that it stays reachable: dread 2
    // needs level 3, dread 4 needs level 4.
    return !foe || (CanBeat(*foe) && (!isBoss || hero.Level() >= std::min(foe->dread + 1, HighestLevel)));
}

bool QuestPlan::CanBeat(const MonsterData& monster) const {
    // Level 1 needs no gear, level 3 needs 4. Gear matters only against a monster of the hero's
    // own level; a higher one is never beatable here.
    const bool equipped = hero.EquipmentValue() >= HopePerLevel * (hero.Level() - 1);
    return monster.dread < hero.Level() || (monster.dread == hero.Level() && equipped);
}

// Once the hero is ready, the goal is exempt, or the plan could never step onto a stronger foe it
// has accepted.
bool QuestPlan::IsDangerous(const DungeonTile& cell) const {
    return cell.GetMonster() && cell.GetMonster()->monsterData()->dread > hero.Level() &&
           !(ready && &cell == goal);
}

DungeonTile* QuestPlan::PickNextStop() const {
    // Being ready implies a goal, so the dereference holds.
    const std::vector<DungeonTile*> walk = ready ? WalkBetween(here, *goal) : std::vector<DungeonTile*>{};
    if (!walk.empty()) {
        DungeonTile* stop = walk.size() > 1 && walk[0]->CanMoveThrough() ? walk[1] : walk[0];
        if (!IsDangerous(*stop) || run.Turn() >= PatienceTurns) {
            return stop;
        }
    }

    // Otherwise the room next door that is safe, new and on the way.
    DungeonTile* best = nullptr;
    // Worth can be negative, as for an explored, empty room 2 steps from the goal (-2), so the
    // search cannot start from zero. If no neighbour qualifies, the result is null.
    float bestWorth = std::numeric_limits<float>::lowest();
    for (DungeonTile* cell : here.Neighbours()) {
        const float worth = (cell->IsExplored() ? 0.0f : 3.0f) + (cell->GetMonster() ? 2.0f : 0.0f) -
                            (goal != nullptr ? cell->StepsToTile(*goal) : 0.0f);
        if (!cell->IsCovered() && !IsDangerous(*cell) && (ready || cell != goal) && worth > bestWorth) {
            best = cell;
            bestWorth = worth;
        }
    }
    return best;
}

std::optional<Placement> QuestPlan::BestPlacement() const {
    std::optional<Placement> best;
    float bestWorth = 0.0f;

    for (const Placement& placement : LegalPlacements(run)) {
        if (const float worth = Worth(placement); worth > bestWorth) {
            best = placement;
            bestWorth = worth;
        }
    }
    return best;
}

bool QuestPlan::WantsLure() const {
    return ready && nextStop != nullptr && hero.DestinationTile() != nextStop &&
           nextStop->Treasure() == nullptr;
}

bool QuestPlan::WantsNewHand() const {
    return ready && roomsMissing > 0 && run.CardsLeftToPlay() == DungeonStateManager::CARDS_TO_PLAY;
}

float QuestPlan::Worth(const Placement& placement) const {
    if (const auto room = placement.card->DataAs<LayoutTile>()) {
        return RoomWorth(*room, *placement.cell);
    }
    if (const auto monster = placement.card->DataAs<MonsterData>()) {
        return MonsterWorth(monster, *placement.cell);
    }
    // The card must hold treasure data by now, since the result is dereferenced unchecked.
    return TreasureWorth(*placement.card->DataAs<TreasureData>(), *placement.cell);
}

float QuestPlan::RoomWorth(const LayoutTile& room, const DungeonTile& cell) const {
    const FloorSurvey after = floor.With(cell.coords(), room.tile.exits);
    const int missing = goal != nullptr ? after.RoomsMissing(here.coords(), goal->coords()) : 0;
    const int doors = after.OpenDoors(here.coords());
    const float steps = here.StepsToTile(cell);
    const float tieBreak = 0.2f * static_cast<float>(std::min(doors, 5)) - 0.3f * steps;

    // Refuses a room that lengthens the way or seals off the last open door, unless it completes
    // the way for a ready hero.
    if (missing > roomsMissing || (doors == 0 && !(ready && missing == 0))) {
        return Harmful;
    }

    // The last room waits, or the hero would blunder in.
    if (missing < roomsMissing) {
        return ready || missing > 0 ? NearerWorth + tieBreak : Harmful;
    }

    // A new room draws the hero to it: good for a fight or a retreat, bad once the goal is open.
    const bool onTheWay = ready && roomsMissing == 0 && nextStop != nullptr;
    const bool hasSpace = nextStop != nullptr && !nextStop->IsExplored();
    // Being one step away is not enough: the hero's tile needs an exit on the side that faces the
    // cell.
    const bool nextDoor =
        steps == 1.0f && std::ranges::any_of(RoomData::Sides, [&](RoomData::Exits side) {
            return here.HasExit(side) && here.coords() + RoomData::Step(side) == cell.coords();
        });
    return nextDoor && !onTheWay && !hasSpace ? SpaceWorth + tieBreak : Harmful;
}

float QuestPlan::MonsterWorth(const std::shared_ptr<const MonsterData>& monster,
                              const DungeonTile& cell) const {
    const bool counts = run.IsValidObjective(Monster(monster));
    // A quarry of the hero's own level is worth a fight even without the gear: at level 2 with no
    // gear, dread 2 scores 6 + 2 + 2 = 10. Once patience runs out, its dread no longer matters.
    const bool worthRisk = counts && (monster->dread <= hero.Level() || run.Turn() >= PatienceTurns);
    if (&cell != nextStop || !(CanBeat(*monster) || worthRisk)) {
        return Harmful;
    }
    return FightWorth + static_cast<float>(monster->dread) + (counts ? 2.0f : 0.0f);
}

float QuestPlan::TreasureWorth(const TreasureData& treasure, const DungeonTile& cell) const {
    if (&cell != nextStop) {
        return Harmful;
    }
    // A wanted treasure of hope 3 scores 3 + 1.5 + 6 = 10.5, an unwanted one 4.5.
    return LureWorth + 0.5f * static_cast<float>(treasure.hope) +
           (IsWanted(*run.Quest(), treasure) ? FightWorth : 0.0f);
}

float LootWorth(const Hero& hero, const std::shared_ptr<const TreasureData>& item) {
    // The item is tried on a copy, so the real hero stays as it is. The result is negative when
    // the item would leave the hero weaker.
    const std::shared_ptr<Hero> wearing = hero.PreviewCopy();
    wearing->AddItem(item);
    return Strength(*wearing) - Strength(hero);
}

} // namespace ostrel::playtest
