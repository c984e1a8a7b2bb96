#include "support/stage.h"
#include "support/test_map.h"

#include <benchmark/benchmark.h>

namespace ostrel {
namespace {

/// A hundred crossings in a square, with the hero in a corner: every search has many ways to try. The
/// argument is how many of its ten rows are explored.
void ScoreAndRouteTheHero(benchmark::State& state) {
    constexpr int Side = 10;
    Stage stage;
    TestMap map;

    for (int room = 0; room < Side * Side; ++room) {
        DungeonTile& cell = map.Room(room % Side, room / Side);
        if (cell.Y() < state.range(0)) {
            cell.Explore();
        }
    }
    map.PutHero(map.At(0, 0));

    for ([[maybe_unused]] auto pass : state) {
        benchmark::DoNotOptimize(map.PlanRoute());
    }
}

BENCHMARK(ScoreAndRouteTheHero)->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ostrel
