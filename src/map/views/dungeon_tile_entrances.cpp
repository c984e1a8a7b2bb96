/*
 * Brings the hero and a boss onto a cell with movements whose lengths are divided by
 * AnimationSpeed(). The hero slides in from the left while a coroutine turns the figure once over
 * the same time. A boss takes two stages: its figure is hidden while the map focuses on the cell,
 * and the focus callback then starts the flight from the portrait to the cell. When that has
 * landed, the focus passes to the player's cell, if there is one.
 */
#include "app/game_manager.h"
#include "engine/animation/tween.h"
#include "engine/render/screen_space.h"
#include "engine/render/sprite_renderer.h"
#include "interaction/audio/sound_manager.h"
#include "map/dungeon_layout.h"
#include "map/dungeon_tile.h"
#include "map/views/tile_parts.h"

namespace ostrel {

using engine::Ease;
using engine::Vec3;

namespace {

constexpr float HeroAnimateInTime = 1.0f;
constexpr float HeroRunUp = 10.0f;
constexpr float BossAnimateInTime = 0.75f;
constexpr float PostBossAnimateInDelay = 0.4f;
// Divided by AnimationSpeed() like the durations, so faster animation passes a smaller value to
// FocusOn.
constexpr float EntranceFocusSpeed = 0.5f;

/// How wide the first picture of a figure is on the screen; one unit of the world when there is none.
float ScreenWidthOf(const engine::Node& figure) {
    for (const engine::SpriteRenderer* picture : figure.GetAllInChildren<engine::SpriteRenderer>()) {
        if (const engine::SpritePtr& sprite = picture->GetSprite(); sprite && picture->Self().IsActive()) {
            const float width = sprite->size.x / sprite->pixelsPerUnit;
            return width * glm::length(engine::LocalToScreen(picture->Self()).xAxis);
        }
    }
    return glm::length(engine::ViewOf(figure).xAxis);
}

} // namespace

void DungeonTile::FocusOn(float speed, bool center) {
    dungeon->FocusOnTile(*this, speed, center);
}

void DungeonTile::AnimateHeroIn() {
    engine::Node& spot = *parts->heroPosition;
    // Read before the figure is shifted, since the tween has to end here.
    const Vec3 home = spot.LocalPosition();
    const float seconds = HeroAnimateInTime / AnimationSpeed();

    spot.SetLocalPosition(home - Vec3(HeroRunUp, 0.0f, 0.0f));
    spot.Tween().Move(home, seconds, {.ease = Ease::OutCubic});
    Start(SpinHero(seconds));
}

/// A tween would take the shorter way round, which for a whole turn is none.
engine::Sequence DungeonTile::SpinHero(float seconds) {
    for (float elapsed = 0.0f; elapsed < seconds; elapsed += engine::StepSeconds) {
        // The easing runs ahead of time: halfway through, OutCubic gives 0.875, so the figure
        // stands at -315 degrees.
        parts->heroPosition->SetLocalRotation(-360.0f * engine::Eased(Ease::OutCubic, elapsed / seconds));
        co_await engine::NextFrame();
    }
    // The loop ends before the eased value reaches 1, so the upright pose is set outright.
    parts->heroPosition->SetLocalRotation(0.0f);
}

void DungeonTile::AnimateBossIn(engine::Node& uiBoss, bool isHostage) {
    MonsterPosition(!isHostage)->SetActive(false);

    dungeon->focusCallback.Add(
        this, [this, portrait = engine::Ref(&uiBoss), isHostage] { Start(MoveBoss(portrait, isHostage)); });
    FocusOn(EntranceFocusSpeed / AnimationSpeed(), true);
}

engine::Sequence DungeonTile::MoveBoss(engine::Ref<engine::Node> uiBoss, bool isHostage) {
    engine::Node& spot = *MonsterPosition(!isHostage);
    const Vec3 position = spot.LocalPosition();
    const Vec3 scale = spot.LocalScale();
    // Shown before measuring, as ScreenWidthOf passes over inactive pictures.
    spot.SetActive(true);

    if (uiBoss) {
        uiBoss->SetActive(false);
        // Matches the portrait's width: a figure 100 pixels wide at scale 1 starts at scale 3 for
        // a portrait of 300.
        spot.SetLocalScale(scale.x * engine::ScreenRectOf(*uiBoss).Width() / ScreenWidthOf(spot));
        engine::MoveToScreenPosition(spot, engine::ScreenPositionOf(*uiBoss));
    }

    const float seconds = BossAnimateInTime / AnimationSpeed();
    spot.Tween().Move(position, seconds, {.ease = Ease::InOutBack});
    spot.Tween().Scale(scale, seconds, {.ease = Ease::InOutCubic});
    SoundManager::TriggerSFXEvent(SFXEventGeneral::WhooshToTile);
    // At animation speed 2 this waits 0.375 + 0.2 seconds.
    co_await engine::Seconds(seconds + PostBossAnimateInDelay / AnimationSpeed());

    if (DungeonTile* heroTile = dungeon->PlayerTile()) {
        heroTile->FocusOn(EntranceFocusSpeed / AnimationSpeed(), true);
    }
}

} // namespace ostrel
