#pragma once

#include "home/model/ostrel_tier_tree.h"

// What the screens say about a tier that is for sale.
namespace ostrel {

class Ostrel;

/// What stands between the player and a tier.
struct UnlockNeeds {
    static UnlockNeeds Of(const Ostrel& home, TierGroup group, int tier);

    /// Nothing but gold is lacking.
    bool InReach() const { return sectionTier == 0 && !prerequisite; }

    /// Empty when nothing is lacking.
    std::string Text() const;

    int gold = 0;

    /// The tier of which the section owns too few, or 0.
    int sectionTier = 0;

    /// The name of the group's tier below, when that is needed and not owned.
    std::optional<std::string> prerequisite;
};

/// The blessing, the class or the number of items that it brings.
std::string UnlockContent(const OstrelTierData& entry);

/// Its own picture, or else its blessing's or its room's from the cached atlas.
std::shared_ptr<const engine::Sprite> UnlockIcon(const OstrelTierData& entry);

} // namespace ostrel
