/*
 * Starts the game by asking the world for the boot scene alone.
 */
#include "app/boot.h"

#include "engine/engine.h"
#include "engine/scene/world.h"

namespace ostrel {

void Boot(engine::Engine& engine) {
    engine.GetWorld().LoadScene("Scenes/bootScene", engine::SceneMode::Alone);
}

} // namespace ostrel
