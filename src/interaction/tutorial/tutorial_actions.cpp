/*
 * Carries out one step of a tutorial. ExecuteStep hands a Prompt step to PlaceBubble; for the rest
 * it runs RunAction, at once or after the step's delay, and reports the step to the run as
 * complete by its number. RunAction turns the step's action into calls on the home, the battle or
 * the dungeon that the run is bound to. The helpers above it read id lists such as "CARD:0,CARD:2"
 * into cards and navigation entries. Delayed work remembers the run's generation and is dropped
 * once that has changed.
 */
#include "interaction/tutorial/tutorial_actions.h"
#include "interaction/tutorial/tutorial_lookups.h"

#include "app/game_manager.h"
#include "app/project_settings.h"
#include "app/widgets/fader.h"
#include "app/widgets/ui_selectable.h"
#include "battle/battle_card.h"
#include "battle/battle_entity.h"
#include "battle/battle_manager.h"
#include "battle/battle_trait.h"
#include "battle/hero_battle_entity.h"
#include "battle/monster_battle_entity.h"
#include "battle/views/battle_view.h"
#include "content/card.h"
#include "content/hero.h"
#include "content/hero_views.h"
#include "content/locale/locale_manager.h"
#include "content/locale/text_tables.h"
#include "content/records/treasure_data.h"
#include "engine/core/strings.h"
#include "engine/render/canvas_group.h"
#include "engine/render/screen_space.h"
#include "engine/ui/button.h"
#include "home/model/ostrel.h"
#include "home/model/ostrel_room_data.h"
#include "home/screens/map_adventure_btn.h"
#include "home/screens/ostrel_map.h"
#include "home/screens/ostrel_map_quest.h"
#include "home/screens/ostrel_state_manager.h"
#include "interaction/tutorial/tutorial_prompt.h"
#include "interaction/tutorial/tutorial_run.h"
#include "map/dungeon_layout.h"
#include "map/dungeon_tile.h"
#include "map/layout_tile.h"
#include "presentation/battle/battle_canvas.h"
#include "presentation/battle/battle_entity_layout.h"
#include "presentation/battle/favour.h"
#include "presentation/battle/mono_battle_entity.h"
#include "presentation/cards/mono_card.h"
#include "run/dungeon_state_manager.h"
#include "run/loot/loot_selection.h"
#include "run/loot/skip_loot_button.h"
#include "run/objectives/objective_column.h"
#include "run/sheet/character_sheet.h"

