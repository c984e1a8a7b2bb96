#pragma once

#include "engine/scene/component.h"

namespace engine {

/// A rectangle in the world that the pointer can hit. Of several, the one with the lowest z is hit, and among
/// equals the last in the tree. Nodes on the layer "Ignore Raycast" are passed through.
class BoxCollider final : public Component {
public:
    static void Describe(Schema<BoxCollider>& schema);

    /// In the node's own space.
    Rect Box() const { return Rect::FromCentre(offset, size); }
    void SetSize(Vec2 value) { size = value; }
    void SetOffset(Vec2 value) { offset = value; }

private:
    Vec2 size{1.0f};
    Vec2 offset{};
};

} // namespace engine
