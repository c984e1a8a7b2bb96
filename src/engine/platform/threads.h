#pragma once

namespace engine {

/// Gives the calling thread the lowest priority, where the system allows it.
void LowerThreadPriority();

} // namespace engine
