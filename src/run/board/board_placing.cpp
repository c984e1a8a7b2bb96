/*
 * Carries one card from the hand to the map: StartPlayCard lifts it and builds a preview,
 * SetPlacingTile moves that preview between the pointer and the cells, and placeCardSubmit or
 * CancelPlaying ends it. A set placing_card means that a placing is under way; beside it,
 * placing_monster or placing_treasure holds the figure's side of the preview, and a room uses the
 * sprite in mousePlacingTile. Both endings go through endPlacing, which clears this state, so work
 * that still needs the card or its figure comes before that call.
 */
#include "app/atlas_cache.h"
#include "app/game_manager.h"
#include "app/prefab_cache.h"
#include "app/qorv_util.h"
#include "app/widgets/nav_focus.h"
#include "content/card.h"
#include "content/hero.h"
#include "content/monster.h"
#include "content/records/treasure_data.h"
#include "engine/animation/tween.h"
#include "engine/render/sprite_renderer.h"
#include "interaction/audio/sound_manager.h"
#include "map/dungeon_layout.h"
#include "map/dungeon_tile.h"
#include "map/map_run.h"
#include "map/views/dungeon_monster.h"
#include "map/views/dungeon_treasure.h"
#include "presentation/cards/mono_card.h"
#include "run/board/common_dungeon_manager.h"

namespace ostrel {

namespace {

constexpr float PickUpSeconds = 0.3f;
constexpr float RefusalSeconds = 0.5f;
constexpr engine::Vec3 RefusalShake{0.0f, 0.0f, 2.0f};
constexpr std::string_view PreviewLayer = "TileHighlight";
constexpr int PreviewOrder = 100;

InterestMode InterestOf(CardType type) {
    switch (type) {
    case CardType::MONSTER:
        return InterestMode::Monster;
    case CardType::TREASURE:
        return InterestMode::Treasure;
    case CardType::TILE:
        return InterestMode::Highlights;
    default:
        return InterestMode::None;
    }
}

/// A figure that the pointer's ray passes through, or null when its template is not loaded.
template <class Figure>
Figure* MakeFigure(std::string_view name, engine::Node* parent) {
    const PrefabCache::Prefab prefab = PrefabCache::getPrefab(name);
    if (!prefab) {
        return nullptr;
    }

    auto* figure = prefab->Instantiate<Figure>(parent);
    // The figure hangs right at the pointer, where AimPreview casts its ray, and could otherwise
    // be hit in place of the cell below it.
    QorvUtil::ChangeLayer(&figure->Self(), "Ignore Raycast", true);
    return figure;
}

} // namespace

bool CommonDungeonManager::StartPlayCard(MonoCard& mcard) {
    if (map_dragging || placing_card || IsBoardCovered()) {
        return false;
    }

    Input().ClaimClick();
    // Nothing clears this flag when a placing ends. Left over from a card that was clicked up, it
    // would make endCardDrag return early and leave a dragged card in the air.
    detectPlacingFullClick = false;
    mousePlacingTile->Self().SetActive(false);

    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): held, whatever the view does meanwhile.
    const std::shared_ptr<Card> card = mcard.CardObj();
    // Tested before any placing state is set, so a refused card stays in the hand and there is
    // nothing for endPlacing to undo.
    if (!FitsOnMap(*card)) {
        mcard.Self().Tween().ShakeRotation(RefusalShake, RefusalSeconds);
        if (hero) {
            hero->Bark(BarkType::CardFit, {.card = card.get(), .focus = true});
        }
        return false;
    }

    placing_card = card;

    // What a cell explains would stand over the preview of where the card goes.
    DropMouseHover();
    hideTile();
    if (cardoutline) {
        cardoutline->SetLocalPosition(engine::Vec2{mcard.HandPosition(), cardoutline->LocalPosition().y});
        cardoutline->SetActive(true);
    }
    // The card's view shrinks to nothing but lives on, since CancelPlaying has to scale it back to
    // 1.
    mcard.Self().Tween().Scale(0.0f, PickUpSeconds);

    mouse_placing = Input().IsMouseOrTouch() && !submit_placing;
    // The pointer needs this list as much as the focus does: AimPreview and IsPointerTarget accept
    // a cell only if nav_list holds it.
    RebuildInputList(InterestOf(card->type), !mouse_placing, 0.0f);
    // Comes before MakePreview, so that a new figure appears at the pointer and not where the last
    // card was let go.
    CarryPreview(Input().MousePosition());
    MakePreview(*card);

