/*
 * Shows a tier by lighting that many stars in both the row and the column, so switching between
 * the two needs no new count.
 */
#include "presentation/cards/tier_stars.h"

namespace ostrel {

static const engine::Registration<TierStars> registration;

void TierStars::Describe(engine::Schema<TierStars>& schema) {
    schema.Required("horizontal", &TierStars::horizontal);
    schema.Required("vertical", &TierStars::vertical);
}

void TierStars::SetTier(int tier) {
    for (const engine::Node* row : {horizontal.Get(), vertical.Get()}) {
        for (int i = 0; i < row->ChildCount(); ++i) {
            // Tier 2 lights children 0 and 1.
            row->Child(i)->SetActive(i < tier);
        }
    }
}

void TierStars::ShowColumn(bool column) {
    vertical->SetActive(column);
    horizontal->SetActive(!column);
}

} // namespace ostrel
