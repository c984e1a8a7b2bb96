#pragma once

#include "home/records/record_room.h"

namespace engine {
class Label;
class ScrollView;
} // namespace engine

namespace ostrel {

class MonoCard;
class Trophy;
class UISelectable;

/// The wall with a trophy for each finished adventure, and the journal beneath it.
class TrophyRoom : public RecordRoom {
public:
    static void Describe(engine::Schema<TrophyRoom>& schema);

    void Show();
    void Close() override;
    void ShowJournal();
    bool IsJournal(const INavigable* nav) const;
    void ForceRebuild();

    /// Shows the trophy's name and the boss that it was won from.
    void TrophyHover(int index);
    void TrophyHoverHide();
    bool IsShowingPopup() const;

    /// Scrolls to the element that has the focus, and then opens its pop-up; null stops scrolling.
    void CenterNav(INavigable* nav);

private:
    void OnUpdate() override;
    void ShowAfterFocus() override;
    void AssignShelves();

    engine::Ref<engine::ScrollView> scroll;

    /// The campaign's adventures take these in order.
    std::vector<engine::Ref<Trophy>> allTrophies;
    engine::Ref<engine::Node> popup;
    engine::Ref<MonoCard> popupCard;
    engine::Ref<engine::Label> popupTrophyName;
    engine::Ref<UISelectable> journal;
    engine::Ref<engine::Node> popupBoundsLeft;
    engine::Ref<engine::Node> popupBoundsRight;

    engine::Ref<Trophy> tohighlight;
    std::optional<float> target_pos = 0.5f;
};

} // namespace ostrel
