/*
 * Runs authored tutorial steps on a live quest and checks which step the run stands on, what its
 * bubble shows and when input is unlocked. A test writes its steps as JSON, passes the parsed
 * stage to Start, then lets game time pass with RunFor and clicks with Submit. The quest, the
 * bubble and the count of completions belong to the fixture, so a run that a test starts a second
 * time meets them as the first left them. The final test plays nothing: it parses single steps and
 * checks which are refused.
 */
#include "app/game_manager.h"
#include "content/card.h"
#include "engine/core/schema.h"
#include "engine/text/label.h"
#include "interaction/input/input_manager.h"
#include "interaction/input/prompt.h"
#include "interaction/tutorial/tutorial_prompt.h"
#include "interaction/tutorial/tutorial_run.h"
#include "support/quest_game.h"

namespace ostrel {
namespace {

std::shared_ptr<TutorialStage> StageOf(std::string_view steps) {
    auto stage = std::make_shared<TutorialStage>();
    stage->steps = engine::FromJson<TutorialSteps>(steps, {.source = "test", .authored = true});
    return stage;
}

/// A quest whose first hand is up, with a stage of its own to run on it.
class TutorialRunTest : public testing::Test {
protected:
    TutorialRunTest() : run(game.Begin("1-Cellar-A")) {}

    // Replaces any run of before with a new one on this stage, but keeps the bubble. The stage is
    // shared and const, so one stage can be started more than once.
    TutorialRun& Start(std::shared_ptr<const TutorialStage> stage) {
        tutorial = std::make_unique<TutorialRun>(std::move(stage));
        Restart();
        return *tutorial;
    }

    void Restart() {
        if (!canvas) {
            canvas = MakeTutorialBubble(run.UiCanvas());
        }
        // GetNextStep has to come last: a stage without steps completes inside that call, and the
        // count must be listening by then.
        tutorial->Reset();
        tutorial->Bind(&run, nullptr, nullptr, canvas, canvas);
        tutorial->CompleteCallback.Add([this] { ++completions; });
        tutorial->GetNextStep();
    }

    // Waits for the input lock to go before it submits, then gives the next step a second to come
    // up.
    void Submit() {
        game.RunUntil([this] { return !InputManager::Find()->IsLocked(); });
        InputManager::Find()->InvokeSubmitOverride();
        game.RunFor(1.0f);
    }

    // Must stay above run and tutorial. Members are built in this order, so game exists when the
    // constructor calls Begin on it, and it is destroyed after the tutorial that was bound to its
    // quest.
    QuestGame game;
    DungeonStateManager& run;
    std::unique_ptr<TutorialRun> tutorial;
    engine::Ref<TutorialPrompt> canvas;
    // Counts over the whole test: neither Start nor Restart sets it back to zero.
    int completions = 0;
};

TEST_F(TutorialRunTest, AStageWithoutStepsCompletesAtOnceAndUnlocksInput) {
    // Locked beforehand, or the last expectation would also pass for a stage that never touched
    // the lock.
    InputManager::Find()->Lock();
    Start(StageOf("[]"));

    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(tutorial->IsComplete());
    EXPECT_FALSE(InputManager::Find()->IsLocked());
}

TEST_F(TutorialRunTest, EachClickTakesOneStepAndAClickIntoTheOptionsNone) {
    Start(StageOf(R"([{"action": "Prompt", "advanceTrigger": "Click", "text": "One"},
                      {"action": "Prompt", "advanceTrigger": "Click", "text": "Two"}])"));
    game.RunFor(1.0f);
    EXPECT_TRUE(canvas->IsShown());
    EXPECT_EQ(canvas->Text(), "One");

    game.Manager().OpenOptions();
    game.RunFor(0.5f);
    // Sent directly, without the wait in Submit, because this click has to arrive while the
    // options are open.
    InputManager::Find()->InvokeSubmitOverride();
    game.RunFor(1.0f);
    EXPECT_EQ(tutorial->StepNumber(), 1);

    game.Tap("options/close");
    game.RunFor(0.5f);
    Submit();
    EXPECT_EQ(tutorial->StepNumber(), 2);
    EXPECT_EQ(canvas->Text(), "Two");

    Submit();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(InputManager::Find()->IsLocked());
}

// The first step moves on by itself after half a second, so one second and one click lead to step
// 3 of 4. The second round must count 1, 2, 3 again: were the first round still listening, the
// single click would be taken twice and overshoot step 3.
TEST_F(TutorialRunTest, AStageEndedEarlyAndStartedAgainAdvancesOnceAStep) {
    Start(StageOf(R"([{"action": "None", "advanceDelay": 0.5},
                      {"action": "Prompt", "advanceTrigger": "Click", "text": "One"},
                      {"action": "Prompt", "advanceTrigger": "Click", "text": "Two"},
                      {"action": "Prompt", "advanceTrigger": "Click", "text": "Three"}])"));
    game.RunFor(1.0f);
    Submit();
    ASSERT_EQ(tutorial->StepNumber(), 3);

    tutorial->Complete();
    Restart();
    EXPECT_EQ(tutorial->StepNumber(), 1);
    game.RunFor(1.0f);
    EXPECT_EQ(tutorial->StepNumber(), 2);
    Submit();
    EXPECT_EQ(tutorial->StepNumber(), 3);
    EXPECT_EQ(canvas->Text(), "Two");
}

TEST_F(TutorialRunTest, ADelayedActionRunsAfterTheStageHasMovedOn) {
    Start(StageOf(R"([{"action": "DisableCard", "anchorToId": "CARD:0,CARD:2,CARD:7", "executionDelay": 2,
                       "advanceDelay": 0.5},
                      {"action": "Prompt", "advanceTrigger": "Click", "text": "Waiting"}])"));
    // At 0.6 seconds the advance, due at 0.5, has happened, while the action, due at 2, has not.
    game.RunFor(0.6f);
    EXPECT_EQ(tutorial->StepNumber(), 2);
    EXPECT_FALSE(run.CardInHand(0)->IsTutDisabled());

