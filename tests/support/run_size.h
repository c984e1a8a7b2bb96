#pragma once

#include <cstdlib>

namespace ostrel {

/// How many rounds a seeded test plays: its small share, or all of them when OSTREL_LONG_TESTS is set.
inline int RunSize(int share, int whole) {
    return std::getenv("OSTREL_LONG_TESTS") != nullptr ? whole : share;
}

} // namespace ostrel
