#pragma once

#include "engine/input/controls.h"
#include "engine/scene/component.h"

namespace engine {

class HeadlessHost;

enum class PointerKind { Mouse, Touch };

/// Something to point at: a place in logical screen pixels, a node, a component's node, or the name of an
/// active node. "Options/close" is a node "close" anywhere below one named "Options".
struct Target {
    Target(Vec2 point) : what(point) {}
    Target(const char* name) : what(std::string(name)) {}
    Target(std::string name) : what(std::move(name)) {}
    Target(const Node* node) : what(Ref<const Node>(node)) {}
    Target(const Node& node) : Target(&node) {}
    Target(const Component* component) : Target(component != nullptr ? &component->Self() : nullptr) {}
    Target(const Component& component) : Target(&component) {}

    template <class T>
    Target(const Ref<T>& ref) : Target(ref.Get()) {}

    std::variant<Vec2, std::string, Ref<const Node>> what;
};

/// The active nodes that a `Target`'s name stands for, in the order of the tree.
std::vector<Node*> FindActiveNodes(std::string_view name);

/// Works the game as a person does: through the devices, at the place where a thing is on screen. Each action
/// runs the steps that it takes, and throws an `Error` that says why when its target is hidden, covered or
/// off screen.
class PointerDriver {
public:
    PointerDriver(HeadlessHost& host, std::function<void()> step) : devices(host), step(std::move(step)) {}

    /// The device for all but `Click`, `Hover` and `Scroll`, which always take the mouse.
    void Use(PointerKind value) { kind = value; }
    PointerKind Kind() const { return kind; }

    /// A place at which the pointer would reach the target, as near its middle as can be.
    Vec2 Aim(const Target& target) const;
    std::optional<Vec2> TryAim(const Target& target) const;
    bool CanReach(const Target& target) const { return TryAim(target).has_value(); }

    void Tap(const Target& target);
    void Click(const Target& target);
    void Hover(const Target& target);

    /// Positive notches scroll up.
    void Scroll(const Target& target, float notches);

    /// `to` is aimed at before the press: for a target that only appears during the drag, use the three
    /// below.
    void Drag(const Target& from, const Target& to, float seconds = DragSeconds);

    void Press(const Target& target);
    void MoveTo(const Target& target, float seconds = DragSeconds);
    void Release();

    void Type(std::string_view text);
    void PressKey(Key key, std::optional<Key> modifier = std::nullopt);

    /// The host whose devices this works, for what a pointer cannot do: a second finger, a lost focus, a
    /// resized window.
    HeadlessHost& Devices() const { return devices; }

private:
    static constexpr float DragSeconds = 0.3f;

    void PressWith(PointerKind device, const Target& target);
    void SendMove(Vec2 point);

    HeadlessHost& devices;
    std::function<void()> step;
    PointerKind kind = PointerKind::Touch;
    std::optional<PointerKind> held;
    Vec2 position{};
};

} // namespace engine
