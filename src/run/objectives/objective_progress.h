#pragma once

#include "run/objectives/objective_data.h"

namespace ostrel {

/// How far one run has got with an objective. The objective's quest must outlive it.
class ObjectiveProgress {
public:
    explicit ObjectiveProgress(const ObjectiveData& objective);

    const ObjectiveData& Data() const { return *data; }
    int Remaining() const { return data->Total() - count; }
    bool IsComplete() const { return complete; }

    /// What its label says now, if anything.
    std::optional<std::string> Text() const;

    bool ValidTarget(const MonsterData& monster) const;
    bool ValidTarget(const TreasureData& treasure) const;
    bool ValidDestination(const std::string& name) const { return destinations.contains(name); }

    // Each counts a valid target, and answers whether that was the last one needed.
    bool Count(const MonsterData& monster);
    bool Count(const TreasureData& treasure);

    /// True the first time that a destination is reached, which also runs the objective's script.
    bool DestinationReached(const std::string& name);
    bool DestinationsComplete() const;

    void Complete();

private:
    const ObjectiveData* data;
    bool complete = false;
    int count = 0;

    /// Whether each has been reached.
    std::map<std::string, bool> destinations;
    std::vector<std::string> defeatedMonsterNames;
};

} // namespace ostrel
