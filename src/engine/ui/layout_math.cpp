/*
 * Does the arithmetic of layouts on plain numbers, keeping no state and touching no node. A line
 * is first measured by adding its items up or taking the largest, and the totals then decide how a
 * given room is shared among them. The remaining functions count grid cells, fit aspect ratios and
 * blend screen scales.
 */
#include "engine/ui/layout_math.h"

#include <algorithm>
#include <cmath>

namespace engine {

LayoutSize MeasureAlongLine(std::span<const LineItem> items, float spacing) {
    const float gaps = items.empty() ? 0.0f : spacing * static_cast<float>(items.size() - 1);
    LayoutSize total{gaps, gaps, 0.0f};

    for (const LineItem& item : items) {
        total.minimum += item.wish.minimum * item.scale;
        total.preferred += item.wish.preferred * item.scale;
        total.flexible += item.wish.flexible;
    }
    return total;
}

LayoutSize MeasureAcrossLine(std::span<const LineItem> items) {
    LayoutSize total{0.0f, 0.0f, 0.0f};

    for (const LineItem& item : items) {
        total.minimum = std::max(total.minimum, item.wish.minimum * item.scale);
        total.preferred = std::max(total.preferred, item.wish.preferred * item.scale);
        total.flexible = std::max(total.flexible, item.wish.flexible);
    }
    return total;
}

std::vector<Extent> ShareLine(std::span<const LineItem> items, Extent room, float spacing, float alignment) {
    const LayoutSize total = MeasureAlongLine(items, spacing);
    // The gaps are in both totals and cancel out here. Two items of minimum 10 and preferred 30
    // with spacing 10 total 30 and 70; a room of 50 gives comfort 0.5, so each becomes 20 long.
    const float give = total.preferred - total.minimum;
    const float comfort = give > 0.0f ? Clamp01((room.size - total.minimum) / give) : 0.0f;
    const float surplus = room.size - total.preferred;

    float position = room.start;
    float perFlexible = 0.0f;
    if (surplus > 0.0f && total.flexible > 0.0f) {
        perFlexible = surplus / total.flexible;
    } else {
        // A line that overflows keeps its alignment too, so a centred one sticks out on both sides.
        position += (room.size - Lerp(total.minimum, total.preferred, comfort)) * alignment;
    }

    std::vector<Extent> slots;
    slots.reserve(items.size());
    for (const LineItem& item : items) {
        // Flexible room is already in units of the line, so it is added after the scale and not
        // multiplied by it.
        const float size = Lerp(item.wish.minimum, item.wish.preferred, comfort) * item.scale +
                           item.wish.flexible * perFlexible;
        slots.push_back({position, size});
        position += size + spacing;
    }
    return slots;
}

Extent FitAcrossLine(const LineItem& item, Extent room, float alignment) {
    const float most = item.wish.flexible > 0.0f ? room.size : item.wish.preferred * item.scale;
    const float size = Clamp(room.size, item.wish.minimum * item.scale, most);

    // An inflexible item that prefers 40 in a room of 100 stays 40 long and starts at 30 when
    // centred.
    return {room.start + (room.size - size) * alignment, size};
}

float GridLength(int count, float cell, float spacing) {
    return count > 0 ? static_cast<float>(count) * (cell + spacing) - spacing : 0.0f;
}

int CellsThatFit(float length, float cell, float spacing) {
    constexpr float Tolerance = 0.001f;
    constexpr float Countless = 1e6f;

    const float pitch = cell + spacing;
    // The last cell needs no gap after it, so one spacing is added to the length: 34 with cells of
    // 10 and spacing 2 gives 36 / 12, or 3. The tolerance keeps rounding from losing a cell that
    // just fits. A pitch of zero or less is never divided by, and the cap keeps the count within
    // an int.
    const float count = pitch > 0.0f ? (length + spacing + Tolerance) / pitch : Countless;
    return static_cast<int>(Clamp(count, 1.0f, Countless));
}

Vec2 FitInside(Vec2 room, float aspect) {
    // A room of 200 by 100 with aspect 1 gives 100 by 100 here, and 200 by 200 in `Cover`.
    return room.y * aspect < room.x ? Vec2{room.y * aspect, room.y} : Vec2{room.x, room.x / aspect};
}

Vec2 Cover(Vec2 room, float aspect) {
    return room.y * aspect > room.x ? Vec2{room.y * aspect, room.y} : Vec2{room.x, room.x / aspect};
}

float MatchScale(Vec2 screen, Vec2 reference, float match) {
    const Vec2 ratio = screen / reference;

    // Blended as factors, so that twice as wide and half as high cancel out.
    return std::pow(ratio.x, 1.0f - match) * std::pow(ratio.y, match);
}

} // namespace engine
