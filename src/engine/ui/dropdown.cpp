/*
 * Keeps one chosen index among several texts, and opens a temporary list to choose from. Show
 * builds a blocker and a copy of the inactive `list`, fills the copy with an entry for each
 * option, and fits it to the screen; Hide takes both down again. An entry's toggle leads to
 * Choose, which closes the list and passes the index to SetValue, where the caption is updated and
 * the event fired. Whether the dropdown is open is told by `openList` alone.
 */
#include "engine/ui/dropdown.h"

#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/render/screen_space.h"
#include "engine/text/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"

namespace engine {

static const Registration<Dropdown> registration;

namespace {

// Added to the order of the surrounding canvas: if that is 5, the list is at 30005 and the blocker
// at 30004.
constexpr int ListOrder = 30000;

/// Draws the node over the rest of its UI, and outside any mask.
void Lift(Node& node, int order) {
    Canvas* outer = node.Parent()->GetInParents<Canvas>();
    // Canvases that neither override sorting nor are the root are skipped, up to one whose order
    // can be built upon.
    while (outer != nullptr && !outer->OverrideSorting() && !outer->IsRoot()) {
        outer = outer->Self().Parent()->GetInParents<Canvas>();
    }

    Canvas* canvas = node.Get<Canvas>() != nullptr ? node.Get<Canvas>() : node.Add<Canvas>();
    canvas->SetOverrideSorting(true);
    if (outer != nullptr) {
        canvas->SetSorting(outer->SortingLayer(), outer->SortingOrder() + order);
    }
}

} // namespace

void Dropdown::Describe(Schema<Dropdown>& schema) {
    schema.Base<Selectable>();
    schema.Field("options", &Dropdown::options);
    schema.Field("value", &Dropdown::value);
    schema.Required("caption", &Dropdown::caption);
    schema.Required("list", &Dropdown::list);
    schema.Field("onValueChanged", &Dropdown::onValueChanged);

    // AddEntries uses the toggle and its label without checking for null, and relies on this
    // check.
    schema.AfterRead([](const Dropdown& dropdown) {
        const Toggle* entry = dropdown.list->GetInChildren<Toggle>();
        if (dropdown.list->IsActiveSelf() || entry == nullptr || !entry->Self().GetInChildren<Label>()) {
            throw Error("a dropdown's list must be inactive and hold a Toggle with a Label");
        }
    });
}

void Dropdown::SetOptions(std::vector<std::string> texts) {
    options = std::move(texts);
    SetValue(value);
    // SetValue is silent when the index stays the same, yet the text at that index may be new.
    ShowCaption();
}

void Dropdown::SetValue(int index) {
    // With three options, 7 becomes 2; with none, the index is 0.
    index = Clamp(index, 0, std::max(static_cast<int>(options.size()) - 1, 0));
    if (index != value) {
        value = index;
        ShowCaption();
        // Fired last, so that handlers find the new value and caption in place.
        onValueChanged.Fire(value);
    }
}

void Dropdown::Show() {
    if (IsOpen() || !IsLive() || !IsInteractable()) {
        return;
    }

    AddBlocker();

    openList = list->Clone(&Self());
    openList->SetName("Dropdown List");
    Lift(*openList, ListOrder);
    AddEntries();

    // The entries are filled in while the copy is still inactive, but FitList needs it active,
    // because a layout passes over controllers that are not live.
    openList->SetActive(true);
    FitList();
}

// Does nothing when the list is closed, so OnDisabled can call it at any time. Both references are
// cleared before the nodes are touched, so the dropdown already counts as closed while they go.
void Dropdown::Hide() {
    entries.clear();

    for (Node* node : {std::exchange(openList, nullptr).Get(), std::exchange(blocker, nullptr).Get()}) {
        if (node != nullptr) {
            node->SetActive(false);
            node->SetAsFirstSibling();
            node->Destroy();
        }
    }
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (IsOpen()) {
        Hide();
    } else {
        Show();
    }
}

void Dropdown::OnDisabled() {
    Selectable::OnDisabled();
    Hide();
}

void Dropdown::ShowCaption() {
    // An index without an option, as when there are none, shows an empty caption.
    caption->SetText(value >= 0 && value < std::ssize(options) ? options[value] : "");
}

/// An unseen sheet behind the list, so that a click anywhere else is a click on the dropdown and closes it.
void Dropdown::AddBlocker() {
    constexpr float Boundless = 100000.0f;

    blocker = Self().CreateChild("Blocker");
    blocker->SetSize(Vec2(Boundless));
    blocker->Add<Image>()->SetAlpha(0.0f);
    Lift(*blocker, ListOrder - 1);
}

void Dropdown::AddEntries() {
    Node& pattern = openList->GetInChildren<Toggle>()->Self();

    for (int index = 0; index < std::ssize(options); ++index) {
        Node* entry = pattern.Clone(pattern.Parent());
        entry->SetName(options[index]);
        entry->GetInChildren<Label>()->SetText(options[index]);
        entry->SetActive(true);
        entries.emplace_back(entry);

        Toggle* toggle = entry->Get<Toggle>();
        // Set before the handler is added, so that marking the current entry does not count as a
        // choice.
        toggle->SetOn(index == value);
        // The toggle's new state is ignored: pressing the chosen entry switches it off, but still
        // closes the list and leaves the value as it was.
        toggle->onValueChanged.Add(this, [this, index](bool) { Choose(index); });
    }
    // Hidden only after it has been copied; without options the list is left empty.
    pattern.SetActive(false);
}

/// Shortens the list to its entries, and opens it upwards where it would hang off the screen.
void Dropdown::FitList() {
    // The sizes read below must be those with the new entries, so the layout cannot wait for its
    // usual turn.
    RebuildLayout(*openList);

    if (const auto* view = openList->GetInChildren<ScrollView>()) {
        // A view of 300 with content of 180 shortens the list by 120. Content longer than the view
        // gives a negative spare, and the list keeps its height.
        const float spare = view->Content().Parent()->Size().y - view->Content().Size().y;
        openList->SetHeight(openList->Size().y - std::max(spare, 0.0f));
    }

    const Rect shown = ScreenRectOf(*openList);
    if (shown.min.y < 0.0f) {
        // The list's new bottom is the dropdown's top edge, or lower if the list would otherwise
        // pass the top of the screen. On a screen 1080 high, with that edge at 200 and a list of
        // 300, it is min(200, 780) = 200.
        const float bottom = std::min(ScreenRectOf(Self()).max.y, ScreenSize().y - shown.Height());
        MoveToScreenPosition(*openList, ScreenPositionOf(*openList) + Vec2(0.0f, bottom - shown.min.y));
    }
}

void Dropdown::Choose(int index) {
    // Closed first, so that handlers of the change find no open list.
    Hide();
    SetValue(index);
}

} // namespace engine
