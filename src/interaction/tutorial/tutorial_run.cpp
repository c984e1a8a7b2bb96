/*
 * Takes a tutorial stage through its steps one at a time, until Complete clears the hint bars and
 * tells the listeners. GetNextStep drops what the last step left armed, arms the new step's wait
 * or trigger, sets its hint and executes it. An answer comes in through OnSubmit or Advance; the
 * bubble shrinks first, then HideCurrentStep hides the hint bar, and the end of that calls
 * GetNextStep again. Since these links are callbacks that may come late, they carry the step
 * number they were made under, and `step` holds the number of the current one, counted from 1.
 */
#include "interaction/tutorial/tutorial_run.h"

#include "app/game_manager.h"
#include "app/prefab_cache.h"
#include "battle/battle_manager.h"
#include "battle/views/battle_view.h"
#include "content/hero.h"
#include "content/hero_views.h"
#include "content/locale/locale_manager.h"
#include "engine/render/canvas.h"
#include "home/screens/ostrel_state_manager.h"
#include "interaction/input/prompt.h"
#include "interaction/tutorial/tutorial_actions.h"
#include "interaction/tutorial/tutorial_prompt.h"
#include "presentation/cards/mono_card.h"
#include "run/dungeon_state_manager.h"

namespace ostrel {

namespace {

const QorvString* UIString(std::string_view id) {
    const LocaleManager* locale = LocaleManager::Instance();
    return locale && !id.empty() ? locale->GetUIStringObj(id) : nullptr;
}

Prompt* ApplicationBar() {
    return GameManager::instance ? GameManager::instance->labelPrompt.Get() : nullptr;
}

Prompt* BattleBar(BattleManager* battle) {
    return battle && battle->View() ? battle->View()->ScrollPrompt() : nullptr;
}

InputManager::ControllerStyle CurrentStyle() {
    const InputManager* input = InputManager::Find();
    return input ? input->CurrentStyle() : InputManager::ControllerStyle::Mouse;
}

} // namespace

TutorialRun::TutorialRun(std::shared_ptr<const TutorialStage> stage) : stage(std::move(stage)) {}

TutorialRun::~TutorialRun() {
    // The event belongs to the class and not to an object, so it would go on calling a run that is
    // gone.
    LocaleManager::OnLocaleChanged.RemoveAll(this);
    giveWay.Stop();
    if (disarm) {
        std::exchange(disarm, nullptr)();
    }
}

const std::string& TutorialRun::Name() const {
    return stage->AssetName();
}

void TutorialRun::Reset() {
    step = 0;
    Unbind();
    override_mouse_prompt = nullptr;
    override_other_prompt = nullptr;
    mouse_prompt = touch_prompt = other_prompt = nullptr;
    cur_step = nullptr;
    completed = false;

    // What an earlier run left armed would otherwise advance this one too.
    stepComplete.Clear();
    if (InputManager* input = InputManager::Find()) {
        input->SubmitOverrideCallback.RemoveAll(this);
    }
    // Step numbers repeat from run to run. A wait armed at step 3 before the reset would match
    // step 3 afterwards, and the changed generation is what turns it away.
    ++generation;
    if (disarm) {
        std::exchange(disarm, nullptr)();
    }
}

void TutorialRun::Bind(DungeonStateManager* dungeon, BattleManager* battle, OstrelStateManager* home,
                       TutorialPrompt* canvasBubble, TutorialPrompt* worldBubble) {
    dm = dungeon;
    bm = battle;
    gm = home;
    canvasPrompt = canvasBubble;
    worldPrompt = worldBubble;

    giveWay.Stop();
    // Started after the pointers above are set, since Runner picks the home or the dungeon from
    // them.
    if (engine::Component* runner = Runner()) {
        giveWay = runner->Start(GiveWay());
    }
    LocaleManager::OnLocaleChanged.RemoveAll(this);
    LocaleManager::OnLocaleChanged.Add(this, &TutorialRun::Rewrite);
}

Prompt* TutorialRun::HintBar() const {
    // During a battle there is no falling back on the application's bar, even while the battle has
    // no view and the result is null.
    return Battle() ? BattleBar(Battle()) : (Runner() ? ApplicationBar() : nullptr);
}

void TutorialRun::Rewrite() {
    if (completed || cur_step == nullptr) {
        return;
    }
    if (target_namer) {
        target_name = target_namer();
    }
    if (TutorialPrompt* bubble = CurrentBubble();
        bubble && cur_step->action == TutorialStep::Action::Prompt) {
        bubble->Rewrite(cur_step->text.Text());
    }
    // A hint that is still to come, or on its way out, is left to come or to go.
    Prompt* bar = HintBar();
    if (!leaving && !prompt_coro.IsRunning() && bar && bar->IsShowing()) {
        SetLabelPrompt(CurrentStyle(), {}, false, false);
    }
}

void TutorialRun::Name(std::function<std::string()> namer) {
    target_namer = std::move(namer);
    target_name = target_namer ? target_namer() : std::string();
    // Tells a target with an empty name from no target at all: SetLabelPrompt passes the first on
    // as an empty string and the second as nullopt.
    has_target = target_namer != nullptr;
}

void TutorialRun::Unbind() {
    dm = nullptr;
    bm = nullptr;
    gm = nullptr;
}

DungeonStateManager* TutorialRun::Dungeon() const {
    return dynamic_cast<DungeonStateManager*>(dm.Get());
}

BattleManager* TutorialRun::Battle() const {
    return bm.Get();
}

OstrelStateManager* TutorialRun::Home() const {
    return dynamic_cast<OstrelStateManager*>(gm.Get());
}

TutorialPrompt* TutorialRun::CanvasBubble() const {
    return dynamic_cast<TutorialPrompt*>(canvasPrompt.Get());
}

TutorialPrompt* TutorialRun::WorldBubble() const {
    return dynamic_cast<TutorialPrompt*>(worldPrompt.Get());
}

TutorialPrompt* TutorialRun::CurrentBubble() const {
    return dynamic_cast<TutorialPrompt*>(stepPrompt.Get());
}

engine::Component* TutorialRun::Runner() const {
    if (OstrelStateManager* home = Home()) {
        return home;
    }
    return Dungeon();
}

void TutorialRun::SetStepBubble(TutorialPrompt* bubble) {
    stepPrompt = bubble;
}

void TutorialRun::GetNextStep() {
    const TutorialStep* next = nullptr;
    if (step < std::ssize(stage->steps)) {
        next = &stage->steps[step];
        ++step;
    }

    // Read from the step being left, so it must come before `cur_step` changes. After a step with
    // a delay of 1.5 that is not a prompt, the new hint appears 1.501 seconds from now; after a
    // prompt it appears at once.
    prev_exec_delay =
        cur_step && cur_step->action != TutorialStep::Action::Prompt ? cur_step->executionDelay : 0.0f;
    mouse_prompt = touch_prompt = other_prompt = nullptr;
    target_name.clear();
    target_namer = nullptr;
    has_target = false;
    cur_step = next;
    stepPrompt = nullptr;
    litCard = nullptr;
    stepComplete.Clear();
    leaving = false;
    if (disarm) {
        std::exchange(disarm, nullptr)();
    }
    // What an earlier step armed and left unanswered, as a step passed by or gone back to does, answers
    // nothing now.
    if (InputManager* input = InputManager::Find()) {
        input->SubmitOverrideCallback.RemoveAll(this);
    }
    if (OstrelStateManager* home = Home()) {
        home->MapOpenCallback.RemoveAll(this);
        home->AdventureOpenCallback.RemoveAll(this);
        home->EnterDungeonCallback.RemoveAll(this);
        // The page the player is on as the step begins. IsAheadOfLesson measures from it: a prompt
        // without a page of its own, taken at depth 0, is passed by once the depth is 1. A depth
        // of -1 rules that out.
        takenAt = PageDepth();
    }

    if (next == nullptr) {
        Complete();
        return;
    }

    engine::Vec2 offset{};
    const int number = step;
    using Action = TutorialStep::Action;
    // A wait ends only when its controller reaches the state; the step's own completion, which comes at once,
    // does not advance the stage.
    const auto waited = [this, number, started = generation] {
        // The number fails once the run has moved on, and the generation once it was reset.
        // `completed` is needed as well, because running out of steps does not raise `step`, so
        // the last step's number would still match.
        if (number == step && started == generation && !completed) {
            GetNextStep();
        }
    };
    if (next->action == Action::WaitForBattleState && Battle()) {
        Battle()->tutWaitCallback.Add(this, waited);
        Battle()->SetTutorialWait(next->battleState);
    } else if (next->action == Action::WaitForOstrelState && Home()) {
        Home()->TutorialWaitCallback.Add(this, waited);
        Home()->SetTutorialWait(next->ostrelState);
    } else if (next->action == Action::WaitForDungeonState && Dungeon()) {
        Dungeon()->tutWaitCallback.Add(this, waited);
        Dungeon()->SetTutorialWait(next->dungeonState);
    } else {
        // Also reached by a wait whose controller is not bound.
        ArmTrigger(*next, offset);
    }

    if (prev_exec_delay > 0.0f && Runner()) {
        prompt_coro = Runner()->Start(DelayedHint(prev_exec_delay + 0.001f, offset));
    } else {
        SetLabelPrompt(CurrentStyle(), offset, true, true);
    }

    // Comes last, because the step may complete inside the call and what it triggers has to be
    // armed by then. It is given the number that CompleteStep will compare.
    ExecuteStep(*this, *next, number);
}

engine::Sequence TutorialRun::DelayedHint(float seconds, engine::Vec2 offset) {
    co_await engine::Seconds(seconds);
    // Cleared first, as Rewrite takes a running sequence to mean that the hint is still to come.
    prompt_coro = {};
    SetLabelPrompt(CurrentStyle(), offset, true, true);
}

// Ignores a completion that comes too late: a bubble of step 4 that finishes shrinking when `step`
// is already 5 changes nothing.
void TutorialRun::CompleteStep(int stepNumber) {
    if (stepNumber == step && !completed) {
        stepComplete.TakeAndFire();
    }
}

// Replaces whatever waited on the step's completion with HideCurrentStep; clearing first keeps a
// second call from queueing it twice. If the step is dismissed on advance, the bubble is hidden
// now and its end completes the step. Otherwise the run moves on when the step itself completes.
// `leaving` meanwhile stops KeepUpWithHome from advancing again.
void TutorialRun::Advance() {
    leaving = true;
    stepComplete.Clear();
    stepComplete.Add(this, &TutorialRun::HideCurrentStep);
    if (cur_step && cur_step->advanceDismiss) {
        HideStep();
    }
}

void TutorialRun::HideStep() {
    TutorialPrompt* bubble = CurrentBubble();
    if (bubble == nullptr) {
        return;
    }

    // Copied, because `step` may have changed by the time the bubble has shrunk.
    const int number = step;
    bubble->HideComplete.Add(this, [this, number] { CompleteStep(number); });
    bubble->Hide();
}

void TutorialRun::SetHints(const char* mouse, const char* touch, const char* other) {
    mouse_prompt = mouse ? UIString(mouse) : nullptr;
    touch_prompt = touch ? UIString(touch) : nullptr;
    other_prompt = other ? UIString(other) : nullptr;
}

void TutorialRun::OnSubmit() {
    // A press into the open options is not the player's answer, nor one made before the bubble it would
    // answer is there to be read: the player may be closing the hero's words, hurrying the screen along, or
    // working a page opened over the lesson.
    const TutorialPrompt* bubble = CurrentBubble();
    // `pressedUnread` is tested last, so it is used up only by a press that the other checks would
    // have let through.
    if ((GameManager::instance && GameManager::instance->ActiveOptions()) ||
        (bubble && (bubble->IsGrowing() || bubble->IsAway())) || std::exchange(pressedUnread, false)) {
        if (InputManager* input = InputManager::Find()) {
            input->SubmitOverrideCallback.Add(this, &TutorialRun::OnSubmit);
        }
        return;
    }

    if (cur_step && cur_step->action == TutorialStep::Action::HeroBark) {
        if (DungeonStateManager* dungeon = Dungeon(); dungeon && dungeon->GetHero()) {
            if (IDungeonHero* figure = dungeon->GetHero()->DungeonView()) {
                figure->ForceHideBubble();
            }
        }
        // A bark is spoken in the hero's own bubble, so there is no tutorial bubble to wait for
        // and Advance is passed over.
        HideCurrentStep();
        return;
    }
    Advance();
}

void TutorialRun::HideCurrentStep() {
    leaving = true;
    Prompt* bar = HintBar();
    // With no bar on show there is no hide whose end could call GetNextStep, so it is called
    // directly.
    if (bar == nullptr || !bar->IsShowing()) {
        GetNextStep();
        return;
    }

    bar->HideCompleteCallback.Add(this, &TutorialRun::GetNextStep);
    bar->Hide();
}

void TutorialRun::SetLabelPrompt(ControllerStyle style, engine::Vec2 offset, bool animate,
                                 bool offsetOverride) {
    const std::optional<std::string> target = has_target ? std::optional(target_name) : std::nullopt;
    // An override wins over the step's own hint for its style, and a null one lets that hint
    // through.
    const QorvString* mouse = override_mouse_prompt ? override_mouse_prompt : mouse_prompt;
    const QorvString* touch = override_touch_prompt ? override_touch_prompt : touch_prompt;
    const QorvString* other = override_other_prompt ? override_other_prompt : other_prompt;

    if (BattleManager* battle = Battle()) {
        Prompt* bar = BattleBar(battle);
        if (bar == nullptr) {
            return;
        }
        if (offsetOverride) {
            bar->SetOffset(offset);
        }
        const QorvString* text = style == ControllerStyle::Touch   ? touch
                                 : style == ControllerStyle::Mouse ? mouse
                                                                   : other;
        bar->SetText(text, target, animate);
        return;
    }

    Prompt* bar = ApplicationBar();
    if (bar == nullptr) {
        return;
    }
    if (offsetOverride) {
        bar->SetOffset(offset);
    }
    // Here a touch screen falls back on the mouse hint when the step has none for touch; in
    // battle, above, it is given null instead.
    const QorvString* text = style == ControllerStyle::Touch   ? (touch ? touch : mouse)
                             : style == ControllerStyle::Mouse ? mouse
                                                               : other;
    bar->SetText(text, target, animate);
}

void TutorialRun::SetMousePrompt(const std::string& id) {
    // An override lasts beyond the step, since GetNextStep clears just the step's own hints. An
    // empty id gives null, which brings those back.
    override_mouse_prompt = UIString(id);
}

void TutorialRun::SetOtherPrompt(const std::string& id) {
    override_other_prompt = UIString(id);
}

void TutorialRun::ClearOverridePrompts() {
    override_mouse_prompt = nullptr;
    override_other_prompt = nullptr;
}

void TutorialRun::Complete() {
    if (completed) {
        return;
    }
    // Set before anything is stopped or fired, so that a late CompleteStep or wait no longer moves
    // the run.
    completed = true;
    prompt_coro.Stop();
    giveWay.Stop();
    SetGivingWay(false);
    if (disarm) {
        std::exchange(disarm, nullptr)();
    }

    // Both bars outlive the stage, which may end with its screen while a page is open over it.
    for (Prompt* bar : {ApplicationBar(), BattleBar(Battle())}) {
        if (bar) {
            bar->SetGivingWay(false);
            bar->SetText(nullptr, std::nullopt, true);
        }
    }

    CompleteCallback.TakeAndFire();
    // Hiding the last bubble locked input, and no further bubble will grow in to unlock it. The
    // run's own members are not read after the callbacks above.
    if (InputManager* input = InputManager::Find()) {
        input->Unlock();
    }
}

} // namespace ostrel

