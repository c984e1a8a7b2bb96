#include "run/loot/skip_loot_button.h"

#include "engine/render/image.h"
#include "engine/render/screen_space.h"

namespace ostrel {

static const engine::Registration<SkipLootButton> registration;

void SkipLootButton::Describe(engine::Schema<SkipLootButton>& schema) {
    schema.Base<UISelectable>();
    schema.Required("buttonSprite", &SkipLootButton::buttonSprite);
    schema.Required("treasureSprite", &SkipLootButton::treasureSprite);
}

/// It stands in the cards' row and is measured as they are, heights weighing three times, so that the stick
/// steps from the last card onto it.
engine::Vec3 SkipLootButton::ScreenPosition() const {
    constexpr float VerticalWeight = 3.0f;
    const engine::Vec2 onScreen = engine::ScreenPositionOf(Self());
    return {onScreen.x, VerticalWeight * onScreen.y, 0.0f};
}

} // namespace ostrel
