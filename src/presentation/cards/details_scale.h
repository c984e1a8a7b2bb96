#pragma once

#include <algorithm>

namespace ostrel {

/// The height on a card's scroll that its flavour text and its details share.
inline constexpr float ScrollRoom = 200.0f;

/// How far the details shrink to fit beside the flavour. However long that is, they stay in sight.
constexpr float DetailsScale(float flavourHeight, float detailsHeight) {
    constexpr float Smallest = 0.1f;

    if (detailsHeight <= 0.0f) {
        return 1.0f;
    }
    return std::clamp((ScrollRoom - flavourHeight) / detailsHeight, Smallest, 1.0f);
}

} // namespace ostrel
