#pragma once

#include "battle/trait.h"
#include "engine/scene/component.h"

namespace engine {
class Template;
}

namespace ostrel {

class DungeonDeckDisplay;
class FountainNote;
class Hero;
class Tooltip;

/// The explanations of all the hero's traits and fountains: beside the sheet or, for a finger, in a carousel.
class TraitNotes : public engine::Component {
public:
    static void Describe(engine::Schema<TraitNotes>& schema);

    /// The hero's own traits come first, then the fountains, then the traits that those name.
    void UpdateTraitTooltips(const Hero& hero, const std::vector<Trait>& traits);

    void Show(float delay);
    void Hide();
    void showFountains();
    void hideFountains();

private:
    engine::Sequence showTooltipsSequence(float delay);
    engine::Sequence ShowFountainsInTurn();
    void LendTo(DungeonDeckDisplay& display);
    void TakeBack();

    engine::Ref<engine::Node> tooltipPositions;
    engine::Ref<engine::Node> fountainsPositions;
    std::shared_ptr<const engine::Template> fountainTemplate;
    float traitWidth = 350.0f;
    float traitHeight = 150.0f;

    std::vector<engine::Ref<Tooltip>> tooltips;
    std::vector<engine::Ref<FountainNote>> fountains;
    engine::Ref<DungeonDeckDisplay> borrower;
    engine::SequenceHandle tooltips_coro;
    engine::SequenceHandle fountains_coro;
};

} // namespace ostrel
