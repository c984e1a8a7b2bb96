#pragma once

namespace ostrel {

/// How a battle or a quest ended.
enum class VictoryState { None, Win, Lose, Cancel, DebugWin, DebugLose };

constexpr bool IsWin(VictoryState outcome) {
    return outcome == VictoryState::Win || outcome == VictoryState::DebugWin;
}

} // namespace ostrel
