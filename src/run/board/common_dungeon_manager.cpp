/*
 * Holds what the other parts of the board share: the fields read from the scene, access to the
 * input manager, a card's view and the hero's cell, the clean-up, and the fading of buttons.
 */
#include "run/board/common_dungeon_manager.h"

#include "app/widgets/ui_selectable.h"
#include "content/card.h"
#include "content/hero.h"
#include "engine/render/image.h"
#include "engine/render/sprite_renderer.h"
#include "map/dungeon_layout.h"
#include "presentation/cards/mono_card.h"

namespace ostrel {

namespace {

constexpr float DeactivatedButtonColor = 0.7f;

} // namespace

void CommonDungeonManager::Describe(engine::Schema<CommonDungeonManager>& schema) {
    // The required nodes are used without a test while a card is placed, whereas cardoutline is
    // optional and is checked first.
    schema.Required("dungeonLayout", &CommonDungeonManager::dungeonLayout);
    schema.Required("mousePlaceablePosition", &CommonDungeonManager::mousePlaceablePosition);
    schema.Required("mousePlaceableTilePosition", &CommonDungeonManager::mousePlaceableTilePosition);
    schema.Required("mousePlacingTile", &CommonDungeonManager::mousePlacingTile);
    schema.Field("unhighlightedSelect", &CommonDungeonManager::unhighlightedSelect);
    schema.Field("hand_pos", &CommonDungeonManager::hand_pos);
    schema.Field("cardoutline", &CommonDungeonManager::cardoutline);
    schema.Field("mouseLimitScreenPercent", &CommonDungeonManager::mouseLimitScreenPercent);
    schema.Field("bottomMouseLimitOffsetPercent", &CommonDungeonManager::bottomMouseLimitOffsetPercent);
}

MonoCard* CommonDungeonManager::ViewOf(const Card& card) {
    // Also null when the view is of another kind.
    return dynamic_cast<MonoCard*>(card.ViewCard());
}

InputManager& CommonDungeonManager::Input() {
    return *InputManager::Find();
}

DungeonTile* CommonDungeonManager::HeroTile() const {
    return hero ? hero->CurrentTile() : nullptr;
}

void CommonDungeonManager::ReleaseBoardState() {
    placing_card = nullptr;
    placing_monster = nullptr;
    placing_treasure = nullptr;
    hand.clear();
    nav_list.clear();

    // Tested although it is required, since the sprite may be gone before the board while a scene
    // is torn down.
    if (mousePlacingTile) {
        mousePlacingTile->SetSprite(nullptr);
    }
}

void CommonDungeonManager::ActivateButtonVisuals(engine::Image* visuals, bool activate) {
    Start(FadeButton(visuals, activate));
}

engine::Sequence CommonDungeonManager::FadeButton(engine::Ref<engine::Image> visuals, bool activate) {
    const float target = activate ? 1.0f : DeactivatedButtonColor;
    const float step = activate ? engine::StepSeconds : -engine::StepSeconds;
    // Begins at the opposite end whatever colour the picture has now. The way from 0.7 to 1 at one
    // StepSeconds per frame takes about 0.3 seconds.
    float grey = activate ? DeactivatedButtonColor : 1.0f;

    // Comparing floats exactly works because Clamp returns the limit itself once a step passes it.
    // The loop also ends when the picture is destroyed.
    while (visuals && grey != target) {
        grey = engine::Clamp(grey + step, DeactivatedButtonColor, 1.0f);
        visuals->SetColor({grey, grey, grey, 1.0f});
        co_await engine::NextFrame();
    }
}

} // namespace ostrel
