/*
 * Fills the trophy wall from the campaign's adventures and shows those that the home has
 * completed. Show assigns the shelves, rebuilds the list of focusable elements and starts the
 * zoom, which ends in ShowAfterFocus. When the focus moves, CenterNav sets a scroll target and
 * OnUpdate glides towards it, opening the focused trophy's pop-up on arrival. `target_pos` holds a
 * value only while there is somewhere to scroll to, and `advIndex` ties a trophy to its adventure
 * throughout.
 */
#include "home/records/trophy_room.h"

#include "app/widgets/ui_selectable.h"
#include "content/quests/quest_data.h"
#include "content/quests/quest_manager.h"
#include "content/quests/region_data.h"
#include "content/records/monster_data.h"
#include "engine/animation/animator.h"
#include "engine/assets/loader.h"
#include "engine/render/atlas.h"
#include "engine/render/image.h"
#include "engine/text/label.h"
#include "engine/ui/scroll_view.h"
#include "home/model/ostrel.h"
#include "home/records/trophy.h"
#include "home/screens/ostrel_state_manager.h"
#include "interaction/audio/sound_manager.h"
#include "presentation/cards/mono_card.h"
#include "presentation/cards/tier_stars.h"

namespace ostrel {

static const engine::Registration<TrophyRoom> registration;

namespace {

// The trophies' shelves are taken to lie between -2070 and 2070 in x, with 0 at the middle of the
// wall.
constexpr float WallHalfWidth = 2070.0f;
constexpr float Middle = 0.5f;

} // namespace

void TrophyRoom::Describe(engine::Schema<TrophyRoom>& schema) {
    schema.Base<RecordRoom>();
    schema.Required("scroll", &TrophyRoom::scroll);
    schema.Required("allTrophies", &TrophyRoom::allTrophies);
    schema.Required("popup", &TrophyRoom::popup);
    schema.Required("popupCard", &TrophyRoom::popupCard);
    schema.Required("popupTrophyName", &TrophyRoom::popupTrophyName);
    schema.Required("journal", &TrophyRoom::journal);
    schema.Required("popupBoundsLeft", &TrophyRoom::popupBoundsLeft);
    schema.Required("popupBoundsRight", &TrophyRoom::popupBoundsRight);
    schema.Operation("ShowJournal", &TrophyRoom::ShowJournal);
}

void TrophyRoom::Show() {
    // This must come first, as the loop below compares the `advIndex` that it hands out.
    AssignShelves();

    const std::vector<int> completed = CurrentOstrel()->CompleteQuests();
    navs.clear();
    for (Trophy* trophy : allTrophies) {
        const bool won = std::ranges::count(completed, trophy->advIndex) > 0;
        trophy->Self().SetActive(won);
        if (won) {
            // Only trophies that are won can take the focus. The list is emptied beforehand, so
            // opening the room again adds nothing twice.
            navs.emplace_back(trophy);
        }
    }
    // The journal is added whatever was won, so a home without trophies still has something to
    // focus on.
    navs.emplace_back(journal);

    Start(ZoomIn());
}

void TrophyRoom::AssignShelves() {
    const auto pictures = engine::Loader::Current().Get<engine::Atlas>("Sprites/Ostrel/Trophies");

    auto next = allTrophies.begin();
    for (const auto& region : GameManager::instance->Quests()->Regions()) {
        for (const auto& adventure : region->adventures) {
            // Adventures are dealt out region by region until the trophies run out; any further
            // ones get no place. If there are more trophies than adventures, the rest keep the
            // `advIndex` they were authored with.
            if (next != allTrophies.end()) {
                Trophy& trophy = **next++;
                trophy.advIndex = adventure->Id();
                trophy.Self().Get<engine::Image>()->SetSprite(pictures->Find(adventure->trophySprite));
            }
        }
    }
}

void TrophyRoom::ShowAfterFocus() {
    // A room that is opened starts from the middle of the wall, while one that is already showing
    // keeps its scroll target.
    if (!IsShowing()) {
        target_pos = Middle;
    }

    // ShowJournal sets this flag, and it would otherwise still be set when the room next opens.
    Animation().SetBool("hideclose", false);
    RecordRoom::ShowAfterFocus();
}

void TrophyRoom::Close() {
    RecordRoom::Close();
    TrophyHoverHide();
    SoundManager::TriggerSFXEvent(SFXEventGeneral::ButtonDown);
}

bool TrophyRoom::IsJournal(const INavigable* nav) const {
    return nav == journal.Get();
}

void TrophyRoom::ShowJournal() {
    // Once the room is closing, the journal would have no room to come back to.
    if (IsShowing()) {
        Animation().SetBool("hideclose", true);
        GameManager::instance->ostrel->OpenJournal(0, true);
    }
}

void TrophyRoom::ForceRebuild() {
    scroll->SetHorizontalPosition(Middle);
}

void TrophyRoom::TrophyHover(int index) {
    const auto adventure = GameManager::instance->Quests()->getAdventureByIndex(index);
    const auto quest = adventure ? adventure->LastQuest() : nullptr;
    const auto trophy =
        std::ranges::find_if(allTrophies, [&](Trophy* shown) { return shown->advIndex == index; });
    // An unknown adventure, one without a last quest or one without a trophy on the wall leaves
    // the pop-up as it was.
    if (!quest || trophy == allTrophies.end()) {
        return;
    }

    popupTrophyName->SetText(adventure->trophyName.Text());
    // A last quest without a boss hides the card, since it would otherwise still show the boss of
    // the trophy before.
    popupCard->Self().SetActive(quest->boss != nullptr);
    if (quest->boss) {
        popupCard->Show(quest->boss);
        popupCard->ShowTierInPlaceOfLevel(quest->tier);
    }

    popup->SetWorldPosition(
        (*trophy)->PopupPosition(popupBoundsLeft->WorldPosition().x, popupBoundsRight->WorldPosition().x));
    Animation().SetBool("showing_popup", true);
}

void TrophyRoom::TrophyHoverHide() {
    Animation().SetBool("showing_popup", false);
}

bool TrophyRoom::IsShowingPopup() const {
    return Animation().GetBool("showing_popup");
}

void TrophyRoom::CenterNav(INavigable* nav) {
    // This is null for the journal as well as for no element at all, so the two cases are told
    // apart by `nav` below.
    tohighlight = dynamic_cast<Trophy*>(nav);
    target_pos.reset();
    if (nav == nullptr) {
        return;
    }

    RememberFocus(*nav);
    // The journal is reached by scrolling to the middle; a trophy replaces this with a target of
    // its own.
    target_pos = Middle;
    if (tohighlight) {
        // The position is that of the trophy's parent, not of the trophy. An x of 1035 is (1035 +
        // 2070) / 4140 = 0.75 of the way along, which is stretched to 0.85.
        const float x = tohighlight->Self().Parent()->LocalPosition().x;
        target_pos = OvershootingScroll((x + WallHalfWidth) / (2.0f * WallHalfWidth));
    }
}

void TrophyRoom::OnUpdate() {
    // While the scroll view is not live the target is kept, so the glide begins once it is.
    if (!target_pos || !scroll->IsLive()) {
        return;
    }

    scroll->SetHorizontalPosition(GlideScroll(scroll->HorizontalPosition(), target_pos));
    // GlideScroll has just cleared the target if the glide is over. The next update returns early,
    // so the pop-up is opened once for each glide; the journal has no trophy and opens none.
    if (!target_pos && tohighlight) {
        tohighlight->HoverEnter();
    }
}

} // namespace ostrel
