#pragma once

namespace ostrel {

/// Chooses a hero's voice and name list. Saved by number.
enum class Gender { Male, Female, Either };

} // namespace ostrel
