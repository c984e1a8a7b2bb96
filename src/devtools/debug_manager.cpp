/*
 * Binds the developer panel to its controls and keeps its read-outs in step with the game. On
 * creation it listens to the log and, where there is an input manager, to its shortcuts. Each
 * frame it then refreshes the state text and the groups while the panel is visible. The game's
 * current state decides both what is read out and which group of controls shows. Folding and
 * unfolding the panel claims the pointer first, through the same gate that the cheats use.
 */
#include "devtools/debug_manager.h"

#include "battle/battle_manager.h"
#include "battle/hero_battle_entity.h"
#include "battle/monster_battle_entity.h"
#include "content/hero.h"
#include "content/records/treasure_data.h"
#include "engine/core/log.h"
#include "engine/render/screen_space.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "home/screens/ostrel_state_manager.h"
#include "persistence/game_settings.h"
#include "run/dungeon_state_manager.h"

namespace ostrel {

static const engine::Registration<DebugManager> registration;

namespace {

using AppState = GameManager::State;

// Odd entries follow a comma and even ones a line break, so a, b, c gives "a, b" on one line and c
// on the next. An empty list gives an empty text.
std::string TwoOnALine(const std::vector<std::string>& entries) {
    std::string text;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        if (index > 0) {
            text += index % 2 == 1 ? ", " : "<BR>";
        }
        text += entries[index];
    }
    return text;
}

// The traits start on a new line whatever the number of skills, so for a hero without skills the
// text opens with a break.
std::string SkillsAndTraits(const Hero& hero) {
    std::vector<std::string> skills;
    for (const SkillSet& skill : hero.SkillSets()) {
        skills.push_back(skill.ToString());
    }

    std::vector<std::string> traits;
    for (const Trait trait : hero.Traits()) {
        traits.emplace_back(engine::EnumName(trait));
    }
    return TwoOnALine(skills) + "<BR>" + TwoOnALine(traits);
}

// A fighter that is null reads as 0.
std::string HealthOf(const BattleEntity* fighter) {
    return std::to_string(fighter != nullptr ? fighter->Health() : 0);
}

} // namespace

// The strings are separate from the members they name, so renaming a member in C++ does not change
// the name under which the schema knows it.
void DebugManager::Describe(engine::Schema<DebugManager>& schema) {
    schema.Required("panel", &DebugManager::panel);
    schema.Required("info", &DebugManager::info);
    schema.Required("expandBtn", &DebugManager::expandBtn);
    schema.Required("collapseBtn", &DebugManager::collapseBtn);
    schema.Required("state", &DebugManager::state);
    schema.Required("inputDebug", &DebugManager::inputDebug);
    schema.Required("screenGrp", &DebugManager::screenGrp);
    schema.Required("questGrp", &DebugManager::questGrp);
    schema.Required("battleGrp", &DebugManager::battleGrp);
    schema.Required("slotLabels", &DebugManager::slotLabels);
    schema.Required("skillsLabel", &DebugManager::skillsLabel);
    schema.Required("favour", &DebugManager::favour);
    schema.Required("heroHp", &DebugManager::heroHp);
    schema.Required("monsterHp", &DebugManager::monsterHp);
    schema.Required("classDropdown", &DebugManager::classDropdown);
    schema.Required("blessingDropdown", &DebugManager::blessingDropdown);
    schema.Required("regionDropdown", &DebugManager::regionDropdown);
    schema.Required("questDropdown", &DebugManager::questDropdown);
    schema.Required("playBtn", &DebugManager::playBtn);
    schema.Required("unlockToggles", &DebugManager::unlockToggles);
    schema.Required("savesDropdown", &DebugManager::savesDropdown);
    schema.Required("savenameInput", &DebugManager::savenameInput);
    schema.Required("ostrelBtn", &DebugManager::ostrelBtn);
    schema.Required("slotselect", &DebugManager::slotselect);
    schema.Required("convertBtn", &DebugManager::convertBtn);
    schema.Required("playslotDropdown", &DebugManager::playslotDropdown);
    schema.Required("battleSpeedValue", &DebugManager::battleSpeedValue);
    schema.Required("battleSpeedSlider", &DebugManager::battleSpeedSlider);
    schema.Required("errorGrp", &DebugManager::errorGrp);
    schema.Required("errorMessage", &DebugManager::errorMessage);
    schema.Required("mouseDebugObject", &DebugManager::mouseDebugObject);
    schema.Required("debugsavefile", &DebugManager::debugsavefile);

    // These operations are private, and can be bound here because Describe is itself a member.
    // Some take an argument, such as the bool of Collapse or the int of Favour, so a changed
    // signature also changes what a caller by name has to pass.
    schema.Operation("Collapse", &DebugManager::Collapse);
    schema.Operation("Expand", &DebugManager::Expand);
    schema.Operation("MainMenu", &DebugManager::MainMenu);
    schema.Operation("Shutdown", &DebugManager::Shutdown);
    schema.Operation("LoadOstrel", &DebugManager::LoadOstrel);
    schema.Operation("Convert", &DebugManager::Convert);
    schema.Operation("PlaySlot", &DebugManager::PlaySlot);
    schema.Operation("SaveSelected", &DebugManager::SaveSelected);
    schema.Operation("savenameUpdate", &DebugManager::savenameUpdate);
    schema.Operation("ResetAchievements", &DebugManager::ResetAchievements);
    schema.Operation("OnBattleSpeedChange", &DebugManager::OnBattleSpeedChange);
    schema.Operation("SetLocale", &DebugManager::SetLocale);
    schema.Operation("Regionchanged", &DebugManager::Regionchanged);
    schema.Operation("PlayQuest", &DebugManager::PlayQuest);
    schema.Operation("ClipboardCopy", &DebugManager::ClipboardCopy);
    schema.Operation("ClipboardPaste", &DebugManager::ClipboardPaste);
    schema.Operation("Favour", &DebugManager::Favour);
    schema.Operation("QuestWin", &DebugManager::QuestWin);
    schema.Operation("QuestLose", &DebugManager::QuestLose);
    schema.Operation("TogglePathScores", &DebugManager::TogglePathScores);
    schema.Operation("BattleWin", &DebugManager::BattleWin);
    schema.Operation("BattleLose", &DebugManager::BattleLose);
    schema.Operation("BattleDrawCard", &DebugManager::BattleDrawCard);
    schema.Operation("BattleDiscard", &DebugManager::BattleDiscard);
    schema.Operation("BattleHeroHP", &DebugManager::BattleHeroHP);
    schema.Operation("BattleMonsterHP", &DebugManager::BattleMonsterHP);
}

