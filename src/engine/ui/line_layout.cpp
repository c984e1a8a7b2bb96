/*
 * Measures and arranges rows and columns with the same code; `direction` decides whether an axis
 * shares its room among the children or offers all of it to each. Both paths turn the children
 * into line items first, so the sizing modes and child scale are settled in one place. Arranging
 * also records how much room each child took, and the late update compares those records with the
 * present sizes to notice changes.
 */
#include "engine/ui/line_layout.h"

namespace engine {

static const Registration<RowLayout, ColumnLayout> registration;

void LineLayout::Describe(Schema<LineLayout>& schema) {
    schema.Base<LayoutGroup>();
    schema.Field("spacing", &LineLayout::spacing);
    schema.Field("childWidth", &LineLayout::childWidth);
    schema.Field("childHeight", &LineLayout::childHeight);
    schema.Field("useChildScale", &LineLayout::useChildScale);
    schema.Field("reversed", &LineLayout::reversed);
}

LayoutSize LineLayout::Measure(Axis axis) {
    // Reversal is left out here because sums and maxima do not depend on the order.
    const std::vector<LineItem> items = Items(Members(), axis);

    LayoutSize size = axis == direction ? MeasureAlongLine(items, spacing) : MeasureAcrossLine(items);
    size.minimum += TotalPadding(axis);
    size.preferred += TotalPadding(axis);
    return size;
}

void LineLayout::Arrange(Axis axis) {
    std::vector<Node*> members = Members();
    if (reversed) {
        std::ranges::reverse(members);
    }

    const std::vector<LineItem> items = Items(members, axis);
    const float alignment = Alignment(axis);

    std::vector<Extent> slots;
    if (axis == direction) {
        slots = ShareLine(items, Room(axis), spacing, alignment);
    } else {
        for (const LineItem& item : items) {
            slots.push_back(FitAcrossLine(item, Room(axis), alignment));
        }
    }

    // Each pass replaces the records of the one before, so after the vertical pass they hold both
    // final lengths.
    footprints.clear();
    for (std::size_t index = 0; index < members.size(); ++index) {
        Node& child = *members[index];
        const float scale = items[index].scale;
        if (SizesChildren(axis) && scale > 0.0f) {
            // Slots are in units of the line and lengths in the child's own: a slot of 50 at scale
            // 0.5 needs a length of 100. A scale of zero must not get here, as it would be the
            // divisor.
            SetLength(child, axis, slots[index].size / scale);
        }

        // A child that keeps its size may be shorter than its slot: 40 in a slot of 60, centred,
        // starts 10 further in.
        const float spare = slots[index].size - child.Size()[Index(axis)] * scale;
        Place(child, axis, slots[index].start + spare * alignment, scale);
        footprints.emplace_back(&child, child.Size() * ScaleOf(child));
    }
}

void LineLayout::OnLateUpdate() {
    for (const auto& [child, footprint] : footprints) {
        if (child && child->Size() * ScaleOf(*child) != footprint) {
            MarkDirty();
            return;
        }
    }
}

bool LineLayout::SizesChildren(Axis axis) const {
    return SizingOf(axis) == Sizing::Fit || SizingOf(axis) == Sizing::Fill;
}

Vec2 LineLayout::ScaleOf(const Node& child) const {
    return useChildScale ? glm::abs(Vec2(child.LocalScale())) : Vec2(1.0f);
}

std::vector<LineItem> LineLayout::Items(const std::vector<Node*>& members, Axis axis) const {
    const bool sharesSpareRoom = SizingOf(axis) == Sizing::Spread || SizingOf(axis) == Sizing::Fill;

    std::vector<LineItem> items;
    items.reserve(members.size());
    for (const Node* child : members) {
        const float length = child->Size()[Index(axis)];
        LayoutSize wish = SizesChildren(axis) ? MeasureNode(*child, axis) : LayoutSize{length, length, 0.0f};
        if (sharesSpareRoom) {
            // With a floor of 1 every child gets some of the spare room, while larger weights
            // still count: 1 and 3 split 80 into 20 and 60.
            wish.flexible = std::max(wish.flexible, 1.0f);
        }
        items.push_back({wish, ScaleOf(*child)[Index(axis)]});
    }
    return items;
}

} // namespace engine
