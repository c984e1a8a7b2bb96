/*
 * Turns the property key of an animation track into a channel and ties that channel to a live node
 * or component field. Channel::Read settles the kind once from the data, and BoundChannel then
 * looks up the target below one animated node, so that Get, Set and Assign need no further search.
 * Numbers travel in a Vec4 whatever the property's own shape, while values that are not numbers go
 * through Assign as a pointer.
 */
#include "engine/animation/channel.h"

#include "engine/core/strings.h"

#include <deque>

namespace engine {

namespace {

using enum Channel::Kind;

constexpr std::pair<std::string_view, Channel::Kind> NodeProperties[] = {
    {"x", X},         {"y", Y},           {"position", Position}, {"rotation", Rotation},
    {"scale", Scale}, {"size", Size},     {"width", Width},       {"height", Height},
    {"alpha", Alpha}, {"active", Active}, {"color", Tint},
};

/// The nearest node of that name, so that a card lying in a holder does not answer for the screen.
Node* FindNearest(Node& start, std::string_view name) {
    // Breadth first: children are compared before grandchildren, and the front is popped only
    // after its own children are queued.
    for (std::deque<Node*> queue{&start}; !queue.empty(); queue.pop_front()) {
        for (Node* child : queue.front()->Children()) {
            if (child->Name() == name) {
                return child;
            }
            queue.push_back(child);
        }
    }
    return nullptr;
}

// Each part of the path searches the whole subtree of the part before it, so "panel/icon" finds an
// icon at whatever depth below the panel. A part "." stays where it is, which lets a track name
// the animated node itself.
Node& FindTarget(Node& animated, const std::string& path) {
    Node* node = &animated;
    for (const std::string& name : Split(path, '/')) {
        node = name == "." ? node : FindNearest(*node, name);
        if (node == nullptr) {
            throw Error("a track names the node \"{}\", which is not below {}", path, animated.Path());
        }
    }
    return *node;
}

} // namespace

// The fixed names are tried first; anything else must read as a type and a field joined by one
// dot, such as "CanvasGroup.alpha". A field without a copy operation is refused, since Assign
// depends on it.
Channel Channel::Read(const std::string& nodeName, const DataReader& property) {
    for (const auto& [name, kind] : NodeProperties) {
        if (property.Key() == name) {
            return {nodeName, kind};
        }
    }

    const std::vector<std::string> names = Split(property.Key(), '.');
    const TypeInfo* type = names.size() == 2 ? FindType(names[0]) : nullptr;
    const FieldInfo* field = type != nullptr ? type->FindField(names[1]) : nullptr;
    if (field == nullptr || field->ops->copy == nullptr) {
        property.Fail("neither a property of nodes nor a field of a component");
    }
    return {nodeName, Field, names[0], names[1], field->ops};
}

Vec4 Channel::ReadNumbers(const DataReader& value) const {
    switch (kind) {
    case Active:
        return Vec4(value.Bool() ? 1.0f : 0.0f);
    case Position:
    case Size:
        return {value.As<Vec2>(), 0.0f, 0.0f};
    case Rotation:
        // A lone number is a turn about z, so 90 becomes (0, 0, 90).
        return {value.IsNumber() ? Vec3(0.0f, 0.0f, value.Float()) : value.As<Vec3>(), 0.0f};
    case Scale: {
        // Starts at one, so that an axis the codec leaves untouched keeps its full size.
        Vec3 scale(1.0f);
        Codec<Vec3>::Read(scale, value);
        return {scale, 0.0f};
    }
    case Tint:
    case Field: {
        const ValueOps& ops = kind == Tint ? OpsOf<Color> : *fieldOps;
        // The value is read into a temporary of the field's own type, and its numbers are then
        // taken with the same operation that BoundChannel::Get uses.
        const std::shared_ptr<void> held = ops.make();
        ops.read(held.get(), value);
        return ops.getNumbers(held.get());
    }
    default:
        return Vec4(value.Float());
    }
}

// Alpha prefers a CanvasGroup on the node and is from then on handled as a plain float field.
// Without one, Alpha and Tint both bind the first component that has a Color field named "color",
// and Alpha keeps its kind so that Get and Set touch only the a part.
BoundChannel::BoundChannel(const Channel& channel, Node& animated)
    : kind(channel.kind), node(&FindTarget(animated, channel.nodeName)) {
    bool found = true;
    if (kind == Field) {
        found = BindField(channel.typeName, channel.fieldName, channel.fieldOps);
    } else if (kind == Alpha && BindField("CanvasGroup", "alpha", &OpsOf<float>)) {
        kind = Field;
    } else if (kind == Alpha || kind == Tint) {
        found = BindField({}, "color", &OpsOf<Color>);
    }

    if (!found) {
        throw Error("{} lacks the component that one of its tracks animates", node->Path());
    }
}

bool BoundChannel::BindField(std::string_view typeName, std::string_view fieldName, const ValueOps* ops) {
    for (const auto& candidate : node->Components()) {
        const FieldInfo* info = candidate->Type().FindField(fieldName);
        // Equal operations stand for an equal value type, which the later casts of the field
        // pointer rely on. Without a type name, a component of whatever type will do.
        if (info != nullptr && info->ops == ops && (typeName.empty() || candidate->Type().Is(typeName))) {
            component = candidate.get();
            // The cast to void yields the start of the complete object, not of its Component part.
            field = info->address(dynamic_cast<void*>(component));
            fieldOps = ops;
            return true;
        }
    }
    return false;
}

Vec4 BoundChannel::Get() const {
    if (!node) {
        return {};
    }

    switch (kind) {
    // X and Width return the whole pair, but Set reads only x for them, so the spare y is ignored.
    case X:
    case Position:
        return {node->AnchoredPosition(), 0.0f, 0.0f};
    case Y:
        return Vec4(node->AnchoredPosition().y);
    case Rotation:
        return {node->LocalRotation(), 0.0f};
    case Scale:
        return {node->LocalScale(), 0.0f};
    case Width:
    case Size:
        return {node->SizeDelta(), 0.0f, 0.0f};
    case Height:
        return Vec4(node->SizeDelta().y);
    case Active:
        return Vec4(node->IsActiveSelf() ? 1.0f : 0.0f);
    case Alpha:
        return Vec4(static_cast<const Color*>(field)->a);
    default:
        return fieldOps->getNumbers(field);
    }
}

void BoundChannel::Set(const Vec4& numbers) const {
    if (!node) {
        return;
    }

    switch (kind) {
    case X:
        return node->SetAnchoredPosition({numbers.x, node->AnchoredPosition().y});
    case Y:
        return node->SetAnchoredPosition({node->AnchoredPosition().x, numbers.x});
    case Position:
        return node->SetAnchoredPosition(numbers);
    case Rotation:
        return node->SetLocalRotation(Vec3(numbers));
    case Scale:
        return node->SetLocalScale(Vec3(numbers));
    case Size:
        return node->SetSizeDelta(numbers);
    case Width:
        return node->SetSizeDelta({numbers.x, node->SizeDelta().y});
    case Height:
        return node->SetSizeDelta({node->SizeDelta().x, numbers.x});
    case Active:
        return node->SetActive(numbers.x != 0.0f);
    case Alpha:
        static_cast<Color*>(field)->a = numbers.x;
        break;
    default:
        fieldOps->setNumbers(field, numbers);
    }
    // Node properties have returned above, so only the kinds bound to a component arrive here.
    component->OnFieldAnimated();
}

void BoundChannel::Assign(const void* value) const {
    if (node) {
        fieldOps->copy(field, value);
        component->OnFieldAnimated();
    }
}

} // namespace engine
