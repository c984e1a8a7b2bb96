/*
 * Reads the pointer in each step and either carries the card being placed, drags the map, or
 * handles clicks and hovering. managerUpdate chooses between these by placing_card and
 * map_dragging, while presses on cards of the hand arrive through CardPressed and CardReleased. A
 * mouse may hold a card down or click once to lift it and again to drop it; a finger has to stay
 * down. AimPreview keeps mouse_tile up to date through SetPlacingTile, and the release or second
 * click puts the card on that cell or cancels.
 */
#include "app/game_manager.h"
#include "app/project_settings.h"
#include "app/widgets/nav_focus.h"
#include "content/card.h"
#include "engine/engine.h"
#include "engine/input/devices.h"
#include "engine/platform/host.h"
#include "engine/render/camera.h"
#include "engine/render/screen_space.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/picking.h"
#include "engine/ui/ui_input.h"
#include "map/dungeon_layout.h"
#include "map/dungeon_tile.h"
#include "presentation/cards/mono_card.h"
#include "presentation/figures/dungeon_hero.h"
#include "run/board/common_dungeon_manager.h"
#include "run/board/edge_scroll.h"

namespace ostrel {

namespace {

// How far the pointer must travel, in pixels, for a press on a card or on the map to become a drag.
constexpr float DragInitDist = 10.0f;
// So small that moving by one pixel with the button down already drags the map, while a card needs
// more than ten. UpdateHover also uses it to tell a pointer at the origin from a real position.
constexpr float MapDragDist = 0.1f;

constexpr float DragInitSeconds = 0.1f;
constexpr float HoverRayInterval = 0.2f;
constexpr float PreviewSeconds = 0.3f;
constexpr float ExamineSpeed = 2.0f;
constexpr float MapDragSpeed = 0.5f;

// The share of the way that a carried room goes in each step: onto a cell, and back to the pointer.
constexpr float SettleShare = 0.2f;
constexpr float ReturnShare = 0.1f;
constexpr float SettledDistance = 0.1f;
constexpr float SettledScale = 4.0f / 3.0f;

bool IsOverUi() {
    return engine::UiInput::Current().IsPointerOverUi();
}

engine::Node* CastRay(engine::Vec2 pointer) {
    return engine::PickMap().ColliderAt(pointer);
}

engine::Vec2 WorldPoint(engine::Vec2 pointer) {
    return engine::Camera::Main()->ScreenToWorld(pointer);
}

// Climbs through the parents, so a hit on anything below the grid counts. Running out of parents
// ends the search with false.
bool IsOnGrid(const engine::Node* node) {
    return node != nullptr && (node->Tag() == "DungeonGrid" || IsOnGrid(node->Parent()));
}

} // namespace

void CommonDungeonManager::SetUpMouseDragLimitRect() {
    mouseDragLimitRect =
        DragLimitRect(engine::ScreenSize(), mouseLimitScreenPercent, bottomMouseLimitOffsetPercent);
}

void CommonDungeonManager::CardPressed(CardEvent& event) {
    event.handled = startCardDrag(event.card);
}

void CommonDungeonManager::CardReleased(CardEvent& event) {
    event.handled = endCardDrag(event.card);
}

// A mouse lifts the card at once, a finger through initDrag. The origin is stored for both, since
// endCardDrag measures the movement from it.
bool CommonDungeonManager::startCardDrag(Card& card) {
    mouse_card_drag_origin = Input().MousePosition();
    stopDragCoro();

    if (Input().IsTouch()) {
        drag_coro = Start(initDrag(ViewOf(card)));
    } else if (MonoCard* view = ViewOf(card)) {
        StartPlayCard(*view);
    }
    return true;
}

/// A finger picks a card up only by moving it, which leaves the tap for reading it.
engine::Sequence CommonDungeonManager::initDrag(engine::Ref<MonoCard> view) {
    co_await engine::Seconds(DragInitSeconds);
    co_await engine::Until([&] {
        // A card that gets picked up in another way ends the wait too, or this would go on
        // watching the pointer.
        return placing_card || glm::distance(Input().MousePosition(), mouse_card_drag_origin) > DragInitDist;
    });

    // Everything may have changed during the wait: the view can be gone, a card can be in play
    // already, or the finger can be up.
    if (view && !placing_card && Input().MousePressed()) {
        StartPlayCard(*view);
    }
}

// Tells a click from a drag by the distance from the press. A mouse pressed at (100, 50) and
// released at (104, 53) has moved 5 pixels, under the 10 of a drag, so the card stays up and
// UpdatePlacing waits for the next click.
bool CommonDungeonManager::endCardDrag(Card& card) {
    stopDragCoro();
    const bool moved = glm::distance(Input().MousePosition(), mouse_card_drag_origin) >= DragInitDist;

    if (!IsPlacingCard()) {
        if (!moved && Input().IsTouch() &&
            (card.type == CardType::MONSTER || card.type == CardType::TREASURE)) {
            ExamineCard(card);
        }
        return false;
    }

    if (!moved && !Input().IsTouch()) {
        detectPlacingFullClick = true;
    }
    if (detectPlacingFullClick) {
        return true;
    }

    if (mouse_tile) {
        placeCardSubmit(*mouse_tile);
        mouse_tile = nullptr;
    } else {
        CancelPlaying();
    }
    return true;
}

void CommonDungeonManager::ExamineCard(const Card& card) {
    MonoCard* view = ViewOf(card);
    if (view == nullptr) {
        return;
    }

    // Or the same release would count as a click, which closes the details again.
    Input().ClaimClick();
    view->ScrollUp(ExamineSpeed, true);
    view->ShowTooltips(false);

    engine::Event<> onNextClick = Input().NextClickCallback();
    // Added to the event that is there already and not put in its place, so that earlier listeners
    // still hear the next click.
    onNextClick.Add(view, [view] {
        view->HideTooltips();
        view->ScrollDown();
    });
    Input().SetNextClickCallback(std::move(onNextClick));
}

void CommonDungeonManager::managerUpdate() {
    // Comes first because Input() dereferences the manager without a test.
    if (InputManager::Find() == nullptr || !engine::Engine::Current().Input().HasFocus()) {
        return;
    }

    const engine::Vec2 pointer = Input().MousePosition();
    if (placing_card) {
        if (mouse_placing) {
            UpdatePlacing(pointer);
        }
    } else if (map_dragging) {
        UpdateMapDrag(pointer);
    } else {
        UpdateClick(pointer);
    }

    cameraScroll();
    // Placed after the branches above, so that a tap which Click has used for a cell is already
    // claimed.
    if (Input().IsTouch() && Input().MouseReleasedThisFrame(true)) {
        hideTile();
    }
}

void CommonDungeonManager::UpdatePlacing(engine::Vec2 pointer) {
    if (detectPlacingFullClick && Input().MouseReleasedThisFrame(true)) {
        // The second click cancels when it is off the offered cells. Over the interface with a
        // cell still aimed at, it does neither, and the card stays in the air.
        if (!mouse_tile) {
            CancelPlaying();
            return;
        }
        if (!IsOverUi()) {
            placeCardSubmit(*mouse_tile);
            return;
        }
    }

    // A finger that is up can no longer carry anything, so a card whose release did not end the
    // placing goes back to the hand.
    if (Input().IsTouch() && !Input().MousePressed()) {
        CancelPlaying();
        return;
    }

    // The room's sprite hangs under a node that moves here. Easing it afterwards corrects for that
    // movement; the other way round, each move of the pointer would pull it off its cell.
    CarryPreview(pointer);
    EaseRoomPreview();
    AimPreview(pointer);
    ScrollAtEdge(pointer);
}

void CommonDungeonManager::CarryPreview(engine::Vec2 pointer) {
    const engine::Vec3 point(WorldPoint(pointer), 0.0f);
    mousePlaceableTilePosition->SetWorldPosition(point);
    mousePlaceablePosition->SetWorldPosition(point);
}

void CommonDungeonManager::EaseRoomPreview() {
    engine::Node& room = mousePlacingTile->Self();
    if (!mouse_tile) {
        // Local zero is the pointer's position, as the parent follows the pointer.
        room.SetLocalPosition(engine::Lerp(room.LocalPosition(), {}, ReturnShare));
        room.SetLocalScale(engine::Lerp(room.LocalScale(), engine::Vec3(1.0f), ReturnShare));
        return;
    }

    const engine::Vec3 cell = mouse_tile->Self().WorldPosition();
    const engine::Vec3 nearer = engine::Lerp(room.WorldPosition(), cell, SettleShare);
    // Each step covers a fifth of what is left, so 10 units become 8 and then 6.4. That would not
    // arrive exactly, hence the jump to the cell once less than 0.1 remains.
    room.SetWorldPosition(glm::distance(nearer, cell) < SettledDistance ? cell : nearer);
    room.SetLocalScale(engine::Lerp(room.LocalScale(), engine::Vec3(SettledScale), SettleShare));
}

void CommonDungeonManager::AimPreview(engine::Vec2 pointer) {
    const engine::Node* hit = IsOverUi() ? nullptr : CastRay(pointer);

    // Not only the cell's own collider: a hostage's covers the middle of its room.
    DungeonTile* cell = hit != nullptr ? hit->GetInParents<DungeonTile>() : nullptr;
    // Cells that this card was not offered count as no cell, which sends the preview back to the
    // pointer.
    if (!Holds(nav_list, cell)) {
        cell = nullptr;
    }

    // An unchanged cell is skipped, so its animation is not restarted in every step. Over the
    // hero's cell the previous target stays.
    if (cell != mouse_tile && (cell == nullptr || cell != HeroTile())) {
        SetPlacingTile(cell, PreviewSeconds);
    }
}

void CommonDungeonManager::ScrollAtEdge(engine::Vec2 pointer) {
    if (mouseDragLimitRect.Contains(pointer)) {
        mouse_drag_scroll_first_enter = true;
        return;
    }

    const engine::Rect safeArea = engine::Engine::Current().GetHost().CurrentDisplay().SafeArea();
    // Scrolls in the band between the limit rectangle and the edge of the safe area, so a pointer
    // outside the window does not move the map.
    if (mouse_drag_scroll_first_enter && safeArea.Contains(pointer) && !IsOverUi()) {
        const engine::Vec2 direction = EdgeScrollDirection(mouseDragLimitRect, pointer);
        dungeonLayout->CameraScroll(direction.x, direction.y, 0.0f);
    }
}

void CommonDungeonManager::UpdateMapDrag(engine::Vec2 pointer) {
    const engine::Vec2 point = WorldPoint(pointer);
    if (const engine::Vec2 moved = point - map_drag_origin; moved != engine::Vec2{}) {
        // Makes up for the height of the screen: at twice the reference height the factor is 0.25
        // instead of 0.5.
        const float speed = engine::Display::ReferenceSize.y / engine::ScreenSize().y * MapDragSpeed;
        dungeonLayout->CameraScroll(moved.x, moved.y, speed);
    }
    map_drag_origin = point;

    // Not the release itself, which a battle or another screen may have taken.
    map_dragging = Input().MousePressed();
}

void CommonDungeonManager::KillMapDrag() {
    map_dragging = false;
    map_click_object = nullptr;
    map_drag_origin = {};
}

void CommonDungeonManager::UpdateClick(engine::Vec2 pointer) {
    if (!map_click_object) {
        if (Input().MousePressedThisFrame(true) && !IsOverUi()) {
            map_click_object = CastRay(pointer);
            click_start = pointer;
        } else {
            UpdateHover(pointer);
        }
    } else if (!Input().MousePressed()) {
        // Emptied before anything is decided, so the press is over whether or not it becomes a
        // click. It does so if the release hits the very object that was pressed.
        engine::Node* pressed = std::exchange(map_click_object, nullptr);
        if (Input().MouseReleasedThisFrame(true) && !IsOverUi() && CastRay(pointer) == pressed) {
            Click(*pressed);
        }
    } else if (glm::distance(pointer, click_start) > MapDragDist && IsOnGrid(map_click_object)) {
        map_dragging = true;
        map_click_object = nullptr;
        // Starts from the pointer's present place and not from click_start, so the map does not
        // jump by the distance that revealed the drag.
        map_drag_origin = WorldPoint(pointer);
    }
}

void CommonDungeonManager::UpdateHover(engine::Vec2 pointer) {
    // The time check keeps the ray to one in more than 0.2 seconds, as this runs in every step
    // while no button is down.
    if (!CanHoverTiles() || Input().CurrentStyle() != ControllerStyle::Mouse ||
        glm::length(pointer) <= MapDragDist || engine::Now() - last_hover_ray <= HoverRayInterval) {
        return;
    }
    last_hover_ray = engine::Now();

    const engine::Node* hit = CastRay(pointer);
    DungeonTile* cell = hit != nullptr ? hit->GetInParents<DungeonTile>() : nullptr;
    // A highlighted cell counts as no cell here, so moving onto one also closes the details of the
    // cell before.
    if (cell != nullptr && cell->IsHighlight()) {
        cell = nullptr;
    }
    if (cell == last_hover_tile) {
        return;
    }

    DungeonTile* left = std::exchange(last_hover_tile, cell);
    if (cell != nullptr) {
        cell->HoverEnter();
    }
    if (left != nullptr) {
        left->HoverExit();
    }
}

// Walks from the object that was hit up to the root until something answers. At each level a hero
// figure on the parent is tried before a cell on the node itself, so poking the hero wins over
// opening.
void CommonDungeonManager::Click(engine::Node& clicked) {
    bool onButton = false;

    for (const engine::Node* node = &clicked; node != nullptr; node = node->Parent()) {
        if (auto* figure = node->Parent() != nullptr ? node->Parent()->Get<DungeonHero>() : nullptr) {
            figure->Poked();
            return;
        }

        // Remembered for the rest of the walk, because the button lies below the cell that it
        // belongs to.
        onButton = onButton || node->Tag() == "TileButton";
        auto* cell = node->Get<DungeonTile>();
        if (cell == nullptr) {
            continue;
        }

        // A tap on the plain part of a cell shows or hides its details. A button, a highlighted
        // cell or a mouse click opens the cell instead.
        if (Input().IsTouch() && !onButton && !cell->IsHighlight()) {
            ToggleTouchHover(*cell);
        } else if (!cell->Open()) {
            // A cell that does not open passes the click on to its parents, and a click that
            // nobody answers is not claimed.
            continue;
        }
        Input().ClaimClick();
        return;
    }
}

void CommonDungeonManager::ToggleTouchHover(DungeonTile& cell) {
    // Read before hideTile, which clears previous_tile. Without that order a second tap would show
    // the cell again instead of closing it.
    const bool wasShown = previous_tile == &cell;
    hideTile();

    if (!wasShown) {
        cell.HoverEnter();
        previous_tile = &cell;
    }
}

void CommonDungeonManager::hideTile() {
    if (DungeonTile* cell = std::exchange(previous_tile, nullptr)) {
        cell->HoverExit();
    }
}

void CommonDungeonManager::DropMouseHover() {
    if (DungeonTile* cell = std::exchange(last_hover_tile, nullptr)) {
        cell->HoverExit();
    }
}

void CommonDungeonManager::cameraScroll() {
    // Keeps scrolling in each step until InputRightStickCancel sets the vector back to zero.
    if (cam_scroll != engine::Vec2{}) {
        dungeonLayout->CameraScroll(-cam_scroll.x, -cam_scroll.y, FloatSetting(PlatformSetting::MapScroll));
    }
}

} // namespace ostrel
