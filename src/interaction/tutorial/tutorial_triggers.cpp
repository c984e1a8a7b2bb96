#include "interaction/tutorial/tutorial_run.h"

#include "app/game_manager.h"
#include "battle/battle_card.h"
#include "battle/battle_manager.h"
#include "battle/card_data.h"
#include "battle/hero_battle_entity.h"
#include "battle/views/battle_view_parts.h"
#include "content/card.h"
#include "engine/core/strings.h"
#include "engine/render/screen_space.h"
#include "home/screens/ostrel_state_manager.h"
#include "interaction/input/prompt.h"
#include "interaction/tutorial/tutorial_actions.h"
#include "map/dungeon_layout.h"
#include "presentation/battle/favour.h"
#include "presentation/cards/mono_card.h"
#include "run/dungeon_state_manager.h"
#include "run/loot/loot_selection.h"

// What each step waits for before the lesson goes on, and where the hint bar stands meanwhile.
namespace ostrel {

namespace {

using Trigger = TutorialStep::AdvanceTrigger;

/// Where the hint bar stands while the player handles the hand: above the reach of a raised card.
constexpr engine::Vec2 AboveTheHand{0.0f, 150.0f};

/// In a quest the map lies under the bar, and the camera rests with a room in the middle of the screen: the
/// figures of each row wear their level and coins at their feet, in the lower half of their room. The bar
/// stands over the upper half of the middle row, this share of a room above the screen's middle, which keeps
/// it off the marks of that row and of the one above, and above the reach of a raised card.
constexpr float OverTheMiddleRow = 0.3f;

/// Where it stands while a loot offer waits: the hero's sheet is unrolled down the left edge, and at its
/// usual height the bar would lie over the sheet's deck button; below the sheet only the veiled favour
/// stone is near.
constexpr engine::Vec2 BelowTheSheet{0.0f, -160.0f};

/// Where the bar stands while the player handles the hand in a quest.
engine::Vec2 AboveTheHandOnTheMap(const DungeonStateManager& dungeon) {
    const Prompt* bar = GameManager::instance ? GameManager::instance->labelPrompt.Get() : nullptr;
    const engine::Node* holder = bar ? bar->Self().Parent() : nullptr;
    if (holder == nullptr || !dungeon.dungeonLayout) {
        return AboveTheHand;
    }
    const float room = glm::length(engine::LocalToScreen(dungeon.dungeonLayout->Self()).yAxis);
    const engine::Vec2 point(0.0f, engine::ScreenSize().y / 2.0f + OverTheMiddleRow * room);
    const std::optional<engine::Vec2> local = engine::ScreenToLocal(*holder, point);
    return local ? engine::Vec2(0.0f, local->y) : AboveTheHand;
}

} // namespace

void TutorialRun::ArmTrigger(const TutorialStep& next, engine::Vec2& offset) {
    switch (next.advanceTrigger) {
    case Trigger::None:
        stepComplete.Add(this, &TutorialRun::HideCurrentStep);
        break;
    case Trigger::Click:
        if (InputManager* input = InputManager::Find()) {
            input->SubmitOverrideCallback.Add(this, &TutorialRun::OnSubmit);
        }
        if (const DungeonStateManager* dungeon = Dungeon();
            dungeon && dungeon->CurrentState() == DungeonState::Loot) {
            offset = BelowTheSheet;
        }
        SetHints("prompt_click_continue", "prompt_touch_continue", "prompt_submit_continue");
        break;
    case Trigger::PlayCard:
        ArmPlayCard(next, offset);
        break;
    case Trigger::EndTurn:
        // The hand is free to be played before the turn ends, and a card raised to be read would meet the
        // bar. A click or a tap ends the turn at once; only keys and buttons hold it.
        offset = AboveTheHand;
        if (DungeonStateManager* dungeon = Dungeon()) {
            dungeon->endTurnCallback.Add(this, &TutorialRun::Advance);
            offset = AboveTheHandOnTheMap(*dungeon);
        }
        SetHints("prompt_click_endturn", "prompt_tap_endturn", "prompt_hold_entturn");
        break;
    case Trigger::Examine:
        ArmExamine(next);
        break;
    case Trigger::Ostrel:
        if (OstrelStateManager* home = Home()) {
            if (next.advanceTriggerId == "Map") {
                home->MapOpenCallback.Add(this, &TutorialRun::Advance);
            } else if (next.advanceTriggerId == "Adventure") {
                home->AdventureOpenCallback.Add(this, &TutorialRun::Advance);
            } else if (next.advanceTriggerId == "EnterDungeon") {
                home->EnterDungeonCallback.Add(this, &TutorialRun::Advance);
            }
        }
        break;
    case Trigger::PlayBattleCard:
    case Trigger::Time:
        break;
    }
}

void TutorialRun::ArmPlayCard(const TutorialStep& next, engine::Vec2& offset) {
    const int index = ParseWhole(next.advanceTriggerId);
    auto named = [this](const std::shared_ptr<const ICard>& data) {
        Name([data] { return data->GetName(); });
    };

    // A card of the hand, at home or in a quest: lit while the bubble points at it, and played to go on.
    const auto armHandCard = [&](auto& screen, engine::Event<>& played, auto find) -> Card* {
        Card* card = screen.CardInHand(index);
        screen.CopyNavsForTutorial();
        screen.useTutorialNavsForHandNavRebuild = true;
        engine::Ref<engine::Object> held = card ? CommonDungeonManager::ViewOf(*card) : nullptr;
        played.Add(this, [this, held, find] {
            if (auto* view = dynamic_cast<MonoCard*>(held.Get())) {
                view->SetForceHighlight(false);
            }
            litCard = nullptr;
            if (CommonDungeonManager* still = (this->*find)()) {
                still->ClearNavList();
                still->useTutorialNavsForHandNavRebuild = false;
            }
            Advance();
        });
        if (next.highlight) {
            offset = AboveTheHand;
            if (auto* view = dynamic_cast<MonoCard*>(held.Get())) {
                view->SetForceHighlight(!litGivingWay);
                litCard = held;
            }
        }
        if (card && card->Data()) {
            // Asked for by a lesson, it may be played whatever the lessons before said.
            card->SetTutDisabled(false);
            named(card->Data());
        }
        return card;
    };

    if (OstrelStateManager* home = Home()) {
        if (armHandCard(*home, home->CardPlayedOverrideCallback, &TutorialRun::Home)) {
            SetHints("prompt_drag_room", nullptr, "prompt_play_room");
        }
        return;
    }

    if (BattleManager* battle = Battle()) {
        engine::Ref<engine::Object> held;
        if (battle->hero && index >= 0 && index < std::ssize(battle->hero->cards.hand)) {
            const BattleCardPtr& card = battle->hero->cards.hand[index];
            held = dynamic_cast<engine::Object*>(card->ViewCard.Get());
            if (card->Data) {
                Name([data = card->Data] { return data->cardTitle.Text(); });
            }
        }
        battle->cardPlayedCallback.Add(this, [this, held] {
            if (auto* view = dynamic_cast<IBattleViewCard*>(held.Get())) {
                view->SetForceHighlight(false);
            }
            if (DungeonStateManager* dungeon = Dungeon()) {
                dungeon->ClearNavList();
            }
            Advance();
        });
        if (next.highlight) {
            if (auto* view = dynamic_cast<IBattleViewCard*>(held.Get())) {
                view->SetForceHighlight(true);
            }
        }
        SetHints("prompt_click_play", nullptr, "prompt_submit_play");
        return;
    }

    DungeonStateManager* dungeon = Dungeon();
    if (dungeon == nullptr) {
        return;
    }

    if (dungeon->CurrentState() == DungeonState::Loot && dungeon->lootSelection) {
        LootSelection& loot = *dungeon->lootSelection;
        const auto& cards = loot.Cards();
        // A loot card that is not there is left unlit; the step still waits for the choice.
        Card* card = index >= 0 && index < std::ssize(cards) ? cards[index].get() : nullptr;
        loot.SelectionCallback.Add(this, [this] {
            if (DungeonStateManager* run = Dungeon(); run && run->lootSelection) {
                for (const auto& each : run->lootSelection->Cards()) {
                    if (MonoCard* view = CommonDungeonManager::ViewOf(*each)) {
                        view->SetForceHighlight(false);
                    }
                }
                run->ClearNavList();
            }
            Advance();
        });
        if (next.highlight && card) {
            if (MonoCard* view = CommonDungeonManager::ViewOf(*card)) {
                view->SetForceHighlight(true);
            }
        }
        return;
    }

    Card* card = armHandCard(*dungeon, dungeon->cardPlayedOverrideCallback, &TutorialRun::Dungeon);
    if (next.highlight) {
        offset = AboveTheHandOnTheMap(*dungeon);
    }
    if (card == nullptr) {
        return;
    }
    if (card->type == CardType::TILE) {
        SetHints("prompt_drag_room", nullptr, "prompt_play_room");
    } else {
        SetHints("prompt_place_target", nullptr, "prompt_play_target");
    }
}

void TutorialRun::ArmExamine(const TutorialStep& next) {
    const std::vector<std::string> parts = engine::Split(engine::Trim(next.advanceTriggerId), ':');
    if (parts.size() == 1) {
        if (parts[0] == "Favour") {
            if (DungeonStateManager* dungeon = Dungeon(); dungeon && dungeon->favour) {
                dungeon->favour->FavourOpenedCallback.Add(this, &TutorialRun::Advance);
            }
            SetHints("prompt_hover_favour", "prompt_tap_favour", "prompt_toggle_favour");
        }
        return;
    }

    if (parts.size() < 2) {
        return;
    }

    if (parts[0] == "CARD") {
        SetHints("prompt_examine_hover_loot", "prompt_examine_tap_loot", "prompt_examine_nav_loot");
        DungeonStateManager* dungeon =
            GameManager::instance ? GameManager::instance->ActiveDungeon() : nullptr;
        if (dungeon == nullptr) {
            return;
        }

        const int index = ParseWhole(parts[1]);
        Card* card = nullptr;
        if (dungeon->CurrentState() == DungeonState::Loot && dungeon->lootSelection) {
            const auto& cards = dungeon->lootSelection->Cards();
            card = index >= 0 && index < std::ssize(cards) ? cards[index].get() : nullptr;
        } else {
            card = dungeon->CardInHand(index);
        }
        MonoCard* view = card ? CommonDungeonManager::ViewOf(*card) : nullptr;
        if (view == nullptr) {
            return;
        }

        const engine::Listener listener =
            view->ExamineCallback.Add(this, [this](CardEvent&) { ExamineDone(); });
        engine::Ref<engine::Object> held = view;
        disarm = [held, listener] {
            if (auto* card = dynamic_cast<MonoCard*>(held.Get())) {
                card->ExamineCallback.Remove(listener);
            }
        };
        Name([data = card->Data()] { return data ? data->GetName() : std::string(); });
        return;
    }

    if (parts[0] == "TRAIT") {
        SetHints("prompt_hover_trait", "prompt_tap_trait", "prompt_examine_traits");
        ArmTraitExamine(*this, parts[1]);
    }
}

void TutorialRun::ExamineDone() {
    prompt_coro.Stop();
    prompt_coro = {};
    if (disarm) {
        std::exchange(disarm, nullptr)();
    }
    Advance();
}

void TutorialRun::SetTraitTarget(std::function<std::string()> name, std::function<void()> release) {
    Name(std::move(name));
    disarm = std::move(release);
}

} // namespace ostrel
