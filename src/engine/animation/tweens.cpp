/*
 * Moves the running tweens on by one fixed step at a time and writes the results to their nodes.
 * Add queues a tween, Claim stops its rivals once a delay is over, Begin records the start, and
 * then Travel or Swing writes a value until the time is up. Stopping marks a tween as ended but
 * leaves it in the list; Step removes the ended ones after its loop, so a callback can start or
 * stop tweens while the loop runs.
 */
#include "engine/animation/tweens.h"

#include "engine/core/random.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

/// Sums of sixtieths fall a little short of the times that they stand for.
constexpr float TimeSlack = 1e-4f;

// A share of the whole time: a punch swings 1 / 0.3, or about 3.3, times.
constexpr float PunchPeriod = 0.3f;
// Halvings over the whole time: at half time the swing is down to 1/32.
constexpr float PunchDamping = 10.0f;

Vec3 Read(const Tween& tween) {
    const bool local = tween.options.space == Space::Local;
    switch (tween.property) {
    case Tween::Property::Position:
        return local ? tween.node->LocalPosition() : tween.node->WorldPosition();
    case Tween::Property::Rotation:
        return local ? tween.node->LocalRotation() : tween.node->WorldRotation();
    // Scale is local whichever space the options ask for.
    default:
        return tween.node->LocalScale();
    }
}

void Write(const Tween& tween, Vec3 value) {
    Node& node = *tween.node;
    const bool local = tween.options.space == Space::Local;
    switch (tween.property) {
    case Tween::Property::Position:
        return local ? node.SetLocalPosition(value) : node.SetWorldPosition(value);
    case Tween::Property::Rotation:
        return local ? node.SetLocalRotation(value) : node.SetWorldRotation(value);
    default:
        return node.SetLocalScale(value);
    }
}

/// A Catmull-Rom curve, with the points mirrored beyond both ends.
Vec3 PointOnPath(const std::vector<Vec3>& points, float share) {
    const int last = static_cast<int>(points.size()) - 1;
    // Needs two points or more. With four points, a share of 0.5 becomes 1.5, which is half way
    // along segment 1. The clamp keeps a share of 1 in the last segment, and an ease that
    // overshoots runs on from there with t above 1.
    const int index = Clamp(static_cast<int>(share * static_cast<float>(last)), 0, last - 1);
    const float t = share * static_cast<float>(last) - static_cast<float>(index);

    const Vec3 b = points[index];
    const Vec3 c = points[index + 1];
    const Vec3 a = index > 0 ? points[index - 1] : 2.0f * b - c;
    const Vec3 d = index + 1 < last ? points[index + 2] : 2.0f * c - b;
    return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}

Vec3 Journey(const Tween& tween) {
    if (tween.property != Tween::Property::Rotation) {
        return (tween.target - tween.from) * Vec3(tween.axes);
    }
    // Each angle goes the shorter way, so 350 to 10 degrees is a journey of 20, not -340. The axes
    // mask is not applied here.
    return {DeltaAngle(tween.from.x, tween.target.x), DeltaAngle(tween.from.y, tween.target.y),
            DeltaAngle(tween.from.z, tween.target.z)};
}

void Begin(Tween& tween) {
    tween.begun = true;
    tween.from = Read(tween);
    tween.written = tween.from;

    if (tween.options.bySpeed && tween.seconds > 0.0f) {
        // Until now seconds held a speed: 300 units at 100 a second become 3 seconds.
        tween.seconds = glm::length(Journey(tween)) / tween.seconds;
    }
}

void Travel(const Tween& tween, float t) {
    // The last write uses the target itself, free of rounding. It also needs no start, which lets
    // Add call this before Begin has run.
    Vec3 value = tween.target;
    if (t < 1.0f) {
        const float share = Eased(tween.options.ease, t);
        value = tween.path.size() > 1 ? PointOnPath(tween.path, share) : tween.from + Journey(tween) * share;
    }
    // Axes outside the mask are read afresh each time, so what others write to them survives.
    Write(tween, glm::all(tween.axes) ? value : glm::mix(Read(tween), value, tween.axes));
}

