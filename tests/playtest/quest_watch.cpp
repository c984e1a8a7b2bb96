/*
 * Turns a run and its battle into counts and text, by reading them only. Observe carries state
 * from step to step: it notes the gold when a run is first seen, holds the result once a summary
 * appears, and counts it when the run exits or is gone. The three functions below it keep nothing
 * and look up the active battle afresh on each call.
 */
#include "playtest/quest_watch.h"

#include "battle/battle_manager.h"
#include "content/hero.h"
#include "engine/core/log.h"
#include "home/model/ostrel.h"
#include "persistence/game_save_data.h"
#include "persistence/save_manager.h"
#include "presentation/cards/mono_battle_card.h"
#include "run/card_presenter.h"
#include "run/dungeon_state_manager.h"
#include "run/hand_bar.h"
#include "run/loot/loot_selection.h"
#include "run/loot/preview_row.h"
#include "run/sheet/character_sheet.h"
#include "run/summary/game_over_summary.h"

namespace ostrel::playtest {

namespace {

bool IsLootUp(const DungeonStateManager& run) {
    return run.lootSelection && run.lootSelection->InLootSelection();
}

/// Whether a card of the preview tells in words what it does.
bool IsPreviewTold(const LootSelection& loot) {
    // A row ends at the first index for which CardAt gives null.
    for (const PreviewRow* row : {loot.gainedRow.Get(), loot.lostRow.Get()}) {
        for (int index = 0; const MonoBattleCard* card = row->CardAt(index); ++index) {
            if (card->IsShowingTooltip()) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

void QuestWatch::Observe(Tally& tally) {
    const GameManager& game = *GameManager::instance;
    const DungeonStateManager* run = game.dungeon;

    // This comes before the early return below, which would otherwise leave the result uncounted.
    // It needs no live run, as the result was copied into won; resetting that counts each summary
    // once. A run that ends without a summary counts as neither won nor lost.
    if (won && (run == nullptr || run->CurrentState() == DungeonState::Exiting)) {
        ++(*won ? tally.questsWon : tally.questsLost);
        won.reset();
    }
    if (run == nullptr || run->CurrentState() == DungeonState::Exiting) {
        return;
    }

    if (watched != run) {
        watched = run;
        goldBefore = run->ostrel->Gold();
    }

    // This asks whether a result is held, not whether it is a win, so a lost quest is not checked
    // again on later steps. With 120 gold at first sight and 170 in the save, the summary must
    // show 50 paid.
    if (!won && run->Summary() != nullptr) {
        const Settlement& shown = run->Summary()->Shown();
        won = shown.won;

        const int saved = game.Saves()->ActiveGame->ostrelData->gold - goldBefore;
        if (saved != shown.payout.Paid()) {
            engine::LogError("The summary shows {} gold, but {} was saved", shown.payout.Paid(), saved);
        }
    }
}

std::string QuestScreen(const DungeonStateManager& run) {
    // The order decides which screen is named when several conditions hold: battle, summary, loot,
    // presenter, then the run's state. A battle outside HeroPlay gives an empty name instead of
    // falling through to the map.
    if (const BattleManager* battle = GameManager::instance->ActiveBattle()) {
        return battle->GetState() == BattleState::HeroPlay ? "Battle" : "";
    }
    if (run.Summary() != nullptr) {
        return run.Summary()->Shown().won ? "Dungeon-Victory" : "Dungeon-Defeat";
    }
    if (IsLootUp(run)) {
        // A preview is a screen of its own, and again once its cards tell what they do. The offer is read
        // once it has come in, and not on its way out.
        const LootSelection& loot = *run.lootSelection;
        if (!loot.AwaitsChoice()) {
            return "";
        }
        if (loot.CurrentHighlight() == nullptr) {
            return "Dungeon-Loot";
        }
        return IsPreviewTold(loot) ? "Dungeon-Loot-Preview-Told" : "Dungeon-Loot-Preview";
    }
    if (run.handBar->presenter->IsWaiting()) {
        return "Dungeon-Present";
    }

    const DungeonState state = run.CurrentState();
    const bool waits = state == DungeonState::PlayCards || state == DungeonState::DeckDisplay;
    return waits ? fmt::format("Dungeon-{}", engine::EnumName(state)) : "";
}

std::string QuestProgress(const DungeonStateManager& run) {
    const BattleManager* battle = GameManager::instance->ActiveBattle();
    // The round lets a battle show progress while the run's own turn and state stand still; -1
    // stands for no battle.
    return fmt::format("turn {}, {}, round {}", run.SubTurn(), engine::EnumName(run.CurrentState()),
                       battle != nullptr ? battle->Turn : -1);
}

std::string QuestDiagnosis(const DungeonStateManager& run) {
    const BattleManager* battle = GameManager::instance->ActiveBattle();
    return fmt::format(
        "run: {} -> {}, turn {}\nrun ready: {}\nhero ready: {}\nloot on offer: {}\nsheet open: {}\n"
        "tutorial: {}\nbattle: {}\nbattle ready: {}",
        engine::EnumName(run.CurrentState()), engine::EnumName(run.NextState()), run.SubTurn(),
        run.ReadyToAdvance(), run.hero->ReadyToAdvance(), IsLootUp(run),
        run.charsheet && run.charsheet->Showing(), run.InTutorial(),
        battle != nullptr ? engine::EnumName(battle->GetState()) : "none",
        battle != nullptr && battle->ReadyToAdvance());
}

} // namespace ostrel::playtest
