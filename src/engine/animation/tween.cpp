/*
 * Turns the calls on a Tweener into Tween records and hands them to the engine's one Tweens
 * collection, which does the stepping. The starting methods differ in the property, motion, axes
 * or path that they fill in, and Run adds the time and options. Stopping and asking go to the same
 * collection, filtered by node.
 */
#include "engine/animation/tweens.h"
#include "engine/engine.h"

namespace engine {

namespace {

using enum Tween::Property;
using enum Tween::Motion;

Tweens& All() {
    return Engine::Current().GetTweens();
}

// The options are moved out of the caller's parameter, which is spent after this call.
void Run(Node& node, Tween tween, float seconds, TweenOptions& options) {
    tween.seconds = seconds;
    tween.options = std::move(options);
    All().Add(node, std::move(tween));
}

} // namespace

Tweener Node::Tween() {
    return Tweener(*this);
}

void Tweener::Move(Vec3 target, float seconds, TweenOptions options) {
    Run(node, {Position, Travel, target}, seconds, options);
}

void Tweener::MoveX(float x, float seconds, TweenOptions options) {
    // The mask leaves y and z alone, so MoveX and MoveY can run side by side.
    Run(node, {Position, Travel, Vec3(x), {true, false, false}}, seconds, options);
}

void Tweener::MoveY(float y, float seconds, TweenOptions options) {
    Run(node, {Position, Travel, Vec3(y), {false, true, false}}, seconds, options);
}

void Tweener::MoveAlong(std::vector<Vec3> points, float seconds, TweenOptions options) {
    // An empty list throws here, since at() checks the index. The end point is copied before the
    // list is moved away.
    const Vec3 target = points.at(points.size() - 1);
    Run(node, {.target = target, .path = std::move(points)}, seconds, options);
}

void Tweener::Rotate(Vec3 degrees, float seconds, TweenOptions options) {
    Run(node, {Rotation, Travel, degrees}, seconds, options);
}

void Tweener::Scale(Vec3 target, float seconds, TweenOptions options) {
    // The full name is needed because Scale alone means this class's own method here.
    Run(node, {Tween::Property::Scale, Travel, target}, seconds, options);
}

void Tweener::Scale(float target, float seconds, TweenOptions options) {
    Scale(Vec3(target), seconds, std::move(options));
}

void Tweener::PunchScale(Vec3 amount, float seconds, TweenOptions options) {
    Run(node, {Tween::Property::Scale, Punch, amount}, seconds, options);
}

void Tweener::PunchPosition(Vec3 amount, float seconds, TweenOptions options) {
    Run(node, {Position, Punch, amount}, seconds, options);
}

void Tweener::PunchRotation(Vec3 degrees, float seconds, TweenOptions options) {
    Run(node, {Rotation, Punch, degrees}, seconds, options);
}

void Tweener::ShakePosition(Vec3 amount, float seconds, TweenOptions options) {
    Run(node, {Position, Shake, amount}, seconds, options);
}

void Tweener::ShakeRotation(Vec3 degrees, float seconds, TweenOptions options) {
    Run(node, {Rotation, Shake, degrees}, seconds, options);
}

void Tweener::Stop() {
    All().StopIf([this](const Tween& tween) { return tween.node == &node; });
}

void Tweener::Stop(std::string_view name) {
    All().StopIf([&](const Tween& tween) { return tween.node == &node && tween.options.name == name; });
}

void Tweener::StopSubtree() {
    // StopIf offers only tweens whose node still exists, so the node can be followed here.
    All().StopIf([this](const Tween& tween) { return tween.node->IsWithin(&node); });
}

bool Tweener::IsRunning() const {
    return All().AnyOn(node);
}

} // namespace engine
