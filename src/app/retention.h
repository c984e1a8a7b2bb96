#pragma once

namespace ostrel {

/// How long a cache keeps an entry.
enum class Retention {
    /// Until the home or a dungeon is left.
    Unloadable,
    Permanent,
};

} // namespace ostrel
