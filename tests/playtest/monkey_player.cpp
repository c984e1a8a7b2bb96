#include "playtest/monkey_player.h"

#include "engine/engine.h"
#include "engine/platform/host.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"

namespace ostrel::playtest {
namespace {

constexpr float TapOdds = 0.3f;
constexpr float DragOdds = 0.1f;
constexpr float LongestDragSeconds = 0.4f;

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

engine::Vec2 MonkeyPlayer::Anywhere() {
    const engine::Vec2 share{random.Value(), random.Value()};
    return share * (engine::Engine::Current().GetHost().ScreenSize() - 1.0f);
}

} // namespace ostrel::playtest
