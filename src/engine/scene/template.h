#pragma once

#include "engine/scene/component.h"

namespace engine {

/// A tree of nodes that is read once and copied for each use. A scene is one too.
class Template : public Record {
public:
    static void Describe(Schema<Template>& schema) { schema.ReadWith(&Template::Read); }

    /// A live copy as the last child of `parent` (null: at the top), with the template's local pose.
    Node* Instantiate(Node* parent = nullptr) const { return root->Clone(parent); }

    /// The same, giving the copy's component of that class. Throws `Error` when it has none.
    template <class T>
    T* Instantiate(Node* parent = nullptr) const {
        T* component = Instantiate(parent)->GetInChildren<T>();
        if (component == nullptr) {
            throw Error("{} has no {}", AssetPath(), detail::TypeNameIn(detail::TypeSignature<T>()));
        }
        return component;
    }

    /// The lifeless original.
    const Node& Root() const { return *root; }

private:
    void Read(const DataReader& reader);
    static void ReadNode(Node& node, const DataReader& reader, NodeScope& scope);
    static void ReadProperty(Node& node, const DataReader& property, NodeScope& scope);
    static void ReadComponents(Node& node, const DataReader& reader, NodeScope& scope);

    std::unique_ptr<Node> root;
};

} // namespace engine
