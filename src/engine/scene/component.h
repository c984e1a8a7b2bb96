#pragma once

#include "engine/core/event.h"
#include "engine/scene/node.h"
#include "engine/scene/node_scope.h"
#include "engine/scene/sequence.h"
#include "engine/scene/time.h"

namespace engine {

/// A piece of behaviour on a node. Only its described fields are copied from a template, and a template holds
/// a lifeless instance of it, so real work belongs in `OnCreated` and not in the constructor.
class Component : public Object {
public:
    Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    ~Component() override;

    Node& Self() const { return *node; }
    World& GetWorld() const { return node->GetWorld(); }
    const TypeInfo& Type() const { return *type; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);

    /// Enabled, and on an active node.
    bool IsLive() const { return live; }

    /// Runs the sequence up to its first wait. It ends with the node's deactivation or destruction, and on an
    /// inactive node it never begins.
    SequenceHandle Start(Sequence sequence);

    /// Calls `action` after that much game time (0: on the next step), as a sequence would.
    SequenceHandle After(float seconds, Event<> action);

    void StopSequences();

    /// An animator has written to one of the described fields.
    virtual void OnFieldAnimated() {}

protected:
    /// When the node is first active, after the nodes below it.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}

    /// Once, before the first update.
    virtual void OnStart() {}
    virtual void OnDisabled() {}

    /// Only for a component that was created.
    virtual void OnDestroyed() {}

    // A live component hears of these at once. They are for taking note: they must not change the tree.

    virtual void OnRectChanged() {}

    /// A child came, went, changed place or was switched on or off.
    virtual void OnChildrenChanged() {}

    /// This node or one above it has a new parent.
    virtual void OnParentChanged() {}

private:
    friend class Node;
    friend class Template;
    friend class World;

    // Private so that no override calls them: reaching one shows that the class has no use for the call.
    virtual void OnUpdate() { updates = false; }
    virtual void OnLateUpdate() { lateUpdates = false; }

    void CreateIfDue();
    void FollowNode();

    Node* node = nullptr;
    const TypeInfo* type = nullptr;
    bool enabled = true;
    bool live = false;
    bool created = false;
    bool started = false;
    bool destroyed = false;
    bool updates = true;
    bool lateUpdates = true;
    bool listedForUpdates = false;

    /// Components are updated in the order in which they were made.
    std::uint64_t serial;
    std::vector<SequenceHandle> sequences;
};

} // namespace engine
