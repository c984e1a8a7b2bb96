/*
 * Shows one tier of the unlock tree and reports clicks on it. `SetTier` comes first and fixes
 * which tier the slot stands for and its icon; `Validate` then reads the current home and can be
 * repeated whenever gold or ownership changes. A click changes nothing in the home: it hands
 * group, tier and icon to the listeners of `openCallback`.
 */
#include "home/screens/unlock_slot.h"

#include "app/game_manager.h"
#include "app/qorv_util.h"
#include "content/locale/texts.h"
#include "engine/render/image.h"
#include "engine/render/screen_space.h"
#include "engine/text/label.h"
#include "home/model/ostrel.h"
#include "home/screens/unlock_offer.h"

namespace ostrel {

static const engine::Registration<UnlockSlot> registration;

namespace {

constexpr float OutOfReachAlpha = 0.5f;
constexpr float VerticalFocusWeight = 3.0f;

} // namespace

void UnlockSlot::Describe(engine::Schema<UnlockSlot>& schema) {
    schema.Required("image", &UnlockSlot::image);
    schema.Required("popupImage", &UnlockSlot::popupImage);
    schema.Required("owned", &UnlockSlot::owned);
    schema.Required("popupOwned", &UnlockSlot::popupOwned);
    schema.Required("popup", &UnlockSlot::popup);
    schema.Required("caption", &UnlockSlot::caption);
    schema.Required("title", &UnlockSlot::title);
    schema.Required("unlocks", &UnlockSlot::unlocks);
    schema.Required("content", &UnlockSlot::content);
    schema.Required("priceScroll", &UnlockSlot::priceScroll);
    schema.Required("price", &UnlockSlot::price);
    schema.Required("chain", &UnlockSlot::chain);
    schema.Operation("Click", &UnlockSlot::Click);
    schema.Operation("HighlightOn", &UnlockSlot::HighlightOn);
    schema.Operation("HighlightOff", &UnlockSlot::HighlightOff);
}

void UnlockSlot::SetTier(TierGroup group, int tier) {
    unLockGroup = group;
    unlockIndex = tier;

    if (const OstrelTierData* entry = Ostrel::GetGroupTierData(group, tier)) {
        Self().SetName("slot_" + entry->id);
        image->SetSprite(UnlockIcon(*entry));
        // The slot must already hang in its row, as the row's children are counted here. A count
        // of 1 means that the slot is alone so far, with no neighbour for the line to come from,
        // even if its tier is chained.
        chain->SetActive(entry->chainded && Self().Parent()->Children().size() > 1);
    }
}

void UnlockSlot::Validate() {
    const Ostrel& home = *CurrentOstrel();
    const bool isOwned = home.HasUnlock(unLockGroup, unlockIndex);
    owned->SetActive(isOwned);
    popupOwned->SetActive(isOwned);
    priceScroll->SetActive(!isOwned);
    // The pop-up borrows the icon that `SetTier` chose, so that must have run before.
    popupImage->SetSprite(image->GetSprite());
    localised.Write();

    const OstrelTierData* entry = Ostrel::GetGroupTierData(unLockGroup, unlockIndex);
    if (entry == nullptr) {
        return;
    }

    const UnlockNeeds needs = UnlockNeeds::Of(home, unLockGroup, unlockIndex);
    price->SetText(std::to_string(entry->cost));
    price->SetColor(needs.gold > 0 ? QorvUtil::Red : QorvUtil::Black);
    // Only a missing tier or prerequisite dims the icon. Lacking gold alone turns the price red
    // and leaves the icon at full strength.
    image->SetColor({1.0f, 1.0f, 1.0f, needs.InReach() ? 1.0f : OutOfReachAlpha});
}

void UnlockSlot::Click() {
    // The pop-up closes before the listeners run, so it does not stay open over what they show.
    HighlightOff();
    openCallback.Fire(unLockGroup, unlockIndex, image->GetSprite());
}

engine::Vec3 UnlockSlot::ScreenPosition() const {
    const auto point = engine::ScreenPositionOf(Self());
    // Height counts threefold: two slots 10 apart vertically report a gap of 30, while a sideways
    // gap keeps its size. Do not use this as the true place on screen.
    return {point.x, point.y * VerticalFocusWeight, 0.0f};
}

void UnlockSlot::OnEnabled() {
    localised.Follow();
}

// Hiding the pop-up here keeps it from being open still when the slot is next enabled.
void UnlockSlot::OnDisabled() {
    localised.Stop();
    HighlightOff();
}

void UnlockSlot::setText() {
    const bool isOwned = CurrentOstrel()->HasUnlock(unLockGroup, unlockIndex);
    unlocks->SetText(UIText(isOwned ? "unlock_unlocked" : "unlock_unlocks"));

    // A tier without data leaves the old title, caption and content standing; only the owned or
    // unowned wording above is renewed.
    if (const OstrelTierData* entry = Ostrel::GetGroupTierData(unLockGroup, unlockIndex)) {
        title->SetText(entry->Name().value_or(""));
        caption->SetText(title->Text());
        content->SetText(UnlockContent(*entry));
    }
}

} // namespace ostrel
