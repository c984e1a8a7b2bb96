/*
 * Carries a game from opening its window to its exit code. The host and the engine are built
 * first, then start-up steps run undrawn, and then each round of the main loop takes the steps
 * that are due, shows one frame and sleeps until the next step. A quit is looked for after each
 * step, so it ends either phase before another step runs.
 */
#include "engine/platform/game_loop.h"

#include "engine/assets/loader.h"
#include "engine/engine.h"
#include "engine/input/devices.h"
#include "engine/platform/files.h"
#include "engine/platform/memory.h"
#include "engine/platform/sdl_host.h"
#include "engine/platform/step_pacer.h"
#include "engine/render/gl/gl_renderer.h"
#include "engine/render/painter.h"

#include <cstdlib>
#include <thread>

namespace engine {
namespace {

/// Each load of the start-up asks for the next a step or two later. Nothing is worth drawing or waiting for
/// until that chain has ended. Answers false when the player has quit meanwhile.
bool HurryThroughStartUp(Engine& engine) {
    constexpr int QuietSteps = 3;
    constexpr int MostSteps = 60;

    for (int step = 0, quiet = 0; step < MostSteps && quiet < QuietSteps; ++step) {
        engine.Step();
        if (engine.Input().QuitRequested()) {
            return false;
        }
        // Only an unbroken run counts: busy, idle, busy, idle, idle, idle ends after six steps,
        // since the second busy one resets the count.
        quiet = engine.Assets().IsBusy() ? 0 : quiet + 1;
    }
    return true;
}

void RunUntilQuit(SdlHost& host, Engine& engine) {
    GlRenderer renderer;
    Painter painter;
    StepPacer pacer(StepPacer::Clock::now());

    while (true) {
        for (int due = pacer.TakeSteps(StepPacer::Clock::now()); due > 0; --due) {
            engine.Step();
            if (engine.Input().QuitRequested()) {
                return;
            }
        }

        if (host.TakeExposed()) {
            renderer.Invalidate();
        }
        if (!host.IsMinimised()) {
            // `KeepsLastFrame` is asked before `Present`, which may change the answer for the next
            // frame.
            const std::optional<PixelArea> changed = renderer.Show(
                painter.Paint(engine.GetWorld()), host.CurrentDisplay().pixels, host.KeepsLastFrame());
            if (changed) {
                host.Present(*changed);
            }
        }

        std::this_thread::sleep_until(pacer.NextStep());
    }
}

} // namespace

int RunGame(const std::string& title, const std::function<void(Engine&)>& start) {
    MapLargeBlocksApart();
    try {
        // Declared before the engine so that it is destroyed after it. Both are gone when the
        // handler runs, hence the static `Report`.
        SdlHost host(title, {FindAssetFolder()});
        Engine engine(host);
        start(engine);
        if (HurryThroughStartUp(engine)) {
            RunUntilQuit(host, engine);
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        SdlHost::Report(title, error.what());
        return EXIT_FAILURE;
    }
}

} // namespace engine
