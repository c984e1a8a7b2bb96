#pragma once

#include "content/conditions/run_conditions.h"
#include "content/records/monster_data.h"
#include "content/records/treasure_data.h"
#include "run/objectives/objective_type.h"

namespace ostrel {

/// One thing that a quest asks for. How far a run has got with it is kept by the run.
struct ObjectiveData {
    using Type = ObjectiveType;

    static void Describe(engine::Schema<ObjectiveData>& schema);

    /// How many monsters or treasures it takes.
    int Total() const;

    /// The names of the cells that an Arrive objective leads to.
    std::vector<std::string> Destinations() const;

    /// A lone description is never tested; of several, the first that applies is taken.
    std::optional<std::string> GetDescription(const ObjectiveValueGroup& values) const;

    Type type = Type::None;
    QorvStringList descriptions;

    /// Arrive: cell names joined by commas.
    std::string strArg;
    MonsterRateList targetMonsters;
    TreasureRateList targetTreasures;

    /// Without a target list: the dread or the hope that counts; 0 for any.
    int targetLevel = 0;

    /// With a `targetClass`: each monster name counts only once.
    bool targetTypes = false;
    int quantity = 0;
    MonsterData::MonsterClass targetClass = MonsterData::MonsterClass::None;

    /// If not, it waits until a script promotes the objectives.
    bool startsActive = true;

    /// Marks its cells on the map.
    bool highlight = false;

    /// Run for each destination reached.
    std::shared_ptr<const DataExecutable> onProgress;
    std::shared_ptr<const DataExecutable> onComplete;
};

using ObjectiveList = std::vector<ObjectiveData>;

/// What happens when a quest's turns run out.
struct TurnTimerAction {
    enum class Type { None, BossChat, HeroHealth, FailDungeon, Survive };

    static void Describe(engine::Schema<TurnTimerAction>& schema);

    std::optional<std::string> GetDescription(const QuestValueGroup& values) const;

    Type type = Type::None;

    /// BossChat: the dialogue's id.
    std::string strArg;

    /// HeroHealth: the hearts gained.
    float numArg = 0.0f;
    int turns = 0;
    QorvStringList descriptions;
    bool startsActive = true;
    bool endOnBossDefeat = false;
};

using TurnTimerActionList = std::vector<TurnTimerAction>;

} // namespace ostrel
