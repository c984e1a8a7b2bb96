/*
 * Numbers listeners from 1 up, so that none starts out equal to Listener::None, and instantiates
 * Event<> here.
 */
#include "engine/core/event.h"

namespace engine {

Listener detail::NextListener() {
    static std::uint64_t last = 0;
    return Listener{++last};
}

template class Event<>;

} // namespace engine
