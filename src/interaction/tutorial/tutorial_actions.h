#pragma once

#include "interaction/tutorial/tutorial_step.h"

namespace engine {
class Node;
}

namespace ostrel {

class BattleManager;
class Card;
class DungeonStateManager;
class OstrelStateManager;
class TutorialRun;

/// A whole number, or 0 when the text is none.
int ParseWhole(std::string_view text);

/// Runs the step on whatever the run is bound to: shows its bubble, or does its action and completes.
/// `number` is the step's place in the stage, counted from 1.
void ExecuteStep(TutorialRun& run, const TutorialStep& step, int number);

/// What a step names: a panel of the dungeon's canvas, a button of the home, a holder of the battle screen.
engine::Node* FindTarget(const TutorialRun& run, std::string_view name);

/// "CARD:0,CARD:2": the cards that are there, in that order.
std::vector<Card*> CardsFromIds(const TutorialRun& run, std::string_view ids);

/// Waits for the player to look at a trait that a fighter has.
void ArmTraitExamine(TutorialRun& run, std::string_view traitName);

/// Places the step's bubble and shows it.
void PlaceBubble(TutorialRun& run, const TutorialStep& step);

} // namespace ostrel
