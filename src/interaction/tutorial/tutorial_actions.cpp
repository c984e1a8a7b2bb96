#include "interaction/tutorial/tutorial_actions.h"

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

template <class T>
engine::Node* NodeOf(T* object) {
    if (auto* component = dynamic_cast<engine::Component*>(object)) {
        return &component->Self();
    }
    return nullptr;
}

BattleCanvas* BattleScreen(const TutorialRun& run) {
    BattleManager* battle = run.Battle();
    return battle ? dynamic_cast<BattleCanvas*>(battle->View()) : nullptr;
}

Card* HomeCard(const TutorialRun& run, int index) {
    return run.Home() ? run.Home()->CardInHand(index) : nullptr;
}

BattleCard* BattleHandCard(const TutorialRun& run, int index) {
    BattleManager* battle = run.Battle();
    if (battle == nullptr || !battle->hero || index < 0 || index >= std::ssize(battle->hero->cards.hand)) {
        return nullptr;
    }
    return battle->hero->cards.hand[index].get();
}

Card* DungeonCard(const TutorialRun& run, int index) {
    DungeonStateManager* dungeon = run.Dungeon();
    if (dungeon == nullptr) {
        return nullptr;
    }
    if (dungeon->CurrentState() == DungeonState::Loot && dungeon->lootSelection) {
        const auto& cards = dungeon->lootSelection->Cards();
        return index >= 0 && index < std::ssize(cards) ? cards[index].get() : nullptr;
    }
    return dungeon->CardInHand(index);
}

