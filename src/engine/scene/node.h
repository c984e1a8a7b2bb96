#pragma once

#include "engine/core/schema.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {

class Component;
class Tweener;
class World;

/// What stays the same when a node gets a new parent.
enum class Keep { WorldPose, LocalPose };

/// One place in the tree of sprites and UI: a pose, a rectangle, components and ordered children.
/// A parent owns its children; store a node only as a `Ref`.
class Node final : public Object {
public:
    ~Node() override;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    const std::string& Layer() const { return layer; }
    void SetLayer(std::string value) { layer = std::move(value); }

    /// The names from the top of the tree down to here, for messages.
    std::string Path() const;

    World& GetWorld() const { return *world; }

    // Life

    /// Whether this node and all above it are switched on.
    bool IsActive() const { return active; }
    bool IsActiveSelf() const { return activeSelf; }
    void SetActive(bool value);

    /// The node lives on, unchanged, until the end of the step.
    void Destroy();
    bool IsBeingDestroyed() const { return doomed; }

    /// Takes the children out at once, so that they no longer count, and destroys them.
    void DestroyChildren();

    Node* CreateChild(std::string childName);

    /// A deep copy, with its local pose and described fields, as the last child of `newParent` (null: at the
    /// top). References into the subtree lead to the copies.
    Node* Clone(Node* newParent) const;

    // Tree

    /// Null at the top of the tree.
    Node* Parent() const { return parent != nullptr && !parent->isWorldRoot ? parent : nullptr; }

    /// Becomes the last child of `newParent`. Nothing happens when that is the parent already.
    void SetParent(Node* newParent, Keep keep = Keep::WorldPose);

    /// The live list: take `ChildrenSnapshot` for a loop that moves or adds children.
    const std::vector<Node*>& Children() const { return children; }
    std::vector<Ref<Node>> ChildrenSnapshot() const { return {children.begin(), children.end()}; }
    int ChildCount() const { return static_cast<int>(children.size()); }

    /// Null when there is no such child.
    Node* Child(int index) const { return index >= 0 && index < ChildCount() ? children[index] : nullptr; }

    int SiblingIndex() const;

    /// An index beyond either end means that end.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(parent->ChildCount()); }

    /// Whether this is `ancestor` or lies below it.
    bool IsWithin(const Node* ancestor) const;

    /// The first node of that name, or tag, anywhere below this one, active or not.
    Node* Find(std::string_view wantedName) const;
    Node* FindWithTag(std::string_view wantedTag) const;

    // Components. `T` may be a base class or an interface. Inactive nodes are searched too.

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    template <class T>
    T* Add() {
        return static_cast<T*>(Add(TypeOf<T>()));
    }

    Component* Add(const TypeInfo& type);

    template <class T>
    T* Get() const;

