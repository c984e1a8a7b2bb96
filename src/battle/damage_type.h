#pragma once

namespace ostrel {

/// The kind of a hit, or the kind that a block stops.
enum class DamageType { None, Physical, Magical, Any, Special, Self };

} // namespace ostrel
