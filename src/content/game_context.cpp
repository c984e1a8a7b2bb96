/*
 * Keeps a non-owning pointer to the context installed last, and answers with a default one while
 * none is installed.
 */
#include "content/game_context.h"

namespace ostrel {

namespace {

GameContext* installed = nullptr;

} // namespace

GameContext::~GameContext() {
    // Destroying a context that has already been replaced must leave its successor installed.
    if (installed == this) {
        installed = nullptr;
    }
}

GameContext& GameContext::Current() {
    static GameContext blank;
    return installed != nullptr ? *installed : blank;
}

void GameContext::Install() {
    installed = this;
}

} // namespace ostrel
