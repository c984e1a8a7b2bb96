#pragma once

#include "interaction/tutorial/tutorial_step.h"

namespace ostrel {

/// A scripted lesson, and the moment at which it starts. Which step is running is kept by the screen.
class TutorialStage : public engine::Record {
public:
    enum class StageType { DungeonTurn, Battle, Ostrel };

    static void Describe(engine::Schema<TutorialStage>& schema);

    StageType type = StageType::DungeonTurn;

    /// The turn for a dungeon stage; for a battle stage, how many monsters have been beaten before it.
    int index = 0;

    // The stage takes the place of this state's work, so it must ask for a state again itself.
    DungeonState dungeonInteruptState = DungeonState::None;
    BattleState battleInteruptState = BattleState::None;
    OstrelState ostrelInteruptState = OstrelState::None;

    int battleRound = 0;
    TutorialSteps steps;
};

} // namespace ostrel
