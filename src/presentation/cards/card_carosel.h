#pragma once

#include "battle/views/battle_view_parts.h"
#include "engine/scene/component.h"
#include "presentation/cards/carosel_item.h"

namespace ostrel {

class Card;
class MonoCardCommon;
class Tooltip;

/// How a carousel lays itself out after items were added.
struct CaroselOptions {
    float time = 0.0f;

    /// Centres the middle item, in place of the default one.
    bool centered = false;

    /// Packs a fan tightly, with no centre.
    bool overlap = false;
};

/// Lays out cards, tooltips and the like: a few in a straight row, and more in a fan that the player turns by
/// dragging. It does not own them. Its times do not follow the animation speed.
class CardCarosel : public engine::Component, public IHandCarosel {
public:
    static void Describe(engine::Schema<CardCarosel>& schema);

    /// Also switches the items on.
    void Add(const std::vector<ICaroselItem*>& items, const CaroselOptions& options = {});
    void AddCards(const std::vector<std::shared_ptr<Card>>& added, const CaroselOptions& options = {});
    void AddCards(const BattleCardList& added, const CaroselOptions& options = {});

    /// Leaves the tooltip under its own parent.
    void AddTooltip(Tooltip& tooltip, const CaroselOptions& options = {});
    void RemoveCard(const BattleCard& card, bool sort) override;

    /// Forgets the items and the listeners of `onScroll`.
    void Clear();

    /// Forgets everything, a drag included.
    void Cleanup();

    int Count() const { return static_cast<int>(cards.size()); }
    int Index() const { return carosel_index; }
    bool IsMaximised() const { return maximised; }

    /// Only once the drag has turned the fan.
    bool IsDragging() const { return dragging && dragstepped; }

    NavList NavCards() const;

    /// The card in the centre, or null.
    INavigable* FrontNav() const;

    void Maximise(float time, int indexOverride) override;

    /// Moves nothing, but the fan stays as it is until `Maximise`.
    void Minimise() override { maximised = false; }

    void CenterCard(int index, float time);
    void CenterCard(const MonoCardCommon* view, float time);
    void Page(int dir) override;
    void Sort(float time, bool overlap = false, int indexOverride = -1);

    /// Stands; fires when a drag ends.
    engine::Event<> onStopScroll;

    engine::Ref<engine::Node> cardsHolder;

    /// The most items that lie in a straight row.
    int frontCardCount = 6;
    int defaultStartIndex = 1;

    /// Fans out, and can be dragged, however few items there are.
    bool forceCarosel = false;

    /// Only the centre card and its two neighbours can be played.
    bool disableBackCards = false;

private:
    void OnUpdate() override;

    void Adopt(ICaroselItem* item);
    void SortAdded(const CaroselOptions& options);
    ICaroselItem* Item(int index) const;

    template <class View>
    std::vector<View*> ItemsOf() const;

    void straightSort(float time);
    void caroselSort(int index, float time, bool overlap);
    void PlaceInFan(int offset, float time);

    bool TakesDrags() const;
    void BeginDrag(float x);
    void Drag(float x);
    void LockCards();
    void EndDrag(bool reenable);
    engine::Sequence Reenable();

    std::vector<engine::Ref<ICaroselItem>> cards;
    int carosel_index = 0;
    bool maximised = true;
    bool dragging = false;
    bool dragstepped = false;

    /// Where the pointer was, across the screen, at the last step of the drag.
    float drag_origin = 0.0f;
};

} // namespace ostrel
