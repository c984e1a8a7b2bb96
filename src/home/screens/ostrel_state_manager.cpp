/*
 * Runs the home screen as a state machine and carries the player's choice into a dungeon. SetState
 * normally just records the wanted state; CheckState, called from managerUpdate, makes the change
 * once no lock is held and lets a tutorial step in before EnterState. Screens such as the map ask
 * for states and use IsAtRest to learn that no change is pending. The same update moves the gold
 * counter and lets an idle hero speak. Once the state is Exiting, further requests are dropped.
 */
#include "home/screens/ostrel_state_manager.h"

#include "app/qorv_util.h"
#include "app/widgets/frame.h"
#include "app/widgets/ui_selectable.h"
#include "content/hero.h"
#include "content/hero_data.h"
#include "content/quests/quest_data.h"
#include "content/records/blessing_data.h"
#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/render/image.h"
#include "engine/scene/world.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "home/model/ostrel.h"
#include "home/records/encyclopedia.h"
#include "home/records/graveyard.h"
#include "home/records/journal.h"
#include "home/records/trophy_room.h"
#include "home/screens/hero_customise.h"
#include "home/screens/hire_poster.h"
#include "home/screens/new_hire_needed.h"
#include "home/screens/ostrel_map.h"
#include "home/screens/ostrel_unlock_splash.h"
#include "home/screens/unlock_tree.h"
#include "home/screens/wendrake_list.h"
#include "interaction/tutorial/tutorial_stage.h"
#include "interaction/tutorial/tutorial_wait.h"

