/*
 * Links one trophy on the wall to the TrophyRoom above it in the scene, which it must have as a
 * parent. Hovering passes on `advIndex`, by which the room finds the adventure and then asks this
 * trophy where the pop-up should stand.
 */
#include "home/records/trophy.h"

#include "app/game_manager.h"
#include "home/records/trophy_room.h"

namespace ostrel {

static const engine::Registration<Trophy> registration;

void Trophy::Describe(engine::Schema<Trophy>& schema) {
    schema.Field("popupPos", &Trophy::popupPos);
    schema.Field("altPopupPos", &Trophy::altPopupPos);
    schema.Field("advIndex", &Trophy::advIndex);
    schema.Required("highlight", &Trophy::highlight);
    schema.Operation("HoverEnter", &Trophy::HoverEnter);
    schema.Operation("HoverExit", &Trophy::HoverExit);
}

void Trophy::HoverEnter() {
    if (GameManager::instance->ActiveOstrel() != nullptr) {
        Self().GetInParents<TrophyRoom>()->TrophyHover(advIndex);
    }
}

void Trophy::HoverExit() {
    if (GameManager::instance->ActiveOstrel() != nullptr) {
        Self().GetInParents<TrophyRoom>()->TrophyHoverHide();
    }
}

engine::Vec3 Trophy::PopupPosition(float left, float right) const {
    // The two places work only as a pair; with either missing, the pop-up stands on the trophy
    // itself.
    if (!popupPos || !altPopupPos) {
        return Self().WorldPosition();
    }

    const engine::Vec3 usual = popupPos->WorldPosition();
    // With bounds of -5 and 5, a usual place at x 6 gives way to the other one, which is not
    // checked against the bounds.
    return usual.x < left || usual.x > right ? altPopupPos->WorldPosition() : usual;
}

// Focus raises only the highlight, because the room opens the pop-up when its scrolling ends.
// Losing focus has to take back both.
void Trophy::OnNavDefocus() {
    highlight->SetActive(false);
    HoverExit();
}

} // namespace ostrel
