#pragma once

#include "engine/core/math.h"

#include <vector>

namespace ostrel {

/// What one row of a loot preview holds.
struct PreviewContent {
    /// The traits' tooltips, and the one for hearts.
    int traits = 0;
    int cards = 0;

    /// The tooltips of the traits that the cards name.
    int cardTraits = 0;

    /// From one tooltip to the next, across and down.
    engine::Vec2 tooltipStep{320.0f, 140.0f};

    /// A row that keeps its right end in view is shifted left when it is too wide to be centred.
    bool keepsRightEnd = false;
};

/// From left to right: the item, an arrow, traits in columns of three, cards, and the cards' traits.
struct PreviewLayout {
    static PreviewLayout For(const PreviewContent& content);

    float width = 0.0f;
    engine::Vec2 item{};
    engine::Vec2 arrow{};
    std::vector<engine::Vec2> traits;
    std::vector<engine::Vec2> cards;
    std::vector<engine::Vec2> cardTraits;
};

/// From the middle of one offered card to the next, where the row has room.
inline constexpr float OfferStep = 390.0f;

/// The x of an offer's slot, a step from the one before; the slot after the last card is the skip button's.
float OfferSlotX(int slot, int cardCount, float step = OfferStep);

} // namespace ostrel
