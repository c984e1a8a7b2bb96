#include "engine/assets/loader.h"
#include "engine/engine.h"
#include "engine/platform/game_loop.h"
#include "engine/platform/host.h"
#include "engine/render/image.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"

#include <cstdio>

namespace {

using namespace engine;

/// A button in the top right corner that says when it is clicked, one in the bottom left that quits, and a
/// square in the middle that turns from gold to green and back when clicked, on paper. A window that shows
/// the screen whole shows no black.
constexpr std::string_view Screen = R"({
    "name": "Screen", "Camera": {"background": "#f3e9d2"}, "Canvas": {"mode": "Overlay"},
    "children": [
        {"name": "middle", "anchor": [0.5, 0.5], "size": [300, 300], "Image": {"color": "#d9a032"},
         "Button": {}},
        {"name": "hello", "anchor": [1, 1], "pivot": [1, 1], "size": [300, 300],
         "Image": {"color": "#c8402b"}, "Button": {}},
        {"name": "quit", "anchor": [0, 0], "pivot": [0, 0], "size": [300, 300],
         "Image": {"color": "#237fbd"}, "Button": {}}
    ]})";

void Say(std::string_view line) {
    fmt::print("{}\n", line);
    std::fflush(stdout);
}

/// Turns the square again and again, so that the screen never comes to rest.
void Blink(Button& square) {
    constexpr float BlinkSeconds = 0.05f;

    square.onClick.Fire();
    square.After(BlinkSeconds, [&square] { Blink(square); });
}

void ShowButtons(Engine& engine, bool blinking) {
    Node* screen = FromJson<Template>(Screen, {.source = "the window test", .loader = &engine.Assets()})
                       .Instantiate(nullptr);
    Host& host = engine.GetHost();

    auto* hello = screen->Find("hello")->Get<Button>();
    hello->onClick.Add(
        [&host] { Say(fmt::format("hello {}x{}", host.ScreenSize().x, host.ScreenSize().y)); });
    hello->After(0.1f, [] { Say("ready"); });
    screen->Find("quit")->Get<Button>()->onClick.Add([&host] { host.RequestQuit(); });
    engine.onQuit.Add([] { Say("goodbye"); });

    constexpr Color Green{0.365f, 0.541f, 0.235f};
    auto* square = screen->Find("middle")->Get<Image>();
    auto* turn = screen->Find("middle")->Get<Button>();
    turn->onClick.Add(
        [square, gold = square->GetColor()] { square->SetColor(square->GetColor() == gold ? Green : gold); });
    if (blinking) {
        Blink(*turn);
    }
}

} // namespace

/// The game's own window and loop around two buttons, or around the scene that the argument names.
/// `--blinking` keeps the square in the middle changing.
int main(int count, char** arguments) {
    const bool blinking = count > 1 && std::string_view(arguments[1]) == "--blinking";
    return RunGame("Window test", [&](Engine& engine) {
        if (count > 1 && !blinking) {
            engine.GetWorld().LoadScene(arguments[1], SceneMode::Alone);
        } else {
            ShowButtons(engine, blinking);
        }
    });
}
