/*
 * Handles the states between the hero's turn and the next one: turn timer, boss, avalanche and end
 * of turn. Each Enter method does its share and asks for the next state, or leaves that to
 * whatever it has started. The timer and the avalanche can both end the run from here.
 */
#include "content/hero.h"
#include "content/monster.h"
#include "content/quests/quest_data.h"
#include "map/dungeon_tile.h"
#include "presentation/figures/dungeon_hero.h"
#include "run/dungeon/avalanche.h"
#include "run/dungeon/boss_director.h"
#include "run/dungeon_state_manager.h"
#include "run/objectives/objective_column.h"
#include "run/objectives/objective_label.h"
#include "run/sheet/character_sheet.h"

namespace ostrel {

int DungeonStateManager::TurnsRemaining() const {
    const ObjectiveLabel* timer = objectives->Timer();
    // A timer of 10 turns has 3 left on turn 7. Zero also stands for having no timer, so
    // EnterBossTurnChat looks for the timer first.
    return timer != nullptr ? timer->Action()->turns - turn : 0;
}

void DungeonStateManager::EnterBossTurnChat() {
    if (ObjectiveLabel* timer = objectives->Timer()) {
        if (TurnsRemaining() == 0) {
            ExecuteTimer();
        } else {
            timer->UpdateTimer(TurnsRemaining());
        }
    }

    // The timer may just have ended the run or started a dialogue of its own; in both cases the
    // boss's line for this turn is left out.
    if (!HasEnded() && !boss->IsSpeaking()) {
        boss->CheckBossChat(DialogueLines::Trigger::Turn, turn);
    }
    SetState(State::DealCards);
}

void DungeonStateManager::ExecuteTimer() {
    const TurnTimerAction& action = *objectives->Timer()->Action();
    objectives->EndTimer();

    switch (action.type) {
    case TurnTimerAction::Type::FailDungeon:
        GameOver(VictoryState::Lose);
        break;
    case TurnTimerAction::Type::HeroHealth:
        hero->AddBonusHealth(static_cast<int>(action.numArg));
        charsheet->UpdateSheet(hero);
        break;
    case TurnTimerAction::Type::BossChat:
        boss->DoDialogueLines(quest->GetDialogueById(action.strArg));
        break;
    case TurnTimerAction::Type::Survive:
    case TurnTimerAction::Type::None:
        break;
    }
}

void DungeonStateManager::EnterBossMove() {
    // False means that the boss has nothing to do, so the turn goes on at once. On true no state
    // is asked for here.
    if (!boss->BossMove()) {
        SetState(State::BossBattle);
    }
}

void DungeonStateManager::EnterBossBattle() {
    // Boss and hero fight only if they share a cell; otherwise the other monsters get their turn.
    if (const Monster* monster = boss->OnMap(); monster != nullptr && monster->CurrentTile() == HeroTile()) {
        LoadBattle();
    } else {
        SetState(State::DreadInit);
    }
}

void DungeonStateManager::EnterTimerEffects() {
    if (avalanche) {
        // The turn goes on from AvalancheSettled, which asks for EndOfTurn just as the branch
        // without an avalanche does.
        avalanche->UpdateAvalanche();
    } else {
        SetState(State::EndOfTurn);
    }
}

void DungeonStateManager::AvalancheSettled() {
    SetState(State::EndOfTurn);
    HeroTile()->FocusOn(1.0f / AnimationSpeed(), true);
}

void DungeonStateManager::EnterEndOfTurn() {
    // Reaching the hero's row is enough: at position 3 a hero in row 3 is buried, while one in row
    // 2 plays on.
    if (avalanche && avalanche->Position() <= HeroTile()->Y()) {
        if (auto* figure = dynamic_cast<DungeonHero*>(hero->DungeonView())) {
            figure->Bury();
        }
        GameOver(VictoryState::Lose);
    } else {
        StartTurn();
    }
}

} // namespace ostrel
