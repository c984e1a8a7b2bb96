/*
 * Ties a row's arrows to the HeroCustomise panel: Page passes on the row's own feature with the
 * direction, and the panel changes the hero. The row itself keeps nothing of the hero's looks.
 */
#include "home/screens/hero_customisation_slot.h"

#include "home/screens/hero_customise.h"

namespace ostrel {

static const engine::Registration<HeroCustomisationSlot> registration;

void HeroCustomisationSlot::Describe(engine::Schema<HeroCustomisationSlot>& schema) {
    // The member `type` is authored under the name "feature".
    schema.Required("feature", &HeroCustomisationSlot::type);
    schema.Required("highlight", &HeroCustomisationSlot::highlight);
    schema.Required("heroCustomise", &HeroCustomisationSlot::heroCustomise);
    schema.Operation("Page", &HeroCustomisationSlot::Page);
}

void HeroCustomisationSlot::Page(int dir) {
    heroCustomise->SlotPage(type, dir);
}

} // namespace ostrel
