#pragma once

#include "home/records/record_room.h"

namespace engine {
class Label;
class ScrollView;
class Template;
} // namespace engine

namespace ostrel {

class Gravestone;
class HeroData;
class MonoCard;

struct GravePlot {
    bool operator==(const GravePlot&) const = default;

    int column = 0;
    int size = 0;

    /// -1 for a massive grave, which has only the one.
    int picture = -1;
};

/// Where heroes with these numbers of trophies are buried: each in the first column that has room.
std::vector<GravePlot> PlanGraves(const std::vector<int>& trophies);

/// The field of graves. Pointing at one shows the hero's card and obituary.
class Graveyard : public RecordRoom {
public:
    static void Describe(engine::Schema<Graveyard>& schema);

    /// Builds the field the first time, and does nothing after that.
    void PopulateGraveyard(const std::vector<std::shared_ptr<HeroData>>& heroes);
    void Show() { Start(ZoomIn()); }
    void ForceRebuild();

    void GraveHover(Gravestone* stone);
    void GraveHoverExit();
    bool IsShowingPopup() const { return popupGrp->IsActiveSelf(); }

    /// Scrolls to the element that has the focus; null stops scrolling.
    void CenterNav(INavigable* nav);

private:
    void OnUpdate() override;
    void ShowAfterFocus() override;
    engine::Node& Column(int index);
    void HidePopup();

    std::shared_ptr<const engine::Template> colTemplate;
    std::shared_ptr<const engine::Template> smallGraveTemplate;
    std::shared_ptr<const engine::Template> largeGraveTemplate;
    std::shared_ptr<const engine::Template> massiveGraveTemplate;
    std::shared_ptr<const engine::Template> blankTemplate;
    engine::Ref<engine::Node> cols;
    engine::Ref<engine::Node> popupGrp;
    engine::Ref<MonoCard> mcard;
    engine::Ref<engine::Label> obitLabel;
    engine::Ref<engine::Label> runsValue;
    engine::Ref<engine::Label> killedValue;
    engine::Ref<engine::Label> trophiesValue;
    engine::Ref<engine::Node> closeBtn;
    engine::Ref<engine::ScrollView> scrollRect;

    bool populated = false;
    engine::SequenceHandle hidepopup_coro;
    std::optional<float> targetX = 0.5f;
    std::optional<float> targetY = 0.5f;
};

} // namespace ostrel