namespace ostrel {

static const engine::Registration<OstrelStateManager> registration;

namespace {

constexpr double IDLE_INTERVAL = 20.0;
constexpr int FinalJournalPage = 5;
constexpr float HiddenButtonsY = -110.0f;
constexpr float ButtonsDelay = 0.1f;
constexpr std::string_view TutorialQuest = "1A";

} // namespace

// Moves the shown amount by a twentieth of the gap, rounded up, so it slows down near the end yet
// always arrives and never overshoots. A gap of 100 gives a step of 5, a gap of 7 gives (7 + 19) /
// 20 = 1, and no gap gives 0.
int StepGold(int shown, int gold) {
    constexpr int Parts = 20;
    const int step = (std::abs(gold - shown) + Parts - 1) / Parts;
    return gold > shown ? shown + step : shown - step;
}

void OstrelStateManager::Describe(engine::Schema<OstrelStateManager>& schema) {
    using Self = OstrelStateManager;

    schema.Base<CommonDungeonManager>();
    schema.Required("canvas", &Self::canvas);
    schema.Required("map", &Self::map);
    schema.Required("unlockTree", &Self::unlockTree);
    schema.Required("wendrakeList", &Self::wendrakeList);
    schema.Required("graveyard", &Self::graveyard);
    schema.Required("trohpyroom", &Self::trohpyroom);
    schema.Required("journal", &Self::journal);
    schema.Required("hirePoster", &Self::hirePoster);
    schema.Required("heroCustomise", &Self::heroCustomise);
    schema.Required("newHireNeeded", &Self::newHireNeeded);
    schema.Required("ostrelUnlockSplash", &Self::ostrelUnlockSplash);
    schema.Required("encyclopedia", &Self::encyclopedia);
    schema.Required("buttons", &Self::buttons);
    schema.Required("expandBtn", &Self::expandBtn);
    schema.Required("wendrakesBtn", &Self::wendrakesBtn);
    schema.Required("ostrelopediaBtn", &Self::ostrelopediaBtn);
    schema.Required("exploreBtn", &Self::exploreBtn);
    schema.Required("ostrelHand", &Self::ostrelHand);
    schema.Required("placingHint", &Self::placingHint);
    schema.Required("displayGold", &Self::displayGold);
    schema.Required("examineToggle", &Self::examineToggle);
    schema.Required("tutorialPromptHolder", &Self::tutorialPromptHolder);
    schema.Field("tutorialStages", &Self::tutorialStages);
    schema.Operation("OpenMap", &Self::OpenMap);
    schema.Operation("OpenUpgrades", &Self::OpenUpgrades);
    schema.Operation("OpenWendrakes", &Self::OpenWendrakes);
    schema.Operation("OpenEncyclopedia", &Self::OpenEncyclopedia);
}

void OstrelStateManager::PrepareBoard() {
    CommonDungeonManager::PrepareBoard();
    if (GameManager::instance) {
        GameManager::instance->SetOstrelState(this);
    }
}

// Paired with OnDisabled, so that a disabled screen is not called when the input style changes.
void OstrelStateManager::OnEnabled() {
    InputManager::onInputStyleChange.Add(this, &OstrelStateManager::onStyleChange);
}

void OstrelStateManager::OnDisabled() {
    InputManager::onInputStyleChange.RemoveAll(this);
}

void OstrelStateManager::ReleaseBoardState() {
    if (InputManager* input = InputManager::Find()) {
        // The clip that would have unlocked it goes with the scene.
        input->Unlock();
    }
    // Set before TutorialComplete is called, so that the flag is already up while the tutorial is
    // being ended.
    tutorial_closing = true;
    if (InTutorial()) {
        TutorialComplete();
    }
    CommonDungeonManager::ReleaseBoardState();
}

// Does nothing until a home has been set and the game is in its Ostrel state. CheckState goes
// first, so the steps after it see the new state.
void OstrelStateManager::managerUpdate() {
    if (!ostrel || GameManager::instance->CurrentState() != GameManager::State::Ostrel) {
        return;
    }

    CheckState();
    CountGold();
    BarkWhenIdle();
    CommonDungeonManager::managerUpdate();
}

// Of several requests before the next CheckState, the last one wins. Asking for the present state
// does nothing unless `retry` is set, which makes CheckState enter it again. With `force` the
// state changes at once and CheckState sees nothing to do, so EnterState is not run and the caller
// has to do that work itself.
void OstrelStateManager::SetState(State wanted, StateRequest request) {
    // A clip may still end, and ask for a state, while the screen fades away.
    if (state == State::Exiting) {
        return;
    }

    prev_state = state;
    next_state = wanted;
    panelSettled = false;
    // Compared before `force` may overwrite the state. Once set, the retry survives later requests
    // until CheckState takes it up.
    state_retry = state_retry || (request.retry && wanted == state);
    if (request.force) {
        state = wanted;
    }
}

bool OstrelStateManager::ReadyToAdvance() const {
    return GameManager::instance->CurrentState() == GameManager::State::Ostrel && !advance_lock &&
           load_lock <= 0;
}

// OstrelMap waits for this before it opens a journal page.
bool OstrelStateManager::IsAtRest() const {
    return GameManager::instance->ActiveOstrel() == this && ReadyToAdvance() && next_state == state &&
           !state_retry;
}

void OstrelStateManager::CheckState() {
    if (!ReadyToAdvance() || GameManager::instance->ActiveOstrel() != this || IsAtRest()) {
        return;
    }

    // Must precede the exchange below, while `state` still names the state being left.
    if (state == State::Idle) {
        HideButtons(ButtonSeconds);
        // Its words are for the home at rest, and would lie under whatever page opens over it.
        newHireNeeded->Hide();
    }
    // Lowered before the state is entered, so that a retry asked for while entering is kept for
    // the next update.
    state_retry = false;
    prev_state = std::exchange(state, next_state);
    examineToggle->Self().Parent()->SetActive(false);
    placingHint->SetActive(state == State::PlayCards || state == State::PlayingCard);

    // The state has already changed here, but if a tutorial or a waiting callback takes over,
    // EnterState is skipped. The wait is tried only when CheckForTutorial answers false.
    if (CheckForTutorial() || TakeTutorialWait(tut_wait_state, state, TutorialWaitCallback)) {
        return;
    }

    // Lets LockInput tell a call made while a state is being entered from a later one.
    entering = true;
    EnterState();
    entering = false;
}

void OstrelStateManager::LeaveIdle(State wanted) {
    if (state == State::Idle) {
        SetState(wanted);
    }
}

void OstrelStateManager::LockInput() {
    // The panel may already have settled within the same EnterState, its UnlockInput having run.
    // Locking now would leave the input locked with that unlock already spent, so only the list is
    // rebuilt.
    if (entering && panelSettled) {
        RebuildInputList();
    } else {
        Input().Lock();
    }
}

void OstrelStateManager::UnlockInput() {
    panelSettled = true;
    Input().Unlock();
    RebuildInputList();
}

void OstrelStateManager::CountGold() {
    if (shownGold != ostrel->Gold()) {
        shownGold = StepGold(shownGold, ostrel->Gold());
        displayGold->SetText(engine::GroupDigits(shownGold));
    }
}

void OstrelStateManager::BarkWhenIdle() {
    // Silent during a tutorial, away from the idle state, with the options open or with no heroes
    // to choose from, and otherwise at most once every 20 seconds.
    if (InTutorial() || state != State::Idle || GameManager::instance->ActiveOptions() != nullptr ||
        heroes.empty() || engine::Now() - last_idle <= IDLE_INTERVAL) {
        return;
    }

    last_idle = engine::Now();
    heroes[engine::DecorRng().Range(0, static_cast<int>(heroes.size()))]->Bark(BarkType::Idle);
}

// The time is given for normal speed and divided by the animation speed here, so 0.2 at speed 2
// takes 0.1 seconds. ShowButtons uses its time as given. Zero means jumping there without an
// animation.
void OstrelStateManager::HideButtons(float time) {
    const float seconds = time / AnimationSpeed();
    GameManager::instance->frame->HideBase(seconds);

    // A move still running from ShowButtons would otherwise pull against the new one.
    buttons->Tween().Stop();
    if (time == 0.0f) {
        buttons->SetLocalPosition(engine::Vec3{0.0f, HiddenButtonsY, 0.0f});
    } else {
        buttons->Tween().MoveY(HiddenButtonsY, seconds);
        buttons->Tween().Scale(0.0f, ButtonSeconds / AnimationSpeed());
    }
}

void OstrelStateManager::ShowButtons(float time) {
    GameManager::instance->frame->ShowBase(time);

    if (time == 0.0f) {
        buttons->SetLocalPosition(engine::Vec3{});
    } else {
        buttons->Tween().MoveY(0.0f, time, {.delay = ButtonsDelay / AnimationSpeed()});
        buttons->Tween().Scale(1.0f, ButtonSeconds / AnimationSpeed());
    }
}

// The name only decides which flag remembers the setting. A button with any other name is still
// switched, but nothing is remembered for it.
void OstrelStateManager::ActivateDeactivateButton(engine::Node& button, std::string_view buttonName,
                                                  bool active) {
    if (buttonName == "ExploreBtn") {
        exploreButtonActive = active;
    } else if (buttonName == "Adventure.enter") {
        enterQuestButtonActive = active;
    }

    if (auto* control = button.GetInChildren<engine::Button>()) {
        control->SetInteractable(active);
    }
    if (const engine::Node* picture = button.Find("Image")) {
        ActivateButtonVisuals(picture->Get<engine::Image>(), active);
    }
}

void OstrelStateManager::OpenJournal(int page, bool pageable) {
    // Forced, because the work of entering is done right here. It also stores the present state as
    // `prev_state`, which is where JournalClosed goes back to.
    SetState(State::Journal, {.force = true});
    ClearNavList();
    HideButtons(ButtonSeconds);
    journal->Open(page, pageable);
    showedFinalJournalPage = page == FinalJournalPage;
}

// A journal opened from the map returns to the map; after the final page, 5, the credits follow
// instead.
void OstrelStateManager::JournalClosed() {
    SetState(showedFinalJournalPage ? State::Credits : prev_state);
}

void OstrelStateManager::CustomiseWendrake(std::shared_ptr<HeroData> heroData, bool hideBackground) {
    // Asking again would make this state its own way back.
    if (state == State::HeroCustomise) {
        return;
    }

    customising_hero = std::move(heroData);
    hideBackgroundInCustomise = hideBackground;
    SetState(State::HeroCustomise);
}

// False means the purchase was refused and nothing changed here. Only blessing and loot groups are
// noted in `lastOstrelUnlock`; other purchases succeed and leave the earlier note standing.
bool OstrelStateManager::Unlock(TierGroup group, int tier) {
    if (!ostrel->Buy(group, tier)) {
        return false;
    }

    if (std::ranges::count(OstrelTierGroup::blessingGroups, group) > 0 ||
        std::ranges::count(OstrelTierGroup::lootGroups, group) > 0) {
        lastOstrelUnlock = OstrelUnlock{group, tier};
    }
    return true;
}

void OstrelStateManager::EnterDungeon(bool rematch) {
    // Covers a second press while the map is already fading, an adventure with no quest left, and
    // a missing hero. A missing blessing is allowed.
    if (map->EnteringDungeon() || map->CurrentQuestRow() == nullptr || !map->CurrentHero()) {
        return;
    }

    // The choice is copied now, and the handler below holds its own copy, so nothing that happens
    // on the map during the fade can alter the run.
    DungeonEntry entry{.hero = map->CurrentHero(),
                       .quest = map->SelectedQuest(),
                       .blessing = map->CurrentBlessing(),
                       .rematch = rematch};
    entry.tutorialPrompt = !ostrel->dungeonTutorialCompleted && entry.quest->questId(false) == TutorialQuest;

    // Added before the map starts its animation, which ends by firing this event. The run is
    // recorded only then, so leaving for the title during the fade records none.
    map->enterDungeonCallback.Add(this, [this, entry] {
        // The player may have left for the title while the map was fading.
        if (state == State::Exiting) {
            return;
        }

        ostrel->LastRun(entry.hero->IdName(), entry.blessing ? entry.blessing->group : TierGroup::None);
        entry.hero->AddRun(entry.quest->questId(entry.rematch));
        GameManager::instance->EnterDungeon(entry);
    });
    map->EnterDungeon();
    EnterDungeonCallback.TakeAndFire();
}

void OstrelStateManager::DebugCompleteQuest() {
    if (QorvUtil::CheatsEnabled() && map->CurrentQuestRow() != nullptr) {
        ostrel->QuestComplete(*map->SelectedQuest());
        // The order matters: Close does nothing while the pop-up is open.
        map->CloseAdventure();
        map->Close();
    }
}

void OstrelStateManager::Save() {
    ostrel->TrySave();
}

} // namespace ostrel
