/*
 * Works out what the player still lacks for a tier and words it for the screens, with the tier's
 * content line and icon beside it. `Of` compares the home with the tier's data, and `Text` joins
 * the result into one string. An empty string means that nothing is lacking. A tier without data
 * gives the same empty result, so callers look the entry up themselves.
 */
#include "home/screens/unlock_offer.h"

#include "app/atlas_cache.h"
#include "content/locale/texts.h"
#include "content/records/blessing_data.h"
#include "content/records/class_data.h"
#include "content/records/treasure_data.h"
#include "home/model/ostrel.h"
#include "home/model/ostrel_room_data.h"

namespace ostrel {

UnlockNeeds UnlockNeeds::Of(const Ostrel& home, TierGroup group, int tier) {
    const OstrelTierData* entry = Ostrel::GetGroupTierData(group, tier);
    if (entry == nullptr) {
        return {};
    }

    UnlockNeeds needs;
    // A price of 500 against 320 gold leaves 180; against 700 gold it leaves 0, not -200.
    needs.gold = std::max(entry->cost - home.Gold(), 0);
    // Both checks that follow look at `tier - 1`, which the first tier does not have.
    if (tier == 1) {
        return needs;
    }

    if (home.NumSectionTierUnlocks(group, tier - 1) < Ostrel::OwnersToAdvance) {
        needs.sectionTier = tier - 1;
    }
    if (entry->chainded && !home.HasUnlock(group, tier - 1)) {
        needs.prerequisite = Ostrel::GetGroupTierData(group, tier - 1)->Name().value_or("");
    }
    return needs;
}

// Each mix of needs has a string of its own, from "unlock_gold" to "unlock_gold_tier_prereq".
std::string UnlockNeeds::Text() const {
    std::string id = "unlock";
    std::vector<std::string> values;

    // The values go in the same order as the suffixes, since each string takes them by position.
    // Lacking 180 gold and owners of tier 2 gives "unlock_gold_tier" with 180, `OwnersToAdvance`
    // and 2.
    if (gold > 0) {
        id += "_gold";
        values.push_back(std::to_string(gold));
    }
    if (sectionTier > 0) {
        id += "_tier";
        values.push_back(std::to_string(Ostrel::OwnersToAdvance));
        values.push_back(std::to_string(sectionTier));
    }
    if (prerequisite) {
        id += "_prereq";
        values.push_back(*prerequisite);
    }
    return values.empty() ? "" : UIText(id, values);
}

std::string UnlockContent(const OstrelTierData& entry) {
    if (entry.blessing) {
        return entry.blessing->blessingTitle.Text();
    }
    if (entry.room && entry.room->roomClass) {
        return entry.room->roomClass->className.Text();
    }

    const std::vector count{std::to_string(entry.equipment.size())};
    // Without equipment the rarity falls to Common, which keeps `front()` off an empty list and
    // ends in the empty text. The first item's rarity stands for all: three items led by a Rare
    // one give "unlock_x_rare" with 3.
    switch (entry.equipment.empty() ? Rarity::Common : entry.equipment.front()->rarity) {
    case Rarity::Uncommon:
        return UIText("unlock_x_uncommon", count);
    case Rarity::Rare:
        return UIText("unlock_x_rare", count);
    case Rarity::Epic:
        return UIText("unlock_x_epic", count);
    default:
        return {};
    }
}

std::shared_ptr<const engine::Sprite> UnlockIcon(const OstrelTierData& entry) {
    if (entry.unlockSprite) {
        return entry.unlockSprite;
    }
    if (entry.blessing) {
        return AtlasCache::getAtlasSprite("UnlockIcons", entry.blessing->spriteName);
    }
    return entry.room ? AtlasCache::getAtlasSprite("UnlockIcons", entry.room->SystemName()) : nullptr;
}

} // namespace ostrel
