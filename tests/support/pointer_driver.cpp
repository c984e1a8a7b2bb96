/*
 * Turns targets into screen points and points into device events. Sight resolves a point, node or
 * name against a fresh map of what can be picked, and Aim throws its obstacle where TryAim returns
 * nothing. Every action goes through these, sends events to the host and runs steps so that the
 * game can respond. The position and the held device carry over from a press to its moves and
 * release.
 */
#include "support/pointer_driver.h"

#include "engine/platform/headless_host.h"
#include "engine/scene/world.h"
#include "engine/ui/picking.h"
#include "engine/ui/pointer_listeners.h"

namespace engine {
namespace {

/// Where in an area to try, as shares of its width and of its height.
constexpr std::array Shares{0.5f, 0.35f, 0.65f, 0.2f, 0.8f, 0.1f, 0.9f, 0.03f, 0.97f};

/// Either a place, or why there is none.
struct Sighting {
    std::optional<Vec2> point;
    std::string obstacle;
};

// Compares the last part of the name with the node and the rest with any ancestor, recursively, so
// levels may be skipped. For "Options/close" the node must be named "close", and some node above
// it "Options".
bool Matches(const Node& node, std::string_view name) {
    const std::size_t slash = name.rfind('/');
    if (node.Name() == name || slash == std::string_view::npos) {
        return node.Name() == name;
    }
    if (node.Name() != name.substr(slash + 1)) {
        return false;
    }

    for (const Node* above = node.Parent(); above != nullptr; above = above->Parent()) {
        if (Matches(*above, name.substr(0, slash))) {
            return true;
        }
    }
    return false;
}

// Climbs to the nearest node that listens for presses, the given one included; null if there is
// none.
const Node* PressedThrough(const Node* node) {
    while (node != nullptr && node->Get<PressListener>() == nullptr) {
        node = node->Parent();
    }
    return node;
}

/// A button on a card is part of the card, but pressing it does not press the card.
bool Reaches(const Node* hit, const Node& node) {
    // A node without a listener accepts a hit on anything within it. One with a listener needs the
    // climb from the hit to end at itself.
    return hit != nullptr && hit->IsWithin(&node) &&
           (node.Get<PressListener>() == nullptr || PressedThrough(hit) == &node);
}

Sighting Sight(const Node& node, const PickMap& map) {
    if (!node.IsActive()) {
        return {.obstacle = fmt::format("{} is hidden", node.Path())};
    }

    const std::vector<Rect> areas = map.AreasWithin(node);
    if (areas.empty()) {
        return {.obstacle = fmt::format("{} is off screen, masked out or takes no pointer", node.Path())};
    }

    // Tries up to 81 points per area, beginning at the centre. An area 200 by 100 with its corner
    // at (10, 20) is tried at (110, 70), then at (80, 70).
    for (const Rect& area : areas) {
        for (const float up : Shares) {
            for (const float across : Shares) {
                const Vec2 point = area.min + area.Size() * Vec2(across, up);
                if (Reaches(map.At(point), node)) {
                    return {.point = point};
                }
            }
        }
    }

    // Only the centre of the first area is asked for the cover's name, though all the points have
    // failed.
    const Node* cover = map.At(areas.front().Centre());
    return {.obstacle = fmt::format("{} is covered by {}", node.Path(), cover ? cover->Path() : "something")};
}

Sighting Sight(const Target& target, Vec2 screenSize) {
    // A bare point is checked against the screen's bounds only, not against what lies there.
    if (const auto* point = std::get_if<Vec2>(&target.what)) {
        if (!Rect{{}, screenSize}.Contains(*point)) {
            return {.obstacle = fmt::format("({}, {}) is off screen", point->x, point->y)};
        }
        return {.point = *point};
    }

    const PickMap map;
    if (const auto* node = std::get_if<Ref<const Node>>(&target.what)) {
        return *node ? Sight(**node, map) : Sighting{.obstacle = "the node does not exist"};
    }

    const auto& name = std::get<std::string>(target.what);
    // This message stays only if no node matches. Otherwise the first reachable node wins, or the
    // last one's obstacle is reported.
    Sighting sighting{.obstacle = fmt::format("no active node is named \"{}\"", name)};
    for (const Node* node : FindActiveNodes(name)) {
        sighting = Sight(*node, map);
        if (sighting.point) {
            break;
        }
    }
    return sighting;
}

} // namespace

std::vector<Node*> FindActiveNodes(std::string_view name) {
    std::vector<Node*> found;
    World::Current().Root().Visit([&](Node& node) {
        if (node.IsActive() && Matches(node, name)) {
            found.push_back(&node);
        }
    });
    return found;
}

Vec2 PointerDriver::Aim(const Target& target) const {
    const Sighting sighting = Sight(target, devices.ScreenSize());
    if (!sighting.point) {
        throw Error("The pointer cannot get there: {}", sighting.obstacle);
    }
    return *sighting.point;
}

std::optional<Vec2> PointerDriver::TryAim(const Target& target) const {
    return Sight(target, devices.ScreenSize()).point;
}

void PointerDriver::Tap(const Target& target) {
    Press(target);
    Release();
}

void PointerDriver::Click(const Target& target) {
    PressWith(PointerKind::Mouse, target);
    Release();
}

void PointerDriver::Hover(const Target& target) {
    // Aim throws before the position is assigned, so a failed hover leaves the pointer where it
    // was.
    position = Aim(target);
    devices.Send(MouseMoved{position});
    step();
}

void PointerDriver::Scroll(const Target& target, float notches) {
    Hover(target);
    devices.Send(WheelTurned{{0.0f, notches}});
    step();
}

void PointerDriver::Drag(const Target& from, const Target& to, float seconds) {
    // MoveTo receives this point rather than the target, so nothing is searched for again while
    // the dragged thing may lie over it.
    const Vec2 end = Aim(to);

    Press(from);
    MoveTo(end, seconds);
    Release();
}

void PointerDriver::Press(const Target& target) {
    PressWith(kind, target);
}

void PointerDriver::MoveTo(const Target& target, float seconds) {
    const Vec2 start = position;
    const Vec2 end = Aim(target);

    // At least one step, so that zero seconds still moves. Four steps from 0 to 100 send 25, 50,
    // 75 and 100, ending exactly on the target.
    const std::int64_t steps = std::max<std::int64_t>(StepsIn(seconds), 1);
    for (std::int64_t done = 1; done <= steps; ++done) {
        SendMove(Lerp(start, end, static_cast<float>(done) / static_cast<float>(steps)));
        step();
    }
}

void PointerDriver::Release() {
    // The device that was pressed is released, whatever kind is now in use. With nothing held no
    // event is sent, but a step still runs.
    if (held == PointerKind::Mouse) {
        devices.Send(MouseButtonChanged{false});
    } else if (held == PointerKind::Touch) {
        devices.Send(TouchChanged{TouchPhase::Ended, position});
    }

    held.reset();
    step();
}

void PointerDriver::Type(std::string_view text) {
    if (!devices.textField) {
        throw Error("No text field is taking input");
    }

    devices.Send(TextTyped{std::string(text)});
    step();
}

void PointerDriver::PressKey(Key key, std::optional<Key> modifier) {
    // One pass presses and one releases, each with its own step; the modifier goes first in both.
    for (const bool down : {true, false}) {
        if (modifier) {
            devices.Send(KeyChanged{*modifier, down});
        }
        devices.Send(KeyChanged{key, down});
        step();
    }
}

void PointerDriver::PressWith(PointerKind device, const Target& target) {
    if (device == PointerKind::Mouse) {
        // The mouse has to travel there first, which takes a step of its own; a touch begins in
        // place.
        Hover(target);
        devices.Send(MouseButtonChanged{true});
    } else {
        position = Aim(target);
        devices.Send(TouchChanged{TouchPhase::Began, position});
    }

    held = device;
    step();
}

void PointerDriver::SendMove(Vec2 point) {
    position = point;
    if (held == PointerKind::Touch) {
        devices.Send(TouchChanged{TouchPhase::Moved, position});
    } else if (held.value_or(kind) == PointerKind::Mouse) {
        devices.Send(MouseMoved{position});
    }
}

} // namespace engine
