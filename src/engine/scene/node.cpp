/*
 * Builds, copies, rearranges and tears down the tree of nodes, and tells components what changed.
 * Link and Unlink keep a node's parent pointer and the parent's child list in step; the callers
 * then refresh rectangles and active flags, and send OnParentChanged and OnChildrenChanged last,
 * so those handlers meet a finished tree. Removal is split: Destroy marks a node and queues it
 * with its world, while the destructor frees the subtree below.
 */
#include "engine/scene/node.h"

#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

template <class Matches>
Node* FindBelow(const Node& node, const Matches& matches) {
    for (Node* child : node.Children()) {
        // Depth first: a match below the first child wins over the second child itself.
        if (Node* found = matches(*child) ? child : FindBelow(*child, matches)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

Node::~Node() {
    Expire();
    for (const Node* child : children) {
        delete child;
    }
}

std::string Node::Path() const {
    return Parent() != nullptr ? parent->Path() + '/' + name : name;
}

void Node::SetActive(bool value) {
    if (activeSelf == value) {
        return;
    }

    activeSelf = value;
    RefreshActive();
    if (parent != nullptr) {
        parent->Notify(&Component::OnChildrenChanged);
    }
}

void Node::Destroy() {
    if (!doomed) {
        doomed = true;
        world->doomedNodes.emplace_back(this);
    }
}

void Node::DestroyChildren() {
    // The loop needs the snapshot because SetParent takes each child out of the live list. A child
    // is switched off first, else one that slept under an inactive parent could wake on reaching
    // the root.
    for (const Ref<Node>& child : ChildrenSnapshot()) {
        child->SetActive(false);
        child->SetParent(nullptr, Keep::LocalPose);
        child->Destroy();
    }
}

Node* Node::CreateChild(std::string childName) {
    auto* child = new Node;
    child->name = std::move(childName);
    child->world = world;
    // With activeSelf true by default, the parent's flag is the right one, and there are no
    // components to wake yet.
    child->active = active;
    child->Link(this);

    Notify(&Component::OnChildrenChanged);
    return child;
}

Node* Node::Clone(Node* newParent) const {
    if (newParent == nullptr) {
        newParent = &World::Current().Root();
    }

    // Linked in only afterwards, since the new parent may be part of what is being copied.
    CopyMap copies;
    Node* copy = CopyInto(nullptr, copies);
    // Fields are remapped in a second walk because a field may refer to a node or component that
    // is copied after its owner.
    copy->Visit([&](Node& node) {
        node.world = newParent->world;
        for (const auto& component : node.components) {
            component->Type().RemapFields(dynamic_cast<void*>(component.get()), copies);
        }
    });

    copy->Link(newParent);
    copy->RefreshRect();
    copy->RefreshActive();
    newParent->Notify(&Component::OnChildrenChanged);
    return copy;
}

Node* Node::CopyInto(Node* newParent, CopyMap& copies) const {
    auto* copy = new Node;
    copies[this] = copy;

    copy->name = name;
    copy->tag = tag;
    copy->layer = layer;
    // Only activeSelf is taken over; active stays false until Clone links the copy in and calls
    // RefreshActive, which then wakes what should be awake.
    copy->activeSelf = activeSelf;
    copy->offset = offset;
    copy->angles = angles;
    copy->turn = turn;
    copy->scale = scale;
    copy->size = size;
    copy->sizeDelta = sizeDelta;
    copy->pivot = pivot;
    copy->anchorMin = anchorMin;
    copy->anchorMax = anchorMax;
    if (newParent != nullptr) {
        copy->Link(newParent);
    }

    for (const auto& component : components) {
        Component* twin = copy->Attach(component->Type());
        twin->enabled = component->enabled;
        twin->Type().CopyFields(dynamic_cast<void*>(twin), dynamic_cast<const void*>(component.get()));
        copies[component.get()] = twin;
    }

    for (const Node* child : children) {
        child->CopyInto(copy, copies);
    }
    return copy;
}

void Node::SetParent(Node* newParent, Keep keep) {
    if (newParent == nullptr) {
        newParent = &world->Root();
    }
    if (newParent == parent) {
        return;
    }
    if (newParent->IsWithin(this)) {
        throw Error("{} cannot be put inside itself", Path());
    }

    const Mat4 oldMatrix = WorldMatrix();
    const glm::quat oldTurn = WorldTurn();
    const Vec2 oldSize = size;
    Node* oldParent = parent;

    Unlink();
    Link(newParent);
    if (keep == Keep::WorldPose) {
        // AnchorSpan already uses the new parent: a width of 100 under a parent 400 wide, anchored
        // 0 to 1, gives 100 - 400 = -300, and RefreshRect gets 100 again. The turn must be set
        // before FitScaleTo, which reads it.
        sizeDelta = oldSize - AnchorSpan();
        SetWorldPosition(Vec3(oldMatrix[3]));
        SetWorldTurn(oldTurn);
        FitScaleTo(oldMatrix);
    }

    RefreshRect();
    RefreshActive();
    Visit([](Node& node) { node.Notify(&Component::OnParentChanged); });
    oldParent->Notify(&Component::OnChildrenChanged);
    newParent->Notify(&Component::OnChildrenChanged);
}

int Node::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(parent->children, this) - parent->children.begin());
}

void Node::SetSiblingIndex(int index) {
    index = Clamp(index, 0, parent->ChildCount() - 1);
    if (index == SiblingIndex()) {
        return;
    }

    // Erasing first makes the index count the other siblings: moving A to 2 in A B C D leaves B C
    // D, then gives B C A D.
    std::erase(parent->children, this);
    parent->children.insert(parent->children.begin() + index, this);
    parent->Notify(&Component::OnChildrenChanged);
}

bool Node::IsWithin(const Node* ancestor) const {
    return this == ancestor || (parent != nullptr && parent->IsWithin(ancestor));
}

Node* Node::Find(std::string_view wantedName) const {
    return FindBelow(*this, [&](const Node& node) { return node.name == wantedName; });
}

Node* Node::FindWithTag(std::string_view wantedTag) const {
    return FindBelow(*this, [&](const Node& node) { return node.tag == wantedTag; });
}

Component* Node::Add(const TypeInfo& type) {
    Component* component = Attach(type);
    component->CreateIfDue();
    component->FollowNode();
    return component;
}

// Calls neither CreateIfDue nor FollowNode, so CopyInto can use it on a tree that is not linked in
// yet; Add makes both calls itself.
Component* Node::Attach(const TypeInfo& type) {
    std::unique_ptr<Object> object = type.create != nullptr ? type.create() : nullptr;
    // A type without a creator leaves null here, which fails the cast too. The unique_ptr still
    // owns the object, so a throw frees it.
    if (dynamic_cast<Component*>(object.get()) == nullptr) {
        throw Error("{} is not a component that can be made", type.name);
    }

    Component* component = components.emplace_back(static_cast<Component*>(object.release())).get();
    component->node = this;
    component->type = &type;
    return component;
}

void Node::Link(Node* newParent) {
    parent = newParent;
    parent->children.push_back(this);
    InvalidateMatrix();
}

void Node::Unlink() {
    std::erase(parent->children, this);
    parent = nullptr;
}

/// All flags are set before any component hears of it, so a handler sees the tree as it now is.
void Node::RefreshActive() {
    std::vector<Ref<Component>> affected;
    MarkActive(parent != nullptr && parent->active, affected);

    // Two full rounds: CreateIfDue has run on all affected components before the first FollowNode.
    // The Refs are tested because a hook may destroy a component that is still in the list.
    for (const auto step : {&Component::CreateIfDue, &Component::FollowNode}) {
        for (Component* component : affected) {
            if (component != nullptr) {
                (component->*step)();
            }
        }
    }
}

/// Children wake before their parent, which may then use them; a parent goes to sleep first.
void Node::MarkActive(bool parentActive, std::vector<Ref<Component>>& affected) {
    // The children's flags hang on this one, so if it keeps its value the whole subtree does. A
    // sleeping node with activeSelf false thus stops the walk when its parent wakes.
    if (active == (parentActive && activeSelf)) {
        return;
    }
    active = !active;

    const auto collect = [&] {
        for (const auto& component : components) {
            affected.emplace_back(component.get());
        }
    };

    if (!active) {
        collect();
    }
    for (Node* child : children) {
        child->MarkActive(active, affected);
    }
    if (active) {
        collect();
    }
}

void Node::Notify(void (Component::*hook)()) {
    // NOLINTNEXTLINE(modernize-loop-convert): a hook may add a component to the node.
    for (std::size_t index = 0; index < components.size(); ++index) {
        if (components[index]->IsLive()) {
            (*components[index].*hook)();
        }
    }
}

} // namespace engine
