/*
 * Reacts to gaining and losing the navigation focus by switching the highlight, firing the
 * authored events and, on gaining it, scrolling a view and taking over a target's box. The
 * highlight, the view and the target are each optional, and a missing one skips its step.
 */
#include "app/widgets/ui_selectable.h"

#include "engine/render/screen_space.h"
#include "engine/ui/scroll_view.h"

namespace ostrel {

static const engine::Registration<UISelectable> registration;

void UISelectable::Describe(engine::Schema<UISelectable>& schema) {
    schema.Field("onFocus", &UISelectable::onFocus);
    schema.Field("onDefocus", &UISelectable::onDefocus);
    schema.Field("highlight", &UISelectable::highlight);
    schema.Field("offset", &UISelectable::offset);
    schema.Field("layoutPosition", &UISelectable::layoutPosition);
    schema.Field("targetHighlightRect", &UISelectable::targetHighlightRect);
    schema.Field("scrollRect", &UISelectable::scrollRect);
    schema.Field("scrollFocusPos", &UISelectable::scrollFocusPos);
}

engine::Vec3 UISelectable::ScreenPosition() const {
    // The offset is added after the conversion, so it does not grow with the element's scale.
    return engine::Vec3(engine::ScreenPositionOf(Self()), 0.0f) + offset;
}

void UISelectable::OnNavFocus() {
    if (highlight) {
        highlight->SetActive(true);
    }

    onFocus.Fire();
    // Scrolling comes before matching, because a target inside the scrolled content changes its
    // world position with it.
    MoveScrollRect();
    MatchTargetRect();
}

void UISelectable::OnNavDefocus() {
    if (highlight) {
        highlight->SetActive(false);
    }
    onDefocus.Fire();
}

void UISelectable::MoveScrollRect() {
    if (scrollRect) {
        scrollRect->SetVerticalPosition(scrollFocusPos);
    }
}

void UISelectable::MatchTargetRect() {
    if (targetHighlightRect) {
        Self().SetSize(targetHighlightRect->Size());
        Self().SetWorldPosition(targetHighlightRect->WorldPosition());
    }
}

} // namespace ostrel