    if (mouse_placing) {
        // Forgets the cell that the last card was aimed at, which mouse_tile may still name.
        SetPlacingTile(nullptr, 0.0f);

        // The window may have changed shape since the last card.
        SetUpMouseDragLimitRect();
        mouse_drag_scroll_first_enter = false;
    } else if (auto* cell = nav_focused.As<DungeonTile>(); cell != nullptr && card->type != CardType::TILE) {
        // Without a pointer managerUpdate skips UpdatePlacing, so the figure has to be put on the
        // focused cell here.
        PreviewOn(*cell, 0.0f);
    }
    return true;
}

// A room is tested with its own exits. A card without one has none to match, and passes NESW
// instead.
bool CommonDungeonManager::FitsOnMap(const Card& card) const {
    const auto room = card.DataAs<LayoutTile>();
    return dungeonLayout->CanPlayCard(card.type, room ? room->tile.exits : RoomData::Exits::NESW, HeroTile());
}

// The card's data picks the branch, not its type. A room reuses the one sprite of the board, while
// a treasure or a monster gets a new figure under the pointer's node.
void CommonDungeonManager::MakePreview(const Card& card) {
    if (const auto room = card.DataAs<LayoutTile>()) {
        mousePlacingTile->SetSprite(
            AtlasCache::getSprite(fmt::format("{}/{}", engine::EnumName(room->style), room->tile.roomName)));
        mousePlacingTile->Self().SetLocalRotation(static_cast<float>(room->tile.Rotation()));
        // When the card follows the focus, the sprite stays hidden and the room shows on a cell
        // through SetTempTile.
        mousePlacingTile->Self().SetActive(mouse_placing);
    } else if (const auto treasure = card.DataAs<TreasureData>()) {
        placing_treasure = MakeFigure<DungeonTreasure>("DungeonTreasure", mousePlaceablePosition);
        if (placing_treasure) {
            placing_treasure->SetTreasure(treasure);
            placing_treasure->SetSorting(PreviewLayer, PreviewOrder);
        }
    } else if (const auto monster = card.DataAs<MonsterData>()) {
        if (auto* figure = MakeFigure<DungeonMonster>("DungeonMonster", mousePlaceablePosition)) {
            // PutDown later hands this same monster to the cell, so the preview turns into the
            // real one and no second one is made.
            placing_monster = std::make_shared<Monster>(monster);
            figure->SetMonster(placing_monster);
            figure->SetSorting(PreviewLayer, PreviewOrder);
        }
    }
}

bool CommonDungeonManager::IsPointerTarget(const DungeonTile& cell) const {
    return placing_card && mouse_placing && &cell != HeroTile() && Holds(nav_list, &cell);
}

void CommonDungeonManager::SetPlacingTile(DungeonTile* tile, float time) {
    if (map_dragging) {
        return;
    }

    // Runs even when no card is held, so that what the last cell was shown with goes before
    // another cell is marked.
    dungeonLayout->ClearTileTemps();
    mouse_tile = tile;
    if (!placing_card) {
        return;
    }

    if (tile != nullptr) {
        // Cancels a return that was started when the pointer left the previous cell, before the
        // figure is sent to this one.
        placing_snapback_coro.Stop();
        if (placing_card->type != CardType::TILE || mousePlacingTile->Self().IsActiveSelf()) {
            PreviewOn(*tile, time);
        }
        if (const IMapRun* run = dungeonLayout->DM()) {
            // The same age that placeCardSubmit sets for good, so the preview agrees with the
            // result.
            tile->SetTempAge(run->SubTurn());
        }
    } else if (engine::Node* figure = PreviewFigure()) {
        figure->SetParent(mousePlaceablePosition);
        // Ends the movement towards the cell just left, which would otherwise work against the
        // return that starts next.
        figure->Tween().Stop();
        placing_snapback_coro = Start(placingSnapBack(figure, time));
    } else {
        // A room has no figure to send back. EaseRoomPreview brings its sprite to the pointer step
        // by step.
        dungeonLayout->SetPlacingTile(nullptr);
    }
}

