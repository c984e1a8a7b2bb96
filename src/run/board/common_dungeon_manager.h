#pragma once

#include "engine/scene/component.h"
#include "interaction/input/input_screen.h"
#include "map/interest_mode.h"

namespace engine {
class Image;
class SpriteRenderer;
} // namespace engine

namespace ostrel {

class Card;
class DungeonLayout;
class DungeonTile;
class DungeonTreasure;
class Hero;
class Monster;
class MonoCard;
class TutorialPrompt;
class TutorialRun;
class TutorialStage;
class UISelectable;
struct CardEvent;
struct LayoutTile;

/// A map with a hand of cards under it: what a quest's screen and the home's have in common. It puts cards on
/// the map, answers the pointer there, and keeps the focus of a keyboard or a gamepad. A subclass deals the
/// cards, and says when they may be played.
class CommonDungeonManager : public engine::Component, public IInputScreen {
public:
    using ControllerStyle = InputManager::ControllerStyle;
    using InterestMode = ostrel::InterestMode;
    using Hand = std::vector<std::shared_ptr<Card>>;

    /// What the focus list offers while no card is being placed.
    enum class FocusMode { Map, Hand, CharSheet };

    /// Leaves out of a search the element that it starts from.
    static constexpr float NavMinDistance = 0.1f;

    static void Describe(engine::Schema<CommonDungeonManager>& schema);

    /// Null for a card without a view.
    static MonoCard* ViewOf(const Card& card);

    virtual bool IsPlayingCards() const { return false; }
    virtual bool IsPlacingCard() const { return false; }
    virtual bool CanHoverTiles() const { return true; }
    virtual bool CanManuallyScroll() const { return true; }

    /// Called in every step.
    virtual void managerUpdate();

    // Placing a card: board_placing.cpp

    /// Picks the card up, unless it fits nowhere.
    virtual bool StartPlayCard(MonoCard& mcard);

    /// Shows the card on that cell; null sends it back to the pointer.
    virtual void SetPlacingTile(DungeonTile* tile, float time);
    void placeCardSubmit(DungeonTile& tile);
    virtual void CancelPlaying();
    virtual void TileAdded(const LayoutTile& tile, int x, int y, bool basic);

    const std::shared_ptr<Card>& PlacingCard() const { return placing_card; }
    DungeonTile* MousePlacingTile() const { return mouse_tile; }

    /// Whether a card is following the pointer and may be put on this cell.
    bool IsPointerTarget(const DungeonTile& cell) const;

    // The pointer: board_pointer.cpp

    // A press on a card of the hand, and its release.
    virtual bool startCardDrag(Card& card);
    virtual bool endCardDrag(Card& card);

    /// Opens the card's details until the next press anywhere.
    static void ExamineCard(const Card& card);

    bool IsMapDragging() const { return map_dragging; }
    void KillMapDrag();
    void SetUpMouseDragLimitRect();
    const engine::Rect& MouseDragLimitRect() const { return mouseDragLimitRect; }

    // The focus: board_focus.cpp

    virtual void NavSetFocus(INavigable* nav);
    virtual void ClearNavList();

    /// Adds to the list, so empty it first.
    virtual void RebuildInputList(InterestMode interest, bool focusOnLast, float minDist);
    void CopyNavsForTutorial();

    const NavList& Navs() const { return nav_list; }
    INavigable* NavFocused() const { return nav_focused; }
    INavigable* TutNavFocused() const;

    void InputMove(engine::Vec2 direction) override;
    void InputRightStick(engine::Vec2 direction) override;
    void InputRightStickCancel() override { cam_scroll = {}; }
    bool InputCancel() override;
    bool InputSubmit() override;

    /// The subclass decides when to listen to the input service with this.
    virtual void onStyleChange(ControllerStyle style, ControllerStyle oldStyle);

    /// Fades a button's picture to full colour, or to grey.
    void ActivateButtonVisuals(engine::Image* visuals, bool activate);

    engine::Ref<DungeonLayout> dungeonLayout;

    /// Null at home.
    std::shared_ptr<Hero> hero;

    /// From left to right.
    Hand hand;
    engine::Ref<engine::Node> hand_pos;

    /// The only cell that a card may go on; (0, 0) leaves the choice free.
    engine::Int2 validPlacing{};
    bool useTutorialNavsForHandNavRebuild = false;

    bool InTutorial() const { return current_tutorial != nullptr; }

    /// The running stage's steps and bubbles; null without one.
    TutorialRun* RunningTutorial() const { return tutorial_run.get(); }

protected:
    static InputManager& Input();

    void OnCreated() override { PrepareBoard(); }
    void OnUpdate() override { managerUpdate(); }
    void OnDestroyed() override { ReleaseBoardState(); }

    virtual void PrepareBoard() { SetUpMouseDragLimitRect(); }

    /// An override calls this one last.
    virtual void ReleaseBoardState();

    /// Whether a panel lies over the map, so that no card can be picked up.
    virtual bool IsBoardCovered() const { return false; }

    virtual void endPlacing();