    // Brings the total to 2.2 seconds, just past the execution delay.
    game.RunFor(1.6f);
    std::vector<bool> locked;
    for (int i = 0; i < run.CardsInHand(); ++i) {
        locked.push_back(run.CardInHand(i)->IsTutDisabled());
    }
    // The hand holds five cards, so 0 and 2 are disabled and CARD:7, which matches none, is passed
    // over without spoiling the other two. Comparing whole vectors checks the size of the hand as
    // well.
    EXPECT_EQ(locked, (std::vector<bool>{true, false, true, false, false}));
}

TEST_F(TutorialRunTest, AWaitHoldsTheStageUntilTheRunComesToItsState) {
    Start(StageOf(R"([{"action": "WaitForDungeonState", "dungeonState": "PlayCards"},
                      {"action": "Prompt", "advanceTrigger": "Click", "text": "After"}])"));
    // Long enough to show that the wait does not run out by itself.
    game.RunFor(2.0f);
    EXPECT_EQ(tutorial->StepNumber(), 1);
    EXPECT_FALSE(canvas->IsShown());

    run.SetState(DungeonState::PlayCards, {.force = false, .retry = true});
    game.RunFor(1.0f);
    EXPECT_EQ(tutorial->StepNumber(), 2);
    EXPECT_EQ(canvas->Text(), "After");
}

TEST_F(TutorialRunTest, ACardThatIsNotThereIsLeftUnlitAndTheStepStillWaitsForAPlay) {
    Start(StageOf(R"([{"action": "Prompt", "advanceTrigger": "PlayCard", "advanceTriggerId": "7",
                       "highlight": true, "anchorTo": "Card", "anchorToId": "7", "text": "Play one"}])"));
    game.RunFor(1.0f);
    EXPECT_EQ(tutorial->StepNumber(), 1);
    EXPECT_TRUE(canvas->IsShown());

    // Fired by hand in place of a real play. The stage has this one step, so a single play
    // completes it.
    run.cardPlayedOverrideCallback.TakeAndFire();
    game.RunFor(1.0f);
    EXPECT_EQ(completions, 1);
}

// Keys and buttons hold the turn's end, on the button that the end-turn button shows beside it: on a pad the
// north one, on the keyboard Q.
TEST_F(TutorialRunTest, TheHintToEndTheTurnNamesTheButtonThatEndsIt) {
    Start(StageOf(R"([{"action": "Prompt", "advanceTrigger": "EndTurn", "anchorTo": "EndTurn",
                       "text": "End it"}])"));
    using Style = InputManager::ControllerStyle;
    const std::pair<Style, std::string_view> cases[] = {{Style::Xbox, R"(<sprite name="Y">)"},
                                                        {Style::Sony, R"(<sprite name="Y">)"},
                                                        {Style::Keyboard, ">Q<"}};
    for (const auto& [style, glyph] : cases) {
        InputManager::Find()->SetStyle(style);
        // Asked for again in each round, as the hint is made for the style passed in.
        tutorial->SetLabelPrompt(style, {}, false, false);
        const auto labels = game.Manager().labelPrompt->Self().GetAllInChildren<engine::Label>();
        // Stops the test here, since front() on an empty list is undefined.
        ASSERT_FALSE(labels.empty());
        EXPECT_NE(labels.front()->Text().find(glyph), std::string::npos)
            << engine::EnumName(style) << ": " << labels.front()->Text();
    }
}

