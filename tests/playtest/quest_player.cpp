#include "playtest/quest_player.h"

#include "content/card.h"
#include "content/hero.h"
#include "content/records/treasure_data.h"
#include "engine/animation/tween.h"
#include "engine/render/screen_space.h"
#include "engine/ui/button.h"
#include "engine/ui/picking.h"
#include "interaction/tutorial/tutorial_actions.h"
#include "interaction/tutorial/tutorial_run.h"
#include "map/dungeon_layout.h"
#include "map/dungeon_tile.h"
#include "playtest/tutorial_guide.h"
#include "presentation/battle/favour.h"
#include "presentation/cards/card_carosel.h"
#include "presentation/cards/mono_battle_card.h"
#include "presentation/cards/mono_card.h"
#include "run/card_presenter.h"
#include "run/dungeon_state_manager.h"
#include "run/hand_bar.h"
#include "run/loot/loot_selection.h"
#include "run/loot/skip_loot_button.h"
#include "run/sheet/character_sheet.h"
#include "run/summary/game_over_summary.h"

#include <limits>

namespace ostrel::playtest {

namespace {

constexpr int SlideSteps = 30;

/// One turn in this many the hasty player ends while a lesson holds its hand back.
constexpr int EarlyEndOdds = 5;

/// How many times it waits for the sheet to roll itself up.
constexpr int SheetWaits = 4;

/// A careful player reads what a loot's preview says, which its cards tell in words a moment after it opens.
constexpr int PreviewReadingSteps = 3 * engine::StepsPerSecond;
constexpr int MostDrags = 40;
constexpr int MostMisses = 3;
constexpr float LongestDrag = 350.0f;

/// How far from its middle a dropped card still lands on a cell, and how near the screen's edge a finger
/// goes.
constexpr float InnerReach = 70.0f;
constexpr float EdgeMargin = 20.0f;

/// A quest that has lasted this long has been built shut.
constexpr int HopelessTurn = 50;

constexpr int TreasureFavour = 1;
constexpr int RedrawFavour = 2;

/// The careful player keeps this much for battles.
constexpr int FavourReserve = 2;

bool IsMoving(const std::vector<std::shared_ptr<Card>>& cards) {
    return std::ranges::any_of(cards, [](const auto& card) {
        engine::Node& view = CommonDungeonManager::ViewOf(*card)->Self();
        return view.Tween().IsRunning() || view.LocalScale().x < 1.0f;
    });
}

engine::Node* FaceOf(const Card& card) {
    return CommonDungeonManager::ViewOf(card)->front;
}

} // namespace

engine::Vec2 BringIntoView(engine::PointerDriver& pointer, const CommonDungeonManager& run,
                           const DungeonTile& cell) {
    const engine::Vec2 middle = engine::ScreenSize() * engine::Vec2(0.5f, 0.55f);

    // A cell far out on a big map takes many drags; the player gives up only when a drag brings it no nearer.
    float distance = std::numeric_limits<float>::infinity();
    for (int drags = 0; drags < MostDrags; ++drags) {
        const engine::Vec2 point = engine::ScreenPositionOf(cell.Self());
        if (run.MouseDragLimitRect().Contains(point) && engine::PickMap().UiAt(point) == nullptr) {
            return point;
        }

        const engine::Vec2 way = middle - point;
        if (glm::length(way) > distance - 1.0f) {
            break;
        }
        distance = glm::length(way);
        pointer.Drag(middle, middle + way * std::min(1.0f, LongestDrag / distance));
    }

    // By the edge of a small map the camera may go no further, and the cell stays near the edge of the screen
    // or under the hand: a finger then drops the card on whatever part of the cell shows.
    const engine::Vec2 point = engine::ScreenPositionOf(cell.Self());
    const engine::Vec2 inwards =
        glm::length(middle - point) > 1.0f ? glm::normalize(middle - point) : engine::Vec2{};
    const engine::Rect screen{engine::Vec2(EdgeMargin), engine::ScreenSize() - engine::Vec2(EdgeMargin)};
    for (const float reach : {0.0f, 0.5f * InnerReach, InnerReach}) {
        const engine::Vec2 nearer = point + inwards * reach;
        if (screen.Contains(nearer) && engine::PickMap().UiAt(nearer) == nullptr) {
            return nearer;
        }
    }
    throw engine::Error("The cell ({}, {}) cannot be brought into view", cell.X(), cell.Y());
}

void QuestPlayer::Act(engine::PointerDriver& pointer) {
    if (givingUp) {
        GiveUp(pointer);
        return;
    }

    DungeonStateManager* run = GameManager::instance ? GameManager::instance->ActiveDungeon() : nullptr;
    if (run == nullptr || GameManager::instance->WhitingOut() || InputManager::Find()->IsLocked() ||
        --patience > 0) {
        return;
    }

    if (const GameOverSummary* summary = run->Summary()) {
        if (summary->IsShowing() && pointer.CanReach("btn_home")) {
            pointer.Tap("btn_home");
        }
        patience = SlideSteps;
    } else if (run->lootSelection && run->lootSelection->InLootSelection()) {
        ChooseLoot(pointer, *run);
    } else if (run->handBar->presenter->IsWaiting()) {
        AnswerPresenter(pointer, *run);
    } else if (run->IsPlayingCards() && run->NextState() == DungeonState::PlayCards &&
               !run->dungeonLayout->IsFocusing() && !IsMoving(run->hand)) {
        TakeTurn(pointer, *run);
    }
}

void QuestPlayer::GiveUp(engine::PointerDriver& pointer) {
    if (--patience > 0) {
        return;
    }

    givingUp = !GameManager::instance->confirmPrompt;
    pointer.Tap(givingUp ? "abandon" : "btn_yes");
    patience = SlideSteps;
}

void QuestPlayer::TakeTurn(engine::PointerDriver& pointer, DungeonStateManager& run) {
    if (wantedFavour != 0) {
        pointer.Tap(run.favour->Slots()[std::exchange(wantedFavour, 0) - 1]);
        patience = SlideSteps;
        return;
    }

    // The sheet may still be up from the last loot, and roll itself up. One that stays up, as one that the
    // player opened before a fight or the options, is rolled up by hand.
    if (run.charsheet->Showing()) {
        if (++sheetWaits > SheetWaits && pointer.CanReach("sheet_toggle")) {
            pointer.Tap("sheet_toggle");
            sheetWaits = 0;
        }
        patience = SlideSteps;
        return;
    }
    sheetWaits = 0;

    if (run.Turn() >= HopelessTurn) {
        pointer.Tap(GameManager::instance->optionsBtn);
        givingUp = true;
        patience = SlideSteps;
        return;
    }

    std::optional<Placement> placement;
    if (const std::optional<Placement> asked = TutorialPlacement(run)) {
        placement = asked;
    } else if (careful) {
        const QuestPlan plan(run);
        placement = plan.BestPlacement();
        if (!placement && ((plan.WantsLure() && TryFavour(pointer, run, TreasureFavour)) ||
                           (plan.WantsNewHand() && TryFavour(pointer, run, RedrawFavour)))) {
            return;
        }
    } else if (OneIn(3) && TryFavour(pointer, run, random.Range(1, Favour::OptionCount + 1))) {
        return;
    } else if (const std::vector<Placement> legal = Reachable(LegalPlacements(run), run.Turn());
               !legal.empty() && !OneIn(8)) {
        placement = random.Pick(legal);
    }

    if (placement) {
        Place(pointer, run, *placement);
    } else if (hasty && TutorialGuide::AwaitsTap() && !EndsTurnEarly(run.Turn())) {
        // The lesson holds the hand back; on most turns even the hasty player lets it speak.
        patience = SlideSteps;
    } else if (!hasty || pointer.CanReach(run.handBar->endturn_btn)) {
        // A lesson may hold the button back from the hasty player.
        pointer.Tap(run.handBar->endturn_btn);
    }
}

bool QuestPlayer::EndsTurnEarly(int turn) {
    if (std::exchange(decidedTurn, turn) != turn) {
        endsEarly = OneIn(EarlyEndOdds);
    }
    return endsEarly;
}

std::optional<Placement> QuestPlayer::TutorialPlacement(const DungeonStateManager& run) {
    const TutorialRun* tutorial = TutorialGuide::Running();
    const TutorialStep* step = tutorial ? tutorial->CurrentStep() : nullptr;
    if (step == nullptr || step->advanceTrigger != TutorialStep::AdvanceTrigger::PlayCard) {
        return std::nullopt;
    }

    // The bubble names the card; any cell that takes it will do.
    const Card* wanted = run.CardInHand(ParseWhole(step->advanceTriggerId));
    for (const Placement& placement : LegalPlacements(run)) {
        if (placement.card.get() == wanted) {
            return placement;
        }
    }
    return std::nullopt;
}

bool QuestPlayer::TryFavour(engine::PointerDriver& pointer, const DungeonStateManager& run, int cost) {
    const bool affordable = run.hero->Favour() >= cost + (careful ? FavourReserve : 0);
    if (!affordable || run.InTutorial() || !run.favour->Slots()[cost - 1]->IsInteractable()) {
        return false;
    }

    pointer.Tap(run.favour->favourStone);
    wantedFavour = cost;
    patience = SlideSteps;
    return true;
}

std::vector<Placement> QuestPlayer::Reachable(std::vector<Placement> placements, int turn) const {
    if (turn == unreachableTurn) {
        std::erase_if(placements, [&](const Placement& placement) {
            return std::ranges::count(unreachable, std::pair(placement.cell->X(), placement.cell->Y())) > 0;
        });
    }
    return placements;
}

void QuestPlayer::Place(engine::PointerDriver& pointer, DungeonStateManager& run,
                        const Placement& placement) {
    engine::Vec2 target;
    try {
        target = BringIntoView(pointer, run, *placement.cell);
    } catch (const engine::Error&) {
        // A cell beyond the map's edge can be scrolled to only once a card is picked up, which this player
        // does not do: the random player plays something else instead.
        if (careful) {
            throw;
        }
        if (std::exchange(unreachableTurn, run.Turn()) != run.Turn()) {
            unreachable.clear();
        }
        unreachable.emplace_back(placement.cell->X(), placement.cell->Y());
        return;
    }

    // A mouse can also click the card and then the cell.
    if (pointer.Kind() == engine::PointerKind::Mouse && OneIn(2)) {
        pointer.Click(FaceOf(*placement.card));
        pointer.Hover(target);
        pointer.Click(target);
    } else {
        pointer.Drag(FaceOf(*placement.card), target);
    }

    // Someone's entrance or remark may have moved the map meanwhile. A lesson that waits for a tap holds the
    // hand back from the hasty player.
    const bool held = hasty && TutorialGuide::AwaitsTap();
    misses = std::ranges::count(run.hand, placement.card) > 0 && !held ? misses + 1 : 0;
    if (misses == MostMisses) {
        const engine::Node* hit = engine::PickMap().At(target);
        throw engine::Error("\"{}\" did not go on the cell ({}, {}): the pointer is on {}",
                            placement.card->Data()->GetName(), placement.cell->X(), placement.cell->Y(),
                            hit != nullptr ? hit->Path() : "nothing");
    }
}

void QuestPlayer::AnswerPresenter(engine::PointerDriver& pointer, const DungeonStateManager& run) {
    const CardPresenter& presenter = *run.handBar->presenter;
    if (!presenter.IsPresenting()) {
        return;
    }

    std::vector<engine::Target> answers{presenter.presentCancelButton};
    if (presenter.presentSubmitButton->Self().IsActive()) {
        answers.emplace_back(presenter.presentSubmitButton);
    } else {
        for (const MonoBattleCard* card : presenter.presentCards->Self().GetAllInChildren<MonoBattleCard>()) {
            answers.emplace_back(card->front);
        }
    }

    std::erase_if(answers, [&](const engine::Target& answer) { return !pointer.CanReach(answer); });
    if (!answers.empty()) {
        pointer.Tap(random.Pick(answers));
    }
    patience = SlideSteps;
}

/// Null skips the loot.
std::shared_ptr<Card> QuestPlayer::PickLoot(const DungeonStateManager& run) {
    const auto& cards = run.lootSelection->Cards();
    if (!careful) {
        return cards.empty() || OneIn(5) ? nullptr : random.Pick(cards);
    }

    std::shared_ptr<Card> best;
    float bestWorth = 0.0f;
    for (const auto& card : cards) {
        if (const float worth = LootWorth(*run.hero, card->DataAs<TreasureData>()); worth > bestWorth) {
            best = card;
            bestWorth = worth;
        }
    }
    return best;
}

void QuestPlayer::ChooseLoot(engine::PointerDriver& pointer, const DungeonStateManager& run) {
    const LootSelection& screen = *run.lootSelection;
    if (!screen.AwaitsChoice()) {
        return;
    }
    patience = SlideSteps;

    if (const std::shared_ptr<Card> card = std::exchange(previewed, {}).lock()) {
        const bool byTouch = pointer.Kind() == engine::PointerKind::Touch;
        pointer.Tap(byTouch ? &screen.equipButton->Self() : FaceOf(*card));
        return;
    }

    const std::shared_ptr<Card> card = PickLoot(run);
    previewed = card;
    if (card && careful) {
        // The hasty one takes it before, while or after the lessons on loot speak.
        patience = hasty ? random.Range(1, 2 * PreviewReadingSteps) : PreviewReadingSteps;
    }
    if (!card) {
        pointer.Tap(screen.skipButton);
    } else if (pointer.Kind() == engine::PointerKind::Touch) {
        pointer.Tap(FaceOf(*card));
    } else {
        pointer.Hover(FaceOf(*card));
    }
}

} // namespace ostrel::playtest
