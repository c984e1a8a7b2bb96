#pragma once

#include "app/widgets/ui_selectable.h"

namespace engine {
class Image;
}

namespace ostrel {

/// The last slot of a loot offer, which shows the treasure that skipping brings.
class SkipLootButton : public UISelectable {
public:
    static void Describe(engine::Schema<SkipLootButton>& schema);

    engine::Vec3 ScreenPosition() const override;

    engine::Ref<engine::Image> buttonSprite;
    engine::Ref<engine::Image> treasureSprite;
};

} // namespace ostrel
