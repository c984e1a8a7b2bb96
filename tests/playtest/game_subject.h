/*
 * Puts the real game behind the Subject interface, so that a run can start it, let it add to the
 * tally and ask for its state as text. Both the program and the home player's test hand one to
 * Run.
 */
#pragma once

#include "playtest/options.h"
#include "playtest/quest_launcher.h"
#include "playtest/quest_watch.h"
#include "playtest/subject.h"

namespace ostrel::playtest {

/// The real game.
class GameSubject final : public Subject {
public:
    void Start(engine::Engine& engine, const Options& chosen) override;
    void Observe(Tally& tally) override;
    std::string ScreenState() const override;
    std::string Progress() const override;
    std::string Diagnosis() const override;
    const engine::Node* Foreground() const override;

private:
    void ApplySettings();
    std::string ScreenWithoutBubble() const;

    Options options;
    std::optional<QuestLauncher> launcher;
    QuestWatch quests;
    bool settingsApplied = false;
    bool inBattle = false;
};

} // namespace ostrel::playtest
