#pragma once

#include "engine/render/affine.h"

#include <vector>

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

/// Keeps what a panel was placed among on the screen, so that it can be placed again once that has moved: the
/// screen may change under a panel while it shows, and it is placed again when the change has come to rest.
class RestWatch {
public:
    /// The panel was placed among these.
    void Placed(std::vector<Rect> among);

    /// Where they are now. True when they stand where the look before saw them, not where the panel was
    /// placed among them: the panel is to be placed again, and they count as placed among from here on.
    bool CameToRestElsewhere(std::vector<Rect> now);

private:
    std::vector<Rect> placedAmong;
    std::vector<Rect> seenAmong;
};

} // namespace engine
