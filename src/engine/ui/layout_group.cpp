/*
 * Gives concrete groups the steps they share: choosing the children that take part, finding the
 * room inside the padding, and placing a child. A child's size must be final before it is placed,
 * because its position is worked out from that size and its pivot.
 */
#include "engine/ui/layout_group.h"

#include "engine/ui/layout_element.h"

namespace engine {

void LayoutGroup::Describe(Schema<LayoutGroup>& schema) {
    schema.Field("padding", &LayoutGroup::padding);
    schema.Field("align", &LayoutGroup::align);
}

std::vector<Node*> LayoutGroup::Members() const {
    std::vector<Node*> members = Self().Children();
    std::erase_if(members, [](const Node* child) {
        const auto* element = child->Get<LayoutElement>();
        return !child->IsActiveSelf() || (element != nullptr && element->IsEnabled() && element->IsIgnored());
    });
    return members;
}

Extent LayoutGroup::Room(Axis axis) const {
    return {axis == Axis::Horizontal ? padding.x : padding.w,
            Self().Size()[Index(axis)] - TotalPadding(axis)};
}

void LayoutGroup::Place(Node& child, Axis axis, float start, float scale) {
    constexpr Vec2 TopLeft{0.0f, 1.0f};

    const Vec2 size = child.Size();
    // The size read beforehand is written back, so the child keeps it whatever the new anchors do
    // to it.
    if (child.AnchorMin() != TopLeft || child.AnchorMax() != TopLeft) {
        child.SetAnchors(TopLeft, TopLeft);
        child.SetSize(size);
    }

    Vec2 position = child.AnchoredPosition();
    if (axis == Axis::Horizontal) {
        position.x = start + size.x * scale * child.Pivot().x;
    } else {
        // `start` grows downwards but positions grow upwards: start 10, height 20 and pivot 0.5
        // give -20.
        position.y = -start - size.y * scale * (1.0f - child.Pivot().y);
    }
    child.SetAnchoredPosition(position);
}

} // namespace engine