    /// On this node or the nearest above it.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found != nullptr || parent == nullptr ? found : parent->GetInParents<T>();
    }

    /// On this node or the first below it, depth first.
    template <class T>
    T* GetInChildren() const {
        T* found = Get<T>();
        for (auto child = children.begin(); found == nullptr && child != children.end(); ++child) {
            found = (*child)->GetInChildren<T>();
        }
        return found;
    }

    template <class T>
    std::vector<T*> GetAllInChildren() const {
        std::vector<T*> found;
        Visit([&](const Node& node) {
            if (T* component = node.Get<T>()) {
                found.push_back(component);
            }
        });
        return found;
    }

    /// Calls `visitor` for this node and all below it, parents first. It must not change the tree.
    template <class Visitor>
    void Visit(const Visitor& visitor) const {
        visitor(const_cast<Node&>(*this));
        for (const Node* child : children) {
            child->Visit(visitor);
        }
    }

    // Pose. Rotations are degrees about z, then x, then y; a positive z turns against the clock.

    /// The pivot's place, measured from the parent's pivot.
    Vec3 LocalPosition() const { return offset + Vec3(AnchorPoint(), 0.0f); }
    void SetLocalPosition(Vec3 value);
    void SetLocalPosition(Vec2 value) { SetLocalPosition(Vec3(value, offset.z)); }

    Vec3 LocalRotation() const { return angles; }
    void SetLocalRotation(Vec3 degrees);
    void SetLocalRotation(float degreesAboutZ) { SetLocalRotation({0.0f, 0.0f, degreesAboutZ}); }

    Vec3 LocalScale() const { return scale; }
    void SetLocalScale(Vec3 value);
    void SetLocalScale(float value) { SetLocalScale(Vec3(value)); }

    /// To the parent's pivot, unturned, at scale 1.
    void ResetLocalPose();

    Vec3 WorldPosition() const { return WorldMatrix()[3]; }
    void SetWorldPosition(Vec3 value);
    void SetWorldPosition(Vec2 value) { SetWorldPosition(Vec3(value, WorldPosition().z)); }

    Vec3 WorldRotation() const;
    void SetWorldRotation(Vec3 degrees);
    Vec3 WorldScale() const;

    const Mat4& WorldMatrix() const {
        if (matrixStale) {
            RefreshMatrix();
        }
        return worldMatrix;
    }

    Vec3 LocalToWorld(Vec3 point) const { return WorldMatrix() * Vec4(point, 1.0f); }

    /// Along an axis that is scaled to nothing the answer is 0.
    Vec3 WorldToLocal(Vec3 point) const;

    /// Include "engine/animation/tween.h" to use it.
    Tweener Tween();

    // Rectangle. Anchors are shares of the parent's rectangle; by default all is centred and of no size.

    /// In the node's own space, in which the pivot is the origin.
    Rect LocalRect() const { return Rect::FromCorner(-pivot * size, size); }

    /// The upright box around the rectangle in the world.
    Rect WorldRect() const;

    Vec2 Size() const { return size; }
    void SetSize(Vec2 value) { SetSizeDelta(value - AnchorSpan()); }
    void SetWidth(float width) { SetSize({width, size.y}); }
    void SetHeight(float height) { SetSize({size.x, height}); }

    /// How much larger the rectangle is than the space between its anchors.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 value);

    /// The pivot's place, measured from the anchors.
    Vec2 AnchoredPosition() const { return offset; }
    void SetAnchoredPosition(Vec2 value);

    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);

    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 value);

private:
    friend class Template;
    friend class World;

    Node() = default;

    Node* CopyInto(Node* newParent, CopyMap& copies) const;
    Component* Attach(const TypeInfo& type);
    void Link(Node* newParent);
    void Unlink();
    void RefreshActive();
    void MarkActive(bool parentActive, std::vector<Ref<Component>>& affected);
    void Notify(void (Component::*hook)());

    Vec2 AnchorPoint() const;
    Vec2 AnchorSpan() const { return parent != nullptr ? parent->size * (anchorMax - anchorMin) : Vec2{}; }
    glm::quat WorldTurn() const;
    void SetWorldTurn(glm::quat worldTurn);
    void FitScaleTo(const Mat4& world);
    void RefreshRect();
    void RefreshMatrix() const;
    void InvalidateMatrix();

    // Kept together for the walk that draws the tree.
    bool active = false;
    bool activeSelf = true;
    mutable bool matrixStale = true;
    bool doomed = false;
    bool isWorldRoot = false;
    bool persistent = false;
    std::vector<Node*> children;
    std::vector<std::unique_ptr<Component>> components;
    mutable Mat4 worldMatrix{1.0f};
    Vec2 size{};
    Vec2 pivot{0.5f};

    /// Null for the nodes of a template, which never come to life.
    World* world = nullptr;
    Node* parent = nullptr;

    Vec3 offset{};
    Vec3 angles{};
    glm::quat turn{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 scale{1.0f};
    Vec2 sizeDelta{};
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};

    std::string name;
    std::string tag;
    std::string layer = "Default";
};

template <class T>
T* Node::Get() const {
    for (const auto& component : components) {
        if (T* found = dynamic_cast<T*>(component.get())) {
            return found;
        }
    }
    return nullptr;
}

} // namespace engine
