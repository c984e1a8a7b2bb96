/*
 * Tells objectives apart by what they ask for; None means unset.
 */
#pragma once

namespace ostrel {

enum class ObjectiveType { None, Defeat, DefeatBoss, Collect, Arrive, Survive, Protect };

} // namespace ostrel
