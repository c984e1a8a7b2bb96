#pragma once

namespace ostrel {

/// A hero's face. A spoken line marked None takes the usual face of its occasion.
enum class Expression { Happy, Angry, Worried, Scared, Hurt, Dead, Confused, None };

} // namespace ostrel
