#include "presentation/cards/carosel_place.h"

#include <algorithm>

namespace ostrel {

namespace {

constexpr float CardWidth = 300.0f;

/// The fan is widest this many places out. Past it each place would lie further in, smaller, and at last
/// turned over, so the cards beyond wait stacked behind the card there.
constexpr int WidestFanPlace = 13;

/// How many places an item lies to the right of the middle of its row.
float FromMiddle(int index, int count) {
    return static_cast<float>(index) - static_cast<float>(count - 1) * 0.5f;
}

} // namespace

CaroselPlace CaroselPlace::InRow(int index, int count) {
    return {.position = {CardWidth * FromMiddle(index, count), 0.0f}};
}

CaroselPlace CaroselPlace::InFan(int offset) {
    const auto places = static_cast<float>(std::clamp(offset, -WidestFanPlace, WidestFanPlace));
    const float distance = std::abs(places);

    if (offset == 0) {
        return {};
    }
    if (std::abs(offset) == 1) {
        return {.position = {280.0f * places, -10.0f}, .degrees = -3.0f * places, .scale = 0.95f};
    }

    const float x = (54.0f - 2.0f * distance) * places + std::copysign(CardWidth, places);
    return {.position = {x, -5.0f * distance - 20.0f},
            .degrees = -3.5f * places,
            .scale = 0.95f - 0.05f * distance};
}

CaroselPlace CaroselPlace::Overlapped(int index, int count) {
    const float places = FromMiddle(index, count);
    const float steps = std::floor(std::abs(places));
    const float drop = 9.0f * steps + 4.0f * steps * (steps - 1.0f);

    return {.position = {120.0f * places, -20.0f - drop}, .degrees = -4.5f * places};
}

} // namespace ostrel
