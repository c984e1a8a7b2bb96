/*
 * Runs the shop panel, from the rows of slots to the purchase. A slot's click leads to
 * `ShowDetails`, which records the group and tier that `setText` and `DoBuild` then work from. The
 * animator's flags "showing", "showing_details" and "examine" double as the panel's state: methods
 * test them before they act, and each change of pane also tells the home screen its new state. The
 * slots are made once and brought up to date at each `Show`.
 */
#include "home/screens/unlock_tree.h"

#include "app/qorv_util.h"
#include "content/hero_data.h"
#include "content/locale/locale_manager.h"
#include "content/locale/texts.h"
#include "content/records/blessing_data.h"
#include "engine/animation/animator.h"
#include "engine/core/strings.h"
#include "engine/render/image.h"
#include "engine/scene/template.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_input.h"
#include "home/model/ostrel.h"
#include "home/model/ostrel_room_data.h"
#include "home/screens/equipment_cards.h"
#include "home/screens/hero_details.h"
#include "home/screens/home_screen.h"
#include "home/screens/unlock_offer.h"
#include "interaction/audio/sound_manager.h"
#include "interaction/input/input_style.h"
#include "presentation/cards/mono_card.h"

namespace ostrel {

static const engine::Registration<UnlockTree> registration;

namespace {

constexpr float UnrollSpeed = 2.0f;

} // namespace

void UnlockTree::Describe(engine::Schema<UnlockTree>& schema) {
    schema.Required("rowTemplate", &UnlockTree::rowTemplate);
    schema.Required("slotTemplate", &UnlockTree::slotTemplate);
    schema.Required("wendrakesRows", &UnlockTree::wendrakesRows);
    schema.Required("blessingsRows", &UnlockTree::blessingsRows);
    schema.Required("lootRows", &UnlockTree::lootRows);
    schema.Required("miscRows", &UnlockTree::miscRows);
    schema.Required("purse", &UnlockTree::purse);
    schema.Required("detailsIcon", &UnlockTree::detailsIcon);
    schema.Required("detailsTitle", &UnlockTree::detailsTitle);
    schema.Required("detailsContent", &UnlockTree::detailsContent);
    schema.Required("requirements", &UnlockTree::requirements);
    schema.Required("cost", &UnlockTree::cost);
    schema.Required("buildBtn", &UnlockTree::buildBtn);
    schema.Required("ownedMark", &UnlockTree::ownedMark);
    schema.Required("mcard", &UnlockTree::mcard);
    schema.Required("lootCardsPos", &UnlockTree::lootCardsPos);
    schema.Required("carosel", &UnlockTree::carosel);
    schema.Required("examine", &UnlockTree::examine);
    schema.Required("classDetails", &UnlockTree::classDetails);

    schema.Operation("Build", &UnlockTree::Build);
    schema.Operation("Examine", &UnlockTree::Examine);
    schema.Operation("Close", &UnlockTree::Close);
    schema.Operation("CloseDetails", &UnlockTree::CloseDetails);
    schema.AwaitedOperation("UnlockInput", &UnlockTree::UnlockInput);
}

void UnlockTree::Show() {
    // Later calls reuse the slots, so their `openCallback` is not hooked up twice. `Validate`
    // still runs for each of them, since gold and unlocks may have changed since the last time.
    if (unlocks.empty()) {
        MakeSlots();
    }
    for (UnlockSlot* slot : unlocks) {
        slot->Validate();
    }
    purse->SetText(engine::GroupDigits(CurrentOstrel()->Gold()));

    Self().SetActive(true);
    Animation().SetBool("showing", true);
    SoundManager::TriggerSFXEvent(SFXEventGeneral::ButtonDown);
}

void UnlockTree::ShowDetails(TierGroup group, int tier, UnlockSlot::Icon sprite) {
    const OstrelTierData* entry = Ostrel::GetGroupTierData(group, tier);
    // Clicks are ignored while the panel is closing or when details are already open, so the
    // recorded tier cannot change under an open pane.
    if (entry == nullptr || !Animation().GetBool("showing") || Animation().GetBool("showing_details")) {
        return;
    }

    // Group, tier and flag must all be set before `setText`, which returns at once without the
    // flag and looks the entry up by the other two.
    currentGroup = group;
    currentTier = tier;
    Animation().SetBool("showing_details", true);
    detailsIcon->SetSprite(std::move(sprite));
    setText();
    ShowPreview(*entry);

    HomeScreen().SetState(OstrelState::ExpandDetails);
    SoundManager::TriggerSFXEvent(SFXEventGeneral::ButtonDown);
}

void UnlockTree::Examine() {
    if (!Animation().GetBool("showing_details") || Animation().GetBool("examine")) {
        return;
    }

    // `ShowPreview` decides the branch: a hero is present only for a class, and `previewable` is
    // set only for a blessing. With equipment neither holds, and nothing happens.
    if (preview_class) {
        classDetails->SetHero(preview_class);
        // `CloseExamine` takes this listener off again. Without that, each visit to the sheet
        // would add another and closing would run several times.
        classDetails->CloseBallback.Add(this, &UnlockTree::CloseExamine);
        Animation().SetBool("examine", true);
        HomeScreen().SetState(OstrelState::ExpandDetailsExamine);
    } else if (previewable) {
        mcard->ToggleScoll(false);
    }
}

// The tests run from left to right and stop at the first refusal. `Unlock` stands last because it
// makes the purchase, so it is reached only with a tier chosen and nothing lacking; if it refuses
// too, the panel stays open and false is returned.
bool UnlockTree::DoBuild() {
    // The purchase rules ask nothing for the far regions' rooms, and a gamepad does not go through the
    // button.
    if (currentTier <= 0 || !UnlockNeeds::Of(*CurrentOstrel(), currentGroup, currentTier).Text().empty() ||
        !HomeScreen().Unlock(currentGroup, currentTier)) {
        return false;
    }

    SoundManager::TriggerSFXEvent(SFXEventTreasures::Equip_Coinbag);
    Animation().SetBool("showing", false);
    Animation().SetBool("showing_details", false);
    HomeScreen().SetState(OstrelState::MissingRooms);
    return true;
}

// A button can still be pressed while its pane slides away, so each way out first sees that it is still open.
void UnlockTree::Close() {
    if (Animation().GetBool("showing")) {
        Animation().SetBool("showing", false);
        HomeScreen().SetState(OstrelState::MissingRooms);
        SoundManager::TriggerSFXEvent(SFXEventGeneral::ButtonDown);
    }
}

void UnlockTree::CloseDetails() {
    if (Animation().GetBool("showing_details")) {
        // With the tier at 0 `DoBuild` refuses, so a late press on the buy button while the pane
        // slides away buys nothing.
        currentTier = 0;
        Animation().SetBool("showing_details", false);
        HomeScreen().SetState(OstrelState::Expand);
    }
}

// Runs when the class sheet reports that it is closed, and leads back to the details, which stay
// open beneath it.
void UnlockTree::CloseExamine() {
    classDetails->CloseBallback.RemoveAll(this);
    Animation().SetBool("examine", false);
    HomeScreen().SetState(OstrelState::ExpandDetails);
    SoundManager::TriggerSFXEvent(SFXEventGeneral::ButtonDown);
}

void UnlockTree::OnCreated() {
    // A language change can come while the panel is shut; `setText` then returns early, and the
    // next `ShowDetails` writes the texts afresh.
    LocaleManager::OnLocaleChanged.Add(this, &UnlockTree::setText);
    lootCardsPos->onViewMade.Add(this, &UnlockTree::MakeReadable);
}

engine::Animator& UnlockTree::Animation() const {
    return *Self().Get<engine::Animator>();
}

void UnlockTree::UnlockInput() {
    // Drops the selected control before the home screen takes input again.
    engine::UiInput::Current().Select(nullptr);
    HomeScreen().UnlockInput();
}

void UnlockTree::MakeSlots() {
    const OstrelTierTree& tree = *Ostrel::Tree();
    MakeRows(tree.wendrakesGroup, *wendrakesRows, 1);
    MakeRows(tree.blessingsGroup, *blessingsRows, 1);
    MakeRows(tree.lootGroup, *lootRows, 1);

    // The first room of a far region is a quest's reward, like all of the base group.
    MakeRows(tree.miscGroup, *miscRows, 2);
}

// Makes a row for each group and a slot for each tier from `firstTier` on. Tiers count from 1, so
// the loop includes the size itself: three tiers with `firstTier` 2 give slots for 2 and 3. A
// group with fewer tiers than `firstTier` still gets its row, but an empty one.
void UnlockTree::MakeRows(const std::vector<OstrelTierGroup>& groups, engine::Node& holder, int firstTier) {
    for (const OstrelTierGroup& group : groups) {
        engine::Node* row = rowTemplate->Instantiate(&holder);
        for (int tier = firstTier; tier <= std::ssize(group.tierData); ++tier) {
            auto* slot = slotTemplate->Instantiate<UnlockSlot>(row);
            // The slot is made inside the row first, because `SetTier` counts the row's children
            // to decide on the chain.
            slot->SetTier(group.group, tier);
            slot->openCallback.Add(this, &UnlockTree::ShowDetails);
            unlocks.emplace_back(slot);
        }
    }
}

void UnlockTree::setText() {
    if (!Animation().GetBool("showing_details")) {
        return;
    }

    const Ostrel& home = *CurrentOstrel();
    // The lookup is not tested for null: "showing_details" is raised only after `ShowDetails` has
    // found this same entry.
    const OstrelTierData& entry = *Ostrel::GetGroupTierData(currentGroup, currentTier);
    const bool owned = home.HasUnlock(currentGroup, currentTier);
    const std::string verb = UIText(owned ? "unlock_unlocked" : "unlock_unlocks");
    // An owned tier lacks nothing, even when the purse no longer covers its price, so the
    // requirements line stays blank.
    const std::string lacking = owned ? "" : UnlockNeeds::Of(home, currentGroup, currentTier).Text();

    detailsTitle->SetText(entry.Name().value_or(""));
    detailsContent->SetText(entry.blessing ? entry.blessing->GetDescription()
                                           : verb + "<br>" + UnlockContent(entry));
    requirements->SetText(lacking);
    cost->SetText(engine::GroupDigits(entry.cost));

    ownedMark->SetActive(owned);
    buildBtn->Self().SetActive(!owned);
    // The button follows the same text that `DoBuild` tests, so what it offers and what a purchase
    // allows agree. Its labels are coloured by hand to match.
    buildBtn->SetInteractable(lacking.empty());
    for (engine::Label* label : buildBtn->Self().GetAllInChildren<engine::Label>()) {
        label->SetColor(lacking.empty() ? QorvUtil::Black : QorvUtil::MidGrey);
    }
}

// Resets the preview before choosing a new one. A blessing comes before a class, and equipment is
// fanned out only when there is neither. Otherwise nothing is shown.
void UnlockTree::ShowPreview(const OstrelTierData& entry) {
    preview_class = nullptr;
    previewable = entry.blessing != nullptr;
    const bool hasCard = previewable || (entry.room && entry.room->roomClass);

    // The shared card still carries the handlers of the last preview. Left in place, a blessing's
    // unrolling would run together with a class's `Examine`.
    mcard->ClearCallbacks();
    mcard->Self().SetActive(hasCard);
    examine->SetActive(hasCard);
    lootCardsPos->Hide();

    if (previewable) {
        ShowBlessing(entry);
    } else if (hasCard) {
        ShowClass(entry);
    } else if (!entry.equipment.empty()) {
        lootCardsPos->Show(entry.equipment, {});
    }
}

void UnlockTree::ShowBlessing(const OstrelTierData& entry) {
    mcard->Show(entry.blessing);
    // Releasing the pointer on the card unrolls it and brings up the tooltips; leaving the card
    // undoes both.
    mcard->OnPointerUpCallback.Add(this, [this](CardEvent&) {
        mcard->ScrollUp(UnrollSpeed, false);
        mcard->ShowTooltips(false);
    });
    mcard->OnExitCallback.Add(this, [this](CardEvent&) {
        mcard->ScrollDown();
        mcard->HideTooltips();
    });
}

void UnlockTree::ShowClass(const OstrelTierData& entry) {
    preview_class = std::make_shared<HeroData>();
    preview_class->Randomise();
    // The class is set after the random draw, so that the room's class stands whatever the draw
    // brought. Card and sheet share this one hero, so `Examine` opens the same one that the card
    // shows.
    preview_class->SetClass(entry.room->roomClass);

    mcard->Show(preview_class);
    mcard->OnPointerUpCallback.Add(this, [this](CardEvent&) { Examine(); });
}

/// The three cards at the front of the fan unroll: at a tap, or under the mouse.
void UnlockTree::MakeReadable(MonoCard& view, int index) {
    // Asked anew at each event, since the carousel moves after the handlers are added. With card 4
    // in front, cards 3, 4 and 5 answer and card 6 does not; during a drag none does.
    const auto atFront = [this, index] {
        return !carosel->IsDragging() && std::abs(carosel->Index() - index) <= 1;
    };

    // A target of 1 keeps the card from growing under the mouse; hovering only unrolls it.
    view.cardHoverTargetScale = 1.0f;
    view.OnPointerUpCallback.Add(this, [&view, atFront](CardEvent&) {
        // By touch a tap toggles the card, while the enter and leave handlers below serve the
        // other input styles. The tests keep one gesture from working the card twice.
        if (UsingTouch() && atFront()) {
            view.ToggleScoll(true);
        }
    });
    view.OnEnterCallback.Add(this, [&view, atFront](CardEvent&) {
        if (!UsingTouch() && atFront()) {
            view.ScrollUp(UnrollSpeed, false);
        }
    });
    view.OnExitCallback.Add(this, [&view, atFront](CardEvent&) {
        if (!UsingTouch() && atFront()) {
            view.ScrollDown();
        }
    });
}

} // namespace ostrel
