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

/// It stands in the cards' row, and is measured as they are so that the focus can step onto it.
engine::Vec3 SkipLootButton::ScreenPosition() const {
    return {engine::ScreenPositionOf(Self()), 0.0f};
}

} // namespace ostrel
