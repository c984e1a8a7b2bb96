#pragma once

#include "engine/scene/component.h"

namespace engine {

/// One thing that a controller's tracks write to, such as the height of the node "panel".
struct Channel {
    enum class Kind { X, Y, Position, Rotation, Scale, Size, Width, Height, Active, Alpha, Tint, Field };

    /// `property` is the reader of the track, whose key names the property.
    static Channel Read(const std::string& nodeName, const DataReader& property);

    /// Only the fields of components can hold what is not numbers, and then they change in jumps.
    bool HoldsNumbers() const { return kind != Kind::Field || fieldOps->setNumbers != nullptr; }
    Vec4 ReadNumbers(const DataReader& value) const;

    bool operator==(const Channel&) const = default;

    std::string nodeName;
    Kind kind = Kind::X;
    std::string typeName;
    std::string fieldName;
    const ValueOps* fieldOps = nullptr;
};

/// A channel as found below one animator. It does nothing once its node is destroyed.
class BoundChannel {
public:
    /// Throws `Error` when the node or component is not there.
    BoundChannel(const Channel& channel, Node& animated);

    Vec4 Get() const;
    void Set(const Vec4& numbers) const;
    void Assign(const void* value) const;

private:
    bool BindField(std::string_view typeName, std::string_view fieldName, const ValueOps* ops);

    Channel::Kind kind;
    Ref<Node> node;
    Component* component = nullptr;
    void* field = nullptr;
    const ValueOps* fieldOps = nullptr;
};

} // namespace engine
