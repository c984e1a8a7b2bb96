/*
 * Answers the services by looking things up in GameManager at the moment of the call, keeping no
 * copy that could go stale. Several answers have a default for when there are no settings or no
 * ostrel, so a caller gets a defined value before a game is open. What is merely present, as in
 * HasDungeon and CurrentRun, is kept apart from what is active, as in ActiveRun.
 */
#include "app/service_host.h"

#include "app/game_manager.h"
#include "app/options/options.h"
#include "app/title/menu_state_manager.h"
#include "app/widgets/confirm_prompt.h"
#include "content/records/class_data.h"
#include "devtools/debug_manager.h"
#include "home/model/ostrel.h"
#include "home/screens/ostrel_state_manager.h"
#include "persistence/game_settings.h"
#include "presentation/battle/battle_canvas.h"
#include "run/dungeon_state_manager.h"

namespace ostrel {

LOCALE ServiceHost::StoredLocale() const {
    return game.Settings() != nullptr ? game.Settings()->Locale() : LOCALE::EN;
}

void ServiceHost::StoreLocale(LOCALE locale) {
    game.Settings()->SetLocale(locale);
}

const QorvString* ServiceHost::ActiveDungeonClassName() const {
    // Goes through ActiveRun, so the answer is null outside an active dungeon. The pointer leads
    // to the class's own string and is not a copy.
    const IHeroRun* run = ActiveRun();
    return run != nullptr ? &run->HeroClass()->className : nullptr;
}

IInputScreen* ServiceHost::ActiveReceiver(InputReceiver receiver) const {
    switch (receiver) {
    case InputReceiver::Prompt:
        return game.confirmPrompt;
    case InputReceiver::Options:
        return game.ActiveOptions();
    case InputReceiver::Developer:
        // The developer screen takes input in the Debug state alone, even if it exists in others.
        return game.CurrentState() == GameManager::State::Debug ? game.Debug() : nullptr;
    case InputReceiver::Battle:
        return BattleCanvas::Of(game.ActiveBattle());
    case InputReceiver::Dungeon:
        return game.ActiveDungeon();
    case InputReceiver::Ostrel:
        return game.ActiveOstrel();
    case InputReceiver::Title:
        return game.ActiveMainMenu();
    }
    return nullptr;
}

void ServiceHost::OpenOptionsPane() {
    game.OpenOptions();
}

void ServiceHost::CloseOptionsPane() {
    game.optionsPane->Close();
}

engine::Node& ServiceHost::SoundNode() const {
    // This is the game's own node, not that of a loaded scene, so UnloadScene does not destroy it.
    return game.Self();
}

engine::SequenceHandle ServiceHost::DelayedFunctionCall(engine::Sequence routine) {
    return game.DelayedFunctionCall(std::move(routine));
}

GameSettings* ServiceHost::SoundSettings() {
    return game.Settings();
}

bool ServiceHost::IsTitleActive() const {
    return game.ActiveMainMenu() != nullptr;
}

bool ServiceHost::HasDungeon() const {
    return game.dungeon != nullptr;
}

bool ServiceHost::IsBattleActive() const {
    return game.ActiveBattle() != nullptr;
}

int ServiceHost::NumCompleteRegionRuns(Region region) const {
    return game.currentOstrel ? game.currentOstrel->NumCompleteRegionRuns(region) : 0;
}

// Grants a line once per ostrel: the first call records it and returns true, and a second call
// with the same line returns false. With no ostrel to record it in, the line is refused.
bool ServiceHost::ClaimNarratorLine(SFXEventBard line) {
    const int id = static_cast<int>(line);
    if (!game.currentOstrel || game.currentOstrel->HasBardPlayed(id)) {
        return false;
    }

    game.currentOstrel->BardPlayed(id);
    return true;
}

bool ServiceHost::HasBonusHealthAssist() const {
    return game.Settings() != nullptr && game.Settings()->BonusHealth();
}

const QuestManager* ServiceHost::Quests() const {
    return game.Quests();
}

int ServiceHost::ClassLevel(std::string_view className) const {
    return game.currentOstrel ? game.currentOstrel->ClassLevel(className) : 0;
}

int ServiceHost::AdventureProgress(int adventureId) const {
    // Without an ostrel the answer is -1 here, not 0 as for class levels and region runs.
    return game.currentOstrel ? game.currentOstrel->AdventureProgress(adventureId) : -1;
}

IHeroRun* ServiceHost::CurrentRun() const {
    // Looks at the dungeon that is present, even when ActiveDungeon gives none; ActiveRun adds
    // that test.
    return game.dungeon.As<IHeroRun>();
}

IHeroRun* ServiceHost::ActiveRun() const {
    return game.ActiveDungeon() != nullptr ? CurrentRun() : nullptr;
}

} // namespace ostrel
