/*
 * Runs the controls of the panel's own screen and the ways into and out of it. Ways out that fade
 * go through LeaveScreen, which takes click_lock, queues the next step for when the screen is
 * covered and starts the fade. Loading the debug save or playing a slot takes the same lock
 * directly. The remaining handlers change settings or keep the home controls in line with the
 * choice made.
 */
#include "devtools/debug_manager.h"

#include "content/locale/locale_manager.h"
#include "content/quests/quest_manager.h"
#include "engine/engine.h"
#include "engine/platform/host.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "home/model/ostrel.h"
#include "interaction/audio/sound_manager.h"
#include "persistence/game_settings.h"
#include "persistence/online/achievement_manager.h"
#include "persistence/save_manager.h"

namespace ostrel {

namespace {

constexpr float FadeSeconds = 1.0f;

/// The first choice of the list of homes.
constexpr int EmptyHome = 0;

/// The home has no save hook, so it never reaches a slot.
void EnterUnsavedHome(const OstrelSaveData* data) {
    GameManager::instance->SetOstrel(std::make_shared<Ostrel>(data));
    GameManager::instance->EnterOstrel();
}

} // namespace

void DebugManager::LeaveTitle() {
    GameManager* game = GameManager::instance;
    // A repeated shortcut during the fade stops here, or the title scene would be queued for
    // unloading twice.
    if (game->WhitingOut() || game->ActiveMainMenu() == nullptr) {
        return;
    }

    const auto enter = [game] {
        game->SetDebug();
        game->WhiteOut(FadeSeconds);
    };

    game->Sound()->StopMusic(false);
    // The steps are chained: cover the screen, unload the title scene, then enter the Debug state
    // and uncover. The callback is added before the fade that triggers it.
    game->whiteoutCallback.Add(this, [game, enter] { game->UnloadScene("menuScene", enter); });
    game->WhiteIn(FadeSeconds);
}

void DebugManager::LeaveScreen(const engine::Event<>& whenCovered) {
    // The exchange takes the lock and returns its old value, so the first call passes and later
    // ones stop here.
    if (std::exchange(click_lock, true)) {
        return;
    }

    // The event is copied into the callback, since the argument may be a temporary that is gone
    // when the fade ends.
    GameManager::instance->whiteoutCallback.Add(this, [whenCovered] { whenCovered.Fire(); });
    GameManager::instance->WhiteIn(FadeSeconds);
}

void DebugManager::MainMenu() {
    LeaveScreen([this] {
        // Hidden only once the screen is covered, so the panel does not vanish in plain sight.
        panel->SetActive(false);
        GameManager::instance->MainMenu();
    });
}

void DebugManager::Shutdown() {
    engine::Engine::Current().GetHost().RequestQuit();
}

void DebugManager::LoadOstrel() {
    LeaveScreen({this, &DebugManager::EnterChosenOstrel});
}

void DebugManager::EnterChosenOstrel() {
    const int firstQuests = GameManager::instance->Quests()->NumQuestsInAdvenutre(1);
    const OstrelSaveData empty = OstrelSaveData::ForNewGame(firstQuests, OstrelMode::Standard);

    EnterUnsavedHome(savesDropdown->Value() == EmptyHome ? &empty : nullptr);
    Collapse(false);
}

void DebugManager::LoadDebugSave() {
    // From any other screen, the home would be loaded on top of it.
    const GameManager& game = *GameManager::instance;
    const bool canLeave =
        game.ActiveMainMenu() != nullptr || game.CurrentState() == GameManager::State::Debug;

    if (canLeave && !game.WhitingOut()) {
        const auto data = engine::FromJson<OstrelSaveData>(debugsavefile);
        // Taken after the save has been read, so a read that throws leaves the lock free.
        click_lock = true;
        EnterUnsavedHome(&data);
    }
}

void DebugManager::Convert() {
    GameManager::instance->Saves()->NewGame(slotselect->Value(), nullptr, false);
}

void DebugManager::PlaySlot() {
    SaveManager& saves = *GameManager::instance->Saves();
    // The slot is tested before the lock is taken. The other way round, an empty slot would lock
    // the screen without leaving it.
    if (saves.GetSlot(playslotDropdown->Value()) && !std::exchange(click_lock, true)) {
        saves.PlayGame(playslotDropdown->Value());
    }
}

void DebugManager::SaveSelected() {
    const bool empty = savesDropdown->Value() == EmptyHome;

    savenameInput->Self().SetActive(empty);
    slotselect->Self().SetActive(!empty);
    convertBtn->SetActive(!empty);
    // The empty home needs a name before it can be entered, while any other choice enables the
    // button at once.
    ostrelBtn->SetInteractable(!empty || !savenameInput->Text().empty());
}

void DebugManager::savenameUpdate() {
    // The text field shows only for the empty home, so the choice need not be tested again.
    ostrelBtn->SetInteractable(!savenameInput->Text().empty());
}

void DebugManager::ResetAchievements() {
    if (const auto& service = GameManager::instance->achievementManager) {
        service->ResetAllStats();
    }
}

void DebugManager::OnBattleSpeedChange() {
    const float battle_speed = battleSpeedSlider->Value();

    battleSpeedValue->SetText(fmt::format("x{:.2f}", battle_speed));
    PlayerSettings()->SetBattleSpeed(battle_speed);
}

void DebugManager::SetLocale(int l) {
    // Numbers outside 0 to KO become EN, so -1 gives EN. A locale added after KO would also become
    // EN until this bound is moved.
    const bool known = l >= 0 && l <= static_cast<int>(LOCALE::KO);
    GameManager::instance->Locale()->SetCurrentLocale(known ? static_cast<LOCALE>(l) : LOCALE::EN);
}

} // namespace ostrel
