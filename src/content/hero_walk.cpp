/*
 * Plans a hero's route and walks at most two steps of it. FindDestinationTile stores the route,
 * MoveToNextTileInPath takes a step, and the figure reports its arrival through MoveComplete,
 * which takes the second step or ends the walk in CompleteWalk. `steps_taken` is the hero's index
 * in the route. Planning does not reset it, so it must be back at 0, as ClearMovingState leaves
 * it, before a new walk.
 */
#include "content/hero.h"

#include "app/game_manager.h"
#include "content/game_context.h"
#include "content/hero_views.h"
#include "map/dungeon_tile.h"

namespace ostrel {

namespace {

constexpr float StepSeconds = 0.5f;
constexpr float WalkFocusSpeed = 1.0f;
constexpr int IncomingArrow = 1;
constexpr int OutgoingArrow = 2;

// The score decides and age only breaks ties: score 5 with age 1 beats score 4 with age 9.
bool IsLessAttractive(const DungeonTile* one, const DungeonTile* other) {
    return std::pair(one->Score(), one->Age()) < std::pair(other->Score(), other->Age());
}

} // namespace

void Hero::SetTile(DungeonTile* tile, float time) {
    currentTile = tile;
    if (dungeonHero) {
        dungeonHero->SetTile(tile, time);
    }

    const IHeroRun* run = GameContext::Current().ActiveRun();
    if (tile != nullptr && run != nullptr) {
        tile->lastVisited = run->Turn();
    }
}

const Hero::Route& Hero::FindDestinationTile(const std::vector<DungeonTile*>& candidates) {
    moving_tiles.clear();
    if (candidates.empty() || !currentTile) {
        return moving_tiles;
    }

    // Of several equally attractive cells, this is the first.
    DungeonTile* target = *std::ranges::max_element(candidates, IsLessAttractive);

    const auto steps = currentTile->PathToTile(*target, 0.0f, false);
    if (steps && !steps->empty()) {
        // The route begins with the hero's own cell, so the next cell is found at `steps_taken +
        // 1`. When there is no path the route stays empty.
        moving_tiles.push_back(currentTile);
        moving_tiles.insert(moving_tiles.end(), steps->begin(), steps->end());
    }
    return moving_tiles;
}

DungeonTile* Hero::DestinationTile() const {
    if (PathLength() < 2) {
        return nullptr;
    }

    // Foretells where the walk will end by the same rule as MoveComplete. On a route A, B, C the
    // hero stops at C if B can be passed through, otherwise at B.
    const bool takesSecondStep = PathLength() > 2 && moving_tiles[1]->CanMoveThrough();
    return moving_tiles[takesSecondStep ? 2 : 1];
}

void Hero::ClearMovingState() {
    moving_tiles.clear();
    steps_taken = 0;
}

DungeonTile* Hero::MoveToNextTileInPath() {
    DungeonTile* next = steps_taken + 1 < PathLength() ? moving_tiles[steps_taken + 1].Get() : nullptr;
    if (next == nullptr) {
        CompleteWalk();
        return nullptr;
    }

    moving = true;
    currentTile->PathStep(OutgoingArrow);
    next->PathStep(IncomingArrow);

    // All of this is updated before the figure moves, since MoveComplete reads both cells and the
    // step count, and without a figure it runs at once.
    movedFromTile = currentTile;
    currentTile = next;
    ++steps_taken;
    FocusMap(WalkFocusSpeed);

    if (dungeonHero) {
        dungeonHero->SetTile(next, StepSeconds);
    } else {
        MoveComplete();
    }
    return next;
}

void Hero::MoveComplete() {
    if (movedFromTile) {
        movedFromTile->HidePaths(true);
    }

    if (currentTile) {
        currentTile->HidePaths(false);
        // Holds only after the first step, so a walk never goes past two. A cell that is passed
        // through is not explored.
        if (steps_taken == 1 && currentTile->CanMoveThrough()) {
            MoveToNextTileInPath();
            return;
        }
        currentTile->Explore();
    }
    CompleteWalk();
}

void Hero::CompleteWalk() {
    // A listener may drop the hero.
    const auto self = weak_from_this().lock();

    if (currentTile && dungeon) {
        currentTile->lastVisited = dungeon->Turn();
    }

    PathingCompleteCallback.TakeAndFire();
    moving = false;
}

void Hero::ClearWaitState() {
    moving = false;
    bark_block = false;
}

void Hero::FocusMap(float speed) const {
    if (dungeon && currentTile) {
        currentTile->FocusOn(speed / AnimationSpeed(), true);
    }
}

} // namespace ostrel
