/*
 * Walks the node tree depth first and turns it into one list of graphics, back to front. Each node
 * gets its own copy of the surroundings, changes it by its canvas, group and mask, and hands it to
 * its children, so nothing leaks to siblings. Sort keys then reorder the list, while equal keys
 * keep the order of the tree. The view and screen are taken at the start of a collection and also
 * serve later calls for an item's pose.
 */
#include "engine/render/draw_order.h"

#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/canvas_group.h"
#include "engine/render/graphic.h"
#include "engine/render/mask.h"
#include "engine/render/screen_space.h"

#include <algorithm>
#include <bit>

namespace engine {

namespace {

void Join(const CanvasGroup& group, Surroundings& around) {
    // Drops what was inherited before the group's own values join in. Under an opacity of 0.5, a
    // group of 0.5 gives 0.25, or 0.5 if it ignores its parents. Clip and sort key stay inherited.
    if (group.IgnoresParentGroups()) {
        around.opacity = 1.0f;
        around.blocksRaycasts = true;
    }

    around.opacity *= Clamp01(group.Alpha());
    around.blocksRaycasts = around.blocksRaycasts && group.BlocksRaycasts();
}

/// Of no size when they do not meet.
Rect Intersection(const Rect& a, const Rect& b) {
    return a.Overlaps(b) ? Rect{glm::max(a.min, b.min), glm::min(a.max, b.max)} : Rect{};
}

} // namespace

/// The components of one node that matter here.
struct DrawOrder::Parts {
    Canvas* canvas = nullptr;
    const CanvasGroup* group = nullptr;
    const SortingGroup* sortingGroup = nullptr;
    bool masks = false;

    /// A bit for each of the node's components that is a live graphic.
    std::uint64_t graphics = 0;
};

std::span<const DrawItem> DrawOrder::Collect(const Node& root) {
    // Must come before the walk, which needs the view to place masks.
    view = Camera::MainView();
    screen = {{0.0f, 0.0f}, ScreenSize()};

    items.clear();
    Visit(root, {.clip = screen});
    SortFrom(0);
    return items;
}

Affine DrawOrder::LocalToScreen(const DrawItem& item) const {
    return PoseOnScreen(item.graphic->Self(), item.inPixels);
}

void DrawOrder::Visit(const Node& node, Surroundings around) {
    const Parts parts = PartsOf(node);
    // A disabled canvas ends the walk here, so its whole subtree is left out.
    if (parts.canvas && !parts.canvas->IsEnabled()) {
        return;
    }

    if (parts.canvas) {
        Enter(*parts.canvas, around);
    }
    if (parts.group) {
        Join(*parts.group, around);
    }

    // An index and not a pointer, because the list may move as it grows.
    const size_t first = items.size();
    // Each round takes the lowest bit, whose position is the component's index, and clears it:
    // 0b1010 gives 1, then 3.
    for (std::uint64_t left = parts.graphics; left != 0; left &= left - 1) {
        auto& graphic = static_cast<Graphic&>(*node.Components()[std::countr_zero(left)]);
        DrawItem& item = items.emplace_back(DrawItem{around, &graphic});
        // Within a canvas the graphic keeps the key inherited from it.
        if (!around.canvas) {
            item.sortKey = graphic.SortKey(false);
        }
    }

    // Comes after the node's own graphics, so a mask clips only what is below it. A turned mask
    // clips to its upright box.
    if (parts.masks) {
        around.clip = Intersection(around.clip, PoseOnScreen(node, around.inPixels).Bounds(node.LocalRect()));
    }
    for (const Node* child : node.Children()) {
        if (child->IsActive()) {
            Visit(*child, around);
        }
    }

    // With one key for all of them, no later sort can part them or change their order.
    if (parts.sortingGroup && !around.canvas) {
        // Keys 5 and 3 in a group with key 1 are first put in the order 3, 5, and then both become
        // 1.
        SortFrom(first);
        for (DrawItem& item : std::span(items).subspan(first)) {
            item.sortKey = parts.sortingGroup->SortKey(false);
        }
    }
}

DrawOrder::Parts DrawOrder::PartsOf(const Node& node) {
    Parts parts;
    std::uint64_t bit = 1;

    for (const auto& component : node.Components()) {
        const Role role = RoleOf(*component);
        const bool live = component->IsLive();

        if (role == Role::Graphic && live) {
            parts.graphics |= bit;
        } else if (role == Role::Canvas) {
            // Recorded even when it isn't live, because the walk has to see a disabled canvas to
            // stop at it.
            parts.canvas = static_cast<Canvas*>(component.get());
        } else if (role == Role::CanvasGroup && live) {
            parts.group = static_cast<CanvasGroup*>(component.get());
        } else if (role == Role::SortingGroup && live) {
            parts.sortingGroup = static_cast<SortingGroup*>(component.get());
        } else if (role == Role::Mask && live) {
            parts.masks = true;
        }
        // Moves on for every component, graphic or not, to stay in step with the index.
        bit <<= 1;
    }
    return parts;
}

DrawOrder::Role DrawOrder::RoleOf(const Component& component) {
    // The role depends on the type alone, so the casts run once per type, and a type without a
    // role is remembered too.
    const auto [entry, isNew] = roles.try_emplace(&component.Type(), Role::None);
    Role& role = entry->second;
    if (!isNew) {
        return role;
    }

    if (dynamic_cast<const Graphic*>(&component)) {
        role = Role::Graphic;
    } else if (dynamic_cast<const Canvas*>(&component)) {
        role = Role::Canvas;
    } else if (dynamic_cast<const CanvasGroup*>(&component)) {
        role = Role::CanvasGroup;
    } else if (dynamic_cast<const SortingGroup*>(&component)) {
        role = Role::SortingGroup;
    } else if (dynamic_cast<const Mask*>(&component)) {
        role = Role::Mask;
    }
    return role;
}

void DrawOrder::Enter(Canvas& canvas, Surroundings& around) const {
    // Only the outermost canvas decides the mode; those within inherit it.
    if (!around.canvas) {
        around.onScreenCanvas = canvas.Mode() != CanvasMode::World;
        around.inPixels = canvas.Mode() == CanvasMode::Overlay;
        around.sortKey = canvas.SortKey(around.onScreenCanvas);
    } else if (canvas.OverrideSorting()) {
        around.sortKey = canvas.SortKey(around.onScreenCanvas);
        // Lifts the masks above. A mask on the canvas's own node still applies, as it is joined
        // later.
        around.clip = screen;
    }
    around.canvas = &canvas;
}

void DrawOrder::SortFrom(size_t first) {
    const auto range = std::span(items).subspan(first);
    // The sort must be stable, or graphics with equal keys would lose their tree order.
    if (!std::ranges::is_sorted(range, {}, &DrawItem::sortKey)) {
        std::ranges::stable_sort(range, {}, &DrawItem::sortKey);
    }
}

Affine DrawOrder::PoseOnScreen(const Node& node, bool inPixels) const {
    const Affine pose = Affine::Flatten(node.WorldMatrix());
    // Below an overlay canvas, world positions are already pixels, and the view would scale them
    // twice.
    return inPixels ? pose : view * pose;
}

} // namespace engine