/// The indices of the entries "CARD:n", in their order.
std::vector<int> CardIndices(std::string_view ids) {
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

std::vector<BattleCard*> BattleCardsFromIds(const TutorialRun& run, std::string_view ids) {
    std::vector<BattleCard*> cards;
    for (const int index : CardIndices(ids)) {
        if (BattleCard* card = BattleHandCard(run, index)) {
            cards.push_back(card);
        }
    }
    return cards;
}

std::vector<Card*> HomeCardsFromIds(const TutorialRun& run, std::string_view ids) {
    std::vector<Card*> cards;
    for (const int index : CardIndices(ids)) {
        if (Card* card = HomeCard(run, index)) {
            cards.push_back(card);
        }
    }
    return cards;
}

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

DungeonTile* CellAt(const DungeonLayout* layout, engine::Vec2 coords) {
    return layout ? layout->getTileAt(static_cast<int>(coords.x), static_cast<int>(coords.y), false)
                  : nullptr;
}

DungeonTile* RoomNamed(const OstrelStateManager& home, std::string_view name) {
    for (const auto& cell : home.dungeonLayout->AllTiles()) {
        const LayoutTile* room = cell ? cell->Data() : nullptr;
        if (room && room->ostrelRoom && room->ostrelRoom->roomName.text == name) {
            return cell.Get();
        }
    }
    return nullptr;
}

void SortDeck(BattleEntity& entity, const TutorialCards& cards) {
    float sort = 10.0f;
    for (const TutorialCard& wanted : cards) {
        const std::vector<std::string> parts = engine::Split(engine::Trim(wanted.cardId), ':');
        const std::string skill(parts.empty() ? "" : engine::Trim(parts[0]));
        const int group = parts.size() > 1 ? ParseWhole(parts[1]) : 0;
        for (const BattleCardPtr& card : entity.cards.deck) {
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
            card->SetExamineDisabled(!enable);
            card->SetUnexamineDisabled(!enable);
        }
    }
}

void AddNavs(TutorialRun& run, std::string_view ids) {
    if (ids.empty()) {
        return;
    }

    for (const std::string& entry : engine::Split(ids, ',')) {
        const std::vector<std::string> parts = engine::Split(engine::Trim(entry), ':');
        const bool focus = entry.find("NOFOCUS") == std::string::npos;
        const std::string kind(engine::Trim(parts[0]));
        const std::string id(parts.size() > 1 ? engine::Trim(parts[1]) : "");

        INavigable* element = nullptr;
        if (kind == "CARD") {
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
            element = target ? target->Get<UISelectable>() : nullptr;
        }
        if (element == nullptr) {
            continue;
        }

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

void RunAction(TutorialRun& run, const TutorialStep& step) {
    DungeonStateManager* dungeon = run.Dungeon();
    BattleManager* battle = run.Battle();
    OstrelStateManager* home = run.Home();

    switch (step.action) {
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
                BattleEntity* side = step.cards.front().type == CardType::HERO
                                         ? static_cast<BattleEntity*>(battle->hero.get())
                                         : static_cast<BattleEntity*>(battle->monster.get());
                // Later in a battle the deck is sorted at once, and not when the discards next come back.
                if (side) {
                    SortDeck(*side, step.cards);
                }
            }
        } else if (dungeon) {
            dungeon->DrawHand(5, &step.cards, true);
            dungeon->SetHandPlayable();
        }
        break;
    case Action::NavList:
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
                figure->Say(step.text.Text(), step.advanceTrigger != TutorialStep::AdvanceTrigger::Click,
                            Expression::None);
            }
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
            card->SetUnexamineDisabled(step.action == Action::DisableUnhighlight);
        }
        break;
    case Action::ValidPlacing:
        if (dungeon) {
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

engine::Sequence DelayedAction(engine::Ref<TutorialRun> run, const TutorialStep* step, int generation,
                               float seconds) {
    co_await engine::Seconds(seconds);
    if (run && run->Generation() == generation) {
        RunAction(*run, *step);
    }
}

engine::Sequence DelayedCompletion(engine::Ref<TutorialRun> run, int number, int generation, float seconds) {
    co_await engine::Seconds(seconds);
    if (run && run->Generation() == generation) {
        run->CompleteStep(number);
    }
}

} // namespace

int ParseWhole(std::string_view text) {
    return engine::ParseInt(engine::Trim(text)).value_or(0);
}

std::vector<Card*> CardsFromIds(const TutorialRun& run, std::string_view ids) {
    std::vector<Card*> cards;
    for (const int index : CardIndices(ids)) {
        Card* card = run.Home() ? HomeCard(run, index) : DungeonCard(run, index);
        if (card) {
            cards.push_back(card);
        }
    }
    return cards;
}

engine::Node* FindTarget(const TutorialRun& run, std::string_view name) {
    if (OstrelStateManager* home = run.Home()) {
        const auto child = [&](int index) { return home->buttons ? home->buttons->Child(index) : nullptr; };
        if (name == "Gold") {
            return home->GoldHolder();
        }
        if (name == "WendrakesBtn") {
            return child(1);
        }
        if (name == "ExpandBtn") {
            return child(0);
        }
        if (name == "EncyclopediaBtn") {
            return child(2);
        }
        if (name == "ExploreBtn") {
            return child(3);
        }
        if (name == "Map.close") {
            return home->map ? home->map->closeBtn.Get() : nullptr;
        }
        if (name == "Adventure.close") {
            return home->map && home->map->closeAdventureBtn ? home->map->closeAdventureBtn->Parent()
                                                             : nullptr;
        }
        if (name == "Adventure.enter") {
            OstrelMapQuest* row = home->map ? home->map->CurrentQuestRow() : nullptr;
            return row ? row->enterBtn.Get() : nullptr;
        }
        return nullptr;
    }

    if (BattleCanvas* screen = BattleScreen(run)) {
        if (name == "favour") {
            engine::Node* panel = screen->favour ? &screen->favour->Self() : nullptr;
            return panel && panel->Parent() ? panel->Parent()->Parent() : nullptr;
        }
        if (name == "herotraits" || name == "monstertraits") {
            BattleEntityLayout* layout =
                name == "herotraits" ? screen->heroLayout.Get() : screen->monsterLayout.Get();
            return layout && layout->traits ? layout->traits->Parent() : nullptr;
        }
        return nullptr;
    }

    if (DungeonStateManager* dungeon = run.Dungeon()) {
        if (name == "SkipLootBtn" || name == "EquipLootBtn") {
            LootSelection* loot = dungeon->lootSelection;
            if (loot == nullptr) {
                return nullptr;
            }
            return name == "SkipLootBtn" ? NodeOf(loot->skipButton.Get()) : NodeOf(loot->equipButton.Get());
        }
        // The canvas's own children first, then the panels that they hold, as the hand bar holds the hand.
        std::vector<engine::Node*> level;
        if (engine::Node* canvas = dungeon->UiCanvas()) {
            level.push_back(canvas);
        }
        while (!level.empty()) {
            std::vector<engine::Node*> below;
            for (engine::Node* node : level) {
                for (int i = 0; i < node->ChildCount(); ++i) {
                    if (node->Child(i)->Name() == name) {
                        return node->Child(i);
                    }
                    below.push_back(node->Child(i));
                }
            }
            level = std::move(below);
        }
        if (name == "Favour" && dungeon->favour) {
            return &dungeon->favour->Self();
        }
    }
    return nullptr;
}

void ArmTraitExamine(TutorialRun& run, std::string_view traitName) {
    const std::optional<Trait> trait = engine::ParseEnum<Trait>(engine::Trim(traitName));
    BattleManager* battle = run.Battle();
    if (!trait || *trait == Trait::None || battle == nullptr) {
        return;
    }

    BattleEntity* holder = nullptr;
    if (battle->hero && battle->hero->HasTrait(*trait)) {
        holder = battle->hero.get();
    } else if (battle->monster && battle->monster->HasTrait(*trait)) {
        holder = battle->monster.get();
    }

    std::string name;
    if (const LocaleManager* locale = LocaleManager::Instance()) {
        if (const TraitLocale* text = locale->GetTraitLocale(*trait)) {
            name = text->name.Text();
        }
    }
    engine::Ref<IBattleViewTrait> view = holder ? holder->GetBattleViewTrait(*trait) : nullptr;
    if (!view) {
        run.SetTraitTarget(name, nullptr);
        return;
    }

    engine::Ref<TutorialRun> owner = &run;
    const engine::Listener listener = view->ExamineCallback.Add(&run, [owner](const BattleTrait&) {
        if (owner) {
            owner->ExamineDone();
        }
    });
    run.SetTraitTarget(name, [view, listener] {
        if (view) {
            view->ExamineCallback.Remove(listener);
        }
    });
}

void ExecuteStep(TutorialRun& run, const TutorialStep& step, int number) {
    if (step.action == Action::Prompt) {
        PlaceBubble(run, step);
        return;
    }

    engine::Component* runner = run.Runner();
    engine::Ref<TutorialRun> self = &run;
    const int generation = run.Generation();
    if (step.executionDelay <= 0.0f || runner == nullptr) {
        RunAction(run, step);
    } else {
        runner->Start(DelayedAction(self, &step, generation, step.executionDelay));
    }

    if (!self || run.Generation() != generation) {
        return;
    }
    if (step.advanceDelay + step.executionDelay > 0.0f && runner) {
        runner->Start(DelayedCompletion(self, number, generation, step.advanceDelay));
    } else {
        run.CompleteStep(number);
    }
}

void PlaceBubble(TutorialRun& run, const TutorialStep& step) {
    run.SetStepBubble(nullptr);

    PromptAnchor anchor = step.anchor;
    std::string id = step.anchorToId;
    engine::Vec2 size = step.size;
    const Platform platform = ProjectSettings::CurrentPlatform();
    for (const TutorialStep::AnchorOverride& override : step.anchorOverrides) {
        if (override.platform == platform) {
            anchor = override.anchor;
            if (!override.anchorToId.empty()) {
                id = override.anchorToId;
            }
            if (override.size != engine::Vec2(0.0f)) {
                size = override.size;
            }
            break;
        }
    }

    const std::vector<std::string> parts = engine::Split(engine::Trim(id), '.');
    const std::string first(engine::Trim(parts[0]));
    const std::string second(parts.size() > 1 ? engine::Trim(parts[1]) : "");
    engine::Vec2 shift{};
    for (const std::string& part : parts) {
        const std::string_view piece = engine::Trim(part);
        if (!piece.empty() && piece[0] == 'X') {
            shift.x = static_cast<float>(ParseWhole(piece.substr(1)));
        } else if (!piece.empty() && piece[0] == 'Y') {
            shift.y = static_cast<float>(ParseWhole(piece.substr(1)));
        }
    }

    TutorialPrompt* bubble = run.CanvasBubble();
    engine::Node* target = nullptr;
    bool centre = false;
    bool world = false;

    DungeonStateManager* dungeon = run.Dungeon();
    OstrelStateManager* home = run.Home();
    if (BattleCanvas* screen = BattleScreen(run)) {
        switch (step.anchorTo) {
        case AnchorTo::None:
            centre = true;
            break;
        case AnchorTo::BattleCard:
            if (BattleCard* card = BattleHandCard(run, ParseWhole(first))) {
                target = dynamic_cast<engine::Component*>(card->ViewCard.Get())
                             ? &dynamic_cast<engine::Component*>(card->ViewCard.Get())->Self()
                             : nullptr;
            }
            break;
        case AnchorTo::Hero:
        case AnchorTo::Monster: {
            BattleEntityLayout* layout =
                step.anchorTo == AnchorTo::Hero ? screen->heroLayout.Get() : screen->monsterLayout.Get();
            if (layout) {
                target = first == "health" ? layout->hearts.Get() : NodeOf(layout->viewEneity.Get());
            }
            break;
        }
        case AnchorTo::Trait: {
            BattleEntityLayout* layout =
                first == "monster" ? screen->monsterLayout.Get() : screen->heroLayout.Get();
            target = layout ? layout->traits.Get() : nullptr;
            break;
        }
        case AnchorTo::Favour:
            target = FindTarget(run, "favour");
            break;
        default:
            break;
        }
    } else {
        switch (step.anchorTo) {
        case AnchorTo::None:
            centre = true;
            break;
        case AnchorTo::Hand:
            target = home ? nullptr : FindTarget(run, "hand");
            break;
        case AnchorTo::Card: {
            Card* card = home ? HomeCard(run, ParseWhole(first)) : DungeonCard(run, ParseWhole(first));
            MonoCard* view = card ? CommonDungeonManager::ViewOf(*card) : nullptr;
            if (view) {
                target = &view->Self();
            }
            break;
        }
        case AnchorTo::Hero:
            world = true;
            if (dungeon && dungeon->GetHero()) {
                target = NodeOf(dynamic_cast<engine::Object*>(dungeon->GetHero()->DungeonView()));
            }
            break;
        case AnchorTo::Monster:
        case AnchorTo::Tile: {
            world = true;
            DungeonLayout* layout =
                home ? home->dungeonLayout.Get() : (dungeon ? dungeon->dungeonLayout.Get() : nullptr);
            target = NodeOf(CellAt(layout, step.coords));
            break;
        }
        case AnchorTo::Objective:
            target = FindTarget(run, "objectives");
            break;
        case AnchorTo::EndTurn:
            target = FindTarget(run, "endturn");
            break;
        case AnchorTo::Coord:
            centre = true;
            shift += step.coords * 200.0f;
            break;
        case AnchorTo::CharSheet:
            target = dungeon && dungeon->charsheet ? &dungeon->charsheet->Self() : nullptr;
            break;
        case AnchorTo::Favour:
            target = FindTarget(run, "Favour");
            break;
        case AnchorTo::Gold:
            target = FindTarget(run, "Gold");
            break;
        case AnchorTo::Explore:
            target = FindTarget(run, "ExploreBtn");
            break;
        case AnchorTo::Expand:
            target = FindTarget(run, "ExpandBtn");
            break;
        case AnchorTo::Room:
            world = true;
            target = home ? NodeOf(RoomNamed(*home, step.anchorToId)) : nullptr;
            break;
        case AnchorTo::FirstDungeon:
            if (home && home->map && !home->map->adventures.empty()) {
                target = NodeOf(home->map->adventures.front().Get());
            }
            break;
        case AnchorTo::EnterDungeonButton:
            target = FindTarget(run, "Adventure.enter");
            break;
        case AnchorTo::SkipLootButton:
            target = FindTarget(run, "SkipLootBtn");
            break;
        case AnchorTo::EquipLootButton:
            target = FindTarget(run, "EquipLootBtn");
            break;
        default:
            break;
        }
    }

    if (world && run.WorldBubble()) {
        bubble = run.WorldBubble();
    }
    if (bubble == nullptr) {
        return;
    }

    engine::Node& node = bubble->Self();
    bubble->Follow(nullptr, {});
    if (target) {
        bubble->Follow(target, shift);
    } else {
        if (centre) {
            node.SetLocalPosition(engine::Vec3(0.0f));
        }
        node.SetLocalPosition(node.LocalPosition() + engine::Vec3(shift, 0.0f));
    }

    run.SetStepBubble(bubble);
    bubble->SetPrompt(anchor, step.text.Text(), size, step.executionDelay);
}

} // namespace ostrel
