#pragma once

namespace ostrel {

/// How a battle or a quest ended.
enum class VictoryState { None, Win, Lose, Cancel, DebugWin, DebugLose };

} // namespace ostrel
