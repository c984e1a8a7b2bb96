#pragma once

#include "engine/platform/display.h"

#include <span>
#include <vector>

namespace ostrel::ResolutionManager {

/// The display's modes, in the order in which it first reported them.
const std::vector<engine::DisplayMode>& Resolutions();

/// The closest mode that does not exceed the target, by width, then height, then refresh rate; or -1.
int FindClosestIndex(int targetWidth, int targetHeight, int targetRefresh,
                     std::span<const engine::DisplayMode> modes = Resolutions());

/// A rate as the player knows it: 60 for 59.
int GetRoundedRefreshRate(int refreshRate);

} // namespace ostrel::ResolutionManager
