/*
 * Chooses where a tutorial bubble stands and what it points at. PlaceBubble settles anchor, id and
 * size for the platform, reads a shift out of the id, and picks a target by the step's anchorTo,
 * with one set of cases for a battle screen and another for the home and the dungeon. It then
 * takes the canvas or the world bubble and has it follow the target or sets it in place. Targets
 * found by name, and cards outside a battle, come with a function that finds them again later.
 * FindTarget also serves the actions that work on named elements.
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
#include "content/monster.h"
#include "content/records/treasure_data.h"
#include "engine/core/strings.h"
#include "engine/render/canvas.h"
#include "engine/render/canvas_group.h"
#include "engine/render/screen_space.h"
#include "engine/text/label.h"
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
#include "map/views/dungeon_monster.h"
#include "presentation/battle/battle_canvas.h"
#include "presentation/battle/battle_entity_layout.h"
#include "presentation/battle/favour.h"
#include "presentation/battle/mono_battle_entity.h"
#include "presentation/cards/mono_battle_card.h"
#include "presentation/cards/mono_card.h"
#include "presentation/figures/dungeon_hero.h"
#include "run/dungeon_state_manager.h"
#include "run/loot/loot_selection.h"
#include "run/loot/preview_row.h"
#include "run/loot/skip_loot_button.h"
#include "run/objectives/objective_column.h"
#include "run/sheet/character_sheet.h"
#include "run/sheet/sheet_hearts.h"

// Where a step's bubble goes, and what it points at.

namespace ostrel {

namespace {

using AnchorTo = TutorialStep::AnchorTo;

/// A bubble of the home is drawn in the home's own order, just above the panel that holds what it points at:
/// whatever opens over that panel, as the shop and the roster open over the home's buttons, opens over the
/// bubble too, so that it lies over nothing on them and is there again once they close. Pointing at nothing
/// there, it is drawn over all, as everywhere else.
void StandAbovePanelOf(engine::Node& bubble, const engine::Node* target) {
    // Climbs from the target to the ancestor that shares the bubble's parent, since only siblings
    // can be put in order with each other. Without a target, or with one that lies elsewhere, this
    // ends as null.
    const engine::Node* panel = target;
    while (panel != nullptr && panel->Parent() != bubble.Parent()) {
        panel = panel->Parent();
    }
    // A target inside the bubble climbs to the bubble itself, which cannot stand above itself and
    // is drawn over all instead.
    const bool inOrder = panel != nullptr && panel != &bubble;
    if (auto* canvas = bubble.Get<engine::Canvas>()) {
        canvas->SetOverrideSorting(!inOrder);
    }
    if (inOrder) {
        const int at = panel->SiblingIndex();
        // Taking the bubble out of its place moves the siblings after it down by one. With the
        // bubble at 5 and the panel at 2 it goes to 3; with the bubble at 1 and the panel at 4,
        // the panel slips to 3 and the bubble goes to 4. Both ways it ends right after the panel.
        bubble.SetSiblingIndex(bubble.SiblingIndex() > at ? at + 1 : at);
    }
}

} // namespace

engine::Node* FindTarget(const TutorialRun& run, std::string_view name) {
    if (OstrelStateManager* home = run.Home()) {
        // Buttons are found by their place among the children, not by their own names, so
        // reordering the children changes what the names below lead to.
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
            // Gives the node that holds the close button, not the button itself.
            return home->map && home->map->closeAdventureBtn ? home->map->closeAdventureBtn->Parent()
                                                             : nullptr;
        }
        if (name == "Adventure.enter") {
            OstrelMapQuest* row = home->map ? home->map->CurrentQuestRow() : nullptr;
            return row ? row->enterBtn.Get() : nullptr;
        }
        // A run with a home stops here on an unknown name and does not try a battle or a dungeon.
        return nullptr;
    }

    if (BattleCanvas* screen = BattleScreen(run)) {
        if (name == "favour") {
            engine::Node* panel = screen->favour ? &screen->favour->Self() : nullptr;
            // The target lies two levels above the favour's own node. Case counts in these names:
            // it is "favour" in a battle and "Favour" in the dungeon.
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
            // The loot buttons come from the selection itself and do not go through the search by
            // name below.
            return name == "SkipLootBtn" ? NodeOf(loot->skipButton.Get()) : NodeOf(loot->equipButton.Get());
        }
        // The canvas's own children first, then the panels that they hold, as the hand bar holds the hand.
        std::vector<engine::Node*> level;
        if (engine::Node* canvas = dungeon->UiCanvas()) {
            level.push_back(canvas);
        }
        // Goes down level by level, so when several nodes share a name, the one nearest the canvas
        // is found, and within a level the first. The canvas itself is not compared. The loop ends
        // when a level has no children.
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
        // Reached only when the search has found no node called Favour under the canvas.
        if (name == "Favour" && dungeon->favour) {
            return &dungeon->favour->Self();
        }
    }
    return nullptr;
}

/// Whether the cards of the hand are out to be played: not while the hero moves, nor between turns.
bool HandIsOut(const DungeonStateManager& dungeon) {
    // Loot counts as out because DungeonCard then gives the cards on offer. A state that is not
    // listed counts as away, so a new state that shows cards has to be added here.
    switch (dungeon.CurrentState()) {
    case DungeonState::DealCards:
    case DungeonState::PlayCards:
    case DungeonState::Favouring:
    case DungeonState::PlayingCard:
    case DungeonState::FavourOpen:
    case DungeonState::DeckDisplay:
    case DungeonState::Loot:
        return true;
    default:
        return false;
    }
}

/// The card of the hand, or of the loot on offer, at `index`, or its level; none while the hand is away.
engine::Node* CardTarget(const TutorialRun& run, int index, bool level) {
    // With a home the dungeon is set aside, so the state check holds back only the dungeon's
    // cards.
    const DungeonStateManager* dungeon = run.Home() ? nullptr : run.Dungeon();
    if (dungeon && !HandIsOut(*dungeon)) {
        return nullptr;
    }
    Card* card = run.Home() ? HomeCard(run, index) : DungeonCard(run, index);
    MonoCard* view = card ? CommonDungeonManager::ViewOf(*card) : nullptr;
    if (view == nullptr) {
        return nullptr;
    }
    return level ? NodeOf(view->LevelLabel()) : &view->Self();
}

void PlaceBubble(TutorialRun& run, const TutorialStep& step) {
    // Cleared first, so that a step that returns early below without a bubble does not leave the
    // last step's one on record.
    run.SetStepBubble(nullptr);

    PromptAnchor anchor = step.anchor;
    std::string id = step.anchorToId;
    engine::Vec2 size = step.size;
    const Platform platform = ProjectSettings::CurrentPlatform();
    // The first entry for the platform wins. Its anchor replaces the step's in every case, while
    // an empty id or a zero size keeps the step's own.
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

    // An id such as "2.level.X40.Y10" gives first "2", second "level" and a shift of (40, 10).
    const std::vector<std::string> parts = engine::Split(engine::Trim(id), '.');
    const std::string first(engine::Trim(parts[0]));
    const std::string second(parts.size() > 1 ? engine::Trim(parts[1]) : "");
    engine::Vec2 shift{};
    for (const std::string& part : parts) {
        const std::string_view piece = engine::Trim(part);
        // A piece that begins with a capital X or Y is read as a shift wherever it stands, the
        // first piece included, and a later one replaces an earlier one on the same axis.
        if (!piece.empty() && piece[0] == 'X') {
            shift.x = static_cast<float>(ParseWhole(piece.substr(1)));
        } else if (!piece.empty() && piece[0] == 'Y') {
            shift.y = static_cast<float>(ParseWhole(piece.substr(1)));
        }
    }

    TutorialPrompt* bubble = run.CanvasBubble();
    engine::Node* target = nullptr;

    // A page that is closed and opened again may hold a new one of what the bubble points at; a card of the
    // hand is looked for again whenever the hand is back.
    std::string named;
    std::function<engine::Node*()> card_again;
    // Looks a target up and also keeps its name, from which the function that finds it again is
    // made further down.
    const auto Named = [&](std::string_view name) {
        named = name;
        return FindTarget(run, name);
    };
    bool centre = false;
    bool world = false;

    DungeonStateManager* dungeon = run.Dungeon();
    OstrelStateManager* home = run.Home();
    // The same anchorTo can lead to different things in the two branches: in a battle, Hero is a
    // figure of the battle layout under the canvas bubble; outside it, the dungeon's figure under
    // the world bubble.
    if (BattleCanvas* screen = BattleScreen(run)) {
        switch (step.anchorTo) {
        case AnchorTo::None:
            centre = true;
            break;
        case AnchorTo::BattleCard:
            if (BattleCard* card = BattleHandCard(run, ParseWhole(first))) {
                auto* view = dynamic_cast<MonoBattleCard*>(card->ViewCard.Get());
                if (view) {
                    // "0.actions" points at the first card's rows of actions; without that second
                    // piece the whole card is the target.
                    target = second == "actions" ? view->ActionRows() : &view->Self();
                }
            }
            break;
        case AnchorTo::Hero:
        case AnchorTo::Monster: {
            BattleEntityLayout* layout =
                step.anchorTo == AnchorTo::Hero ? screen->heroLayout.Get() : screen->monsterLayout.Get();
            if (layout) {
                // "health" points at the hearts; another id, or none, at the fighter's own view.
                target = first == "health" ? layout->hearts.Get() : NodeOf(layout->viewEneity.Get());
            }
            break;
        }
        case AnchorTo::Trait: {
            // An id other than "monster" means the hero, an empty one included. IconLane below
            // reads its first part in the same way.
            BattleEntityLayout* layout =
                first == "monster" ? screen->monsterLayout.Get() : screen->heroLayout.Get();
            target = layout ? layout->traits.Get() : nullptr;
            break;
        }
        case AnchorTo::IconLane: {
            // "monster:physical:2": whose lanes, which kind of harm, and which row.
            const std::vector<std::string> lane = engine::Split(first, ':');
            // Parts that are left out read as empty: "monster:physical:2" gives the monster's
            // layout, Physical and row 2, while "hero" alone gives the hero's layout, Any and row
            // 0.
            const auto piece = [&](std::size_t i) {
                return i < lane.size() ? std::string(engine::Trim(lane[i])) : std::string();
            };
            BattleEntityLayout* layout =
                piece(0) == "monster" ? screen->monsterLayout.Get() : screen->heroLayout.Get();
            const DamageType kind = piece(1) == "physical"  ? DamageType::Physical
                                    : piece(1) == "magical" ? DamageType::Magical
                                                            : DamageType::Any;
            target = layout ? NodeOf(layout->getIconLane(kind, ParseWhole(piece(2)))) : nullptr;
            break;
        }
        case AnchorTo::Favour:
            target = Named("favour");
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
            // In the home there is no hand to point at, so the bubble gets no target and is not
            // centred either.
            target = home ? nullptr : Named("hand");
            break;
        case AnchorTo::Card: {
            const int index = ParseWhole(first);
            const bool level = second == "level";
            // The function is used after this call has returned, so it copies what it needs and
            // holds the run by a Ref, giving null once the run is gone.
            const engine::Ref<engine::Object> held = &run;
            card_again = [held, index, level]() -> engine::Node* {
                const auto* still = dynamic_cast<const TutorialRun*>(held.Get());
                return still ? CardTarget(*still, index, level) : nullptr;
            };
            target = CardTarget(run, index, level);
            // A hand that is out without the card keeps the bubble where it stands, as before.
            if (target == nullptr && (home || (dungeon && HandIsOut(*dungeon)))) {
                // Without the function the step takes the branch below that follows nothing. While
                // the dungeon's hand is away the function is kept, and the bubble waits for the
                // card.
                card_again = {};
            }
            break;
        }
        case AnchorTo::Hero:
            // Set before the figure is looked for, so the world bubble is used even when there is
            // no figure.
            world = true;
            if (auto* figure = dungeon && dungeon->GetHero()
                                   ? dynamic_cast<DungeonHero*>(dungeon->GetHero()->DungeonView())
                                   : nullptr) {
                target = first == "level" ? NodeOf(figure->level.Get()) : &figure->Self();
            }
            break;
        case AnchorTo::Monster: {
            world = true;
            DungeonTile* cell = CellAt(dungeon ? dungeon->dungeonLayout.Get() : nullptr, step.coords);
            // The conditional makes a temporary shared_ptr, and binding it to the const reference
            // keeps it, and so the monster, alive to the end of this case.
            const std::shared_ptr<Monster>& monster = cell ? cell->GetMonster() : nullptr;
            if (auto* figure = monster ? dynamic_cast<DungeonMonster*>(monster->View()) : nullptr) {
                target = first == "level" ? NodeOf(figure->LevelLabel()) : &figure->Self();
            }
            break;
        }
        case AnchorTo::Tile: {
            world = true;
            DungeonLayout* layout =
                home ? home->dungeonLayout.Get() : (dungeon ? dungeon->dungeonLayout.Get() : nullptr);
            // NodeOf takes a null cell and gives null, so missing layouts and tiles need no check
            // here.
            target = NodeOf(CellAt(layout, step.coords));
            break;
        }
        case AnchorTo::Objective:
            target = Named("objectives");
            break;
        case AnchorTo::EndTurn:
            target = Named("endturn");
            break;
        case AnchorTo::Coord:
            centre = true;
            // Coordinates (1, -0.5) give (200, -100) from the centre, on top of an X or Y shift in
            // the id.
            shift += step.coords * 200.0f;
            break;
        case AnchorTo::CharSheet:
            if (CharacterSheet* sheet = dungeon ? dungeon->charsheet.Get() : nullptr) {
                // When "health" is asked for and the sheet has no hearts, there is no target; the
                // sheet is not taken in their stead.
                if (first != "health") {
                    target = &sheet->Self();
                } else if (SheetHearts* hearts = sheet->Hearts()) {
                    target = hearts->FirstRow();
                }
            }
            break;
        case AnchorTo::Favour:
            target = Named("Favour");
            break;
        case AnchorTo::Gold:
            target = Named("Gold");
            break;
        case AnchorTo::Explore:
            target = Named("ExploreBtn");
            break;
        case AnchorTo::Expand:
            target = Named("ExpandBtn");
            break;
        case AnchorTo::Room:
            world = true;
            // The whole anchorToId is the name of the room here, not its first piece, so a dot in
            // it belongs to the name.
            target = home ? NodeOf(RoomNamed(*home, step.anchorToId)) : nullptr;
            break;
        case AnchorTo::FirstDungeon:
            if (home && home->map && !home->map->adventures.empty()) {
                target = NodeOf(home->map->adventures.front().Get());
            }
            break;
        case AnchorTo::QuestHero:
            target = home && home->map ? home->map->HeroCardPosition() : nullptr;
            break;
        case AnchorTo::LoseCard:
        case AnchorTo::GainCard:
            // The two rows can be pointed at only in the Loot state; at other times the step has
            // no target.
            if (dungeon && dungeon->CurrentState() == DungeonState::Loot && dungeon->lootSelection) {
                PreviewRow* row = step.anchorTo == AnchorTo::LoseCard
                                      ? dungeon->lootSelection->lostRow.Get()
                                      : dungeon->lootSelection->gainedRow.Get();
                target = row ? NodeOf(row->CardAt(ParseWhole(first))) : nullptr;
            }
            break;
        case AnchorTo::EnterDungeonButton:
            target = Named("Adventure.enter");
            break;
        case AnchorTo::SkipLootButton:
            target = Named("SkipLootBtn");
            break;
        case AnchorTo::EquipLootButton:
            target = Named("EquipLootBtn");
            break;
        default:
            break;
        }
    }

    // A run without a world bubble shows the canvas one even for things in the world.
    if (world && run.WorldBubble()) {
        bubble = run.WorldBubble();
    }
    if (bubble == nullptr) {
        return;
    }

    engine::Node& node = bubble->Self();
    // Lets go of the last step's target, so that the bubble is not still following it when it is
    // set in place below.
    bubble->Follow(nullptr, {});
    // The bubble in the world has no place among the home's panels, so only the canvas one is put
    // in their order.
    if (home && !world) {
        StandAbovePanelOf(node, target);
    }
    // A card not yet dealt is waited for out of sight.
    if (target || card_again) {
        std::function<engine::Node*()> again = std::move(card_again);
        // A step passes through one case only, so a name and a card's function are not both set.
        // The name is copied into the new function because that is used after this call.
        if (!named.empty()) {
            const engine::Ref<engine::Object> held = &run;
            again = [held, named] {
                const auto* still = dynamic_cast<const TutorialRun*>(held.Get());
                return still ? FindTarget(*still, named) : nullptr;
            };
        }
        bubble->Follow(target, shift, std::move(again));
    } else {
        // A centred step starts from the parent's origin. One that has no target and is not
        // centred starts from where the bubble stands and is only moved by the shift.
        if (centre) {
            node.SetLocalPosition(engine::Vec3(0.0f));
        }
        node.SetLocalPosition(node.LocalPosition() + engine::Vec3(shift, 0.0f));
    }

    run.SetStepBubble(bubble);
    // The step's delay goes to the bubble here because ExecuteStep returns for a prompt before it
    // deals with delays.
    bubble->SetPrompt(anchor, step.text.Text(), size, step.executionDelay);
}

} // namespace ostrel
