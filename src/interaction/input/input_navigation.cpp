/*
 * Picks the navigable element that should take the focus next, given a starting point and a
 * direction. One pass over the list drops the null, inactive, ignored, too near or badly aligned
 * elements and keeps the best of the rest. The search options decide whether direction acts as a
 * fixed cone, as a comparison between candidates, or not at all.
 */
#include "interaction/input/input_manager.h"

#include <limits>

namespace ostrel {
namespace {

/// The cosine of the widest angle at which an element still lies ahead.
constexpr float ConeDot = 0.6f;

constexpr float SamePlaceDistance = 0.00001f;
constexpr float ZeroDirectionSquared = 1e-10f;

} // namespace

INavigable* InputManager::NavFind(const NavList& navs, engine::Vec2 origin, engine::Vec2 direction,
                                  const NavSearch& search) {
    const bool hasDirection = glm::dot(direction, direction) >= ZeroDirectionSquared;
    const bool usesCone = hasDirection && !search.force && !search.dotCheck;

    INavigable* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    float bestDot = -1.0f;

    for (INavigable* nav : navs) {
        if (!nav || !nav->IsActive() ||
            std::ranges::find(search.ignores, nav, &engine::Ref<INavigable>::Get) != search.ignores.end()) {
            continue;
        }

        const engine::Vec2 offset = engine::Vec2(nav->ScreenPosition()) - origin;
        const float distance = glm::length(offset);
        // This is a cosine only if direction has unit length. For direction (1, 0), an offset of
        // (1, 1) gives about 0.71 and passes the cone, while (1, 2) gives about 0.45 and does not.
        // An element at the origin gets 0, which avoids dividing by zero.
        const float dot = distance > SamePlaceDistance ? glm::dot(direction, offset / distance) : 0.0f;
        if (distance < search.minDist || (usesCone && dot < ConeDot)) {
            continue;
        }

        if (distance < bestDistance && (!search.dotCheck || dot >= bestDot)) {
            best = nav;
            bestDistance = distance;
            bestDot = dot;
        }
    }
    return best;
}

} // namespace ostrel
