/*
 * Rates how much the hero wants to go to each cell he could walk to. `GetMoveableTiles` picks the
 * candidates and has `EvaluateTile` fill in their `TileScore` terms, which stay in the cell until
 * it is next cleared or rated. A term is added only if a route to the hero exists; otherwise the
 * total stays 0. Each rating runs its own route search and so overwrites the search figures of the
 * cells.
 */
#include "content/hero.h"
#include "content/monster.h"
#include "content/records/treasure_data.h"
#include "map/dungeon_layout.h"
#include "map/dungeon_tile.h"
#include "map/map_run.h"
#include "map/views/dungeon_treasure.h"

namespace ostrel {

namespace {

/// For a monster below the hero's level, at it, one above, and higher still.
constexpr std::array DreadScores{1.0f, 2.0f, -2.0f, -5.0f};

/// For a fight, a fountain or a rune that one of the hero's traits craves.
constexpr float CravingScore = 5.0f;
constexpr float BossScore = 1.0f;
constexpr float TargetScore = 2.5f;
constexpr float ScorePerHope = 2.0f;
constexpr float ChestScore = 3.0f;
constexpr float ArriveScore = 5.0f;
constexpr float ArriveScorePerTurn = 0.5f;
constexpr float UnexploredScore = 3.0f;
constexpr int RememberedTurns = 5;
constexpr float ScorePerRecentTurn = -0.01f;

} // namespace

/// Ties are decided on exact values, so the order of this sum matters.
float TileScore::Total() const {
    return scoreWeightedValue + scoreMonsterValue + scoreTreasureValue + scoreFountainValue +
           scoreFavorRuneValue + scoreObjectiveValue + scoreUnexploredValue - scoreHeroDistance;
}

std::vector<DungeonTile*> DungeonLayout::GetMoveableTiles(const Hero& hero) {
    std::vector<DungeonTile*> candidates;
    for (DungeonTile* cell : tiles) {
        // Previewed links count as connected here. The cell in `placingTile` is added below
        // without these tests.
        if (cell->IsConnected() && !cell->IsCovered() && cell != hero.CurrentTile()) {
            candidates.push_back(cell);
        }
    }
    if (placingTile) {
        candidates.push_back(placingTile);
    }

    for (DungeonTile* cell : candidates) {
        cell->EvaluateTile(hero);
    }
    return candidates;
}

void DungeonTile::ClearScores() {
    score = {};
    // Rating a cell also drops its place in a shown route; -1 means that it has none.
    pathPosition = -1;
}

float DungeonTile::EvaluateTile(const Hero& hero) {
    ClearScores();
    if (TileData() == nullptr || hero.CurrentTile() == nullptr) {
        return Score();
    }

    if (const std::optional<Route> route = PathToTile(*hero.CurrentTile(), 0.0f, false)) {
        // The route leaves out this cell and ends with the hero's, so its size is the number of
        // steps, and its front is the cell next to this one. Three steps with a passable front
        // count as 2. Testing the size first keeps `front()` off an empty route, which results
        // when the hero stands here.
        const bool savesAStep = route->size() >= 3 && route->front()->CanMoveThrough();
        score.scoreHeroDistance = static_cast<float>(route->size() - (savesAStep ? 1 : 0));
        score.scoreUnexploredValue = explored ? 0.0f : UnexploredScore;

        ScoreMonster(hero);
        ScorePickups(hero);
        ScoreHistory();
    }

    RefreshDebug();
    return Score();
}

void DungeonTile::ScoreMonster(const Hero& hero) {
    const Monster* foe = temp_monster ? temp_monster.get() : monster.get();
    if (foe == nullptr) {
        return;
    }

    const int above = foe->monsterData()->dread - hero.Level();
    // Clamping to -1..2 and adding 1 gives an index from 0 to 3. For a hero of level 3, dread 3
    // scores 2, and dread 5 or more scores -5.
    score.scoreMonsterValue = DreadScores[std::clamp(above, -1, 2) + 1];
    // Added once even with both traits. With Deathwish alone, a monster one level above scores -2
    // + 5 = 3.
    if (hero.HasTrait(Trait::Hubris) || (above > 0 && hero.HasTrait(Trait::Deathwish))) {
        score.scoreMonsterValue += CravingScore;
    }
    if (foe->IsBoss()) {
        score.scoreMonsterValue += BossScore;
    }

    if (dungeon->DM()->IsValidObjective(*foe)) {
        score.scoreObjectiveValue = TargetScore;
    }
}

void DungeonTile::ScorePickups(const Hero& hero) {
    // A previewed treasure is rated in place of the claimed one. A loot chest with a hope of 2
    // scores 2 * 2 + 3 = 7.
    if (const DungeonTreasure* prize = temp_treasure ? temp_treasure : treasure) {
        const TreasureData& data = *prize->Data();
        score.scoreTreasureValue =
            ScorePerHope * static_cast<float>(data.hope) + (data.isLootChest ? ChestScore : 0.0f);
    }

    if (TileData()->fountain != FountainData::Name::None && hero.HasTrait(Trait::FountainHunter)) {
        score.scoreFountainValue = CravingScore;
    }
    if (TileData()->favour && hero.HasTrait(Trait::RuneHunter)) {
        score.scoreFavorRuneValue = CravingScore;
    }
}

/// A goal pulls harder as time runs out, and a room just left pulls a little less.
void DungeonTile::ScoreHistory() {
    const IMapRun& run = *dungeon->DM();

    // Replaces the score `ScoreMonster` may have set for a target, so it must run later. With 10
    // quest turns and 4 remaining, the goal scores 5 + 0.5 * 6 = 8; without a turn count it stays
    // at 5.
    if (objectiveType == ObjectiveType::Arrive) {
        const int turnsSpent = numQuestTurns > 0 ? numQuestTurns - run.TurnsRemaining() : 0;
        score.scoreObjectiveValue = ArriveScore + ArriveScorePerTurn * static_cast<float>(turnsSpent);
    }

    const int turnsAgo = run.Turn() - lastVisited;
    // A negative `lastVisited` means no visit. One turn after a visit the term is -0.04, and after
    // five it has faded to 0, so it mostly parts cells that are otherwise equal.
    if (lastVisited >= 0 && turnsAgo <= RememberedTurns) {
        score.scoreWeightedValue += ScorePerRecentTurn * static_cast<float>(RememberedTurns - turnsAgo);
    }
}

// Looks at claimed contents and real connections only, so previews change nothing. `None` accepts
// any cell with a room, connected or not.
bool DungeonTile::IsInteresting(InterestMode interest) const {
    switch (interest) {
    case InterestMode::None:
        return !IsHighlight();
    case InterestMode::Monster:
        return connected && !monster;
    case InterestMode::Treasure:
        return connected && !treasure;
    default:
        return false;
    }
}

} // namespace ostrel
