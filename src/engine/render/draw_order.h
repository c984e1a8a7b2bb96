#pragma once

#include "engine/render/affine.h"

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

namespace engine {

class Canvas;
class Component;
class Graphic;
class Node;
struct TypeInfo;

/// What the nodes above a graphic do to it.
struct Surroundings {
    /// The nearest one; null in the bare world.
    Canvas* canvas = nullptr;

    /// What the masks leave of the screen.
    Rect clip;

    /// Lower keys are drawn first; see `Sortable::SortKey`.
    std::int64_t sortKey = 0;
    float opacity = 1.0f;
    bool blocksRaycasts = true;
    bool onScreenCanvas = false;
    bool inPixels = false;
};

struct DrawItem : Surroundings {
    Graphic* graphic = nullptr;
};

/// The live graphics from back to front. Drawing and picking share it, so what is on top is what is hit.
class DrawOrder {
public:
    /// The items hold until the tree changes.
    std::span<const DrawItem> Collect(const Node& root);

    Affine LocalToScreen(const DrawItem& item) const;

private:
    enum class Role { None, Graphic, Canvas, CanvasGroup, Mask, SortingGroup };
    struct Parts;

    void Visit(const Node& node, Surroundings around);
    Parts PartsOf(const Node& node);
    Role RoleOf(const Component& component);
    void Enter(Canvas& canvas, Surroundings& around) const;
    void SortFrom(size_t first);
    Affine PoseOnScreen(const Node& node, bool inPixels) const;

    std::vector<DrawItem> items;
    Affine view;
    Rect screen;

    /// Spares the walk five casts for every component.
    std::unordered_map<const TypeInfo*, Role> roles;
};

} // namespace engine
