#include "playtest/monkey_player.h"

#include "engine/engine.h"
#include "engine/platform/host.h"

namespace ostrel::playtest {
namespace {

constexpr float TapOdds = 0.3f;
constexpr float DragOdds = 0.1f;
constexpr float LongestDragSeconds = 0.4f;

} // namespace

void MonkeyPlayer::Act(engine::PointerDriver& pointer) {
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
