/*
 * Fills a fountain's figure with the sprites and texts for its kind and style, then shows it at
 * rest or plays a flip first. Without a flip SetFountain calls FlipComplete itself; with one, the
 * animator runs until the awaited operation of that name is called. FlipComplete sets the
 * animator's "static" bool, which ShowTooltip checks before it opens the panel.
 */
#include "map/views/dungeon_fountain.h"

#include "app/atlas_cache.h"
#include "app/game_manager.h"
#include "app/widgets/frame_cycle_animation.h"
#include "content/locale/locale_manager.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/label.h"
#include "map/views/item_details.h"

namespace ostrel {

static const engine::Registration<DungeonFountain> registration;

void DungeonFountain::Describe(engine::Schema<DungeonFountain>& schema) {
    schema.Required("animator", &DungeonFountain::animator);
    schema.Required("white", &DungeonFountain::white);
    schema.Required("opposite", &DungeonFountain::opposite);
    schema.Required("fountain", &DungeonFountain::fountain);
    schema.Required("flipperName", &DungeonFountain::flipperName);
    schema.Required("tooltip", &DungeonFountain::tooltip);
    schema.Required("visualsSort", &DungeonFountain::visualsSort);
    schema.AwaitedOperation("FlipComplete", &DungeonFountain::FlipComplete);
}

void DungeonFountain::SetFountain(FountainData::Name kind, DungeonStyle style, bool flip) {
    type = kind;

    const LocaleManager* locale = LocaleManager::Instance();
    if (const FountainLocale* texts = locale != nullptr ? locale->GetFountainLocale(kind) : nullptr) {
        flipperName->SetText(texts->name.Text());
        tooltip->SetFountain(texts, false);
    }

    // A look that has no sprite name becomes an empty name, so the set-up goes on.
    const auto named = [kind, style](FountainData::Look look) {
        return FountainData::GetFountainSpriteName(kind, style, look).value_or("");
    };
    white->SetSprite(AtlasCache::getAtlasSprite("ItemsWhite", named({})));
    opposite->SetSprite(AtlasCache::getAtlasSprite("ItemsColour", named({.colour = true, .invert = true})));

    if (style == DungeonStyle::Snow) {
        fountain->SetSprite(AtlasCache::getAtlasSprite("Fountains", named({.colour = true})));
    } else {
        // Looked up for the animated styles alone; FlipComplete tests the reference to tell
        // whether there are frames to run.
        frameCycleAnimator = fountain->Self().Get<FrameCycleAnimation>();
        frameCycleAnimator->SetSprites(named({.colour = true}));
    }

    if (!flip) {
        FlipComplete();
        return;
    }

    animator->SetFloat("speed", AnimationSpeed());
    animator->SetBool("flip", true);
    // Holds for the length of the flip; FlipComplete moves the figure to TileOver.
    visualsSort->SetSortingLayer("TileHighlight");
}

void DungeonFountain::FlipComplete() {
    visualsSort->SetSortingLayer("TileOver");
    animator->SetBool("static", true);

    // The frames start here and not in SetFountain, so they wait until a flip is over.
    if (frameCycleAnimator) {
        frameCycleAnimator->Animate();
    }
}

const std::vector<Trait>& DungeonFountain::Traits() const {
    return tooltip->Traits();
}

void DungeonFountain::ShowTooltip() {
    if (animator->GetBool("static")) {
        tooltip->Show();
    }
}

void DungeonFountain::HideTooltip() {
    tooltip->Hide();
}

void DungeonFountain::ShowScroll() {
    animator->SetFloat("speed", AnimationSpeed());
    animator->SetBool("showScroll", true);
}

} // namespace ostrel
