#pragma once

#include "content/locale/qorv_string.h"
#include "content/records/skill_set.h"

namespace engine {
class Loader;
}

namespace ostrel {

class ClassData;

/// One room of the home. Its asset is named for the tier that grants it and for itself: "0B_TrophyRoom".
class OstrelRoomData : public engine::Record {
public:
    /// A group, counted from Base as 0, and a tier, counted from 'A'.
    struct Id {
        int number = 0;
        char letter = 'A';
    };

    static void Describe(engine::Schema<OstrelRoomData>& schema);
    static std::shared_ptr<const OstrelRoomData> Resolve(engine::Loader& loader, std::string_view path);

    std::string GetDescription() const { return description.Text(); }

    /// What saves know the room by.
    std::string SystemName() const;
    Id UnlockId() const;

    QorvString roomName;
    QorvString description;
    bool roomTooltip = false;
    std::string spriteName;

    /// The room keeps one living hero of this class.
    std::shared_ptr<const ClassData> roomClass;

    /// Extra health for every hero, on quests of at least that tier.
    int health = 0;
    int healthMinimumTier = 0;

    /// Upgrades for the classes that are named like these skills.
    std::vector<SkillSet> classUpgrades;
};

} // namespace ostrel
