#pragma once

#include "engine/scene/component.h"
#include "interaction/input/navigable.h"

namespace engine {
class Animator;
}

namespace ostrel {

class HeroDetails;
class MonoCard;
struct CardEvent;

/// The roster: the living heroes' cards, four to a page, and the sheet of the one that is picked.
class WendrakeList : public engine::Component {
public:
    static void Describe(engine::Schema<WendrakeList>& schema);

    void Show();
    void Close();

    /// With 0 it only counts the pages.
    void Page(int dir);
    bool CanPageLeft() const { return page > 0; }
    bool CanPageRight() const { return page < pages - 1; }
    NavList NavCards() const;

    void ShowDetails(MonoCard* card);
    void CloseDetails();
    bool IsShowingDetails() const;

    void Customising();
    void CustomiseClosed();
    void RefreshCards();

    engine::Ref<HeroDetails> heroDetails;

private:
    engine::Animator& Animation() const;
    void CardClicked(CardEvent& event);
    void PageRefresh();
    void ReturnInput();

    std::vector<engine::Ref<MonoCard>> cards;
    engine::Ref<engine::Node> pageLeft;
    engine::Ref<engine::Node> pageRight;
    engine::Ref<engine::Node> hint;

    /// Shown when nobody is alive.
    engine::Ref<engine::Node> emptyNote;

    int page = 0;
    int pages = 0;
    int paging_dir = 0;
};

} // namespace ostrel
