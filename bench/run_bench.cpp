#include "content/quests/quest_data.h"
#include "engine/render/batcher.h"
#include "engine/render/painter.h"
#include "support/quest_game.h"

#include <benchmark/benchmark.h>

namespace ostrel {
namespace {

constexpr int Columns = 10;
constexpr int Rows = 5;

/// Fifty crossings round the start, with a monster or a treasure in every third.
std::shared_ptr<QuestData> LargeQuest(QuestGame& game) {
    const auto quest = game.Quest("TrialTimer");
    quest->dungeonLayout.clear();

    for (int index = 0; index < Columns * Rows; ++index) {
        LayoutTile& room = quest->dungeonLayout.emplace_back();
        room.x = (index + Columns / 2) % Columns - Columns / 2;
        room.y = (index / Columns + Rows / 2) % Rows - Rows / 2;
        room.explored = index % 2 == 0;

        const auto pictures = RoomData::GetDrawableNames(quest->style, RoomData::NamedType::Cross);
        room.tile = {RoomData::Exits::NESW, std::string(pictures[index % pictures.size()])};
        if (index % 6 == 1) {
            room.monster = quest->monsters[index % quest->monsters.size()].monster;
        } else if (index % 6 == 4) {
            room.treasure = TreasureData::Resolve(game.Assets(), "FatPurse");
        }
    }
    return quest;
}

/// A frame of the real game while a hand waits to be played on a map of fifty rooms.
void QuestStepAndDrawList(benchmark::State& state) {
    QuestGame game({.pointer = PointerKind::Mouse});
    game.Begin(LargeQuest(game));
    game.Hover(engine::Vec2(1200.0f, 600.0f));
    game.RunFor(2.0f);

    engine::Painter painter;
    engine::Batcher batcher;
    painter.Paint(game.GetWorld());

    for ([[maybe_unused]] auto pass : state) {
        game.Step();
        batcher.Arrange(painter.Paint(game.GetWorld()));
    }

    state.counters["draw_calls"] = static_cast<double>(batcher.Batches().size());
    state.counters["quads"] = static_cast<double>(batcher.Order().size());
}

BENCHMARK(QuestStepAndDrawList)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ostrel
