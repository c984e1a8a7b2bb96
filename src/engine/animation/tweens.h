#pragma once

#include "engine/animation/tween.h"

namespace engine {

/// One change of a node's pose over time.
struct Tween {
    enum class Property { Position, Rotation, Scale };
    enum class Motion { Travel, Punch, Shake };

    Property property = Property::Position;
    Motion motion = Motion::Travel;

    /// Where a travel ends, or how far a punch or shake reaches.
    Vec3 target{};
    glm::bvec3 axes{true};
    std::vector<Vec3> path;
    float seconds = 0.0f;
    TweenOptions options;

    Ref<Node> node;
    float elapsed = 0.0f;
    bool claimed = false;
    bool begun = false;
    bool ended = false;
    Vec3 from{};

    /// What a punch or shake last left there: any other value means that someone moved its resting place.
    Vec3 written{};
};

/// All the tweens that are running.
class Tweens {
public:
    void Add(Node& node, Tween tween);
    void Step();

    void StopIf(const std::function<bool(const Tween&)>& matches);
    bool AnyOn(const Node& node) const;

    /// Whether the node's size is on its way somewhere, also while such a tween waits out its delay.
    bool IsScaling(const Node& node) const;
    bool IsIdle() const;

private:
    void Claim(Tween& tween);
    void Advance(Tween& tween);

    std::vector<std::unique_ptr<Tween>> tweens;
};

} // namespace engine
