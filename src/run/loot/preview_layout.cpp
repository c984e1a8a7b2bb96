/*
 * Works out where the parts of one preview row stand, with x = 0 as its middle. For settles the
 * total width, then the item's x, and steps rightwards from there, so each position rests on those
 * before it.
 */
#include "run/loot/preview_layout.h"

#include <algorithm>

namespace ostrel {

namespace {

constexpr float CardStep = 320.0f;
constexpr float ItemRoom = 400.0f;
constexpr float ArrowRoom = 160.0f;
constexpr float ArrowOffset = 280.0f;
constexpr float RightLimit = 1200.0f;
constexpr int ColumnHeight = 3;

int Columns(int tooltips) {
    return (tooltips + ColumnHeight - 1) / ColumnHeight;
}

/// A column stands in the middle of the strip's height, as the cards beside it do; the columns after the
/// first share its rows.
float RowY(int index, int tooltips, float step) {
    const float top = step * (static_cast<float>(std::min(tooltips, ColumnHeight)) - 1.0f) * 0.5f;
    return top - step * static_cast<float>(index % ColumnHeight);
}

} // namespace

PreviewLayout PreviewLayout::For(const PreviewContent& content) {
    const int traitColumns = Columns(content.traits);
    const int columns = traitColumns + content.cards + Columns(content.cardTraits);
    const engine::Vec2 step = content.tooltipStep;

    PreviewLayout layout;
    // Measured from the item's centre to the last column's at the default step: one column gives
    // 400 + 0 + 160 = 560.
    layout.width = ItemRoom + static_cast<float>(columns - 1) * CardStep + (columns > 0 ? ArrowRoom : 0.0f);
    layout.item.x = -layout.width / 2.0f;
    if (content.keepsRightEnd) {
        // Takes effect beyond a width of 2400: at 2600 the item moves from -1300 to -1400, which
        // puts the right end at 1200.
        layout.item.x = std::min(layout.item.x, RightLimit - layout.width);
    }
    layout.arrow.x = layout.item.x + ArrowOffset;

    // The first traits stand nearest to the cards.
    float x = layout.item.x + ItemRoom + ArrowRoom;
    for (int index = 0; index < content.traits; ++index) {
        // Of 4 traits, the first three go to column 1 and the fourth to column 0, further left.
        const int columnIndex = traitColumns - 1 - index / ColumnHeight;
        const auto column = static_cast<float>(columnIndex);
        layout.traits.emplace_back(x + step.x * column, RowY(index, content.traits, step.y));
    }
    x += step.x * static_cast<float>(traitColumns);

    for (int index = 0; index < content.cards; ++index, x += CardStep) {
        layout.cards.emplace_back(x, 0.0f);
    }

    for (int index = 0; index < content.cardTraits; ++index) {
        const int column = index / ColumnHeight;
        layout.cardTraits.emplace_back(x + CardStep * static_cast<float>(column),
                                       RowY(index, content.cardTraits, step.y));
    }
    return layout;
}

float OfferSlotX(int slot, int cardCount, float step) {
    // The skip slot is centred together with the cards: 3 cards at a step of 390 give -585, -195,
    // 195 and, for skip, 585.
    return step * (static_cast<float>(slot) - static_cast<float>(cardCount) / 2.0f);
}

} // namespace ostrel
