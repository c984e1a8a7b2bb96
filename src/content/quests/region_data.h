#pragma once

#include "content/locale/qorv_string.h"
#include "content/region.h"

namespace engine {
struct Sprite;
}

namespace ostrel {

class QuestData;
class RegionData;

/// One place on the world map: a few quests that are played in order, and a trophy for the last.
class AdvantureData : public engine::Record {
public:
    /// What follows the adventure's id in the id of each of its quests.
    static constexpr std::string_view QuestLetters = "ABC";

    static void Describe(engine::Schema<AdvantureData>& schema);
    static std::shared_ptr<const AdvantureData> Resolve(engine::Loader& loader, std::string_view path);

    /// The number before the first "-" of the asset name; 0 when there is none.
    int Id() const;
    std::shared_ptr<const QuestData> LastQuest() const;

    /// Links the adventure to its region and its quests to it. Returns the id.
    int Parse(const RegionData& owner) const;

    QorvString adventureName;
    QorvString trophyName;
    std::string trophySprite;
    std::shared_ptr<const engine::Sprite> icon;

    // The journal pages shown when it is revealed and when it is completed; negative for none.
    int journalPage = -1;
    int journalPageOnCompletion = 0;

    std::vector<std::shared_ptr<const QuestData>> quests;

    /// Adventure ids that must all be completed first. An entry such as "4|5" is met by either.
    std::vector<std::string> questPrereqs;

    /// The adventures to try to unlock once this one is completed.
    std::vector<std::string> questUnlocks;
    mutable engine::Ref<const RegionData> region;
};

/// A part of the world and its adventures.
class RegionData : public engine::Record {
public:
    using Regions = Region;

    static void Describe(engine::Schema<RegionData>& schema);

    Region region = Region::None;
    QorvString regionName;

    /// Handed down to each of its quests.
    int tier = 0;
    std::vector<std::shared_ptr<const AdvantureData>> adventures;
};

} // namespace ostrel
