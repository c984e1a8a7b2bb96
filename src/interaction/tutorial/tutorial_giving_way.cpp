#include "interaction/tutorial/tutorial_run.h"

#include "app/game_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_input.h"
#include "home/screens/ostrel_state_manager.h"
#include "interaction/input/prompt.h"
#include "interaction/tutorial/tutorial_lookups.h"
#include "interaction/tutorial/tutorial_prompt.h"
#include "presentation/battle/battle_canvas.h"
#include "presentation/battle/favour.h"
#include "presentation/cards/mono_card.h"
#include "run/dungeon_state_manager.h"
#include "run/hand_bar.h"
#include "run/sheet/character_sheet.h"

// A lesson gives way to what the player opens over it, and to the page that the player goes back to.
namespace ostrel {

namespace {

bool IsWithin(const engine::Node& node, const engine::Node& holder) {
    for (const engine::Node* at = &node; at != nullptr; at = at->Parent()) {
        if (at == &holder) {
            return true;
        }
    }
    return false;
}

/// Whether the player has opened something to read over the lesson: the options, a page of the home, the
/// hero's sheet unrolled by hand, the favour stone's offers.
bool PlayerHasOpenedAPage(const TutorialRun& run) {
    if (GameManager::instance && GameManager::instance->ActiveOptions()) {
        return true;
    }

    // The map and an adventure on it are where the home's lessons lead; every other state of the home is a
    // page that the player has opened over them.
    if (const OstrelStateManager* home = run.Home()) {
        switch (home->CurrentState()) {
        case OstrelState::Expand:
        case OstrelState::ExpandDetails:
        case OstrelState::ExpandDetailsExamine:
        case OstrelState::Wendrakes:
        case OstrelState::WendrakesDetails:
        case OstrelState::HeroCustomise:
        case OstrelState::Graveyard:
        case OstrelState::GraveyardDetails:
        case OstrelState::Journal:
        case OstrelState::TrophyRoom:
        case OstrelState::Encyclopedia:
        case OstrelState::MonsterDetails:
            return true;
        default:
            return false;
        }
    }

    if (const BattleCanvas* screen = BattleScreen(run);
        screen && screen->favour && screen->favour->IsOpen()) {
        return true;
    }
    if (const DungeonStateManager* dungeon = run.Dungeon()) {
        return (dungeon->favour && dungeon->favour->IsOpen()) ||
               (dungeon->charsheet && dungeon->charsheet->OpenedByPlayer());
    }
    return false;
}

} // namespace

engine::Sequence TutorialRun::GiveWay() {
    while (true) {
        const bool opened = PlayerHasOpenedAPage(*this);
        SetGivingWay(opened);
        if (Prompt* bar = HintBar(); bar && !opened) {
            bar->SetGivingWay(HintIsAway());
        }
        KeepUpWithHome();
        NotePressUnread();
        co_await engine::NextFrame();
    }
}

void TutorialRun::NotePressUnread() {
    // A click answers the lesson only when it began while the lesson was there to be read, and not on a
    // button of its own: one that began while the lesson grew in, or that opens or closes a page, does
    // not pass it by.
    if (const InputManager* input = InputManager::Find()) {
        const TutorialPrompt* bubble = CurrentBubble();
        if (input->MousePressedThisFrame(false)) {
            const engine::Node* pressed = engine::UiInput::Current().Pressed();
            const bool onAControl = pressed && pressed->GetInParents<engine::Selectable>() &&
                                    !(bubble && IsWithin(*pressed, bubble->Self()));
            pressedUnread = cur_step && cur_step->action == TutorialStep::Action::Prompt && bubble &&
                            (!bubble->IsShown() || onAControl);
        } else if (!input->MousePressed() && !input->MouseReleasedThisFrame(false)) {
            pressedUnread = false;
        }
    }
}

void TutorialRun::SetGivingWay(bool value) {
    if (auto* card = dynamic_cast<MonoCard*>(litCard.Get()); card && value != litGivingWay) {
        card->SetForceHighlight(!value);
    }
    litGivingWay = value;
    for (TutorialPrompt* bubble : {CanvasBubble(), WorldBubble()}) {
        if (bubble) {
            bubble->SetGivingWay(value);
        }
    }
    if (Prompt* bar = HintBar()) {
        bar->SetGivingWay(value);
    }
}

bool TutorialRun::HintIsAway() const {
    const DungeonStateManager* dungeon = Battle() ? nullptr : Dungeon();
    const engine::Node* button = dungeon && dungeon->handBar && dungeon->handBar->endturn_btn
                                     ? dungeon->handBar->endturn_btn->Self().Parent()
                                     : nullptr;
    return cur_step && cur_step->advanceTrigger == TutorialStep::AdvanceTrigger::EndTurn && button &&
           !button->IsActive();
}

void TutorialRun::GoBackToLessonOf(int depth) {
    for (int at = step - 2; at >= 0; --at) {
        if (PageOfLesson(stage->steps[at]) == depth) {
            prompt_coro.Stop();
            step = at;
            GetNextStep();
            return;
        }
    }
}

} // namespace ostrel
