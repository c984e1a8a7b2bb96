#pragma once

#include "engine/scene/node.h"

namespace engine {

/// The nodes that the fields of a template can name: "$self", or "$" and an id.
class NodeScope {
public:
    /// The scope that a value is being read in. Fails outside a template.
    static const NodeScope& Of(const DataReader& reader);

    Node& Resolve(std::string_view reference, const DataReader& reader) const;

    /// The node whose component is being read.
    Node* self = nullptr;
    std::unordered_map<std::string, Node*> ids;
};

/// "$id" is that node, or its component of the field's class.
template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& ref, const DataReader& reader) {
        Node& node = NodeScope::Of(reader).Resolve(reader.String(), reader);
        if constexpr (std::is_same_v<T, Node>) {
            ref = &node;
        } else {
            ref = node.Get<T>();
            if (!ref) {
                reader.Fail("that node has no {}", detail::TypeNameIn(detail::TypeSignature<T>()));
            }
        }
    }

    static void Remap(Ref<T>& ref, const CopyMap& copies) {
        const auto copy = copies.find(detail::AsObject(ref.Get()));
        if (copy != copies.end()) {
            ref = dynamic_cast<T*>(copy->second);
        }
    }
};

} // namespace engine
