#include "playtest/measures.h"

#include "engine/core/error.h"
#include "engine/engine.h"
#include "engine/platform/files.h"

#include <fmt/core.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

namespace ostrel::playtest {
namespace {

constexpr int FirstQuestOfGrowth = 5;
constexpr float BinsPerMs = 100.0f;
constexpr size_t Bins = 10000;

double ResidentMib() {
    std::ifstream statm("/proc/self/statm");
    long long pages = 0;
    long long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

/// What the game's objects take, without what the allocator holds in reserve.
double HeapMib() {
    return static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0);
}

} // namespace

Measures::Measures(Clock::time_point start, int drawEvery, engine::Int2 pixels)
    : start(start), drawEvery(drawEvery), pixels(pixels) {
    if (drawEvery > 0) {
        offscreen.emplace();
    }
}

void Measures::Step(engine::Engine& game) {
    const Clock::time_point before = Clock::now();
    game.Step();
    const engine::DrawList& frame = painter.Paint(game.GetWorld());
    batcher.Arrange(frame);
    const float ms = std::chrono::duration<float, std::milli>(Clock::now() - before).count();

    // Drawing takes the time of the machine's processor, not the game's, and is left out of the times.
    if (offscreen && ++frames % drawEvery == 0) {
        offscreen->Draw(frame, pixels);
    }
    if (stepsByTime.empty()) {
        stepsByTime.resize(Bins);
    }
    ++stepsByTime[std::min(static_cast<size_t>(ms * BinsPerMs), Bins - 1)];
    longestMs = std::max(longestMs, ms);
    drawCalls = batcher.Batches().size();
}

void Measures::Observe(const Subject& subject, const Tally& tally) {
    if (titleSeconds == 0.0 && subject.ScreenState() == "Menu-Title") {
        titleSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    }

    if (drawCalls > mostDrawCalls) {
        mostDrawCalls = drawCalls;
        busiestScreen = subject.ScreenState();
    }

    const int quests = tally.questsWon + tally.questsLost;
    if (quests != questsSeen) {
        questsSeen = quests;
        mibNow = ResidentMib();
        heapMibNow = HeapMib();
        if (quests == FirstQuestOfGrowth) {
            mibAfterFifthQuest = mibNow;
            heapMibAfterFifthQuest = heapMibNow;
        }
    }
}

void Measures::Write(const std::filesystem::path& file) const {
    std::int64_t steps = 0;
    for (const std::int64_t count : stepsByTime) {
        steps += count;
    }
    const auto at = [&](double share) {
        const auto wanted = static_cast<std::int64_t>(share * static_cast<double>(steps));
        std::int64_t seen = 0;
        for (size_t bin = 0; bin < stepsByTime.size(); ++bin) {
            seen += stepsByTime[bin];
            if (seen > wanted) {
                return static_cast<float>(bin + 1) / BinsPerMs;
            }
        }
        return longestMs;
    };

    engine::WriteFile(
        file,
        fmt::format(
            R"({{"title_seconds":{:.3f},"step_ms_median":{:.3f},"step_ms_p99":{:.3f},)"
            R"("step_ms_max":{:.1f},"draw_calls_max":{},"busiest_screen":"{}","mib_after_quest_5":{:.1f},)"
            R"("mib_at_end":{:.1f},"heap_mib_after_quest_5":{:.1f},"heap_mib_at_end":{:.1f},"quests":{}}})"
            "\n",
            titleSeconds, at(0.5), at(0.99), longestMs, mostDrawCalls, busiestScreen, mibAfterFifthQuest,
            mibNow, heapMibAfterFifthQuest, heapMibNow, questsSeen));
}

} // namespace ostrel::playtest
