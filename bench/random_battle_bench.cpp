#include "support/random_battle.h"
#include "support/stage.h"
#include "support/test_locale.h"

#include <benchmark/benchmark.h>

namespace ostrel {
namespace {

/// Whole battles of random play without a screen, with the making of both fighters and the checks on their
/// cards. Items per second is battles per second.
void Battles(benchmark::State& state) {
    Stage stage;
    TestLocale locale;
    RandomBattles battles(stage.Assets());

    std::uint64_t seed = 0;
    double turns = 0.0;
    for ([[maybe_unused]] const auto iteration : state) {
        turns += battles.Play(seed++).turns;
    }

    state.SetItemsProcessed(state.iterations());
    state.counters["turns"] = benchmark::Counter(turns, benchmark::Counter::kAvgIterations);
}

BENCHMARK(Battles)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace ostrel
