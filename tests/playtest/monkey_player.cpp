#include "playtest/monkey_player.h"

#include "engine/engine.h"
#include "engine/platform/headless_host.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"

namespace ostrel::playtest {
namespace {

constexpr float TapOdds = 0.3f;
constexpr float DragOdds = 0.1f;
constexpr float LongestDragSeconds = 0.4f;

/// One step in this many does one of the rarer things, each as often as the others.
constexpr int RareOdds = 400;
constexpr int LongestAwaySteps = 180;
constexpr long long SecondFinger = 1;

/// The three shapes of screen that the game is made for: 16:9, 20:9 and 4:3.
constexpr engine::Int2 Shapes[] = {{1920, 1080}, {2400, 1080}, {1440, 1080}};

enum class Rare { Resize, LoseFocus, SecondFinger, Options };

} // namespace

/// Blind taps alone could miss a panel's one close button for so long that it would count as a stall.
bool MonkeyPlayer::TapAnyButton(engine::PointerDriver& pointer) {
    std::vector<engine::Button*> buttons = engine::World::Current().Root().GetAllInChildren<engine::Button>();
    std::erase_if(buttons, [](const engine::Button* button) { return !button->IsLive(); });

    const auto aim = buttons.empty() ? std::nullopt : pointer.TryAim(random.Pick(buttons));
    if (aim) {
        pointer.Tap(*aim);
    }
    return aim.has_value();
}

void MonkeyPlayer::Act(engine::PointerDriver& pointer) {
    if (awaySteps > 0 || secondFinger) {
        FinishHeldMove(pointer);
    } else if (!ActOnce(pointer)) {
        constexpr int ButtonOdds = 10;
        if (random.Range(0, ButtonOdds) == 0 && TapAnyButton(pointer)) {
            return;
        }

        const float roll = random.Value();
        if (roll < TapOdds) {
            pointer.Tap(Anywhere());
        } else if (roll < TapOdds + DragOdds) {
            const engine::Vec2 from = Anywhere();
            const engine::Vec2 to = Anywhere();
            pointer.Drag(from, to, random.Value() * LongestDragSeconds);
        }
    }
}

/// Starts one of the rarer things, or answers false.
bool MonkeyPlayer::ActOnce(engine::PointerDriver& pointer) {
    const int roll = random.Range(0, RareOdds);
    if (roll > static_cast<int>(Rare::Options)) {
        return false;
    }

    engine::HeadlessHost& devices = pointer.Devices();
    switch (static_cast<Rare>(roll)) {
    case Rare::Resize:
        devices.display.pixels = Shapes[random.Range(0, static_cast<int>(std::size(Shapes)))];
        break;
    case Rare::LoseFocus:
        devices.Send(engine::FocusChanged{false});
        awaySteps = random.Range(1, LongestAwaySteps);
        break;
    case Rare::SecondFinger:
        pointer.Press(Anywhere());
        secondFinger = Anywhere();
        devices.Send(engine::TouchChanged{engine::TouchPhase::Began, *secondFinger, SecondFinger});
        break;
    case Rare::Options:
        // The cog where it shows; elsewhere the key, which opens them on any screen that has no use for it.
        if (const auto cog = pointer.TryAim("optionsBtn")) {
            pointer.Tap(*cog);
        } else {
            pointer.PressKey(engine::Key::Escape);
        }
        break;
    }
    return true;
}

void MonkeyPlayer::FinishHeldMove(engine::PointerDriver& pointer) {
    if (awaySteps > 0 && --awaySteps == 0) {
        pointer.Devices().Send(engine::FocusChanged{true});
    }
    if (secondFinger) {
        pointer.Devices().Send(
            engine::TouchChanged{engine::TouchPhase::Ended, *std::exchange(secondFinger, {}), SecondFinger});
        pointer.Release();
    }
}

engine::Vec2 MonkeyPlayer::Anywhere() {
    const engine::Vec2 share{random.Value(), random.Value()};
    return share * (engine::Engine::Current().GetHost().ScreenSize() - 1.0f);
}

} // namespace ostrel::playtest
