/*
 * Shows the roster in pages on a fixed set of cards and opens a hero's sheet from them. Turning a
 * page takes two steps: `Page` picks the number and starts the old cards' exit, then the operation
 * `PageRefresh` fills the cards and starts their entry. `Show` locks input, and `ReturnInput`
 * gives it back through the operation "CardsShown". Whether the list or the sheet is open is read
 * from the animator's flags.
 */
#include "home/screens/wendrake_list.h"

#include "content/card.h"
#include "content/hero.h"
#include "engine/animation/animator.h"
#include "home/model/ostrel.h"
#include "home/screens/hero_details.h"
#include "home/screens/home_screen.h"
#include "interaction/audio/sound_manager.h"
#include "presentation/cards/mono_card.h"

namespace ostrel {

static const engine::Registration<WendrakeList> registration;

namespace {

constexpr int CardsOnPage = 4;
constexpr float CardScale = 0.9f;
constexpr float HoveredScale = 1.1f;

} // namespace

void WendrakeList::Describe(engine::Schema<WendrakeList>& schema) {
    schema.Required("cards", &WendrakeList::cards);
    schema.Required("pageLeft", &WendrakeList::pageLeft);
    schema.Required("pageRight", &WendrakeList::pageRight);
    schema.Required("hint", &WendrakeList::hint);
    schema.Required("emptyNote", &WendrakeList::emptyNote);
    schema.Required("heroDetails", &WendrakeList::heroDetails);

    schema.Operation("Page", &WendrakeList::Page);
    schema.Operation("Close", &WendrakeList::Close);
    schema.AwaitedOperation("PageRefresh", &WendrakeList::PageRefresh);
    schema.AwaitedOperation("CardsShown", &WendrakeList::ReturnInput);
    schema.AwaitedOperation("DetailsShown", &WendrakeList::ReturnInput);
}

void WendrakeList::Show() {
    HomeScreen().LockInput();
    Page(0);
    Animation().SetBool("showing", true);
    SoundManager::TriggerSFXEvent(SFXEventGeneral::ButtonDown);
    SoundManager::TriggerSFXEvent(SFXEventGeneral::Scroll_Unroll);

    for (MonoCard* card : cards) {
        card->Self().SetLocalScale(CardScale);
        card->cardHoverTargetScale = HoveredScale;
        // The cards are reused at each opening; without clearing, one click would call
        // `CardClicked` once for every time the list was shown.
        card->ClearCallbacks();
        card->OnClickCallback.Add(this, &WendrakeList::CardClicked);
    }
}

void WendrakeList::Close() {
    if (!Animation().GetBool("showing")) {
        return;
    }

    Animation().SetBool("showing", false);
    HomeScreen().SetState(OstrelState::MissingRooms);
    SoundManager::TriggerSFXEvent(SFXEventGeneral::ButtonDown);
    SoundManager::TriggerSFXEvent(SFXEventGeneral::Scroll_RollUp);
}

void WendrakeList::Page(int dir) {
    // Rounds up: 9 heroes give (9 + 3) / 4 = 3 pages, 8 give 2 and none gives 0.
    pages = (static_cast<int>(CurrentOstrel()->wendrakes.size()) + CardsOnPage - 1) / CardsOnPage;
    // The lower bound is applied last, because an empty roster makes `pages - 1` equal -1 and the
    // page must still be 0. The clamp also pulls the page back when the roster has shrunk: page 2
    // becomes 1 once only 8 heroes are left.
    page = std::max(std::min(page + dir, pages - 1), 0);
    paging_dir = dir;

    // The old cards leave while both entry flags are down. With 0 no flag changes, so there is no
    // exit to play.
    if (dir != 0) {
        Animation().SetBool("pageLeftOut", dir > 0);
        Animation().SetBool("pageRightOut", dir < 0);
        Animation().SetBool("pageLeftIn", false);
        Animation().SetBool("pageRightIn", false);
    }
}

NavList WendrakeList::NavCards() const {
    NavList shown;
    for (MonoCard* card : cards) {
        // On a page that is not full the spare cards are switched off, and navigation must not
        // land on them.
        if (card->Self().IsActiveSelf()) {
            shown.emplace_back(card);
        }
    }
    return shown;
}

void WendrakeList::ShowDetails(MonoCard* card) {
    if (card == nullptr || IsShowingDetails()) {
        return;
    }

    // Paired with the removal in `CloseDetails`, so that one listener at most is waiting.
    heroDetails->CloseBallback.Add(this, &WendrakeList::CloseDetails);
    heroDetails->SetHero(card->CardObj()->ShownHero());
    Animation().SetBool("showing_details", true);
    card->HighlightOff();
    SoundManager::TriggerSFXEvent(SFXEventGeneral::ButtonDown);
}

void WendrakeList::CloseDetails() {
    heroDetails->CloseBallback.RemoveAll(this);
    Animation().SetBool("showing_details", false);
    SoundManager::TriggerSFXEvent(SFXEventGeneral::ButtonDown);
    HomeScreen().SetState(OstrelState::Wendrakes);
}

bool WendrakeList::IsShowingDetails() const {
    return Animation().GetBool("showing_details");
}

void WendrakeList::Customising() {
    Animation().SetBool("customise", true);
}

void WendrakeList::CustomiseClosed() {
    Animation().SetBool("customise", false);
}

void WendrakeList::RefreshCards() {
    for (MonoCard* card : cards) {
        // Cards that have not shown a hero yet have nothing to redraw.
        if (card->CardObj()) {
            card->refreshCard();
        }
    }
    heroDetails->RefreshHero();
}

engine::Animator& WendrakeList::Animation() const {
    return *Self().Get<engine::Animator>();
}

void WendrakeList::CardClicked(CardEvent& event) {
    if (Animation().GetBool("showing") && !IsShowingDetails()) {
        // Clicks during the closing slide or under an open sheet are left unhandled. If the
        // clicked view is no `MonoCard`, the cast gives null and `ShowDetails` returns without
        // opening anything.
        event.handled = true;
        HomeScreen().SetState(OstrelState::WendrakesDetails);
        ShowDetails(dynamic_cast<MonoCard*>(event.card.ViewCard()));
    }
}

void WendrakeList::PageRefresh() {
    const auto& heroes = CurrentOstrel()->wendrakes;
    // Page 2 begins at hero 8. With 9 heroes the first card shows the last hero, and the other
    // cards are switched off without reading past the end of the list.
    int index = page * CardsOnPage;
    for (MonoCard* card : cards) {
        card->Self().SetActive(index < std::ssize(heroes));
        if (index < std::ssize(heroes)) {
            card->Show(heroes[index]->heroData());
        }
        ++index;
    }

    hint->SetActive(!heroes.empty());
    emptyNote->SetActive(heroes.empty());
    pageLeft->SetActive(CanPageLeft());
    pageRight->SetActive(CanPageRight());

    Animation().SetBool("pageLeftOut", false);
    Animation().SetBool("pageRightOut", false);
    // A direction of 0, as at the first opening, enters the same way as a step forward.
    Animation().SetBool("pageLeftIn", paging_dir >= 0);
    Animation().SetBool("pageRightIn", paging_dir < 0);
}

void WendrakeList::ReturnInput() {
    HomeScreen().UnlockInput();
}

} // namespace ostrel
