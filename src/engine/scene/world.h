#pragma once

#include "engine/scene/component.h"

namespace engine {

class Loader;
class Load;

enum class SceneMode {
    /// Replaces every scene that is not kept.
    Alone,
    Additive,
};

/// The tree of everything that is alive, and the phases of a step that belong to it.
/// A scene is a node at the top of the tree: destroying that node unloads it.
class World : public Object {
public:
    explicit World(Loader& loader);
    ~World() override;

    /// The running engine's world.
    static World& Current();

    Loader& Assets() const { return loader; }

    /// The hidden node whose children are the top of the tree.
    Node& Root() const { return *root; }

    Node* CreateNode(std::string name) { return root->CreateChild(std::move(name)); }

    /// The first active node with that tag.
    Node* FindWithTag(std::string_view tag) const;

    /// `loaded` gets the scene's node, never inside this call. A scene that cannot be loaded ends the game.
    void LoadScene(std::string_view key, SceneMode mode, Event<Node*> loaded = {});

    /// Makes the scene that holds `node` outlast scene changes and update before the others.
    void KeepAcrossScenes(Node& node);

    std::int64_t Frame() const { return frame; }

    // The phases, in their order.
    void BeginFrame();
    void StartComponents();
    void Update();
    void ResumeSequences() { sequences.ResumeDue(); }
    void LateUpdate();
    void EndFrame();

    /// Destroys everything at once, the kept scenes last.
    void Clear();

private:
    friend class Component;
    friend class Node;

    void Enlist(Component& component);
    void RefreshUpdateList();
    void AddScene(const Load& load, SceneMode mode, const Event<Node*>& loaded);
    void DestroyScenes(bool includeKept);
    void DestroyDoomed();
    void DestroyNow(Node& node);

    Loader& loader;
    std::unique_ptr<Node> root;
    SequenceScheduler sequences;
    std::int64_t frame = 0;

    std::vector<Ref<Component>> unstarted;
    std::vector<Ref<Component>> updating;
    bool updatingUnsorted = false;
    std::vector<Ref<Node>> doomedNodes;
};

} // namespace engine
