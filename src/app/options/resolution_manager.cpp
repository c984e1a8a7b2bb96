/*
 * Keeps the display's modes in one list and finds the mode nearest to a wanted size and rate. The
 * search settles width first, then height among modes of that width, then rate among modes of that
 * size, so a narrow mode never gets a height that belongs to a wider one.
 */
#include "app/options/resolution_manager.h"

#include "engine/core/global.h"
#include "engine/engine.h"
#include "engine/platform/host.h"

namespace ostrel::ResolutionManager {

namespace {

struct ReportedModes {
    std::vector<engine::DisplayMode> modes = engine::Engine::Current().GetHost().DisplayModes();
};

} // namespace

const std::vector<engine::DisplayMode>& Resolutions() {
    return engine::Global<ReportedModes>().modes;
}

int FindClosestIndex(int targetWidth, int targetHeight, int targetRefresh,
                     std::span<const engine::DisplayMode> modes) {
    engine::DisplayMode best;
    for (const engine::DisplayMode& mode : modes) {
        if (mode.width <= targetWidth) {
            best.width = std::max(best.width, mode.width);
        }
    }

    for (const engine::DisplayMode& mode : modes) {
        if (mode.width == best.width && mode.height <= targetHeight) {
            best.height = std::max(best.height, mode.height);
        }
    }

    // The limit is tested on the rounded rate, but the reported rate is kept so that best can
    // equal an entry in the list. A 59 mode counts as 60: it fits a target of 60 but not one of
    // 59.
    for (const engine::DisplayMode& mode : modes) {
        const int rate = GetRoundedRefreshRate(mode.refreshRate);
        if (mode.width == best.width && mode.height == best.height && rate <= targetRefresh &&
            rate > best.refreshRate) {
            best.refreshRate = mode.refreshRate;
        }
    }

    const auto found = std::ranges::find(modes, best);
    return found != modes.end() ? static_cast<int>(found - modes.begin()) : -1;
}

int GetRoundedRefreshRate(int refreshRate) {
    for (const int usual : {24, 30, 48, 60, 75, 144, 165}) {
        if (refreshRate == usual || refreshRate == usual - 1) {
            return usual;
        }
    }

    // 75 and 165 are in the list above because this rule would turn them into 76 and 166. Here 119
    // becomes 120 and 50 stays 50.
    constexpr int Common = 60;
    return refreshRate > Common && refreshRate % 2 == 1 ? refreshRate + 1 : refreshRate;
}

} // namespace ostrel::ResolutionManager
