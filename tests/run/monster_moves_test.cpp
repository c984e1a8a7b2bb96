/*
 * Checks where monsters go in the dread phase, on a corridor of six rooms whose x equals their
 * index. Most tests ask the choosing functions directly and pass in the room to hunt towards. The
 * last one plays a whole phase on the stage, with a hero in place.
 */
#include "map/map_fixture.h"
#include "run/dungeon/dread_phase.h"
#include "run/dungeon/monster_moves.h"

#include <gtest/gtest.h>
#include <set>

namespace ostrel {
namespace {

class MonsterMoves : public MapTest {
protected:
    MonsterMoves() { TestMap::LoadFigures(); }

    std::shared_ptr<Monster> Put(DungeonTile& cell, std::vector<Trait> traits = {}) {
        const auto kind = MonsterOf(1);
        kind->traits = std::move(traits);
        return cell.AddMonster(kind, true);
    }

    /// The x of every cell that it ever picks; -1 for staying.
    std::set<int> Targets(const Monster& monster) {
        // If two rooms were equally likely, 40 draws would miss one of them about once in 2^39
        // runs.
        std::set<int> columns;
        for (int draw = 0; draw < 40; ++draw) {
            const DungeonTile* target = ChooseDreadTarget(monster, map.At(0, 0));
            columns.insert(target != nullptr ? target->X() : -1);
        }
        return columns;
    }

    std::vector<DungeonTile*> corridor = map.Corridor(6);
};

TEST_F(MonsterMoves, FollowTheFirstOfHuntingStealingAndWandering) {
    using enum Trait;
    corridor[4]->AddTreasure(TreasureOf(1), true);

    // Aggressive beats Thief and Thief beats Wandering, whatever their order in the list: {Thief,
    // Aggressive} in room 3 leaves the treasure in 4 and steps to 2.
    const std::pair<std::vector<Trait>, std::set<int>> cases[] = {
        {{}, {-1}},
        {{Aggressive}, {2}},
        {{Thief}, {4}},
        {{Wandering}, {2, 4}},
        {{Wandering, Thief}, {4}},
        {{Thief, Aggressive}, {2}},
    };
    for (const auto& [traits, expected] : cases) {
        EXPECT_EQ(Targets(*Put(*corridor[3], traits)), expected);
        corridor[3]->DestroyMonster(true);
    }

    // A thief with no treasure next door stays put; it does not fall back on Wandering.
    EXPECT_EQ(Targets(*Put(*corridor[1], {Thief, Wandering})), std::set{-1});
}

TEST_F(MonsterMoves, AWandererTurnsBackOnlyInADeadEndAndStaysWhenBoxedIn) {
    const auto wanderer = Put(*corridor[3], {Trait::Wandering});
    wanderer->DreadMoveToTile(*corridor[4], 0.0f);
    EXPECT_EQ(Targets(*wanderer), std::set{5});

    wanderer->DreadMoveToTile(*corridor[5], 0.0f);
    EXPECT_EQ(Targets(*wanderer), std::set{4});

    Put(*corridor[4]);
    EXPECT_EQ(Targets(*wanderer), std::set{-1});
}

TEST_F(MonsterMoves, ALeaperJumpsFromAnIslandToTheNearestFreeRoom) {
    DungeonTile& island = map.Room(5, 3, N);
    map.Room(5, 4, S);
    Put(*corridor[5]);
    const auto monster = Put(island, {Trait::Aggressive});
    // Without a route the answer is the monster's own room, not null, so Targets would not report
    // -1 here.
    EXPECT_EQ(ChooseDreadTarget(*monster, *corridor[0]), &island);

    monster->AddTrait(Trait::Leaper);
    // Room (5, 0) is closest in the corridor but taken, so the leap lands on (4, 0).
    EXPECT_EQ(ChooseDreadTarget(*monster, *corridor[0]), corridor[4]);
}

TEST_F(MonsterMoves, ABossTakesTwoStepsOnlyAtAChanceOfOneAndThroughAnEmptyRoom) {
    const auto path = [this](int from, float chance) {
        return PlacesOf(ChooseBossPath(*corridor[from], *corridor[0], chance));
    };
    EXPECT_EQ(path(5, 1.0f), (Places{{4, 0}, {3, 0}}));
    EXPECT_EQ(path(5, 0.99f), (Places{{4, 0}}));
    EXPECT_EQ(path(1, 1.0f), (Places{{0, 0}}));

    corridor[4]->AddTreasure(TreasureOf(1), true);
    EXPECT_EQ(path(5, 1.0f), (Places{{4, 0}}));

    // A monster in the way does not bar the first step, but the path ends in its room.
    Put(*corridor[2]);
    EXPECT_EQ(path(3, 1.0f), (Places{{2, 0}}));
    EXPECT_TRUE(ChooseBossPath(map.Room(5, 3, N), *corridor[0], 1.0f).empty());
}

TEST_F(MonsterMoves, ThePhaseStopsForAFightAndThenMovesTheRestOnce) {
    map.PutHero(*corridor[0]);
    const auto near = Put(*corridor[1], {Trait::Aggressive});
    const auto far = Put(*corridor[4], {Trait::Aggressive});
    DreadPhase phase(*corridor[0]->Dungeon());
    const auto play = [&] {
        phase.CheckDreadEffects();
        stage.RunUntil([&] { return !phase.IsBusy(); });
    };

    phase.Begin();
    play();
    EXPECT_EQ(near->CurrentTile(), corridor[0]);
    EXPECT_EQ(far->CurrentTile(), corridor[4]);

    corridor[0]->DestroyMonster(true);
    // Both calls follow the single Begin, so the second would take far on to room 2 if a monster
    // could move twice in a phase.
    play();
    play();
    EXPECT_EQ(far->CurrentTile(), corridor[3]);
}

} // namespace
} // namespace ostrel