Vec3 SwingAt(const Tween& tween, float t) {
    // Nothing is left at the end, which brings Swing back to the resting place.
    if (t >= 1.0f) {
        return {};
    }

    if (tween.motion == Tween::Motion::Punch) {
        const float wave = std::sin(t * 2.0f * std::numbers::pi_v<float> / PunchPeriod);
        return tween.target * wave * std::exp2(-PunchDamping * t);
    }

    Random& random = DecorRng();
    const Vec3 jolt{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
    return tween.target * jolt * (1.0f - t);
}

void Swing(Tween& tween, float t) {
    const Vec3 present = Read(tween);
    // Judged axis by axis: if only y was moved from outside, only from.y takes the present value.
    tween.from = glm::mix(tween.from, present, glm::notEqual(present, tween.written));

    Write(tween, tween.from + SwingAt(tween, t));
    // Read back rather than remembered, because the comparison is exact and the node may not
    // return just what was set.
    tween.written = Read(tween);
}

void Stop(Tween& tween) {
    // A travel stays where it was stopped, while a swing is put back first.
    if (tween.begun && tween.motion != Tween::Motion::Travel) {
        Swing(tween, 1.0f);
    }
    tween.ended = true;
}

bool IsAlive(const Tween& tween) {
    return !tween.ended && tween.node;
}

// A travel and a swing of the same property do not compete, nor do two travels on separate axes.
bool Compete(const Tween& one, const Tween& other) {
    const auto travels = [](const Tween& tween) { return tween.motion == Tween::Motion::Travel; };
    return one.node == other.node && one.property == other.property && travels(one) == travels(other) &&
           glm::any(one.axes && other.axes);
}

} // namespace

void Tweens::Add(Node& node, Tween added) {
    Tween& tween = *tweens.emplace_back(std::make_unique<Tween>(std::move(added)));
    tween.node = &node;
    // A delay counts as negative time, so 0.5 starts at -0.5.
    tween.elapsed = -std::max(tween.options.delay, 0.0f);
    if (tween.options.delay > 0.0f) {
        return;
    }

    Claim(tween);
    // A travel of no length is written before Add returns, and a later Step fires its completion.
    if (tween.seconds <= 0.0f && tween.motion == Tween::Motion::Travel) {
        Travel(tween, 1.0f);

        // Only its completion is left, and that must not undo what the caller does next.
        tween.axes = glm::bvec3(false);
    }
}

void Tweens::Step() {
    // NOLINTNEXTLINE(modernize-loop-convert): tweens started by one that ends wait for the next step.
    for (std::size_t index = 0, count = tweens.size(); index < count; ++index) {
        // Each tween has its own allocation, so this reference holds even when a callback makes
        // the list grow.
        Tween& tween = *tweens[index];
        if (IsAlive(tween) && tween.node->IsActive()) {
            Advance(tween);
        }
    }

    std::erase_if(tweens, [](const auto& tween) { return !IsAlive(*tween); });
}

void Tweens::StopIf(const std::function<bool(const Tween&)>& matches) {
    for (const auto& tween : tweens) {
        if (IsAlive(*tween) && matches(*tween)) {
            Stop(*tween);
        }
    }
}

bool Tweens::AnyOn(const Node& node) const {
    return std::ranges::any_of(tweens,
                               [&](const auto& tween) { return !tween->ended && tween->node == &node; });
}

bool Tweens::IsScaling(const Node& node) const {
    return std::ranges::any_of(tweens, [&](const auto& tween) {
        return !tween->ended && tween->node == &node && tween->property == Tween::Property::Scale;
    });
}

// Tweens on switched-off nodes are waiting, so they do not count as work.
bool Tweens::IsIdle() const {
    return std::ranges::none_of(tweens,
                                [](const auto& tween) { return IsAlive(*tween) && tween->node->IsActive(); });
}

void Tweens::Claim(Tween& tween) {
    // A tween still in its delay has not claimed and is spared. The new tween's own mark is set
    // afterwards, or it would stop itself.
    StopIf([&](const Tween& other) { return other.claimed && Compete(tween, other); });
    tween.claimed = true;
}

void Tweens::Advance(Tween& tween) {
    tween.elapsed += StepSeconds;
    if (tween.elapsed < TimeSlack) {
        return;
    }

    if (!tween.claimed) {
        Claim(tween);
    }
    if (!tween.begun) {
        Begin(tween);
    }

    // Marked before the callback runs, so that stopping tweens or starting a rival from there
    // passes this one over.
    tween.ended = tween.elapsed + TimeSlack >= tween.seconds;
    const float t = tween.ended ? 1.0f : tween.elapsed / tween.seconds;
    if (tween.motion == Tween::Motion::Travel) {
        Travel(tween, t);
    } else {
        Swing(tween, t);
    }

    if (tween.ended) {
        tween.options.onComplete.TakeAndFire();
    }
}

} // namespace engine
