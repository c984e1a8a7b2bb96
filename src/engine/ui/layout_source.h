#pragma once

namespace engine {

class Node;

enum class Axis { Horizontal, Vertical };

/// The component of a vector that runs along `axis`.
constexpr int Index(Axis axis) {
    return static_cast<int>(axis);
}

/// The room something asks for along one axis. A negative value leaves the say to the node's other
/// components.
struct LayoutSize {
    float minimum = -1.0f;
    float preferred = -1.0f;

    /// Its share of the room that is left once everything has its preferred size.
    float flexible = -1.0f;
};

/// A component that has a say in how large a layout makes its node. Widths are settled before heights are
/// asked for, so a height may depend on the node's present width.
class LayoutSource {
public:
    virtual LayoutSize Measure(Axis axis) = 0;

    /// Of the sources on one node the highest priority wins, and among equals the largest value.
    virtual int LayoutPriority() const { return 0; }

protected:
    ~LayoutSource() = default;
};

/// To be called when what a source would answer has changed; the layout around `node` is redone in this step.
void MarkLayoutDirty(Node& node);

} // namespace engine
