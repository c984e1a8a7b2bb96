/*
 * Collects the layouts that have changed and arranges them until they come to rest.
 * MarkLayoutDirty climbs to the topmost node whose layout is affected and queues it in
 * `dirtyRoots`; RebuildDirtyLayouts empties the queue, while RebuildLayout settles one subtree at
 * once. Both go through Settle, which arranges widths before heights and takes an unchanged
 * `timesMarked` as the sign of rest. Controllers ask MeasureNode for a node's wishes and use
 * SetLength to give it a size.
 */
#include "engine/ui/layout.h"

#include <limits>

namespace engine {
namespace {

/// A child that fits itself moves its siblings, so a layout is repeated until it is at rest. One that never
/// rests is left for the next step.
constexpr int MostPasses = 6;

// Subtree goes through every active descendant; ControlledNodes goes no deeper than the children
// of nodes that arrange them.
enum class Reach { Subtree, ControlledNodes };

std::vector<Ref<Node>> dirtyRoots;
std::uint64_t timesMarked = 0;

template <class Visitor>
void ForEachController(const Node& node, const Visitor& visitor) {
    for (const auto& component : node.Components()) {
        auto* controller = dynamic_cast<LayoutController*>(component.get());
        if (controller != nullptr && controller->IsLive()) {
            visitor(*controller);
        }
    }
}

bool HasController(const Node& node) {
    bool found = false;
    ForEachController(node, [&](const LayoutController&) { found = true; });
    return found;
}

bool ArrangesChildren(const Node& node) {
    bool found = false;
    ForEachController(node,
                      [&](const LayoutController& controller) { found |= controller.ArrangesChildren(); });
    return found;
}

void ArrangeTree(Node& node, Axis axis, Reach reach) {
    // Controllers that size the node itself go first, because those that arrange its children
    // share out that size.
    for (const bool children : {false, true}) {
        ForEachController(node, [&](LayoutController& controller) {
            if (controller.ArrangesChildren() == children) {
                controller.Arrange(axis);
            }
        });
    }

    if (reach == Reach::ControlledNodes && !ArrangesChildren(node)) {
        return;
    }

    for (Node* child : node.Children()) {
        if (child->IsActive()) {
            ArrangeTree(*child, axis, reach);
        }
    }
}

void Settle(Node& root, Reach reach) {
    for (int pass = 0; pass < MostPasses; ++pass) {
        // Whatever this pass is about to cover leaves the queue. A mark made during the pass puts
        // it back, so a layout still moving after the last pass stays queued.
        std::erase_if(dirtyRoots, [&](const Node* node) {
            return node == nullptr || node == &root || (reach == Reach::Subtree && node->IsWithin(&root));
        });

        const std::uint64_t before = timesMarked;
        ArrangeTree(root, Axis::Horizontal, reach);
        // Widths are finished throughout the tree before any height, because a height may follow
        // from a width.
        ArrangeTree(root, Axis::Vertical, reach);
        if (timesMarked == before) {
            return;
        }
    }
}

/// One of the three sizes, as the sources of a node settle it among themselves.
struct Vote {
    float value = 0.0f;
    int priority = std::numeric_limits<int>::min();

    void Cast(float wish, int wishPriority) {
        // A negative wish is no vote. A higher priority replaces the value, an equal one can only
        // raise it, and a lower one is ignored: 50 and 80 at priority 0 give 80, and then 30 at
        // priority 1 gives 30.
        if (wish >= 0.0f && wishPriority >= priority) {
            value = wishPriority > priority ? wish : std::max(value, wish);
            priority = wishPriority;
        }
    }
};

} // namespace

void MarkLayoutDirty(Node& node) {
    if (!node.IsActive()) {
        return;
    }

    Node* root = &node;
    // A parent that arranges its children may have to move them all, so the climb goes on for as
    // long as there is one.
    while (root->Parent() != nullptr && ArrangesChildren(*root->Parent())) {
        root = root->Parent();
    }
    // No controller on the node and none arranging it from above: there is nothing to lay out.
    if (root == &node && !HasController(node)) {
        return;
    }

    // Counted even if the root is queued already, since Settle looks at the count to see whether a
    // pass moved something.
    ++timesMarked;
    if (std::ranges::find(dirtyRoots, root, &Ref<Node>::Get) == dirtyRoots.end()) {
        dirtyRoots.emplace_back(root);
    }
}

LayoutSize MeasureNode(const Node& node, Axis axis) {
    Vote minimum;
    Vote preferred;
    Vote flexible;

    for (const auto& component : node.Components()) {
        auto* source = dynamic_cast<LayoutSource*>(component.get());
        if (source != nullptr && component->IsEnabled()) {
            const LayoutSize wish = source->Measure(axis);
            minimum.Cast(wish.minimum, source->LayoutPriority());
            preferred.Cast(wish.preferred, source->LayoutPriority());
            flexible.Cast(wish.flexible, source->LayoutPriority());
        }
    }
    // The preferred size is never below the minimum: 100 and 60 give 100 for both.
    return {minimum.value, std::max(minimum.value, preferred.value), flexible.value};
}

void RebuildLayout(Node& node) {
    Settle(node, Reach::Subtree);
}

void RebuildDirtyLayouts() {
    for (int pass = 0; pass < MostPasses && !dirtyRoots.empty(); ++pass) {
        // The queue is swapped for an empty one first, so that marks made while settling do not
        // disturb this loop and are taken up by the next pass.
        for (Node* root : std::exchange(dirtyRoots, {})) {
            if (root != nullptr) {
                Settle(*root, Reach::ControlledNodes);
            }
        }
    }
}

void SetLength(Node& node, Axis axis, float length) {
    // Sizes are stored relative to the anchors, so setting one again could round it differently.
    constexpr float Tolerance = 0.001f;

    Vec2 size = node.Size();
    if (std::abs(size[Index(axis)] - length) > Tolerance) {
        size[Index(axis)] = length;
        node.SetSize(size);
    }
}

} // namespace engine
