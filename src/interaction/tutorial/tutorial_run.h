#pragma once

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/sequence.h"
#include "interaction/input/input_manager.h"
#include "interaction/tutorial/tutorial_stage.h"

namespace engine {
class Component;
class Node;
} // namespace engine

namespace ostrel {

class BattleManager;
class DungeonStateManager;
class ICard;
class OstrelStateManager;
class Prompt;
class TutorialPrompt;
enum class Trait;

/// One running stage: which step it is on, what the player must do next, and the hint for it. The stage
/// itself is an authored record that many runs share.
class TutorialRun : public engine::Object {
public:
    using ControllerStyle = InputManager::ControllerStyle;

    explicit TutorialRun(std::shared_ptr<const TutorialStage> stage);
    ~TutorialRun() override;

    const TutorialStage& Stage() const { return *stage; }
    const std::string& Name() const;

    /// Back to the first step, unbound, without hints or armed hooks.
    void Reset();

    /// Any of them may be null.
    void Bind(DungeonStateManager* dungeon, BattleManager* battle, OstrelStateManager* home,
              TutorialPrompt* canvasBubble, TutorialPrompt* worldBubble);
    void Unbind();

    /// Takes and runs the next step, or completes the stage.
    void GetNextStep();

    /// Ends the stage: empties the hint bars, fires and clears `CompleteCallback`, unlocks input.
    void Complete();
    bool IsComplete() const { return completed; }

    /// Hides the hint bar, then takes the next step.
    void HideCurrentStep();
    void OnSubmit();

    void SetLabelPrompt(ControllerStyle style, engine::Vec2 offset, bool animate, bool offsetOverride);
    void SetMousePrompt(const std::string& id);
    void SetOtherPrompt(const std::string& id);
    void ClearOverridePrompts();

    /// Fired once when the stage completes, then cleared.
    engine::Event<> CompleteCallback;

    /// Null before the first step and after the last.
    const TutorialStep* CurrentStep() const { return cur_step; }
    int StepNumber() const { return step; }
    int Generation() const { return generation; }

    /// The bubble of the present step, if it shows one.
    TutorialPrompt* CurrentBubble() const;

    // What the steps act on
    DungeonStateManager* Dungeon() const;
    BattleManager* Battle() const;
    OstrelStateManager* Home() const;
    TutorialPrompt* CanvasBubble() const;
    TutorialPrompt* WorldBubble() const;

    /// The component on which the stage's delays run: the home when bound, else the dungeon.
    engine::Component* Runner() const;

    /// The present step's completion hook, fired and cleared once.
    engine::Event<> stepComplete;
    void CompleteStep(int stepNumber);

    /// The present step hides its bubble, and completes once it has gone. Without a bubble, nothing.
    void HideStep();
    void SetStepBubble(TutorialPrompt* bubble);

    // Examine hooks
    void ExamineDone();

    /// The trait that the hint names, asked for again in each new language, and how to let go of its examine
    /// hook.
    void SetTraitTarget(std::function<std::string()> name, std::function<void()> release);

private:
    void Advance();
    void ArmTrigger(const TutorialStep& next, engine::Vec2& offset);
    void ArmPlayCard(const TutorialStep& next, engine::Vec2& offset);
    void ArmExamine(const TutorialStep& next);
    void SetHints(const char* mouse, const char* touch, const char* other);
    engine::Sequence DelayedHint(float seconds, engine::Vec2 offset);

    Prompt* HintBar() const;

    // Giving way

    /// Each frame, the lesson's words make way for what the player has opened over them.
    engine::Sequence GiveWay();
    void SetGivingWay(bool value);

    /// Whether the press that began in this frame came while the lesson was not there to be read.
    void NotePressUnread();

    /// Whether the hint tells the player to press a button that is away, as the end of the turn is while a
    /// card is held.
    bool HintIsAway() const;

    /// The lesson whose page the player has closed gives way to the last one before it that leads on from
    /// the page at that depth.
    void GoBackToLessonOf(int depth);

    // The player ahead of the lesson

    /// At home each lesson leads one page further: onto the map, into an adventure, out through its door. A
    /// lesson whose page the player has already opened, or whose home page the player has left for the map,
    /// goes on; one whose page has been closed gives way to the lesson that leads back there.
    void KeepUpWithHome();

    /// Whether the player, at that depth of the home's pages, has already done what the lesson on that page
    /// asks.
    bool IsAheadOfLesson(int depth, int page) const;

    /// How far into the home's pages the player is: at home, on the map, in an adventure on it; -1 while any
    /// other page is open, between them, or away from the home.
    int PageDepth() const;

    /// The page on which a lesson of the home asks for the next one to be opened; -1 for any other step.
    static int PageOfLesson(const TutorialStep& step);

    /// The lesson's words and its hint, written again in the language just chosen.
    void Rewrite();

    /// The step's target's name, in the language of the moment.
    void Name(std::function<std::string()> namer);

    std::shared_ptr<const TutorialStage> stage;

    engine::Ref<engine::Object> dm;
    engine::Ref<engine::Object> gm;
    engine::Ref<BattleManager> bm;
    engine::Ref<engine::Object> canvasPrompt;
    engine::Ref<engine::Object> worldPrompt;
    engine::Ref<engine::Object> stepPrompt;

    int step = 0;

    /// Counts resets, so that a delay started by an earlier run does nothing.
    int generation = 0;
    const TutorialStep* cur_step = nullptr;
    bool completed = false;

    const QorvString* override_mouse_prompt = nullptr;
    const QorvString* override_touch_prompt = nullptr;
    const QorvString* override_other_prompt = nullptr;
    const QorvString* mouse_prompt = nullptr;
    const QorvString* touch_prompt = nullptr;
    const QorvString* other_prompt = nullptr;

    std::string target_name;
    std::function<std::string()> target_namer;
    bool has_target = false;

    /// The present step has been answered, and its words are on their way out.
    bool leaving = false;

    /// How deep into the home's pages the player was when the present step was taken.
    int takenAt = -1;
    engine::SequenceHandle prompt_coro;
    engine::SequenceHandle giveWay;

    /// The pointer went down while the lesson was not there to be read: its click answers nothing.
    bool pressedUnread = false;
    float prev_exec_delay = 0.0f;

    /// The card of the hand that the lesson lights and raises; it lies down in the hand while the lesson
    /// gives way, so that what the player opened over the lesson does not hide it.
    engine::Ref<engine::Object> litCard;
    bool litGivingWay = false;

    // What an armed Examine or PlayCard listens to, so that it can be let go.
    engine::Ref<engine::Object> examined;
    std::function<void()> disarm;
};

} // namespace ostrel

namespace ostrel {

/// A bubble from the template "TutorialPrompt", hidden until a step shows it.
TutorialPrompt* MakeTutorialBubble(engine::Node* parent);

/// Moves the bubble under the application's canvas, shrinks it away and then destroys it; while its screen
/// is being torn down, at once.
void RetireTutorialBubble(TutorialPrompt* bubble, bool atOnce);

/// What every controller does once its stage has ended: the hint bar goes, and so does a pending click.
void ClearTutorialHints();

} // namespace ostrel
