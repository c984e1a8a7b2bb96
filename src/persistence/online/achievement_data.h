#pragma once

#include "engine/core/event.h"
#include "engine/core/schema.h"
#include "persistence/online/achievement_id.h"

namespace ostrel {

class AchievementList;

/// The ids that the stores know one achievement by.
struct AchievementData {
    static void Describe(engine::Schema<AchievementData>& schema);

    /// A table that cannot be loaded is logged; the callback runs either way.
    static void LoadAchievementList(engine::Event<> callback);

    /// Null until it has loaded.
    static const AchievementList* achievementList();

    AchievementID id{};
    std::string steamID;
    std::string epicID;
};

class AchievementList : public engine::Record {
public:
    static void Describe(engine::Schema<AchievementList>& schema);

    const AchievementData* GetAchievement(AchievementID id) const;
    const AchievementData* GetAchievement(std::string_view steamID) const;

    std::vector<AchievementData> achievementData;
};

} // namespace ostrel
