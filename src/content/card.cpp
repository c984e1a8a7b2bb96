/*
 * Keeps a card's data, type and view in step. The setters for data and locks change the card first
 * and then tell the view, if there is one, so that it can read the new state. The two disabling
 * locks are combined before the view hears of them, while the examine locks reach it only when
 * they are cleared.
 */
#include "content/card.h"

#include "content/card_view.h"
#include "content/hero_data.h"
#include "content/records/blessing_data.h"
#include "content/records/monster_data.h"
#include "content/records/treasure_data.h"
#include "map/layout_tile.h"

namespace ostrel {

void IViewCard::ClearCallbacks() {
    for (CardCallback* hook : {&OnClickCallback, &OnEnterCallback, &OnExitCallback, &OnPointerDownCallback,
                               &OnPointerUpCallback}) {
        hook->Clear();
    }
}

void Card::SetCardData(std::shared_ptr<const ICard> shown) {
    data = std::move(shown);

    // Data that matches none of these kinds, null included, leaves the type as it was.
    if (DataAs<MonsterData>()) {
        type = Type::MONSTER;
    } else if (DataAs<TreasureData>()) {
        type = Type::TREASURE;
    } else if (DataAs<LayoutTile>()) {
        type = Type::TILE;
    } else if (DataAs<HeroData>()) {
        type = Type::HERO;
    } else if (DataAs<BlessingData>()) {
        type = Type::BLESSING;
    }

    if (viewCard) {
        viewCard->refreshCard();
    }
}

const ISkillCard* Card::SkillData() const {
    return dynamic_cast<const ISkillCard*>(data.get());
}

// Writing through the result is only valid for a hero that was not created const.
std::shared_ptr<HeroData> Card::ShownHero() const {
    return std::const_pointer_cast<HeroData>(DataAs<HeroData>());
}

void Card::SetViewCard(IViewCard* view) {
    viewCard = view;
}

void Card::SetDisabled(bool value) {
    disabled = value;
    // While the tutorial's lock is on, `SetDisabled(false)` still tells the view true.
    ShowDisabled();
}

void Card::SetTutDisabled(bool value) {
    tut_disabled = value;
    ShowDisabled();
}

void Card::ShowDisabled() const {
    if (viewCard) {
        viewCard->Disable(IsDisabled());
    }
}

void Card::SetExamineDisabled(bool value) {
    examine_disabled = value;
    // Focus is dropped only once neither examine lock is left.
    if (!value && !unexamine_disabled && viewCard) {
        viewCard->OnNavDefocus();
    }
}

void Card::SetUnexamineDisabled(bool value) {
    unexamine_disabled = value;
    if (!value && viewCard) {
        viewCard->OnExamineReleased();
    }
}

void Card::Destroy() {
    // The view goes last, as it may be the card's only owner.
    data = nullptr;
    // The pointer is cleared first, so a call back into the card during `destroy` finds no view.
    if (IViewCard* view = std::exchange(viewCard, nullptr)) {
        view->destroy();
    }
}

} // namespace ostrel
