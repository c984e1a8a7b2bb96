/*
 * Keeps track of which tiers a home owns, sells new ones and works out what they grant. One tier
 * tree is shared by all homes: GetOstrelData loads it, and the static lookups return null until it
 * is there. Each home has its own tierLevels, shaped after the tree by populateTierLevels.
 * Ownership changes go through SetGroupTierLevel, which rebuilds the equipment and treasure pools
 * through ParseUnlocks, and the item getters read those pools.
 */
#include "content/authoring.h"
#include "content/records/treasure_data.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "home/model/ostrel.h"

namespace ostrel {

namespace {

// Bounds both the search for a blessing and the glory range of a random treasure.
constexpr int TopTier = 3;

/// Quests grant these, so nothing is asked of their buyer.
constexpr std::array UncheckedGroups{TierGroup::Base, TierGroup::Pirates, TierGroup::Glacier};

struct SharedTree {
    std::shared_ptr<const OstrelTierTree> ostrelData;
    engine::Event<> dataCallback;
};

void TreeLoaded(const engine::Load& load) {
    if (!load.Succeeded()) {
        throw engine::Error("{}", load.Failure());
    }

    // The tree is set before the event fires, so that a waiting callback can already use it.
    Ostrel::SetTree(load.Result<OstrelTierTree>());
    engine::Global<SharedTree>().dataCallback.TakeAndFire();
}

} // namespace

// With the tree present the callback runs before this returns; otherwise it runs once loading has
// succeeded. Callers must cope with both.
void Ostrel::GetOstrelData(engine::Event<> callback) {
    if (Tree() != nullptr) {
        callback.Fire();
        return;
    }

    engine::Global<SharedTree>().dataCallback = std::move(callback);
    engine::Loader::Current()
        .Request<OstrelTierTree>("Assets/Data/Ostrel/OstrelTierTree.asset")
        ->completed.Add(TreeLoaded);
}

// The shared pointer stays in the global, so the raw pointer is good only until SetTree replaces
// the tree.
const OstrelTierTree* Ostrel::Tree() {
    return engine::Global<SharedTree>().ostrelData.get();
}

void Ostrel::SetTree(std::shared_ptr<const OstrelTierTree> tree) {
    engine::Global<SharedTree>().ostrelData = std::move(tree);
}

const OstrelTierData* Ostrel::GetGroupTierData(TierGroup group, int tier) {
    return Tree() != nullptr ? Tree()->GetGroupTierData(group, tier) : nullptr;
}

std::shared_ptr<const OstrelRoomData> Ostrel::GetRoomData(std::string_view systemName) {
    return Tree() != nullptr ? Tree()->GetRoomData(systemName) : nullptr;
}

bool Ostrel::HasUnlock(TierGroup group, int tier) const {
    const auto owned = std::ranges::find(tierLevels, group, &OstrelTierLevel::group);
    return owned != tierLevels.end() && owned->LevelUnlocked(tier);
}

// Returns true only when the tier becomes owned through this call. Setting an owned tier again,
// clearing one, or naming an unknown group or tier returns false.
bool Ostrel::SetGroupTierLevel(TierGroup group, int tier, bool enabled) {
    const auto owned = std::ranges::find(tierLevels, group, &OstrelTierLevel::group);
    if (owned == tierLevels.end() || tier < 1 || tier > std::ssize(owned->levels)) {
        return false;
    }

    const int before = std::exchange(owned->levels[tier - 1], enabled ? 1 : 0);
    dirt();
    // The pools are derived from tierLevels, so they are rebuilt after each change; otherwise they
    // would still offer a lost tier's items or lack a new one's.
    ParseUnlocks();
    return enabled && before == 0;
}

// Takes the two parts of a tier id: 12 and C give the group with enum value 13 and tier 3.
bool Ostrel::SetGroupTierLevel(int groupNumber, char tierLetter, bool enabled) {
    return SetGroupTierLevel(static_cast<TierGroup>(groupNumber + 1), tierLetter - 'A' + 1, enabled);
}

// Only a value of exactly 1 counts as owned. A list longer than the group has its extra entries
// ignored, and a shorter one leaves the remaining tiers as they were.
void Ostrel::SetGroupLevel(TierGroup group, const std::vector<int>& levels) {
    for (int tier = 1; tier <= std::ssize(levels); ++tier) {
        SetGroupTierLevel(group, tier, levels[tier - 1] == 1);
    }
}

int Ostrel::NumSectionTierUnlocks(TierGroup group, int tier) const {
    return Tree() != nullptr ? NumSectionTierUnlocks(Tree()->GetSection(group), tier) : 0;
}

int Ostrel::NumSectionTierUnlocks(TierSection section, int tier) const {
    if (Tree() == nullptr) {
        return 0;
    }
    return static_cast<int>(std::ranges::count_if(Tree()->GetSectionGroups(section),
                                                  [&](TierGroup group) { return HasUnlock(group, tier); }));
}

bool Ostrel::CanBuy(TierGroup group, int tier) const {
    const OstrelTierData* entry = GetGroupTierData(group, tier);
    if (entry == nullptr || HasUnlock(group, tier)) {
        return false;
    }
    if (std::ranges::count(UncheckedGroups, group) > 0) {
        return true;
    }

    // Above tier 1, enough groups of the same section must own the tier below. For tier 3 that
    // means at least OwnersToAdvance groups owning tier 2, whether or not this group is among
    // them.
    const bool sectionReady = tier == 1 || NumSectionTierUnlocks(group, tier - 1) >= OwnersToAdvance;
    return gold >= entry->cost && sectionReady && (!entry->chainded || HasUnlock(group, tier - 1));
}

bool Ostrel::Buy(TierGroup group, int tier) {
    if (!CanBuy(group, tier)) {
        return false;
    }

    // A negative cost is treated as zero, so buying can never add gold.
    SpendGold(std::max(GetGroupTierData(group, tier)->cost, 0));
    SetGroupTierLevel(group, tier, true);
    if (std::ranges::count(OstrelTierGroup::blessingGroups, group) > 0) {
        lastBlessing = group;
    }
    return true;
}

// Goes from the highest tier down, so the best owned blessing wins. An owned tier without a
// blessing is passed over in favour of a lower one.
std::shared_ptr<const BlessingData> Ostrel::GetGroupBlessing(TierGroup group) const {
    for (int tier = TopTier; tier >= 1; --tier) {
        if (HasUnlock(group, tier) && GetGroupTierData(group, tier)->blessing) {
            return GetGroupTierData(group, tier)->blessing;
        }
    }
    return nullptr;
}

// Hope counts from 1 and picks the pool one index below it. Null marks a value with no pool, which
// ParseUnlocks uses as its range check.
const Ostrel::Items* Ostrel::GetLevelEquipment(int hope) const {
    return hope >= 1 && hope <= std::ssize(equipment) ? &equipment[hope - 1] : nullptr;
}

// Owned equipment is searched first. With searchAll the tree's loot groups follow, so the result
// may be something the home does not own.
std::shared_ptr<const TreasureData> Ostrel::GetEquipmentByName(std::string_view id, bool searchAll) const {
    for (const Items& pool : equipment) {
        if (auto item = FindAsset(pool, id)) {
            return item;
        }
    }
    return searchAll && Tree() != nullptr ? Tree()->GetEquipmentByName(id) : nullptr;
}

std::shared_ptr<const TreasureData> Ostrel::GetTreasureByName(std::string_view id) const {
    return FindAsset(treasures, id);
}

std::shared_ptr<const TreasureData> Ostrel::GetRandomTreasure(int level, int range) const {
    range = std::max(range, 0);
    // Both ends are clamped to 1 through 3. Level 3 with range 1 gives 2 to 3, and level 5 with
    // range 0 gives 3 to 3 rather than an empty span.
    const int lowest = engine::Clamp(level - range, 1, TopTier);
    const int highest = engine::Clamp(level + range, 1, TopTier);

    Items random = treasures;
    std::erase_if(random, [](const auto& treasure) { return !treasure->randomPool; });
    Items fitting = random;
    std::erase_if(
        fitting, [&](const auto& treasure) { return treasure->glory < lowest || treasure->glory > highest; });

    // Falls back step by step: treasures of fitting glory, then the random pool at any glory, then
    // every owned treasure, even those kept out of the random pool. The result is null only when
    // the home owns none.
    for (const Items* candidates : std::array<const Items*, 3>{&fitting, &random, &treasures}) {
        if (!candidates->empty()) {
            return engine::Rng().Pick(*candidates);
        }
    }
    return nullptr;
}

// Gives each group a zero for each of its tiers. SetGroupTierLevel refuses whatever has no slot
// here, so without a tree nothing can be owned.
void Ostrel::populateTierLevels() {
    tierLevels.clear();
    if (Tree() != nullptr) {
        for (const OstrelTierGroup* group : Tree()->Groups()) {
            tierLevels.push_back({group->group, std::vector(group->tierData.size(), 0)});
        }
    }
}

void Ostrel::ParseUnlocks() {
    // Starts from nothing, so that items of tiers no longer owned disappear. An item granted by
    // two owned tiers is listed twice.
    equipment = {};
    treasures.clear();

    for (const OstrelTierData* tier : OwnedTiers()) {
        for (const auto& item : tier->equipment) {
            if (GetLevelEquipment(item->hope) != nullptr) {
                equipment[item->hope - 1].push_back(item);
            } else {
                engine::LogError("Equipment {} hope ({}) is not in the range 1 to 3", item->AssetName(),
                                 item->hope);
            }
        }
        treasures.insert(treasures.end(), tier->treasures.begin(), tier->treasures.end());
    }
}

// The levels were sized from the tree, so each owned tier has an entry there as long as the tree
// is not swapped for one of another shape.
std::vector<const OstrelTierData*> Ostrel::OwnedTiers() const {
    std::vector<const OstrelTierData*> owned;
    for (const OstrelTierLevel& level : tierLevels) {
        for (int tier = 1; tier <= std::ssize(level.levels); ++tier) {
            if (level.LevelUnlocked(tier)) {
                owned.push_back(GetGroupTierData(level.group, tier));
            }
        }
    }
    return owned;
}

} // namespace ostrel
