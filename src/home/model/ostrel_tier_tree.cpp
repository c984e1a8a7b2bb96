/*
 * Holds the authored catalogue of what a home can own and answers lookups in it. Five lists of
 * groups are read through the schema, after which ParseData numbers the tiers, collects their
 * rooms and rejects inconsistent data. Most lookups go through Groups, which joins the five lists
 * in one fixed order. The raw pointers they return point into the tree's own vectors, so they last
 * only while the tree lives and those vectors are left alone.
 */
#include "home/model/ostrel_tier_tree.h"

#include "content/authoring.h"
#include "content/records/blessing_data.h"
#include "content/records/treasure_data.h"
#include "engine/render/sprite.h"
#include "home/model/ostrel_room_data.h"

namespace ostrel {

static const engine::Registration<OstrelTierTree> registration;

namespace {

// This order is the one that Groups returns, and a home lays out its tier levels by it. A list
// missing here would be neither numbered nor found by group.
constexpr std::array GroupLists{&OstrelTierTree::baseGroup, &OstrelTierTree::wendrakesGroup,
                                &OstrelTierTree::blessingsGroup, &OstrelTierTree::lootGroup,
                                &OstrelTierTree::miscGroup};

} // namespace

// The group and id are not read from data, since ParseData fills them in from the tier's place in
// the tree.
void OstrelTierData::Describe(engine::Schema<OstrelTierData>& schema) {
    schema.Field("unlockName", &OstrelTierData::unlockName);
    schema.Field("room", &OstrelTierData::room);
    schema.Field("cost", &OstrelTierData::cost);
    schema.Field("chainded", &OstrelTierData::chainded);
    schema.Field("equipment", &OstrelTierData::equipment);
    schema.Field("treasures", &OstrelTierData::treasures);
    schema.Field("blessing", &OstrelTierData::blessing);
    schema.Field("unlockSprite", &OstrelTierData::unlockSprite);
}

// Empty when neither the tier nor its room has a name, so callers must check before using it.
std::optional<std::string> OstrelTierData::Name() const {
    if (!unlockName.text.empty()) {
        return unlockName.Text();
    }
    if (room && !room->roomName.text.empty()) {
        return room->roomName.Text();
    }
    return std::nullopt;
}

void OstrelTierGroup::Describe(engine::Schema<OstrelTierGroup>& schema) {
    schema.Required("group", &OstrelTierGroup::group);
    schema.Required("section", &OstrelTierGroup::section);
    schema.Required("tierData", &OstrelTierGroup::tierData);
}

void OstrelTierTree::Describe(engine::Schema<OstrelTierTree>& schema) {
    schema.Field("baseGroup", &OstrelTierTree::baseGroup);
    schema.Field("wendrakesGroup", &OstrelTierTree::wendrakesGroup);
    schema.Field("blessingsGroup", &OstrelTierTree::blessingsGroup);
    schema.Field("lootGroup", &OstrelTierTree::lootGroup);
    schema.Field("miscGroup", &OstrelTierTree::miscGroup);
    schema.Field("allRooms", &OstrelTierTree::allRooms);
    schema.AfterRead(&OstrelTierTree::ParseData);
}

void OstrelTierTree::ParseData() {
    for (const auto list : GroupLists) {
        for (OstrelTierGroup& group : this->*list) {
            // GetGroup returns the first match in tree order, so a second group with the same
            // value finds the earlier one instead of itself and fails here.
            Require(GetGroup(group.group) == &group, "the group {} is there twice",
                    engine::EnumName(group.group));

            // Letters restart at A in each group. For a group whose enum value is 13, the tiers
            // become 12A, 12B, 12C; Ostrel's overload that takes a number and a letter reverses
            // this.
            char letter = 'A';
            for (OstrelTierData& tier : group.tierData) {
                tier.group = group.group;
                tier.id = fmt::format("{}{}", static_cast<int>(group.group) - 1, letter++);
                // A room already in the list is neither added again nor checked against this
                // tier's id. That covers authored rooms and those granted by an earlier tier.
                if (tier.room && std::ranges::count(allRooms, tier.room) == 0) {
                    // The underscore is part of the check: tier 12A accepts an asset name starting
                    // with 12A_, but not one starting with 12AB.
                    Require(tier.room->AssetName().starts_with(tier.id + '_'),
                            "the room {} is granted by tier {}", tier.room->AssetName(), tier.id);
                    allRooms.push_back(tier.room);
                }
            }
        }
    }

    // Runs once every room is gathered. A lookup by name stops at the first match, so a second
    // room with that name would be unreachable, and it fails here instead.
    for (const auto& room : allRooms) {
        Require(GetRoomData(room->SystemName()) == room, "two rooms are named {}", room->SystemName());
    }
}

std::vector<const OstrelTierGroup*> OstrelTierTree::Groups() const {
    std::vector<const OstrelTierGroup*> groups;
    for (const auto list : GroupLists) {
        for (const OstrelTierGroup& group : this->*list) {
            groups.push_back(&group);
        }
    }
    return groups;
}

std::shared_ptr<const OstrelRoomData> OstrelTierTree::GetRoomData(std::string_view systemName) const {
    const auto found = std::ranges::find(allRooms, systemName, &OstrelRoomData::SystemName);
    return found != allRooms.end() ? *found : nullptr;
}

const OstrelTierGroup* OstrelTierTree::GetGroup(TierGroup group) const {
    const auto groups = Groups();
    const auto found = std::ranges::find(groups, group, &OstrelTierGroup::group);
    return found != groups.end() ? *found : nullptr;
}

// Ids exist only once ParseData has run.
const OstrelTierData* OstrelTierTree::GetTierDataById(std::string_view id) const {
    for (const OstrelTierGroup* group : Groups()) {
        const auto found = std::ranges::find(group->tierData, id, &OstrelTierData::id);
        if (found != group->tierData.end()) {
            return &*found;
        }
    }
    return nullptr;
}

// Tier 1 is the element at index 0. Zero, negative numbers and tiers past the end of the group
// give null.
const OstrelTierData* OstrelTierTree::GetGroupTierData(TierGroup group, int tier) const {
    const OstrelTierGroup* found = GetGroup(group);
    if (found == nullptr || tier < 1 || tier > std::ssize(found->tierData)) {
        return nullptr;
    }
    return &found->tierData[tier - 1];
}

// A group that is not in the tree counts as Base, so this answer does not prove that the group
// exists.
TierSection OstrelTierTree::GetSection(TierGroup group) const {
    const OstrelTierGroup* found = GetGroup(group);
    return found != nullptr ? found->section : TierSection::Base;
}

std::vector<TierGroup> OstrelTierTree::GetSectionGroups(TierSection section) const {
    std::vector<TierGroup> members;
    for (const OstrelTierGroup* group : Groups()) {
        if (group->section == section) {
            members.push_back(group->group);
        }
    }
    return members;
}

// Searches the loot lists alone, so equipment granted by a tier in another list is not found here.
std::shared_ptr<const TreasureData> OstrelTierTree::GetEquipmentByName(std::string_view assetName) const {
    for (const OstrelTierGroup& group : lootGroup) {
        for (const OstrelTierData& tier : group.tierData) {
            if (auto item = FindAsset(tier.equipment, assetName)) {
                return item;
            }
        }
    }
    return nullptr;
}

} // namespace ostrel