// The options opened over a lesson hide its words; a stage that ends with its screen meanwhile, as a quest
// abandoned from the options does, leaves the hint bar that outlives it to be seen by the next.
TEST_F(TutorialRunTest, WhatTheOptionsHideComesBackAfterAStageEndsUnderThem) {
    Start(StageOf(R"([{"action": "Prompt", "advanceTrigger": "Click", "text": "One"}])"));
    game.RunFor(1.0f);
    ASSERT_TRUE(canvas->IsShown());

    game.Manager().OpenOptions();
    game.RunFor(0.5f);
    const Prompt& bar = *game.Manager().labelPrompt;
    EXPECT_FALSE(canvas->IsShown());
    EXPECT_TRUE(bar.IsGivingWay());

    // Unbind comes before Complete, so the stage ends when it has already let go of its screen.
    // The options are still open at this point, and the bar must stop giving way all the same.
    tutorial->Unbind();
    tutorial->Complete();
    EXPECT_FALSE(bar.IsGivingWay());
}

// A lesson on a card of the hand waits out of sight while the hand is away, as when the turn has ended under
// it or before it began, and is back, on the card, with the next hand.
TEST_F(TutorialRunTest, ALessonOnACardOfTheHandWaitsOutOfSightWhileTheHandIsAway) {
    const auto stage = StageOf(R"([{"action": "Prompt", "advanceTrigger": "PlayCard", "advanceTriggerId": "0",
                                    "anchorTo": "Card", "anchorToId": "0", "text": "This one"}])");
    // The request sits inside the condition, so it is made whenever a check finds the quest in
    // PlayCards, and the game runs on until the hero moves.
    const auto EndTheTurn = [this] {
        game.RunUntil([this] {
            if (run.CurrentState() == DungeonState::PlayCards) {
                run.SetState(DungeonState::EmptyHand);
            }
            return run.CurrentState() == DungeonState::HeroMove;
        });
    };

    Start(stage);
    game.RunFor(1.0f);
    ASSERT_TRUE(canvas->IsShown());
    EndTheTurn();
    // Kept short, to look before the next hand is dealt.
    game.RunFor(0.1f);
    EXPECT_FALSE(canvas->IsShown()) << "ended under it";
    game.RunTo(DungeonState::PlayCards);
    game.RunFor(1.0f);
    EXPECT_TRUE(canvas->IsShown()) << "ended under it";

    EndTheTurn();
    // The same stage in a new run, this time started with the hand already away.
    Start(stage);
    game.RunFor(0.1f);
    EXPECT_FALSE(canvas->IsShown()) << "begun while away";
    game.RunTo(DungeonState::PlayCards);
    game.RunFor(1.0f);
    EXPECT_TRUE(canvas->IsShown()) << "begun while away";
}

TutorialStep StepOf(std::string_view text) {
    return engine::FromJson<TutorialStep>(text, {.source = "test", .authored = true});
}

TEST(TutorialSteps, ThatWouldWaitForEverAreRefused) {
    // Action and trigger are judged together: HeroBark is refused with EndTurn but accepted with
    // Click below, and a Prompt needs a trigger where DungeonState does not.
    const std::string_view refused[] = {
        R"({"action": "Prompt"})",
        R"({"action": "Prompt", "advanceTrigger": "Click", "advanceDismiss": false})",
        R"({"action": "Prompt", "advanceTrigger": "Time"})",
        R"({"action": "Prompt", "advanceTrigger": "PlayBattleCard"})",
        R"({"action": "Deal", "advanceTrigger": "Click"})",
        R"({"action": "HeroBark", "advanceTrigger": "EndTurn"})",
    };
    for (const std::string_view step : refused) {
        EXPECT_THROW(StepOf(step), engine::Error) << step;
    }

    const std::string_view accepted[] = {
        R"({"action": "Prompt", "advanceTrigger": "Examine", "advanceTriggerId": "Favour"})",
        R"({"action": "HeroBark", "advanceTrigger": "Click"})",
        R"({"action": "WaitForDungeonState", "dungeonState": "Loot", "advanceTrigger": "Click"})",
        R"({"action": "DungeonState", "dungeonState": "PlayCards"})",
    };
    for (const std::string_view step : accepted) {
        EXPECT_NO_THROW(StepOf(step)) << step;
    }
}

} // namespace
} // namespace ostrel
