#pragma once

namespace ostrel {

/// The speed at which an animator plays a clip of one second in that time; for 0, at once.
constexpr float ClipSpeed(float seconds) {
    constexpr float Instant = 10000.0f;
    return seconds == 0.0f ? Instant : 1.0f / seconds;
}

} // namespace ostrel
