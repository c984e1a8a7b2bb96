#pragma once

#include "content/monster_view.h"
#include "engine/render/screen_space.h"
#include "map/views/map_figure.h"
#include "presentation/figures/boss_barker.h"

namespace ostrel {

class ItemDetails;

/// A monster's figure on the map, with its speech bubble and its details panel.
class DungeonMonster : public MapFigure, public IViewMonster, public IBossBarker {
public:
    static void Describe(engine::Schema<DungeonMonster>& schema);

    const std::shared_ptr<Monster>& Data() const { return data; }
    void SetMonster(std::shared_ptr<Monster> monster) override;
    void SetSorting(std::string_view layer, int order) override { Sort(layer, order); }
    void destroy() override;
    void TearUpAndDestroy(std::shared_ptr<Monster> monster) override;

    void MoveToTile(DungeonTile& tile, float time) override;
    bool IsMoving() const override { return moving; }
    void ShowHearts(int hp, bool fill) override { Start(DealHearts(hp, fill)); }

    void ShowDetails() override;

    /// The panel of hearts and traits beside the figure, or null before it is made.
    const engine::Node* DetailsPanel() const;
    engine::Node* DetailsPanel();

    /// The details open beside the figure: on its right, or on its left where the right would hide the hero;
    /// raised by so many screen pixels (lowered for fewer than none) where they would lie over the screen's
    /// own panels.
    void SetDetailsSide(bool onTheLeft, float rise = 0.0f);
    void HideDetails() override;
    void RefreshItemDetails();

    /// Brings the map to the monster, and then fires `FocusCallback`.
    void Focus() override;

    /// Forgets who listens for barks, and takes the map back to the hero.
    void Unfocus() override;
    void Say(const std::string& text, Expression expression) override;
    bool IsBarking() const override { return barking; }
    void ForceHideBubble() override;

    engine::Event<>& FocusCallback() override { return focusCallback; }
    engine::Event<>& BarkCallback() override { return barkCallback; }
    engine::Event<>& MoveCallback() override { return moveCallback; }

private:
    DungeonTile* CurrentTile() const;
    void MoveComplete();
    engine::Sequence DealHearts(int hp, bool fill);
    void hideBubble();
    void PlaceBubble();

    /// The level badges of the figures around and the balloons of those that speak, on the screen.
    struct AroundTheBubble {
        std::vector<engine::Rect> badges;
        std::vector<engine::Rect> said;

        std::vector<engine::Rect> All() const;
    };
    AroundTheBubble LookAroundTheBubble() const;
    void WatchAroundTheBubble();
    void BarkComplete();
    void FinishedTearing();

    engine::Ref<engine::Label> bubbleText;
    engine::Ref<engine::Node> detailsPos;

    /// Where the template holds the details, before any rise.
    std::optional<float> detailsHeight;

    /// How the template holds the bubble: above the figure, the balloon over the tip of its tail.
    struct BubbleHome {
        engine::Vec3 place;
        engine::Vec3 scale;
        engine::Vec2 pivot;
        engine::Vec3 balloonAt;
    };
    std::optional<BubbleHome> bubbleHome;
    /// The badges and balloons around, as the bubble was placed among them.
    engine::RestWatch bubbleWatch;

    std::shared_ptr<Monster> data;
    engine::Ref<ItemDetails> detailsTooltip;
    bool moving = false;
    bool barking = false;
    engine::SequenceHandle center_coro;
    engine::SequenceHandle bubble_hide_coro;
    engine::SequenceHandle bubble_hide_failsafe_coro;
    engine::SequenceHandle bubble_watch_coro;
    engine::Event<> focusCallback;
    engine::Event<> barkCallback;
    engine::Event<> moveCallback;
};

} // namespace ostrel
