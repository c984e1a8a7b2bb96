#pragma once

#include "engine/render/batcher.h"
#include "engine/render/offscreen.h"
#include "engine/render/painter.h"
#include "playtest/subject.h"

#include <chrono>
#include <filesystem>
#include <optional>

namespace engine {
class Engine;
}

namespace ostrel::playtest {

/// What `--measure` writes: how long each step takes with its draw list, how many draw calls a frame makes,
/// when the title was first up, and how much memory the process holds as the quests go by: all that is
/// resident, and the part of it that the game's objects take up.
class Measures {
public:
    using Clock = std::chrono::steady_clock;

    /// Every `drawEvery` frames (none when 0) is drawn offscreen at `pixels`.
    Measures(Clock::time_point start, int drawEvery, engine::Int2 pixels);

    /// Steps the game, builds its draw list and batches it, and takes the time of all three.
    void Step(engine::Engine& game);

    void Observe(const Subject& subject, const Tally& tally);
    void Write(const std::filesystem::path& file) const;

private:
    Clock::time_point start;
    engine::Painter painter;
    engine::Batcher batcher;
    std::optional<engine::Offscreen> offscreen;
    int drawEvery;
    engine::Int2 pixels;
    std::int64_t frames = 0;

    /// Steps by their time in hundredths of a millisecond, so that the memory it measures is not its own.
    std::vector<std::int64_t> stepsByTime;
    float longestMs = 0.0f;
    size_t drawCalls = 0;
    size_t mostDrawCalls = 0;
    std::string busiestScreen;
    double titleSeconds = 0.0;
    int questsSeen = -1;
    double mibAfterFifthQuest = 0.0;
    double mibNow = 0.0;
    double heapMibAfterFifthQuest = 0.0;
    double heapMibNow = 0.0;
};

} // namespace ostrel::playtest
