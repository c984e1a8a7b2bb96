#pragma once

#include "engine/scene/component.h"

namespace engine {
class Image;
class Label;
class ScrollView;
} // namespace engine

namespace ostrel {

class JournalList;

/// The home's story book. Showing a page marks it as seen, saves, and plays its narrator's cue.
class Journal : public engine::Component {
public:
    static void Describe(engine::Schema<Journal>& schema);

    /// When `pageable`, it opens where it was last left, among all the pages seen so far.
    void Open(int page, bool pageable);
    void Close();

    bool CanPage() const { return pageLeft->Parent()->IsActiveSelf(); }
    void Page(int dir);
    void SetPage(int page);
    int CurrentPage() const { return current_page; }
    void ScrollUpDown(int dir);

    /// The size of the page's text in English. Other languages set it so that it reads as large.
    static float FontSize(int journalSize);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    void SetShowing(bool showing);
    void PageFolded();
    void CloseComplete();
    void LocaleChanged();
    void ApplyFontSize();

    engine::Ref<engine::Image> leftPage;
    engine::Ref<engine::Label> text;
    engine::Ref<engine::ScrollView> scrollview;
    engine::Ref<engine::Node> pageLeft;
    engine::Ref<engine::Node> pageRight;
    std::shared_ptr<const JournalList> journalList;

    std::vector<int> pages{0};
    int page_index = 0;
    int current_page = 0;
};

} // namespace ostrel