namespace ostrel {

TutorialPrompt* MakeTutorialBubble(engine::Node* parent) {
    if (parent == nullptr || !PrefabCache::getPrefab("TutorialPrompt")) {
        return nullptr;
    }
    TutorialPrompt* bubble = PrefabCache::Instantiate<TutorialPrompt>("TutorialPrompt", parent);
    // Keeps the bubble out of sight until SetPrompt puts the scale back to 1.
    bubble->Self().SetLocalScale(0.0f);
    return bubble;
}

void RetireTutorialBubble(TutorialPrompt* bubble, bool atOnce) {
    if (bubble == nullptr) {
        return;
    }
    if (atOnce) {
        bubble->Self().Destroy();
        return;
    }

    if (GameManager::instance && GameManager::instance->canvas) {
        // Moved to the application's canvas, so that it can finish shrinking after the screen it
        // stood on has gone.
        bubble->Self().SetParent(&GameManager::instance->canvas->Self());
    }
    // The listeners left by HideStep go first, or the end of this hide would complete a step of
    // the run.
    bubble->RemoveHideCompleteDelegates();
    if (!bubble->Self().IsActive()) {
        bubble->Self().Destroy();
        return;
    }

    // Left behind, each finished stage's bubble would pile up under the canvas that outlives the screens.
    engine::Ref<TutorialPrompt> held = bubble;
    bubble->HideComplete.Add([held] {
        if (held) {
            held->Self().Destroy();
        }
    });
    bubble->Hide();
}

void ClearTutorialHints() {
    if (Prompt* bar = ApplicationBar()) {
        bar->SetGivingWay(false);
        // Removed before the hide, whose end would otherwise call GetNextStep on a run that was
        // waiting for the bar.
        bar->RemoveHideCompleteDelegates();
        bar->Hide();
    }
    if (InputManager* input = InputManager::Find()) {
        input->RemoveInvokeSubmitOverrideDelegates();
    }
}

} // namespace ostrel