void DebugManager::OnCreated() {
    // Has to be read before the next line adds a listener, because afterwards the log would be
    // armed in any case and nobody would print it.
    printsLog = !engine::OnLog().IsArmed();
    engine::OnLog().Add(this, &DebugManager::HandleException);

    // The log is hooked up before this test, so errors still reach the box when there is no input
    // manager. The lists and shortcuts are then left as they are.
    InputManager* input = InputManager::Find();
    if (input == nullptr) {
        return;
    }

    // Run once by hand, the change handlers bring the quest list and the home controls in line
    // with the choices that the dropdowns start with.
    ListClasses();
    Regionchanged();
    SaveSelected();

    input->onDeveloperShortcut.Add(this, &DebugManager::ToggleDebugMode);
    input->onSelect.Add(this, &DebugManager::LoadDebugSave);
    input->AddMouseDebug({this, &DebugManager::ToggleDebugMouse});
    input->onButton.Add(this, [this](InputManager::Button button, float direction) {
        inputDebug->SetText(fmt::format("Button={}, dir={}", engine::EnumName(button), direction));
    });
}

void DebugManager::OnUpdate() {
    if (IsVisible()) {
        ShowState();
        ShowGroups();
    }
    // The pointer read-out has its own switch, so it keeps following the mouse while the panel is
    // hidden.
    if (mouseDebugObject->IsActiveSelf()) {
        ShowPointer();
    }
}

void DebugManager::EnteringDebug() {
    // Without this, the buttons that leave the screen would stay dead on a second visit, since
    // LeaveScreen ignores calls while the lock is held.
    click_lock = false;
    battleSpeedSlider->SetValue(PlayerSettings()->BattleSpeed());

    // There is nothing else on this screen.
    panel->SetActive(true);
    ShowBody(true);
}

void DebugManager::SetDungeon(DungeonStateManager* dm) {
    dungeon = dm;
    // Forgetting the old state makes ShowState read the hero out again, even if the new dungeon is
    // in the same state as the last one.
    prevState.reset();
}

void DebugManager::SetErrorMessage(const std::string& message) {
    errorGrp->SetActive(true);
    errorMessage->SetText(message);
    // Logged as Info, because an Error would come back through HandleException and fill the box a
    // second time.
    engine::Log(engine::LogLevel::Info, message);
}

void DebugManager::HandleException(engine::LogLevel level, const std::string& message) {
    if (printsLog) {
        engine::PrintLog(level, message);
    }

    // Lower levels never open the box. A later error replaces the text of an earlier one.
    if (level == engine::LogLevel::Error) {
        errorGrp->SetActive(true);
        errorMessage->SetText(message);
    }
}

