/*
 * Hands the game's boot function to the engine's loop and exits with the loop's result.
 */
#include "app/boot.h"
#include "engine/platform/game_loop.h"

int main() {
    return engine::RunGame("Ostrel", ostrel::Boot);
}
