#pragma once

#include <functional>
#include <string>

namespace engine {

class Engine;

/// Opens the window, lets `start` load the first scene, and steps and draws until the player quits. Gives the
/// program's exit code: whatever is thrown on the way ends it with one message and a failure.
int RunGame(const std::string& title, const std::function<void(Engine&)>& start);

} // namespace engine
