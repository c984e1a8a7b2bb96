#pragma once

#include "engine/core/event.h"

#include <memory>

namespace engine {

class Animators;
class Audio;
class Devices;
class Host;
class Loader;
class Tweens;
class UiInput;
class World;

/// Puts the engine's parts together and steps them in order. One exists at a time.
class Engine {
public:
    explicit Engine(Host& host);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static Engine& Current();

    /// Advances the game by one sixtieth of a second. An `Error` that escapes it is fatal.
    void Step();

    Host& GetHost() const { return host; }
    Loader& Assets() const { return *loader; }
    World& GetWorld() const { return *world; }
    Tweens& GetTweens() const { return *tweens; }
    Animators& GetAnimators() const { return *animators; }
    Audio& GetAudio() const { return *audio; }
    const Devices& Input() const { return *devices; }
    UiInput& Ui() const { return *ui; }

    /// Fires first in every step, once the devices are read: the time to step input actions.
    Event<> onInput;
    Event<bool> onFocusChanged;

    /// Fires once, in the last step.
    Event<> onQuit;

private:
    void ReadInput();

    Host& host;
    std::unique_ptr<Devices> devices;
    std::unique_ptr<Loader> loader;
    std::unique_ptr<Audio> audio;
    std::unique_ptr<World> world;
    std::unique_ptr<Tweens> tweens;
    std::unique_ptr<Animators> animators;
    std::unique_ptr<UiInput> ui;
};

} // namespace engine
