#pragma once

#include "engine/assets/loader.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/platform/headless_host.h"
#include "engine/render/offscreen.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "support/pointer_driver.h"

#include <gtest/gtest.h>

namespace engine {

struct StageOptions {
    Int2 pixels{1920, 1080};
    PointerKind pointer = PointerKind::Touch;

    /// For a game that is started a second time. Left empty, the stage has a temporary folder of its own.
    std::filesystem::path dataFolder;

    /// Left empty, the build's `data` and `fixtures`.
    std::vector<std::filesystem::path> assetFolders;
};

/// The host and the engine of a stage, which must stand before the driver that works them.
class StageRig {
public:
    HeadlessHost& GetHost() { return host; }
    Engine& GetEngine() { return *engine; }
    World& GetWorld() { return engine->GetWorld(); }
    Loader& Assets() { return engine->Assets(); }

protected:
    explicit StageRig(const StageOptions& options);

    HeadlessHost host;
    std::unique_ptr<Engine> engine;
};

/// The real engine without a window, with a clock that stands still and the baked assets and fixtures.
/// An error that is logged while it stands fails the test, unless it was expected.
class Stage : public StageRig, public PointerDriver {
public:
    explicit Stage(const StageOptions& options = {});
    // Tests hold a game of any kind by its base.
    virtual ~Stage();

    /// `name` is a template below "Prefabs/", or any template's whole path.
    Node* Instantiate(std::string_view name, Node* parent = nullptr);

    template <class T>
    T* Instantiate(std::string_view name, Node* parent = nullptr) {
        return &ComponentIn<T>(*Instantiate(name, parent));
    }

    /// Makes nodes from a template written in its baked form.
    Node* Build(std::string_view json, Node* parent = nullptr);

    template <class T>
    T* Build(std::string_view json, Node* parent = nullptr) {
        return &ComponentIn<T>(*Build(json, parent));
    }

    /// The first node of that name, an active one if there is any. Throws when there is none.
    Node& Find(std::string_view name);

    /// Its component, or the first below it.
    template <class T>
    T& Find(std::string_view name) {
        return ComponentIn<T>(Find(name));
    }

    void Step(int count = 1);
    void RunFor(float seconds) { Step(static_cast<int>(StepsIn(seconds))); }

    /// Steps until the condition holds. Throws when it still does not after that much game time.
    void RunUntil(const std::function<bool()>& condition, float seconds = 30.0f);

    /// Changes the display's real size, and steps once.
    void Resize(Int2 pixels);

    /// Draws the present state offscreen.
    Picture Capture();
    void Shoot(const std::filesystem::path& png) { Capture().SavePng(png); }

    /// The colour at a place in logical pixels. The frame is drawn once for all the probes of a step.
    Color Pixel(Vec2 point);

    /// Lets errors that hold this text pass, earlier ones too. The test fails when none is logged.
    void ExpectError(std::string text) { expectedErrors.push_back(std::move(text)); }

    /// Whether a message of any level held this text.
    bool HasLogged(std::string_view text) const;

private:
    template <class T>
    static T& ComponentIn(const Node& node) {
        T* component = node.GetInChildren<T>();
        if (component == nullptr) {
            throw Error("{} has no {}", node.Path(), detail::TypeNameIn(detail::TypeSignature<T>()));
        }
        return *component;
    }

    void CheckLog() const;

    Listener logListener;
    std::vector<std::pair<LogLevel, std::string>> log;
    std::vector<std::string> expectedErrors;
    std::optional<Offscreen> offscreen;
    std::optional<Picture> probed;
};

} // namespace engine

namespace ostrel {
using engine::PointerKind;
using engine::Stage;
} // namespace ostrel
