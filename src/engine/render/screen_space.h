#pragma once

#include "engine/render/affine.h"

namespace engine {

class Node;

// The screen is measured in logical pixels from its bottom left. These give the right answer for any node,
// whether it is in the world or on a canvas of whichever mode.

Vec2 ScreenSize();

/// From the space of the node's world position to the screen.
Affine ViewOf(const Node& node);

Affine LocalToScreen(const Node& node);
Vec2 ScreenPositionOf(const Node& node);

/// The upright box around the node's rectangle.
Rect ScreenRectOf(const Node& node);

/// Nothing for a node that is scaled to nothing or seen edge on.
std::optional<Vec2> ScreenToLocal(const Node& node, Vec2 screenPoint);

/// Moves the node so that its pivot is shown at the point.
void MoveToScreenPosition(Node& node, Vec2 screenPoint);

} // namespace engine