namespace ostrel {

namespace {

using Action = TutorialStep::Action;
using AnchorTo = TutorialStep::AnchorTo;

/// The indices of the entries "CARD:n", in their order.
std::vector<int> CardIndices(std::string_view ids) {
    // Entries that are not a card, or whose index is no number, are left out: "CARD:0,
    // CARD:2,UI:DeckBtn,CARD:x" gives {0, 2}. Repeats are kept. Whether an index is in range is
    // left to the lookup that takes it.
    std::vector<int> indices;
    for (const std::string& entry : engine::Split(ids, ',')) {
        const std::vector<std::string> parts = engine::Split(engine::Trim(entry), ':');
        if (parts.size() >= 2 && engine::Trim(parts[0]) == "CARD") {
            if (const std::optional<int> index = engine::ParseInt(engine::Trim(parts[1]))) {
                indices.push_back(*index);
            }
        }
    }
    return indices;
}

// An index with no card behind it is dropped, so the result can be shorter than the list:
// "CARD:0,CARD:7" with five cards in the hero's hand gives one card.
std::vector<BattleCard*> BattleCardsFromIds(const TutorialRun& run, std::string_view ids) {
    std::vector<BattleCard*> cards;
    for (const int index : CardIndices(ids)) {
        if (BattleCard* card = BattleHandCard(run, index)) {
            cards.push_back(card);
        }
    }
    return cards;
}

// Drops missing cards as BattleCardsFromIds does, but looks in the home's hand. The pointers do
// not own the cards.
std::vector<Card*> HomeCardsFromIds(const TutorialRun& run, std::string_view ids) {
    std::vector<Card*> cards;
    for (const int index : CardIndices(ids)) {
        if (Card* card = HomeCard(run, index)) {
            cards.push_back(card);
        }
    }
    return cards;
}

// A node with a CanvasGroup only changes its alpha, through its Fader when it has one, and stays
// active; one without a group is switched on or off as a whole. Null is ignored, as FindTarget
// gives it for a name that it does not find.
void ShowOrFade(engine::Node* target, bool show) {
    if (target == nullptr) {
        return;
    }
    if (auto* group = target->Get<engine::CanvasGroup>()) {
        if (auto* fader = target->Get<Fader>()) {
            fader->SetAlpha(show ? 1.0f : 0.0f);
        } else {
            group->SetAlpha(show ? 1.0f : 0.0f);
        }
        return;
    }
    target->SetActive(show);
}

// Stacks a deck by giving the wanted cards falling sort values: the first gets 10, the second 9,
// the third 8. A cardId reads as "skill:group", with group 0 when it is left out, so "Slash:2"
// means skill group Slash and groupIndex 2.
void SortDeck(BattleEntity& entity, const TutorialCards& cards) {
    float sort = 10.0f;
    for (const TutorialCard& wanted : cards) {
        const std::vector<std::string> parts = engine::Split(engine::Trim(wanted.cardId), ':');
        const std::string skill(parts.empty() ? "" : engine::Trim(parts[0]));
        const int group = parts.size() > 1 ? ParseWhole(parts[1]) : 0;
        for (const BattleCardPtr& card : entity.cards.deck) {
            // Only cards that lie in the deck now are looked through. A wanted card that is not
            // among them is passed over, but its sort value is used up all the same.
            if (engine::EnumName(card->SkillGroup()) == skill && card->groupIndex == group) {
                card->SetSort(sort);
                break;
            }
        }
        sort -= 1.0f;
    }
    entity.cards.SortDeck();
    if (IEntityLayout* layout = entity.Layout()) {
        layout->SortDeck(0, 0, 0);
    }
}

// A home button is found through FindTarget, so its name must be one that FindTarget knows. The
// dungeon has a call of its own for each of three buttons and ignores other names.
void SetButton(TutorialRun& run, const std::string& name, bool active) {
    if (OstrelStateManager* home = run.Home()) {
        if (engine::Node* button = FindTarget(run, name)) {
            home->ActivateDeactivateButton(*button, name, active);
        }
    } else if (DungeonStateManager* dungeon = run.Dungeon()) {
        if (name == "SkipLootBtn") {
            dungeon->ActivateDeactivateSkipButton(active);
        } else if (name == "EquipLootBtn") {
            dungeon->ActivateDeactivateEquipButton(active);
        } else if (name == "DeckBtn") {
            dungeon->ActivateDeactivateDeckButton(active);
        }
    }
}

// The id stands for the trait toggle, the favour toggle or a list of cards. "ToggleTraits" outside
// a battle falls through to the list, where it is no "CARD" entry and so does nothing.
void SetExamine(TutorialRun& run, const TutorialStep& step, bool enable) {
    if (run.Battle() && step.anchorToId == "ToggleTraits") {
        if (IBattleView* view = run.Battle()->View()) {
            view->TraitToggleOverride(enable);
        }
    } else if (step.anchorToId == "ToggleFavour") {
        if (DungeonStateManager* dungeon = run.Dungeon()) {
            dungeon->FavourToggleOverride(enable);
        }
    } else {
        for (Card* card : CardsFromIds(run, step.anchorToId)) {
            // Both flags say what is disabled, hence the negation: enabling passes false to each.
            card->SetExamineDisabled(!enable);
            card->SetUnexamineDisabled(!enable);
        }
    }
}

// Adds what it can find to the current screen's navigation list. "CARD:1:NOFOCUS" gives kind CARD,
// id 1 and focus false; "UI:DeckBtn" gives a target by name with focus true. An entry of another
// kind, or without an element, is skipped and the rest still go in.
void AddNavs(TutorialRun& run, std::string_view ids) {
    if (ids.empty()) {
        return;
    }

    for (const std::string& entry : engine::Split(ids, ',')) {
        const std::vector<std::string> parts = engine::Split(engine::Trim(entry), ':');
        // The word is looked for in the whole entry, not just in a third piece, so a target's name
        // must not contain it.
        const bool focus = entry.find("NOFOCUS") == std::string::npos;
        const std::string kind(engine::Trim(parts[0]));
        const std::string id(parts.size() > 1 ? engine::Trim(parts[1]) : "");

        INavigable* element = nullptr;
        if (kind == "CARD") {
            // A card entry without a readable number means card 0 here, whereas CardIndices leaves
            // such an entry out.
            const int index = ParseWhole(id);
            if (run.Home()) {
                Card* card = HomeCard(run, index);
                element = card ? CommonDungeonManager::ViewOf(*card) : nullptr;
            } else if (run.Battle()) {
                BattleCard* card = BattleHandCard(run, index);
                element = card ? card->ViewCard.Get() : nullptr;
            } else {
                Card* card = DungeonCard(run, index);
                element = card ? CommonDungeonManager::ViewOf(*card) : nullptr;
            }
        } else if (kind == "UI") {
            engine::Node* target = FindTarget(run, id);
            // A target without a UISelectable cannot be navigated to and is skipped below like a
            // missing one.
            element = target ? target->Get<UISelectable>() : nullptr;
        }
        if (element == nullptr) {
            continue;
        }

        // ClearNavs asks the screens in this same order. The two must agree, or NavList would
        // clear one screen's list and fill another's.
        if (OstrelStateManager* home = run.Home()) {
            home->AddNav(element, focus);
        } else if (BattleCanvas* screen = BattleScreen(run)) {
            screen->AddNav(element, focus);
        } else if (DungeonStateManager* dungeon = run.Dungeon()) {
            dungeon->AddNav(element, focus);
        }
    }
}

void ClearNavs(TutorialRun& run) {
    if (OstrelStateManager* home = run.Home()) {
        home->ClearNavList();
    } else if (BattleCanvas* screen = BattleScreen(run)) {
        screen->ClearNavList();
    } else if (DungeonStateManager* dungeon = run.Dungeon()) {
        dungeon->ClearNavList();
    }
}

// A case that needs a certain screen checks for it itself. Where the screen is not there the
// action does nothing, and ExecuteStep goes on to complete the step all the same.
void RunAction(TutorialRun& run, const TutorialStep& step) {
    DungeonStateManager* dungeon = run.Dungeon();
    BattleManager* battle = run.Battle();
    OstrelStateManager* home = run.Home();

    switch (step.action) {
    // These have no effect of their own here. Prompt does not even arrive, as ExecuteStep returns
    // once its bubble is placed.
    case Action::None:
    case Action::Prompt:
    case Action::WaitForBattleState:
    case Action::WaitForOstrelState:
    case Action::WaitForDungeonState:
    case Action::EnableCarosel:
    case Action::DisableCarosel:
        break;
    case Action::Deal:
        if (battle) {
            if (!step.cards.empty()) {
                // The first card's type decides whose deck the whole list is for, HERO for the
                // hero and all else for the monster, so one step should hold cards of one side.
                BattleEntity* side = step.cards.front().type == CardType::HERO
                                         ? static_cast<BattleEntity*>(battle->hero.get())
                                         : static_cast<BattleEntity*>(battle->monster.get());
                // Later in a battle a sorted deck would be shuffled again as the discards come back, so the
                // sort waits for them.
                IEntityLayout* layout = side ? side->Layout() : nullptr;
                // On turn 0, or without a layout to wait on, the deck is sorted at once. The
                // callback has its own copy of the cards, so it does not depend on the step later.
                if (side && battle->Turn != 0 && layout) {
                    layout->DiscardToDeckCallback.Add(side,
                                                      [side, cards = step.cards] { SortDeck(*side, cards); });
                } else if (side) {
                    SortDeck(*side, step.cards);
                }
            }
        } else if (dungeon) {
            dungeon->DrawHand(5, &step.cards, true);
            dungeon->SetHandPlayable();
        }
        break;
    case Action::NavList:
        // NavList replaces the list where AddNav extends it; with an empty anchorToId it only
        // clears.
        ClearNavs(run);
        AddNavs(run, step.anchorToId);
        break;
    case Action::AddNav:
        AddNavs(run, step.anchorToId);
        break;
    case Action::ShowObjectives:
        if (dungeon) {
            dungeon->Objectives().ShowObjectives(0.0f);
        }
        break;
    case Action::FocusOnTile:
        if (dungeon) {
            if (DungeonTile* cell = CellAt(dungeon->dungeonLayout, step.coords)) {
                dungeon->dungeonLayout->FocusOnTile(*cell, 1.0f, true);
            }
        }
        break;
    case Action::DungeonState:
        if (dungeon) {
            dungeon->SetState(step.dungeonState, {.force = false, .retry = true});
        }
        break;
    case Action::DisableUI:
        ShowOrFade(FindTarget(run, step.anchorToId), false);
        break;
    case Action::EnableUI:
        ShowOrFade(FindTarget(run, step.anchorToId), true);
        break;
    case Action::HeroBark:
        if (dungeon && dungeon->GetHero()) {
            dungeon->GetHero()->SetExpression(step.expression);
            if (IDungeonHero* figure = dungeon->GetHero()->DungeonView()) {
                // The second argument is true for every trigger but Click.
                figure->Say(step.text.Text(), step.advanceTrigger != TutorialStep::AdvanceTrigger::Click,
                            Expression::None);
            }
            // Input is unlocked even when the hero has no dungeon view and so says nothing.
            if (InputManager* input = InputManager::Find()) {
                input->Unlock();
            }
        }
        break;
    case Action::HeroExpression:
        if (dungeon && dungeon->GetHero()) {
            dungeon->GetHero()->SetExpression(step.expression);
        }
        break;
    case Action::Loot:
        if (dungeon && dungeon->lootSelection && dungeon->ostrel) {
            LootSelection::Items items;
            for (const TutorialCard& card : step.cards) {
                // Names that yield no equipment are left out, so the offer can be shorter than the
                // step's list, or empty, and is shown all the same.
                if (auto item = dungeon->ostrel->GetEquipmentByName(card.cardId, true)) {
                    items.push_back(std::move(item));
                }
            }
            dungeon->lootSelection->ShowTutorialLoot(dungeon->GetHero(), items, true);
            dungeon->SetState(DungeonState::PostLoot, {.force = false, .retry = false});
        }
        break;
    case Action::EnableExamine:
        SetExamine(run, step, true);
        break;
    case Action::DisableExamine:
        SetExamine(run, step, false);
        break;
    case Action::EnableCard:
    case Action::DisableCard: {
        const bool disabled = step.action == Action::DisableCard;
        // In a battle the ids count through the hero's battle hand; elsewhere CardsFromIds reads
        // them as cards of the home or the dungeon.
        if (battle) {
            for (BattleCard* card : BattleCardsFromIds(run, step.anchorToId)) {
                card->tut_disabled = disabled;
            }
        } else {
            for (Card* card : CardsFromIds(run, step.anchorToId)) {
                card->SetTutDisabled(disabled);
            }
        }
        break;
    }
    case Action::EnableSubmit:
    case Action::DisableSubmit: {
        // The calls below have opposite senses: a battle card's override says that it may be
        // played, the other cards' flag that it may not be submitted. EnableSubmit passes true to
        // the first and false to the second.
        const bool enable = step.action == Action::EnableSubmit;
        if (home) {
            for (Card* card : HomeCardsFromIds(run, step.anchorToId)) {
                card->SetSubmitDisabled(!enable);
            }
        } else if (battle) {
            for (BattleCard* card : BattleCardsFromIds(run, step.anchorToId)) {
                card->SetPlayableOverride(enable);
            }
        } else {
            for (Card* card : CardsFromIds(run, step.anchorToId)) {
                card->SetSubmitDisabled(!enable);
            }
        }
        break;
    }
    case Action::HideCharSheet:
        if (dungeon && dungeon->charsheet) {
            dungeon->charsheet->Hide();
        }
        break;
    case Action::BattleState:
        if (battle) {
            battle->SetState(step.battleState, {.force = false, .retry = true});
        }
        break;
    case Action::ShowHand:
        if (battle && battle->hero) {
            battle->hero->ShowHand();
        }
        break;
    case Action::DisableUnhighlight:
    case Action::EnableUnhighlight:
        for (Card* card : CardsFromIds(run, step.anchorToId)) {
            // Sets only this flag and leaves examining as it was, unlike SetExamine, which sets
            // both.
            card->SetUnexamineDisabled(step.action == Action::DisableUnhighlight);
        }
        break;
    case Action::ValidPlacing:
        if (dungeon) {
            // The float coordinates are cut, not rounded, to whole numbers: (3.0, 2.0) becomes {3,
            // 2}.
            dungeon->validPlacing = {static_cast<int>(step.coords.x), static_cast<int>(step.coords.y)};
        }
        break;
    case Action::OstrelState:
        if (home) {
            home->SetState(step.ostrelState, {.retry = true, .force = false});
        }
        break;
    case Action::MousePrompt:
        run.SetMousePrompt(step.anchorToId);
        break;
    case Action::OtherPrompt:
        run.SetOtherPrompt(step.anchorToId);
        break;
    case Action::ClearPrompts:
        run.ClearOverridePrompts();
        break;
    case Action::ForceHandPlayable:
        if (home) {
            home->SetHandPlayable();
        } else if (dungeon) {
            dungeon->SetHandPlayable();
        }
        break;
    case Action::ShowButtons:
        if (home) {
            home->ShowButtons(0.3f);
        }
        break;
    case Action::FocusOnRoom:
        if (home) {
            // RoomNamed searches this same layout, so a cell found means that the layout is there.
            if (DungeonTile* cell = RoomNamed(*home, step.anchorToId)) {
                home->dungeonLayout->FocusOnTile(*cell, 0.0f, false);
            }
        }
        break;
    case Action::DeactivateButton:
        SetButton(run, step.anchorToId, false);
        break;
    case Action::ActivateButton:
        SetButton(run, step.anchorToId, true);
        break;
    case Action::DisableCharacterSheetToggle:
    case Action::EnableCharacterSheetToggle:
        if (dungeon && dungeon->charsheet) {
            dungeon->charsheet->toggleEnabled = step.action == Action::EnableCharacterSheetToggle;
        }
        break;
    case Action::UnlockInput:
        if (InputManager* input = InputManager::Find()) {
            input->Unlock();
        }
        break;
    case Action::CompleteDungeonTutorial:
        if (dungeon && dungeon->ostrel) {
            dungeon->ostrel->CompleteDungeonTutorial();
        }
        break;
    }
}

// The run can be gone when the wait ends, so it is held by a Ref and tested. A changed generation
// means that the step's time is over, and the action is dropped. The step itself is only borrowed
// and is read after that check, so it must live as long as its generation.
engine::Sequence DelayedAction(engine::Ref<TutorialRun> run, const TutorialStep* step, int generation,
                               float seconds) {
    co_await engine::Seconds(seconds);
    if (run && run->Generation() == generation) {
        RunAction(*run, *step);
    }
}

// The same guard as in DelayedAction keeps a late completion from reaching a run that has gone or
// has a new generation.
engine::Sequence DelayedCompletion(engine::Ref<TutorialRun> run, int number, int generation, float seconds) {
    co_await engine::Seconds(seconds);
    if (run && run->Generation() == generation) {
        run->CompleteStep(number);
    }
}

} // namespace

// Callers cannot tell an unreadable text from a written "0", so an id that leaves out its number
// means the first card or row.
int ParseWhole(std::string_view text) {
    return engine::ParseInt(engine::Trim(text)).value_or(0);
}

std::vector<Card*> CardsFromIds(const TutorialRun& run, std::string_view ids) {
    std::vector<Card*> cards;
    for (const int index : CardIndices(ids)) {
        // A home comes before a dungeon. Cards of the battle hand are not found here, so RunAction
        // turns to BattleCardsFromIds for those.
        Card* card = run.Home() ? HomeCard(run, index) : DungeonCard(run, index);
        if (card) {
            cards.push_back(card);
        }
    }
    return cards;
}

void ArmTraitExamine(TutorialRun& run, std::string_view traitName) {
    const std::optional<Trait> trait = engine::ParseEnum<Trait>(engine::Trim(traitName));
    BattleManager* battle = run.Battle();
    // Returning here leaves a trait target that was set earlier as it is.
    if (!trait || *trait == Trait::None || battle == nullptr) {
        return;
    }

    BattleEntity* holder = nullptr;
    // The hero is asked first, so when both fighters have the trait, the hero's is the one to look
    // at.
    if (battle->hero && battle->hero->HasTrait(*trait)) {
        holder = battle->hero.get();
    } else if (battle->monster && battle->monster->HasTrait(*trait)) {
        holder = battle->monster.get();
    }

    // Passed on as a function, so the name is read from the locale when it is asked for. It is
    // empty without a locale manager or an entry for the trait.
    const auto name = [trait = *trait] {
        const LocaleManager* locale = LocaleManager::Instance();
        const TraitLocale* text = locale ? locale->GetTraitLocale(trait) : nullptr;
        return text ? text->name.Text() : std::string();
    };
    engine::Ref<IBattleViewTrait> view = holder ? holder->GetBattleViewTrait(*trait) : nullptr;
    if (!view) {
        // When no fighter has the trait, or it has no view, the run still gets the name, but no
        // function to remove a listener, as none was added.
        run.SetTraitTarget(name, nullptr);
        return;
    }

    // The callback may come after the run has gone, so it holds a Ref and then does nothing.
    engine::Ref<TutorialRun> owner = &run;
    const engine::Listener listener = view->ExamineCallback.Add(&run, [owner](const BattleTrait&) {
        if (owner) {
            owner->ExamineDone();
        }
    });
    // Gives the run the means to take the listener off again; the view is tested because it may
    // have gone by then.
    run.SetTraitTarget(name, [view, listener] {
        if (view) {
            view->ExamineCallback.Remove(listener);
        }
    });
}

void ExecuteStep(TutorialRun& run, const TutorialStep& step, int number) {
    // A prompt is not completed here, and its delay is not waited out below: PlaceBubble passes it
    // on to the bubble.
    if (step.action == Action::Prompt) {
        PlaceBubble(run, step);
        return;
    }

    engine::Component* runner = run.Runner();
    engine::Ref<TutorialRun> self = &run;
    // Taken before the action runs, so that the check after it can tell whether the action changed
    // the run.
    const int generation = run.Generation();
    // Without a delay, or without a component to run a sequence on, the action happens within this
    // call.
    if (step.executionDelay <= 0.0f || runner == nullptr) {
        RunAction(run, step);
    } else {
        runner->Start(DelayedAction(self, &step, generation, step.executionDelay));
    }

    // The action may have ended the run or given it a new generation, and completing this step
    // would then be wrong. The Ref is tested first because `run` must not be touched once it is
    // gone.
    if (!self || run.Generation() != generation) {
        return;
    }
    if (step.advanceDelay + step.executionDelay > 0.0f && runner) {
        runner->Start(DelayedCompletion(self, number, generation, step.advanceDelay));
    } else {
        run.CompleteStep(number);
    }
}

} // namespace ostrel
