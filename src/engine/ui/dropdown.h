#pragma once

#include "engine/scene/authored_event.h"
#include "engine/ui/selectable.h"

namespace engine {

class Label;

/// Shows one of several texts, and opens a list of them all when pressed.
///
/// `list` is an inactive child that holds one toggle with a label. Each opening makes a copy of it, the
/// dropdown's last child, named "Dropdown List", in which that toggle is repeated for every option.
class Dropdown : public Selectable {
public:
    static void Describe(Schema<Dropdown>& schema);

    const std::vector<std::string>& Options() const { return options; }
    void SetOptions(std::vector<std::string> texts);
    Label& Caption() const { return *caption; }

    int Value() const { return value; }

    /// Held to the options there are. Fires when the value differs.
    void SetValue(int index);

    void Show();
    void Hide();
    bool IsOpen() const { return openList != nullptr; }

    /// Null, and empty, while the list is closed.
    Node* OpenList() const { return openList; }
    const std::vector<Ref<Node>>& Entries() const { return entries; }

    void OnPointerClick(const PointerEvent& event) override;

    AuthoredEvent<int> onValueChanged;

protected:
    void OnCreated() override { ShowCaption(); }
    void OnDisabled() override;

private:
    void ShowCaption();
    void AddBlocker();
    void AddEntries();
    void FitList();
    void Choose(int index);

    std::vector<std::string> options;
    int value = 0;
    Ref<Label> caption;
    Ref<Node> list;

    Ref<Node> blocker;
    Ref<Node> openList;
    std::vector<Ref<Node>> entries;
};

} // namespace engine
