/*
 * Asks SDL to lower the calling thread's priority, and carries on whether or not the system
 * agrees.
 */
#include "engine/platform/threads.h"

#include <SDL.h>

namespace engine {

void LowerThreadPriority() {
    SDL_SetThreadPriority(SDL_THREAD_PRIORITY_LOW);
}

} // namespace engine
