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
/// resident, the part of it that the game's objects take up, and that of the pictures drawn, as each quest
/// ends. What the pictures take there is that of the pages the quest showed, and so differs from quest to
/// quest by more than the game grows over many; the means over five quests even most of that out.
class Measures {
public:
    using Clock = std::chrono::steady_clock;

    /// Every `drawEvery` frames (none when 0) is drawn offscreen at `pixels`.
    Measures(Clock::time_point start, int drawEvery, engine::Int2 pixels);

    /// Steps the game, builds its draw list and batches it, and takes the time of all three, both as it
    /// passed and as the processor spent it on this thread: on a busy machine the first also counts the waits
    /// for a core.
    void Step(engine::Engine& game);

    void Observe(const Subject& subject, const Tally& tally);
    void Write(const std::filesystem::path& file) const;

private:
    struct Memory {
        double mib = 0.0;
        double heapMib = 0.0;
        double textureMib = 0.0;
    };

    /// Draws the frame first, so that the copies of the pictures released since the last one drawn are gone.
    Memory Take();

    Clock::time_point start;
    engine::Painter painter;
    engine::Batcher batcher;
    std::optional<engine::Offscreen> offscreen;
    int drawEvery;
    engine::Int2 pixels;
    std::int64_t frames = 0;
    const engine::DrawList* frame = nullptr;

    /// Steps by their time in hundredths of a millisecond, so that the memory it measures is not its own.
    std::vector<std::int64_t> stepsByTime;
    std::vector<std::int64_t> stepsByProcessorTime;
    float longestMs = 0.0f;
    size_t drawCalls = 0;
    size_t mostDrawCalls = 0;
    std::string busiestScreen;
    double titleSeconds = 0.0;
    int questsSeen = -1;

    /// As each quest ended, in turn.
    std::vector<Memory> byQuest;
};

} // namespace ostrel::playtest
