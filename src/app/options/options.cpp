/*
 * Runs the options screen as a small state machine. Buttons and the credits do not switch panes
 * themselves: they write next_state, and OnUpdate compares it with state, hides the panes and lets
 * EnterState show the one wanted. Closing is a state too, so the save and the hiding happen in the
 * update after the request. Actions that leave the place, the run or the program check the app's
 * state and then ask through a ConfirmPrompt.
 */
#include "app/options/options.h"

#include "app/game_manager.h"
#include "app/options/volume_bars.h"
#include "app/prefab_cache.h"
#include "app/title/credits.h"
#include "app/widgets/confirm_prompt.h"
#include "battle/battle_manager.h"
#include "content/hero.h"
#include "content/hero_data.h"
#include "content/locale/static_tmp_locale.h"
#include "engine/engine.h"
#include "engine/platform/host.h"
#include "engine/text/label.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "interaction/audio/sound_manager.h"
#include "persistence/game_settings.h"
#include "run/dungeon_state_manager.h"

namespace ostrel {

static const engine::Registration<Options> registration;

namespace {

bool AppIsIn(GameManager::State state) {
    return GameManager::instance->CurrentState() == state;
}

// A missing dungeon counts as ended, so a false result also means that the dungeon pointer is not
// null. ConfirmAbandon relies on this when it calls GameOver without a check of its own.
bool RunHasEnded() {
    const DungeonStateManager* dungeon = GameManager::instance->dungeon;
    return dungeon == nullptr || dungeon->HasEnded();
}

} // namespace

void Options::Describe(engine::Schema<Options>& schema) {
    schema.Required("scrollRect", &Options::scrollRect);
    schema.Required("version", &Options::version);
    schema.Required("gameplayBtn", &Options::gameplayBtn);
    schema.Required("audioBtn", &Options::audioBtn);
    schema.Required("videoBtn", &Options::videoBtn);
    schema.Required("creditsBtn", &Options::creditsBtn);
    schema.Required("mainmenuBtn", &Options::mainmenuBtn);
    schema.Required("abandonBtn", &Options::abandonBtn);
    schema.Required("quitBtn", &Options::quitBtn);
    schema.Required("gameplayArrow", &Options::gameplayArrow);
    schema.Required("audioArrow", &Options::audioArrow);
    schema.Required("videoArrow", &Options::videoArrow);
    schema.Required("gameplayGrp", &Options::gameplayGrp);
    schema.Required("audioGrp", &Options::audioGrp);
    schema.Required("videoGrp", &Options::videoGrp);

    schema.Required("language", &Options::language);
    schema.Required("bonusHealth", &Options::bonusHealth);
    schema.Required("bonusGold", &Options::bonusGold);
    schema.Required("battleAnimation", &Options::battleAnimation);
    schema.Required("screenshake", &Options::screenshake);
    schema.Required("languageDropdown", &Options::languageDropdown);
    schema.Required("bonusHealthToggle", &Options::bonusHealthToggle);
    schema.Required("bonusGoldToggle", &Options::bonusGoldToggle);
    schema.Required("battleAnimationSlider", &Options::battleAnimationSlider);
    schema.Required("battleAnimationValue", &Options::battleAnimationValue);
    schema.Required("screenshakeToggle", &Options::screenshakeToggle);

    schema.Required("sfxVolume", &Options::sfxVolume);
    schema.Required("musicVolume", &Options::musicVolume);
    schema.Required("bardVolume", &Options::bardVolume);

    schema.Required("paperTypes", &Options::paperTypes);
    schema.Required("paperTicks", &Options::paperTicks);
    schema.Required("journalSmall", &Options::journalSmall);
    schema.Required("journalLarge", &Options::journalLarge);
    schema.Required("journalSmallToggle", &Options::journalSmallToggle);
    schema.Required("journalLargeToggle", &Options::journalLargeToggle);

    schema.Operation("Close", &Options::Close);
    schema.Operation("Gameplay", &Options::Gameplay);
    schema.Operation("Audio", &Options::Audio);
    schema.Operation("Video", &Options::Video);
    schema.Operation("Credits", &Options::ShowCredits);
    schema.Operation("MainMenu", &Options::MainMenu);
    schema.Operation("AbandonQuest", &Options::AbandonQuest);
    schema.Operation("Quit", &Options::Quit);
    schema.Operation("OnBattleAnimationChange", &Options::OnBattleAnimationChange);
    schema.Operation("OnScreenshakeChange", &Options::OnScreenshakeChange);
    schema.Operation("OnBonusHealthChange", &Options::OnBonusHealthChange);
    schema.Operation("OnBonusGoldChange", &Options::OnBonusGoldChange);
    schema.Operation("LanguageChanged", &Options::LanguageChanged);
    schema.Operation("SetPaperType", &Options::SetPaperType);
    schema.Operation("SetJournalSize", &Options::SetJournalSize);
}

bool Options::IsOnQuest() {
    return AppIsIn(GameManager::State::Dungeon) || AppIsIn(GameManager::State::Battle);
}

void Options::Click() {
    SoundManager::TriggerSFXEvent(SFXEventGeneral::ButtonDown);
}

// Reopening starts on Gameplay. After a close, state is still Close, so the two differ and the
// next OnUpdate fills the pane afresh from the stored settings.
void Options::Open() {
    next_state = State::Gameplay;
    GameManager::instance->optionsBtn->SetActive(false);
    Show();
}

// Credits on screen are hidden, and CreditsHidden then brings back the pane. Credits that were
// requested but are not there yet make this a click and nothing more. Otherwise the close is only
// requested here, and OnUpdate carries it out.
void Options::Close() {
    Click();
    if (credits) {
        credits->Hide();
    } else if (next_state != State::Credits) {
        next_state = State::Close;
    }
}

void Options::Show() {
    Self().SetActive(true);
    Click();

    // Worked out once per showing and not updated while the screen stays open. The app has one
    // state at a time, so at most one of these buttons is visible: credits in the menu, main menu
    // in Ostrel, abandon during a run that has not ended.
    creditsBtn->Self().SetActive(AppIsIn(GameManager::State::Menu));
    mainmenuBtn->Self().SetActive(AppIsIn(GameManager::State::Ostrel));
    abandonBtn->Self().SetActive(IsOnQuest() && !RunHasEnded());
    quitBtn->Self().SetActive(false);
    version->SetText(OSTREL_VERSION);
}

// Forgets the last action button, so that the next opening does not put the focus back on it. The
// button that opens the options returns unless the game is whiting out.
void Options::Hide() {
    focusedAction = nullptr;
    Self().SetActive(false);
    GameManager::instance->optionsBtn->SetActive(!GameManager::instance->WhitingOut());
}

void Options::OnEnabled() {
    InputManager::onInputStyleChange.Add(this, &Options::onStyleChange);
}

void Options::OnDisabled() {
    InputManager::onInputStyleChange.Remove(this, &Options::onStyleChange);
}

void Options::OnUpdate() {
    if (state != next_state) {
        // state has to change before EnterState, because the list building reads it. prev_state is
        // what the credits return to: when they are opened from Audio, it holds Audio while state
        // is Credits.
        prev_state = std::exchange(state, next_state);
        // A tab's delayed switch may still be waiting. Left running, it would overwrite next_state
        // and pull the player out of the state entered here.
        delayedPaneSwitch.Stop();
        HidePanes();
        EnterState();
    }
}

void Options::EnterState() {
    switch (state) {
    case State::Gameplay:
        showGameplay();
        break;
    case State::Audio:
        showAudio();
        break;
    case State::Video:
        showVideo();
        break;
    case State::Close:
        PlayerSettings()->TrySave();
        Hide();
        return;
    case State::None:
    case State::Credits:
        return;
    }

    // Reached for the three panes only. The old focus may be a control of the pane just hidden, so
    // both references are dropped before the lists are built for the new state.
    focus.Set(nullptr);
    nav_last_focused = nullptr;
    RebuildInputList(false);
}

void Options::ShowCredits() {
    // The exchange makes the request and tests for an earlier one in a single step: a second press
    // while the credits load or roll finds Credits already there and does not start another copy.
    if (std::exchange(next_state, State::Credits) == State::Credits) {
        return;
    }

    const auto roll = [this](const PrefabCache::Prefab& prefab) {
        credits = prefab->Instantiate<Credits>(Self().Parent());
        Click();
        credits->onHiddenCallback.Add(this, &Options::CreditsHidden);
        credits->Show(true);
    };
    PrefabCache::LoadPrefabCallback("Credits", "Credits", {this, roll});
}

void Options::CreditsHidden() {
    next_state = prev_state;
    std::exchange(credits, nullptr)->Self().Destroy();
}

void Options::MainMenu() {
    Click();
    if (AppIsIn(GameManager::State::Ostrel)) {
        ConfirmPrompt::Ask("prompt_mainmenu").SubmitCallback.Add(this, [this] {
            GameManager::instance->MainMenu();
            Close();
        });
    }
}

void Options::AbandonQuest() {
    Click();
    if (IsOnQuest() && GameManager::instance->dungeon) {
        const std::string& heroName = GameManager::instance->dungeon->GetHero()->heroData()->heroName;
        ConfirmPrompt::Ask("prompt_abandon", {heroName}).SubmitCallback.Add(this, &Options::ConfirmAbandon);
    }
}

// The run goes on behind the question, and may have been won by the time that it is answered.
void Options::ConfirmAbandon() {
    const GameManager& game = *GameManager::instance;
    // During a battle the loss goes through the battle; otherwise it goes to the dungeon, provided
    // the run is still open. The options close in either case, even when nothing was left to
    // abandon.
    if (AppIsIn(GameManager::State::Battle)) {
        game.battle->GameOver(VictoryState::Lose);
    } else if (!RunHasEnded()) {
        game.dungeon->GameOver(VictoryState::Lose);
    }
    Close();
}

void Options::Quit() {
    Click();
    if (AppIsIn(GameManager::State::Menu)) {
        ConfirmPrompt::Ask("prompt_quit").SubmitCallback.Add(this, [this] {
            engine::Engine::Current().GetHost().RequestQuit();
            Close();
        });
    }
}

} // namespace ostrel
