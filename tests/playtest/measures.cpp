/*
 * Times each step of the game and samples memory as quests end, then writes both as one JSON
 * object. Step leaves its draw list and draw call count behind for Observe, which should therefore
 * follow it. Times go into histograms of fixed size, from which Write reads medians and 99th
 * percentiles; memory samples are kept one by one in byQuest.
 */
#include "playtest/measures.h"

#include "engine/core/error.h"
#include "engine/engine.h"
#include "engine/platform/files.h"

#include <fmt/core.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <fstream>

namespace ostrel::playtest {
namespace {

constexpr int FirstQuestOfGrowth = 5;
// With 100 bins to the millisecond, 10000 bins reach 100 ms, and the last one also takes every
// longer step.
constexpr float BinsPerMs = 100.0f;
constexpr size_t Bins = 10000;

/// The processor time that this thread has taken, in a double: a float would round it to a quarter of a
/// millisecond within the hour.
double ThreadMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1.0e6;
}

// The bins are allocated at the first step and never grow after that. A step of 3.456 ms goes into
// bin 345.
void Count(std::vector<std::int64_t>& steps, float ms) {
    if (steps.empty()) {
        steps.resize(Bins);
    }
    ++steps[std::min(static_cast<size_t>(ms * BinsPerMs), Bins - 1)];
}

/// The time within which `share` of the steps counted took.
float Quantile(const std::vector<std::int64_t>& steps, double share, float longest) {
    std::int64_t total = 0;
    for (const std::int64_t count : steps) {
        total += count;
    }
    // The answer is the bin in which the running count first exceeds this number. With 4 steps and
    // a share of 0.5 it is 2, so the bin of the third shortest step is taken.
    const auto wanted = static_cast<std::int64_t>(share * static_cast<double>(total));
    std::int64_t seen = 0;
    for (size_t bin = 0; bin < steps.size(); ++bin) {
        seen += steps[bin];
        if (seen > wanted) {
            // Gives the upper edge of the bin, so steps in bin 345 are reported as 3.46 ms.
            return static_cast<float>(bin + 1) / BinsPerMs;
        }
    }
    // Reached when no step has been counted, as the vector is then still empty.
    return longest;
}

// The second number in statm is the resident size in pages. If the file cannot be read, it stays 0
// and so does the result.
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
    // Room is set aside before the run, so that the first 256 samples do not make the heap they
    // measure grow.
    byQuest.reserve(QuestsOfALongCampaign);
    if (drawEvery > 0) {
        offscreen.emplace();
    }
}

void Measures::Step(engine::Engine& game) {
    const Clock::time_point before = Clock::now();
    const double processorBefore = ThreadMs();
    game.Step();
    // The pointer is kept after the step because Take draws this same list again when a quest
    // ends.
    frame = &painter.Paint(game.GetWorld());
    batcher.Arrange(*frame);
    const float ms = std::chrono::duration<float, std::milli>(Clock::now() - before).count();
    Count(stepsByProcessorTime, static_cast<float>(ThreadMs() - processorBefore));

    // Drawing takes the time of the machine's processor, not the game's, and is left out of the times.
    if (offscreen && ++frames % drawEvery == 0) {
        offscreen->Draw(*frame, pixels);
    }
    Count(stepsByTime, ms);
    longestMs = std::max(longestMs, ms);
    drawCalls = batcher.Batches().size();
}

void Measures::Observe(const Subject& subject, const Tally& tally) {
    // Zero stands for a title not seen yet, so just its first appearance is timed.
    if (titleSeconds == 0.0 && subject.ScreenState() == "Menu-Title") {
        titleSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    }

    // Only a strictly higher count replaces the record, so among screens with equal counts the
    // first one keeps its name.
    if (drawCalls > mostDrawCalls) {
        mostDrawCalls = drawCalls;
        busiestScreen = subject.ScreenState();
    }

    const int quests = tally.questsWon + tally.questsLost;
    // The count starts at -1, so the first call always enters here, but a sample is taken only
    // once a quest has ended. A later call with the same total adds nothing.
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
        // With seven quests the first mean covers samples 0 to 4 and the last 2 to 6, so they
        // overlap. With three quests both cover all three, and with none both are 0.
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

    // Each memory part ends with its own comma, so the three are joined without separators and a
    // field must follow them. Doubled braces stand for the literal ones of the JSON object.
    engine::WriteFile(
        file,
        fmt::format(R"({{"title_seconds":{:.3f},"step_ms_median":{:.3f},"step_ms_p99":{:.3f},)"
                    R"("step_processor_ms_median":{:.3f},"step_processor_ms_p99":{:.3f},)"
                    R"("step_ms_max":{:.1f},"draw_calls_max":{},"busiest_screen":"{}",{}{}{})"
                    R"("quests":{}}})"
                    "\n",
                    titleSeconds, Quantile(stepsByTime, 0.5, longestMs),
                    Quantile(stepsByTime, 0.99, longestMs), Quantile(stepsByProcessorTime, 0.5, longestMs),
                    Quantile(stepsByProcessorTime, 0.99, longestMs), longestMs, mostDrawCalls, busiestScreen,
                    memory("mib", [](const Memory& taken) { return taken.mib; }),
                    memory("heap_mib", [](const Memory& taken) { return taken.heapMib; }),
                    memory("texture_mib", [](const Memory& taken) { return taken.textureMib; }), questsSeen));
}

} // namespace ostrel::playtest
