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
    constexpr size_t QuestsOfALongCampaign = 256;
    byQuest.reserve(QuestsOfALongCampaign);
    if (drawEvery > 0) {
        offscreen.emplace();
    }
}

void Measures::Step(engine::Engine& game) {
    const Clock::time_point before = Clock::now();
    game.Step();
    frame = &painter.Paint(game.GetWorld());
    batcher.Arrange(*frame);
    const float ms = std::chrono::duration<float, std::milli>(Clock::now() - before).count();

    // Drawing takes the time of the machine's processor, not the game's, and is left out of the times.
    if (offscreen && ++frames % drawEvery == 0) {
        offscreen->Draw(*frame, pixels);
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
        if (quests > 0) {
            byQuest.push_back(Take());
        }
    }
}

Measures::Memory Measures::Take() {
    if (offscreen && frame) {
        offscreen->Draw(*frame, pixels);
    }
    constexpr double Mib = 1024.0 * 1024.0;
    return {.mib = ResidentMib(),
            .heapMib = HeapMib(),
            .textureMib = offscreen ? static_cast<double>(offscreen->TextureBytes()) / Mib : 0.0};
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

    // The one as the 5th quest ended, the one as the last did, the mean of the first five, that of the last
    // five, and each quest's.
    const auto memory = [&](std::string_view name, auto part) {
        const auto mean = [&](size_t first, size_t count) {
            double sum = 0.0;
            for (size_t quest = first; quest < first + count; ++quest) {
                sum += part(byQuest[quest]);
            }
            return count == 0 ? 0.0 : sum / static_cast<double>(count);
        };
        const size_t five = std::min<size_t>(FirstQuestOfGrowth, byQuest.size());
        std::string each;
        for (const Memory& taken : byQuest) {
            each += fmt::format("{}{:.1f}", each.empty() ? "" : ",", part(taken));
        }
        return fmt::format(R"("{0}_after_quest_5":{1:.1f},"{0}_at_end":{2:.1f},"{0}_first_5_quests":{3:.1f},)"
                           R"("{0}_last_5_quests":{4:.1f},"{0}_by_quest":[{5}],)",
                           name,
                           byQuest.size() >= FirstQuestOfGrowth ? part(byQuest[FirstQuestOfGrowth - 1]) : 0.0,
                           byQuest.empty() ? 0.0 : part(byQuest.back()), mean(0, five),
                           mean(byQuest.size() - five, five), each);
    };

    engine::WriteFile(file,
                      fmt::format(R"({{"title_seconds":{:.3f},"step_ms_median":{:.3f},"step_ms_p99":{:.3f},)"
                                  R"("step_ms_max":{:.1f},"draw_calls_max":{},"busiest_screen":"{}",{}{}{})"
                                  R"("quests":{}}})"
                                  "\n",
                                  titleSeconds, at(0.5), at(0.99), longestMs, mostDrawCalls, busiestScreen,
                                  memory("mib", [](const Memory& taken) { return taken.mib; }),
                                  memory("heap_mib", [](const Memory& taken) { return taken.heapMib; }),
                                  memory("texture_mib", [](const Memory& taken) { return taken.textureMib; }),
                                  questsSeen));
}

} // namespace ostrel::playtest
