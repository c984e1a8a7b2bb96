#include "engine/assets/loader.h"
#include "engine/engine.h"
#include "engine/platform/game_loop.h"
#include "engine/platform/host.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"

#include <cstdio>

namespace {

using namespace engine;

/// A button in the top right corner that says when it is clicked, and one in the bottom left that quits.
constexpr std::string_view Screen = R"({
    "name": "Screen", "Camera": {}, "Canvas": {"mode": "Overlay"},
    "children": [
        {"name": "hello", "anchor": [1, 1], "pivot": [1, 1], "size": [300, 300],
         "Image": {"color": "#c8402b"}, "Button": {}},
        {"name": "quit", "anchor": [0, 0], "pivot": [0, 0], "size": [300, 300],
         "Image": {"color": "#237fbd"}, "Button": {}}
    ]})";

void Say(std::string_view line) {
    fmt::print("{}\n", line);
    std::fflush(stdout);
}

void ShowButtons(Engine& engine) {
    Node* screen = FromJson<Template>(Screen, {.source = "the window test", .loader = &engine.Assets()})
                       .Instantiate(nullptr);
    Host& host = engine.GetHost();

    auto* hello = screen->Find("hello")->Get<Button>();
    hello->onClick.Add(
        [&host] { Say(fmt::format("hello {}x{}", host.ScreenSize().x, host.ScreenSize().y)); });
    hello->After(0.1f, [] { Say("ready"); });
    screen->Find("quit")->Get<Button>()->onClick.Add([&host] { host.RequestQuit(); });
    engine.onQuit.Add([] { Say("goodbye"); });
}

} // namespace

/// The game's own window and loop around two buttons, or around the scene that the argument names.
int main(int count, char** arguments) {
    return RunGame("Window test", [&](Engine& engine) {
        if (count > 1) {
            engine.GetWorld().LoadScene(arguments[1], SceneMode::Alone);
        } else {
            ShowButtons(engine);
        }
    });
}
