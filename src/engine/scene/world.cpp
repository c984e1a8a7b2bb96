/*
 * Keeps the tree of live nodes and runs the phases of a step over it. Enlist puts components into
 * `unstarted`, which StartComponents drains, and into `updating`, which RefreshUpdateList prunes
 * and sorts before Update walks it. Destruction is gathered in `doomedNodes` and carried out by
 * DestroyDoomed, at the end of a frame or when scenes are removed. The lists hold references that
 * go null when their target expires. One global pointer names the running world, and the game
 * clock reads its frame count.
 */
#include "engine/scene/world.h"

#include "engine/assets/loader.h"
#include "engine/scene/template.h"

#include <cmath>

namespace engine {

namespace {

World* currentWorld = nullptr;

// Relies on Parent() giving null for a node directly below the hidden root; otherwise all scenes
// would resolve to that one root.
Node& SceneOf(Node& node) {
    return node.Parent() != nullptr ? SceneOf(*node.Parent()) : node;
}

// Depth first, with a node tested before its descendants. An inactive or doomed node hides its
// whole subtree, and the starting node itself is not tested.
Node* FindActiveWithTag(const Node& node, std::string_view tag) {
    for (Node* child : node.Children()) {
        if (!child->IsActive() || child->IsBeingDestroyed()) {
            continue;
        }
        if (Node* found = child->Tag() == tag ? child : FindActiveWithTag(*child, tag)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

std::int64_t FrameNumber() {
    return currentWorld != nullptr ? currentWorld->Frame() : 0;
}

double Now() {
    // Derived from the step count instead of summed, so no rounding error builds up: step 90 is
    // exactly 1.5.
    return static_cast<double>(FrameNumber()) / StepsPerSecond;
}

std::int64_t StepsIn(float seconds) {
    // A tenth of a second is six steps, although the float is a little more than a tenth.
    constexpr double Slack = 1e-3;
    constexpr double Forever = 1e15;

    // 0.11 seconds is 6.6 steps and gives 7. The slack only absorbs excesses below a thousandth of
    // a step.
    const double steps = std::ceil(static_cast<double>(seconds) * StepsPerSecond - Slack);
    // Zero and negative times give 0. The cap keeps an infinite time within what the integer can
    // hold, as the cast would otherwise be undefined.
    return steps > 0.0 ? static_cast<std::int64_t>(std::min(steps, Forever)) : 0;
}

World::World(Loader& loader) : loader(loader), root(new Node) {
    // Throwing here skips the destructor, so the pointer to the world that is already running
    // stays intact.
    if (currentWorld != nullptr) {
        throw Error("Only one engine can run at a time");
    }
    currentWorld = this;

    root->world = this;
    root->isWorldRoot = true;
    root->active = true;
}

World::~World() {
    // Runs while the pointer is still set, so OnDestroyed handlers can still call Current().
    Clear();
    currentWorld = nullptr;
}

World& World::Current() {
    if (currentWorld == nullptr) {
        throw Error("No engine is running");
    }
    return *currentWorld;
}

Loader& Loader::Current() {
    return World::Current().Assets();
}

Node* World::FindWithTag(std::string_view tag) const {
    return FindActiveWithTag(*root, tag);
}

void World::LoadScene(std::string_view key, SceneMode mode, Event<Node*> loaded) {
    loader.Request<Template>(key)->completed.Add(
        this, [this, mode, loaded = std::move(loaded)](const Load& load) { AddScene(load, mode, loaded); });
}

void World::AddScene(const Load& load, SceneMode mode, const Event<Node*>& loaded) {
    // Checked before anything is destroyed, so a failed load leaves the present scenes standing.
    if (!load.Succeeded()) {
        throw Error("{}", load.Failure());
    }

    if (mode == SceneMode::Alone) {
        // Must precede Instantiate, or the new scene would be destroyed along with the old ones.
        DestroyScenes(false);
    }
    loaded.Fire(load.Result<Template>()->Instantiate());
}

void World::KeepAcrossScenes(Node& node) {
    SceneOf(node).persistent = true;
    updatingUnsorted = true;
}

void World::BeginFrame() {
    ++frame;
    sequences.BeginFrame();
}

void World::StartComponents() {
    // OnStart may enlist more components, so this repeats until none wait. Swapping the list out
    // keeps such additions from disturbing the batch being walked.
    while (!unstarted.empty()) {
        std::vector<Ref<Component>> batch = std::exchange(unstarted, {});
        std::erase(batch, nullptr);
        std::ranges::sort(batch, {}, [](const Component* component) { return component->serial; });

        for (Component* component : batch) {
            // Enlist can add an unstarted component more than once, and `started` lets only the
            // first entry through. One that is not live is dropped here and must be enlisted again
            // to start.
            if (component->live && !component->started) {
                component->started = true;
                component->OnStart();
            }
        }
    }
}

void World::Update() {
    RefreshUpdateList();

    // NOLINTNEXTLINE(modernize-loop-convert): only as far as it went, as an update may enable more.
    for (std::size_t index = 0, count = updating.size(); index < count; ++index) {
        // Indexed because Enlist may grow the vector during an update, which would invalidate
        // iterators. The flags are tested again as an earlier update may have changed them.
        Component* component = updating[index];
        if (component->live && component->started && component->updates) {
            component->OnUpdate();
        }
    }
}

void World::LateUpdate() {
    // Starts what Update and the sequences enabled, so that it can take part in this late update.
    // The list is not sorted again until the next Update.
    StartComponents();

    // NOLINTNEXTLINE(modernize-loop-convert): only as far as it went, as an update may enable more.
    for (std::size_t index = 0, count = updating.size(); index < count; ++index) {
        Component* component = updating[index];
        if (component->live && component->started && component->lateUpdates) {
            component->OnLateUpdate();
        }
    }
}

void World::EndFrame() {
    // Sequences come first, so that nodes they doom are destroyed in this same frame.
    sequences.ResumeAtEndOfFrame();
    DestroyDoomed();
}

void World::Clear() {
    DestroyScenes(false);
    // Repeats because OnDestroyed handlers may create new nodes at the top of the tree.
    while (root->ChildCount() > 0) {
        DestroyScenes(true);
    }
}

void World::Enlist(Component& component) {
    if (!component.started) {
        unstarted.emplace_back(&component);
    }

    if (!component.listedForUpdates && (component.updates || component.lateUpdates)) {
        component.listedForUpdates = true;
        updating.emplace_back(&component);
        updatingUnsorted = true;
    }
}

void World::RefreshUpdateList() {
    std::erase_if(updating, [](Component* component) {
        if (component == nullptr) {
            return true;
        }

        // Clearing the flag on removal is what lets Enlist add the component again later.
        component->listedForUpdates = component->live && (component->updates || component->lateUpdates);
        return !component->listedForUpdates;
    });

    if (std::exchange(updatingUnsorted, false)) {
        std::ranges::sort(updating, {}, [](const Component* component) { return component->serial; });
        // Moves kept scenes to the front and preserves serial order within both groups: serials 1,
        // 2, 3, 4 with 3 in a kept scene become 3, 1, 2, 4.
        std::ranges::stable_partition(
            updating, [](const Component* component) { return SceneOf(component->Self()).persistent; });
    }
}

void World::DestroyScenes(bool includeKept) {
    for (Node* scene : root->Children()) {
        if (includeKept || !scene->persistent) {
            // Must leave the child list unchanged, as it is being iterated; the removal itself
            // belongs to DestroyDoomed.
            scene->Destroy();
        }
    }
    DestroyDoomed();
}

void World::DestroyDoomed() {
    while (!doomedNodes.empty()) {
        for (const Ref<Node>& node : std::exchange(doomedNodes, {})) {
            // Null when the node has already gone, for instance together with an ancestor doomed
            // in the same batch.
            if (node) {
                DestroyNow(*node);
            }
        }
    }
}

void World::DestroyNow(Node& node) {
    node.SetActive(false);

    // Collected before any handler runs, since OnDestroyed may alter the tree. The test below then
    // skips components that were moved out of it, and the exchange makes the call happen once per
    // component.
    std::vector<Component*> components;
    node.Visit([&](const Node& below) {
        for (const auto& component : below.Components()) {
            components.push_back(component.get());
        }
    });

    for (Component* component : components) {
        if (component->created && component->Self().IsWithin(&node) &&
            !std::exchange(component->destroyed, true)) {
            component->OnDestroyed();
        }
    }

    // Every reference goes null before any destructor runs.
    node.Visit([](Node& below) {
        below.Expire();
        for (const auto& component : below.Components()) {
            component->StopSequences();
            component->Expire();
        }
    });

    // Saved because the node is gone by the time of the notice. It is dereferenced, so the hidden
    // root must never be passed here.
    Node* parent = node.parent;
    node.Unlink();
    delete &node;
    parent->Notify(&Component::OnChildrenChanged);
}

} // namespace engine