// Pressing again during the fade does nothing more, since each of these three ways out stops at
// click_lock once it is held.
void DebugManager::InputButton(InputManager::Button button) {
    if (button == InputManager::Button::Submit) {
        PlayQuest();
    } else if (button == InputManager::Button::Context1) {
        LoadOstrel();
    } else if (button == InputManager::Button::Context2) {
        MainMenu();
    }
}

// Tests and claims in one step, so a second call in the same frame gets false. A handler should
// therefore call it once and keep the answer. There must be an input manager by then.
bool DebugManager::ClaimPointer() {
    InputManager& input = *InputManager::Find();
    if (input.ClaimedThisFrame()) {
        return false;
    }

    input.ClaimClick();
    return true;
}

// In the Debug state the shortcut does nothing, since hiding the panel there would leave an empty
// screen.
void DebugManager::ToggleDebugMode() {
    const AppState now = GameManager::instance->CurrentState();
    if (now == AppState::Menu) {
        LeaveTitle();
    } else if (now != AppState::Debug) {
        panel->SetActive(!IsVisible());
    }
}

void DebugManager::Collapse(bool minimal) {
    if (ClaimPointer()) {
        ShowBody(false);
        // ShowBody has just hidden this parent together with the body, so this line must come
        // after it. With minimal true the state text stays on show, with false it goes too.
        state->Self().Parent()->SetActive(minimal);
    }
}

void DebugManager::Expand() {
    if (ClaimPointer()) {
        ShowBody(true);
    }
}

void DebugManager::ShowBody(bool show) {
    info->SetActive(show);
    collapseBtn->SetActive(show);
    // Exactly one of the two buttons is switched on, so a folded panel can be unfolded again.
    expandBtn->SetActive(!show);
    state->Self().Parent()->SetActive(show);
}

void DebugManager::ToggleDebugMouse() {
    mouseDebugObject->SetActive(!mouseDebugObject->IsActiveSelf());
}

void DebugManager::ShowState() {
    const GameManager& game = *GameManager::instance;

    // Battle and map are read out only once a dungeon has been set. Every other case falls through
    // to the home, and without a home the last text stays.
    if (dungeon && game.CurrentState() == AppState::Battle) {
        heroHp->SetText(HealthOf(game.battle->hero.get()));
        monsterHp->SetText(HealthOf(game.battle->monster.get()));
        state->SetText(game.battle->DebugState());
    } else if (dungeon && game.CurrentState() == AppState::Dungeon) {
        state->SetText(std::string(engine::EnumName(dungeon->CurrentState())));
        // The exchange stores the current state and hands back the one before, so the hero is read
        // out on a change of state and not each frame. After SetDungeon the stored value is empty,
        // which differs from every state.
        if (std::exchange(prevState, dungeon->CurrentState()) != dungeon->CurrentState()) {
            ShowHero();
        }
    } else if (const OstrelStateManager* home = game.ActiveOstrel()) {
        state->SetText(std::string(engine::EnumName(home->CurrentState())));
    }
}

// Reads the hero of the dungeon given to SetDungeon, which must be set by then.
void DebugManager::ShowHero() {
    const Hero& hero = *dungeon->GetHero();

    // Slot n of WearableSlots goes to label n, so slotLabels needs at least as many entries as
    // there are slots.
    for (std::size_t slot = 0; slot < WearableSlots.size(); ++slot) {
        const auto item = hero.GetSlotItem(WearableSlots[slot]);
        slotLabels[slot]->SetText(item ? item->treasureName.text : "none");
    }
    favour->SetText(std::to_string(hero.Favour()));
    skillsLabel->SetText(SkillsAndTraits(hero));
}

void DebugManager::ShowGroups() const {
    const AppState now = GameManager::instance->CurrentState();

    // This switches the label itself, while ShowBody and Collapse switch its parent, so the text
    // is seen only when both are on. Each group below belongs to one state, so at most one of them
    // shows, and in the Menu state none does.
    state->Self().SetActive(now == AppState::Ostrel || now == AppState::Dungeon || now == AppState::Battle);
    screenGrp->SetActive(now == AppState::Debug);
    questGrp->SetActive(now == AppState::Dungeon);
    battleGrp->SetActive(now == AppState::Battle);
}

void DebugManager::ShowPointer() const {
    const engine::Vec2 position = InputManager::Find()->MousePosition();

    engine::MoveToScreenPosition(*mouseDebugObject, position);
    // Both numbers get two decimals, so x 12.5 and y 3 read (12.50, 3.00).
    mouseDebugObject->GetInChildren<engine::Label>()->SetText(
        fmt::format("({:.2f}, {:.2f})", position.x, position.y));
}

} // namespace ostrel
