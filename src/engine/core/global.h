#pragma once

#include <memory>

namespace engine {

namespace detail {
void AddGlobalReset(void (*reset)());
}

/// The one instance of a class, made on first use and dropped with the engine, so that a test starts afresh.
template <class T>
T& Global() {
    static std::unique_ptr<T> instance;
    if (!instance) {
        instance = std::make_unique<T>();
        detail::AddGlobalReset([] { instance.reset(); });
    }
    return *instance;
}

/// Drops them all, the youngest first.
void ResetGlobals();

} // namespace engine
