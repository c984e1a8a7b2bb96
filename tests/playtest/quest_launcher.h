#pragma once

#include "playtest/options.h"

namespace ostrel::playtest {

/// The set-up behind --quest and --class: it opens the first slot, and sends a hero on the quest whenever the
/// game is at home. When --home holds a campaign, the hero goes out from that home as the map would send it:
/// with the rooms' hearts and upgrades, the blessing offered first, and the hero of that class already hired
/// there.
class QuestLauncher {
public:
    explicit QuestLauncher(const Options& options) : quest(options.quest), heroClass(options.heroClass) {}

    /// After every step. Throws an `Error` for a quest or a class that does not exist.
    void Update();

private:
    enum class Stage { Title, Home, Leaving };

    void Launch() const;

    std::optional<std::string> quest;
    std::optional<std::string> heroClass;
    Stage stage = Stage::Title;
};

} // namespace ostrel::playtest