// Mirrors PutDown, with the claim left out for a figure and a temporary tile for a room. Needs a
// placing_card, which the last branch reads without a test.
void CommonDungeonManager::PreviewOn(DungeonTile& cell, float time) {
    if (placing_monster) {
        cell.AddMonster(placing_monster, time, {.claim = false});
    } else if (placing_treasure) {
        cell.AddTreasure(*placing_treasure, time, false);
    } else if (const auto room = placing_card->DataAs<LayoutTile>()) {
        cell.SetTempTile(*room);
        dungeonLayout->SetPlacingTile(&cell);
        cell.parseTempNeighbours();
    }
}

// A treasure is held by its view, but a monster by its content object, whose view is looked up
// here. Null for a room.
engine::Node* CommonDungeonManager::PreviewFigure() const {
    if (placing_treasure) {
        return &placing_treasure->Self();
    }

    const auto* view = placing_monster ? dynamic_cast<DungeonMonster*>(placing_monster->View()) : nullptr;
    return view != nullptr ? &view->Self() : nullptr;
}

/// Waits a step first, since the pointer may only be crossing from one cell to the next.
engine::Sequence CommonDungeonManager::placingSnapBack(engine::Ref<engine::Node> figure, float time) {
    co_await engine::NextFrame();

    // By now the figure may be destroyed, or the pointer may have reached another cell, and then
    // the figure belongs there. A time of 0.3 at an animation speed of 2 makes the way back last
    // 0.15 seconds.
    if (figure && !mouse_tile) {
        figure->Tween().Move({}, time / AnimationSpeed());
        figure->Tween().Scale(1.0f, time / AnimationSpeed());
    }
}

// Leaves the card in play when the cell is the hero's. Otherwise the card goes down first, then
// leaves the hand, and cardPlayed comes last, when the board no longer counts as placing.
void CommonDungeonManager::placeCardSubmit(DungeonTile& tile) {
    dungeonLayout->ClearTileTemps();
    if (!placing_card || &tile == HeroTile()) {
        return;
    }

    PutDown(tile);
    if (const IMapRun* run = dungeonLayout->DM()) {
        tile.SetAge(run->SubTurn());
    }

    // The card outlives its place in the hand because placing_card still shares it, so its view
    // can be reached below.
    std::erase(hand, placing_card);
    if (IViewCard* view = placing_card->ViewCard()) {
        view->destroy();
    }

    endPlacing();
    cardPlayed();
}

void CommonDungeonManager::PutDown(DungeonTile& tile) {
    if (placing_monster) {
        tile.AddMonster(placing_monster, 0.0f, {.claim = true});
        SoundManager::TriggerSFXEvent(placing_monster->monsterData()->sound);
    } else if (placing_treasure) {
        tile.AddTreasure(*placing_treasure, 0.0f, true);
        SoundManager::TriggerSFXEvent(placing_treasure->Data()->sound);
    } else if (const auto room = placing_card->DataAs<LayoutTile>()) {
        tile.SetTile(*room, true);
        TileAdded(*room, tile.X(), tile.Y(), false);
        SoundManager::TriggerSFXEvent(SFXEventGeneral::Draw_Room);
        dungeonLayout->UpdateDungeonSizeAchievement();
    }
}

void CommonDungeonManager::TileAdded(const LayoutTile&, int, int, bool) {
    dungeonLayout->DirtyExits();
}

// The card was not taken out of the hand, so growing its view back is enough to return it.
void CommonDungeonManager::CancelPlaying() {
    if (!placing_card) {
        return;
    }

    if (MonoCard* view = ViewOf(*placing_card)) {
        view->Self().Tween().Scale(1.0f, PickUpSeconds / AnimationSpeed());
    }
    // The figures are destroyed here because endPlacing just lets go of them, which is right for a
    // figure that stays on the map.
    if (placing_monster) {
        placing_monster->Destroy();
    }
    if (placing_treasure) {
        placing_treasure->Self().Destroy();
    }
    endPlacing();
}

void CommonDungeonManager::endPlacing() {
    for (DungeonTile* cell : dungeonLayout->AllTiles()) {
        cell->ShowGuides(InterestMode::None);
    }
    dungeonLayout->ClearHighlights();
    dungeonLayout->SetPlacingTile(nullptr);
    dungeonLayout->ClearTileTemps();

    if (cardoutline) {
        cardoutline->SetActive(false);
    }
    mousePlacingTile->Self().SetActive(false);

    placing_card = nullptr;
    placing_monster = nullptr;
    placing_treasure = nullptr;
    ClearNavList();
}

} // namespace ostrel