    /// Follows `endPlacing` when the card went on the map.
    virtual void cardPlayed() {}

    // `startCardDrag` and `endCardDrag`, as handlers for a card's view.
    void CardPressed(CardEvent& event);
    void CardReleased(CardEvent& event);

    /// Shows the card being placed on a cell, over whatever was shown before.
    void PreviewOn(DungeonTile& cell, float time);
    DungeonTile* HeroTile() const;
    void hideTile();
    void stopDragCoro() const { drag_coro.Stop(); }

    // Either holds the subclass's state machine.
    int load_lock = 0;
    bool advance_lock = false;

    engine::Ref<engine::Node> ui_boss_pos;

    /// Marks the gap that the card being placed has left in the hand.
    engine::Ref<engine::Node> cardoutline;

    /// Has the focus while no card does.
    engine::Ref<UISelectable> unhighlightedSelect;

    // Both follow the pointer while a card is placed: figures hang under the first, the room under the
    // second.
    engine::Ref<engine::Node> mousePlaceablePosition;
    engine::Ref<engine::Node> mousePlaceableTilePosition;
    engine::Ref<engine::SpriteRenderer> mousePlacingTile;

    std::shared_ptr<Card> placing_card;
    std::shared_ptr<Monster> placing_monster;
    engine::Ref<DungeonTreasure> placing_treasure;

    /// The card follows the pointer, and not the focus.
    bool mouse_placing = false;

    /// The card was picked up by a click, and the next click puts it down.
    bool detectPlacingFullClick = false;

    /// While Submit picks up the focused card. Keys and pad buttons count as touch, but such a card has no
    /// finger to follow, and follows the focus instead.
    bool submit_placing = false;
    engine::Ref<DungeonTile> mouse_tile;

    FocusMode focusMode = FocusMode::Map;
    NavList nav_list;
    NavList tutorial_nav_list;
    engine::Ref<INavigable> nav_focused;
    engine::Ref<INavigable> nav_last_focused;
    engine::Ref<INavigable> tutorial_nav_focused;
    engine::Ref<INavigable> last_map_target;
    engine::Ref<INavigable> last_card_target;

    /// A new run of the stage, with the screen's two bubbles made on `canvas` if they are not there yet.
    TutorialRun& BeginTutorialRun(std::shared_ptr<const TutorialStage> stage, engine::Node* canvas);

    /// Keeps the finished run, takes its bubbles away and clears the hints.
    void EndTutorialRun();

    std::shared_ptr<const TutorialStage> current_tutorial;
    std::shared_ptr<TutorialRun> tutorial_run;

    /// A finished run stays until the next one, since it may still be on the stack when it ends.
    std::shared_ptr<TutorialRun> finished_run;
    engine::Ref<TutorialPrompt> canvas_bubble;
    engine::Ref<TutorialPrompt> world_bubble;

    /// The screen is going, and its bubbles with it.
    bool tutorial_closing = false;

private:
    bool FitsOnMap(const Card& card) const;
    void MakePreview(const Card& card);
    void PutDown(DungeonTile& tile);
    engine::Node* PreviewFigure() const;
    engine::Sequence placingSnapBack(engine::Ref<engine::Node> figure, float time);

    engine::Sequence initDrag(engine::Ref<MonoCard> view);
    void UpdatePlacing(engine::Vec2 pointer);
    void CarryPreview(engine::Vec2 pointer);
    void EaseRoomPreview();
    void AimPreview(engine::Vec2 pointer);
    void ScrollAtEdge(engine::Vec2 pointer);
    void UpdateMapDrag(engine::Vec2 pointer);
    void UpdateClick(engine::Vec2 pointer);
    void UpdateHover(engine::Vec2 pointer);
    void Click(engine::Node& clicked);
    void ToggleTouchHover(DungeonTile& cell);
    void DropMouseHover();
    void cameraScroll();

    void OfferHighlights(float minDist);
    void OfferCells(InterestMode interest, bool focusOnLast);
    void OfferHand(bool focusOnLast);
    engine::Sequence FadeButton(engine::Ref<engine::Image> visuals, bool activate);

    engine::SequenceHandle placing_snapback_coro;
    engine::SequenceHandle drag_coro;
    engine::Vec2 mouse_card_drag_origin{};

    /// Outside it, a card that is being placed scrolls the map, but only once it has been inside.
    engine::Rect mouseDragLimitRect;
    bool mouse_drag_scroll_first_enter = false;
    float mouseLimitScreenPercent = 0.07f;
    float bottomMouseLimitOffsetPercent = 0.085f;

    bool map_dragging = false;
    engine::Vec2 map_drag_origin{};
    engine::Vec2 cam_scroll{};

    /// What a press on the map has hit, until it turns out to be a click or a drag.
    engine::Ref<engine::Node> map_click_object;
    engine::Vec2 click_start{};

    // The cells that show their details: after a tap, and under the mouse.
    engine::Ref<DungeonTile> previous_tile;
    engine::Ref<DungeonTile> last_hover_tile;
    double last_hover_ray = 0.0;
};

} // namespace ostrel
