#pragma once

#include "battle/trait.h"
#include "engine/scene/component.h"
#include "map/fountain_data.h"

namespace engine {
class Animator;
class Label;
class SortingGroup;
class SpriteRenderer;
} // namespace engine

namespace ostrel {

class FrameCycleAnimation;
class ItemDetails;

/// The figure of a fountain. One that arrives during play spins between good and bad before it shows which.
class DungeonFountain : public engine::Component {
public:
    static void Describe(engine::Schema<DungeonFountain>& schema);

    void SetFountain(FountainData::Name kind, DungeonStyle style, bool flip);
    FountainData::Name Kind() const { return type; }

    /// The traits that its description names.
    const std::vector<Trait>& Traits() const;

    /// Gives nothing away during the reveal.
    void ShowTooltip();
    void HideTooltip();
    ItemDetails* Page() const { return tooltip.Get(); }

    /// Unrolls its name, as it is drunk.
    void ShowScroll();

private:
    void FlipComplete();

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::SpriteRenderer> white;
    engine::Ref<engine::SpriteRenderer> opposite;
    engine::Ref<engine::SpriteRenderer> fountain;
    engine::Ref<engine::Label> flipperName;
    engine::Ref<ItemDetails> tooltip;
    engine::Ref<engine::SortingGroup> visualsSort;

    /// Null for a frozen fountain.
    engine::Ref<FrameCycleAnimation> frameCycleAnimator;
    FountainData::Name type = FountainData::Name::None;
};

} // namespace ostrel
