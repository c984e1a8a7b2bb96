#pragma once

#include "engine/core/ref.h"
#include "playtest/subject.h"

#include <optional>

namespace ostrel {
class DungeonStateManager;
}

namespace ostrel::playtest {

/// Counts each quest as its summary is closed, and logs an error unless the gold shown is the gold saved.
class QuestWatch {
public:
    void Observe(Tally& tally);

private:
    engine::Ref<const DungeonStateManager> watched;
    int goldBefore = 0;

    /// Set while the summary is up.
    std::optional<bool> won;
};

// What the subject tells of a run and its battle.
std::string QuestScreen(const DungeonStateManager& run);
std::string QuestProgress(const DungeonStateManager& run);
std::string QuestDiagnosis(const DungeonStateManager& run);

} // namespace ostrel::playtest
