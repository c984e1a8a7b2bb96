#pragma once

namespace engine {
class Node;
}

namespace ostrel {

/// Anything that a carousel can lay out. The class behind it is an engine::Object.
class ICaroselItem {
public:
    virtual ~ICaroselItem() = default;

    virtual engine::Node& ItemNode() const = 0;

    /// Its sort key among its siblings.
    virtual int PositionOrder() const = 0;
    virtual void SetPositionOrder(int order) = 0;
};

} // namespace ostrel
