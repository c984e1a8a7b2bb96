#include "engine/render/batcher.h"
#include "engine/render/painter.h"
#include "support/arena.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace ostrel {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int Rounds = 5;

Side CrowdedSide() {
    return {.cards = std::vector<TestCard>(24, {Hit(5), Spell(4), Block("Physical", 3), Draw(2)}),
            .traits = {Trait::Guardian, Trait::Occult, Trait::Forager, Trait::Oblivious, Trait::Selective,
                       Trait::Sponsored},
            .health = 60,
            .blanks = 0};
}

/// Rounds between two decks of 24, with 28 tokens and a dozen badges on the table. Each frame counts with its
/// best time over the passes, which leaves out what other programs cost, and the slowest frame is reported.
void BusiestBattleFrame(benchmark::State& state) {
    Arena arena;
    engine::Painter painter;
    engine::Batcher batcher;
    std::vector<double> frames;
    std::size_t drawCalls = 0;

    for ([[maybe_unused]] auto pass : state) {
        engine::Rng().Seed(1);
        arena.Begin(CrowdedSide(), CrowdedSide());

        for (std::size_t frame = 0; arena.Battle().Turn <= Rounds; ++frame) {
            if (arena.IsHerosTurn()) {
                arena.Battle().hero->PlayRandomCard();
            }

            const auto start = std::chrono::steady_clock::now();
            arena.Step();
            batcher.Arrange(painter.Paint(arena.GetWorld()));
            const double time = Milliseconds(std::chrono::steady_clock::now() - start).count();

            frames.resize(std::max(frames.size(), frame + 1), time);
            frames[frame] = std::min(frames[frame], time);
            drawCalls = std::max(drawCalls, batcher.Batches().size());
        }

        arena.Battle().GameOver(VictoryState::Lose);
        arena.RunUntil([&] { return arena.outcome.has_value(); });
    }

    std::ranges::sort(frames);
    state.counters["median_ms"] = frames[frames.size() / 2];
    state.counters["busiest_ms"] = frames.back();
    state.counters["draw_calls"] = static_cast<double>(drawCalls);
}

BENCHMARK(BusiestBattleFrame)->Unit(benchmark::kMillisecond)->Iterations(8);

} // namespace
} // namespace ostrel
