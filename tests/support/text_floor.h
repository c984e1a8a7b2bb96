#pragma once

#include <string>
#include <vector>

namespace engine {
class Label;
class Node;
} // namespace engine

namespace ostrel {

/// The em at which the label's text is drawn, in the window's own pixels; 0 where the floor does not hold it
/// (see SmallestReadEmShare). A card set back in a fan is measured at the size it is read at.
float ReadEmPixels(engine::Label& label);

/// Every label below the node that the player is meant to read and that is drawn with an em below the floor;
/// one line for each, which names the label, its em and the floor in the window's pixels, and its text.
std::vector<std::string> FindTextBelowTheFloor(const engine::Node& root);

} // namespace ostrel
