#pragma once

#include "engine/animation/ease.h"
#include "engine/scene/component.h"

namespace engine {

enum class Space { Local, World };

struct TweenOptions {
    float delay = 0.0f;
    Ease ease = Ease::OutExpo;
    Space space = Space::Local;

    /// Reads the time argument as units, or degrees, a second.
    bool bySpeed = false;
    std::string name;

    /// Fires from the tweens' own step; not for a tween that is stopped or replaced.
    Event<> onComplete;
};

/// Starts and stops the tweens of one node. A tween reads where it starts from once its delay is over, and
/// then replaces a running one of its kind. It waits while its node is switched off.
class Tweener {
public:
    explicit Tweener(Node& node) : node(node) {}

    void Move(Vec3 target, float seconds, TweenOptions options = {});
    void MoveX(float x, float seconds, TweenOptions options = {});
    void MoveY(float y, float seconds, TweenOptions options = {});

    /// Along a smooth curve through the points, the first of which is the start.
    void MoveAlong(std::vector<Vec3> points, float seconds, TweenOptions options = {});

    /// Each angle takes the shorter way round.
    void Rotate(Vec3 degrees, float seconds, TweenOptions options = {});

    void Scale(Vec3 target, float seconds, TweenOptions options = {});
    void Scale(float target, float seconds, TweenOptions options = {});

    // These swing about the present value and come back to it, also when they are stopped.
    void PunchScale(Vec3 amount, float seconds, TweenOptions options = {});
    void PunchPosition(Vec3 amount, float seconds, TweenOptions options = {});
    void PunchRotation(Vec3 degrees, float seconds, TweenOptions options = {});
    void ShakePosition(Vec3 amount, float seconds, TweenOptions options = {});
    void ShakeRotation(Vec3 degrees, float seconds, TweenOptions options = {});

    void Stop();
    void Stop(std::string_view name);
    void StopSubtree();

    /// Also while a tween is waiting out its delay.
    bool IsRunning() const;

private:
    Node& node;
};

} // namespace engine
