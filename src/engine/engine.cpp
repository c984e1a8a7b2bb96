#include "engine/engine.h"

#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/assets/loader.h"
#include "engine/audio/audio.h"
#include "engine/core/global.h"
#include "engine/core/random.h"
#include "engine/input/devices.h"
#include "engine/platform/host.h"
#include "engine/scene/world.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_input.h"

namespace engine {

namespace {

Engine* currentEngine = nullptr;

} // namespace

Engine::Engine(Host& host)
    : host(host),
      devices(std::make_unique<Devices>()),
      loader(std::make_unique<Loader>(host.AssetFolders())),
      audio(std::make_unique<Audio>(host.OpenAudio())),
      world(std::make_unique<World>(*loader)),
      tweens(std::make_unique<Tweens>()),
      animators(std::make_unique<Animators>()),
      ui(std::make_unique<UiInput>()) {
    currentEngine = this;
    Rng().Seed(0);
    DecorRng().Seed(0);
}

Engine::~Engine() {
    // Components go first: they still use the other parts while they are destroyed.
    world->Clear();
    ResetGlobals();
    currentEngine = nullptr;
}

Engine& Engine::Current() {
    if (currentEngine == nullptr) {
        throw Error("No engine is running");
    }
    return *currentEngine;
}

void Engine::Step() {
    world->BeginFrame();
    ReadInput();
    loader->CompleteRequests();

    world->StartComponents();
    world->Update();
    world->ResumeSequences();
    tweens->Step();
    animators->Step();
    world->LateUpdate();
    RebuildDirtyLayouts();

    world->EndFrame();
    audio->Step();
}

void Engine::ReadInput() {
    devices->Step(host.PollEvents());

    if (devices->FocusChangedThisStep()) {
        onFocusChanged.Fire(devices->HasFocus());
    }
    if (devices->QuitRequested()) {
        onQuit.TakeAndFire();
    }

    // Actions come first: they settle which device is in use, and whether a key goes to a text field.
    onInput.Fire();
    ui->Step(*devices);
}

} // namespace engine
