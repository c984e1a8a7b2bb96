#pragma once

#include "content/locale/qorv_string.h"
#include "content/tier_group.h"

namespace engine {
struct Sprite;
}

namespace ostrel {

class BlessingData;
class OstrelRoomData;
class TreasureData;

enum class TierSection { Base, Wendrakes, Blessings, Loot };

/// One thing that the home can own.
struct OstrelTierData {
    static void Describe(engine::Schema<OstrelTierData>& schema);

    /// Its own name, or else its room's.
    std::optional<std::string> Name() const;

    QorvString unlockName;
    std::shared_ptr<const OstrelRoomData> room;
    int cost = 0;

    /// Needs the same group's tier below it.
    bool chainded = true;
    std::vector<std::shared_ptr<const TreasureData>> equipment;
    std::vector<std::shared_ptr<const TreasureData>> treasures;
    std::shared_ptr<const BlessingData> blessing;
    std::shared_ptr<const engine::Sprite> unlockSprite;

    // These follow from its place in the tree. The id is like "12A": the group less one, and the tier's
    // letter.
    TierGroup group = TierGroup::None;
    std::string id;
};

struct OstrelTierGroup {
    static void Describe(engine::Schema<OstrelTierGroup>& schema);

    static constexpr std::array blessingGroups{TierGroup::Crone, TierGroup::Warrior, TierGroup::HealAid,
                                               TierGroup::Trickster};
    static constexpr std::array lootGroups{TierGroup::Smith, TierGroup::Leather, TierGroup::Wood,
                                           TierGroup::Curio};

    TierGroup group = TierGroup::None;
    TierSection section = TierSection::Base;

    /// Tier 1 first.
    std::vector<OstrelTierData> tierData;
};

/// A tier that was just bought.
struct OstrelUnlock {
    TierGroup group = TierGroup::None;
    int level = 0;
};

/// Everything that the home can own: rooms, blessings, equipment and treasures. Lookups answer null for
/// what is not there.
class OstrelTierTree : public engine::Record {
public:
    static void Describe(engine::Schema<OstrelTierTree>& schema);

    /// Numbers the tiers and gathers their rooms. Loading does this.
    void ParseData();

    /// In tree order, which is also the order of a save's tier levels.
    std::vector<const OstrelTierGroup*> Groups() const;

    std::shared_ptr<const OstrelRoomData> GetRoomData(std::string_view systemName) const;
    const OstrelTierGroup* GetGroup(TierGroup group) const;
    const OstrelTierData* GetTierDataById(std::string_view id) const;

    /// Tiers count from 1.
    const OstrelTierData* GetGroupTierData(TierGroup group, int tier) const;
    TierSection GetSection(TierGroup group) const;
    std::vector<TierGroup> GetSectionGroups(TierSection section) const;

    /// Among the loot groups, owned or not.
    std::shared_ptr<const TreasureData> GetEquipmentByName(std::string_view assetName) const;

    std::vector<OstrelTierGroup> baseGroup;
    std::vector<OstrelTierGroup> wendrakesGroup;
    std::vector<OstrelTierGroup> blessingsGroup;
    std::vector<OstrelTierGroup> lootGroup;
    std::vector<OstrelTierGroup> miscGroup;

    /// Only rooms that no tier grants need to be authored here.
    std::vector<std::shared_ptr<const OstrelRoomData>> allRooms;
};

} // namespace ostrel
