/*
 * Moves the snow wall and clears the rooms it reaches. SetAvalanche has to come first, since it
 * supplies the map that UpdateAvalanche works on. Each update ends in `updateCallback`, which a
 * turn with movement delays until Advance has finished.
 */
#include "run/dungeon/avalanche.h"

#include "app/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "interaction/audio/sound_manager.h"
#include "map/dungeon_layout.h"
#include "map/dungeon_tile.h"

namespace ostrel {

namespace {

constexpr float LookSeconds = 1.0f;
constexpr float SlideSeconds = 1.0f;
constexpr float SlowestRoll = 0.8f;
constexpr float FastestRoll = 1.2f;

const engine::Registration<Avalanche> avalancheRegistration;
const engine::Registration<AvalancheSnow> snowRegistration;

} // namespace

void Avalanche::Describe(engine::Schema<Avalanche>& schema) {
    schema.Required("animator", &Avalanche::animator);
}

void Avalanche::SetAvalanche(DungeonLayout& map, int row) {
    dungeon = &map;
    position = row;
    Self().SetLocalPosition(engine::Vec2(0, position));
    map.SetLimit(DungeonLimits::Type::Up, position);
}

void Avalanche::UpdateAvalanche() {
    // From 2, the first call counts down to 1 and only reports; the second reaches 0, resets the
    // count and moves the wall.
    if (--cooldown > 0) {
        updateCallback.Fire();
        return;
    }

    cooldown = TurnsPerRow;
    // Rows count downwards as the wall advances. The map's limit changes at once, before the slide
    // is shown.
    dungeon->SetLimit(DungeonLimits::Type::Up, --position);
    Start(Advance());
}

engine::Sequence Avalanche::Advance() {
    dungeon->FocusOn(-dungeon->PlayerTile()->X(), -position, 1.0f / AnimationSpeed());
    co_await engine::Seconds(LookSeconds / AnimationSpeed());

    Self().SetLocalPosition(engine::Vec2(0, position));
    animator->SetTrigger("advance");
    SoundManager::TriggerSFXEvent(SFXEventBattle::ThawCard);
    co_await engine::Seconds(SlideSeconds);

    for (DungeonTile* room : dungeon->getTilesAtY(position, true)) {
        room->DestroyMonster(false);
        room->DestroyTreasure(false);
        room->Disconnect();
    }
    updateCallback.Fire();
}

void AvalancheSnow::OnStart() {
    const float pace = engine::DecorRng().Range(SlowestRoll, FastestRoll);
    // The result lies between -1.2 and -0.8 or between 0.8 and 1.2, so no billow comes near a
    // standstill.
    Self().Get<engine::Animator>()->SetFloat("speed", engine::DecorRng().Value() > 0.5f ? -pace : pace);
}

} // namespace ostrel
