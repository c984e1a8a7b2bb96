#pragma once

namespace engine {
class Engine;
}

namespace ostrel {

/// Asks for the scene from which all the rest of the game follows.
void Boot(engine::Engine& engine);

} // namespace ostrel
