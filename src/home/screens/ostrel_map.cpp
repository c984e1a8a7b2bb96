/*
 * Builds the world map, shows it and plays the reveal of newly opened adventures. SetOstrel has to
 * come first, since it stores the home and creates the buttons and padlocks the rest works on.
 * Show then sets those up from the player's progress, collects unseen journal pages and raises the
 * animator's "showing" flag. ShowComplete starts the Reveal sequence, which brings the buttons in,
 * opens padlocks and finishes with a journal page. Apart from that, CenterNav and Scroll only
 * store glide targets and stick speed, and OnUpdate applies them to the scroll view.
 */
#include "home/screens/ostrel_map.h"

#include "content/locale/locale_manager.h"
#include "content/quests/quest_manager.h"
#include "content/quests/region_data.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/render/image.h"
#include "engine/scene/template.h"
#include "engine/text/label.h"
#include "engine/ui/scroll_view.h"
#include "home/model/ostrel.h"
#include "home/records/record_room.h"
#include "home/screens/card_pager.h"
#include "home/screens/map_adventure_btn.h"
#include "home/screens/ostrel_state_manager.h"
#include "home/screens/world_map_places.h"
#include "interaction/audio/sound_manager.h"
#include "persistence/online/achievement_manager.h"
#include "presentation/cards/tier_stars.h"

namespace ostrel {

static const engine::Registration<OstrelMap> registration;

namespace {

// Only these regions get a padlock in AddRegion. Other regions still enter `unlockedRegions`, but
// there is no padlock to open for them.
constexpr std::array LockedRegions{Region::Grasslands, Region::Glacier, Region::Jungle, Region::PirateCoast,
                                   Region::Mines};
// Half the map's extent around its middle. CenterNav uses it to turn a position into a share of
// the map from 0 to 1.
constexpr engine::Vec2 HalfMap{642.0f, 345.0f};
constexpr float StickDeadZone = 0.1f;

constexpr float AfterClouds = 0.2f;
constexpr float AfterButton = 0.01f;
constexpr float BeforeReveal = 0.75f;

constexpr float LockSwell = 1.01f;
constexpr float LockQuick = 0.1f;
constexpr float LockMid = 0.3f;
constexpr float LockLong = 1.0f;

const QuestManager& Catalogue() {
    return *GameManager::instance->Quests();
}

template <class List, class Value>
bool Has(const List& list, Value value) {
    return std::ranges::find(list, value) != list.end();
}

// A glide target takes precedence over the stick, whose speed counts only when no target is set.
// The stick's result is held between 0 and 1.
float Scrolled(float position, std::optional<float>& target, float speed) {
    return target ? GlideScroll(position, target) : engine::Clamp01(position + speed);
}

} // namespace

void OstrelMap::Describe(engine::Schema<OstrelMap>& schema) {
    schema.Required("places", &OstrelMap::places);
    schema.Required("adventurePrefab", &OstrelMap::adventurePrefab);
    schema.Required("lockPrefab", &OstrelMap::lockPrefab);
    schema.Required("questPrefab", &OstrelMap::questPrefab);
    schema.Required("scrollRect", &OstrelMap::scrollRect);
    schema.Required("land", &OstrelMap::land);
    schema.Required("highlights", &OstrelMap::highlights);
    schema.Required("adventureIcon", &OstrelMap::adventureIcon);
    schema.Required("adventureName", &OstrelMap::adventureName);
    schema.Required("adventureTierStars", &OstrelMap::adventureTierStars);
    schema.Required("quests", &OstrelMap::quests);
    schema.Required("heroPager", &OstrelMap::heroPager);
    schema.Required("blessingPager", &OstrelMap::blessingPager);
    schema.Required("closeBtn", &OstrelMap::closeBtn);
    schema.Required("closeAdventureBtn", &OstrelMap::closeAdventureBtn);
    schema.Operation("Close", &OstrelMap::Close);
    schema.Operation("CloseAdventure", &OstrelMap::CloseAdventure);
    schema.AwaitedOperation("ShowComplete", &OstrelMap::ShowComplete);
    schema.AwaitedOperation("EnteringWhiteOut", &OstrelMap::EnteringWhiteOut);
    schema.AwaitedOperation("EnteringComplete", &OstrelMap::EnteringComplete);
}

// Buttons are appended region by region in the order of `places`, and both the reveal and
// SnapToLastAdventure follow that order. Nothing clears the list, so this is meant to run once per
// map.
void OstrelMap::SetOstrel(std::shared_ptr<Ostrel> home) {
    ostrel = std::move(home);
    for (const RegionPlaces& regionPlaces : places->regions) {
        AddRegion(regionPlaces);
    }
    // The quest rows carry translated text, so a change of language builds them again. With the
    // pop-up closed, ShowQuests returns at once.
    LocaleManager::OnLocaleChanged.Add(this, &OstrelMap::ShowQuests);
}

void OstrelMap::AddRegion(const RegionPlaces& regionPlaces) {
    const auto region = Catalogue().getRegion(regionPlaces.region);
    // Tested before anything is created: adventure i stands at spot i. Five adventures with four
    // spots throw, while four adventures with five spots merely leave the last spot unused.
    if (region->adventures.size() > regionPlaces.spots.size()) {
        throw engine::Error("{} has too few spots for the adventures of {}", places->AssetName(),
                            region->AssetName());
    }

    for (std::size_t i = 0; i < region->adventures.size(); ++i) {
        auto* button = adventurePrefab->Instantiate<MapAdventureBtn>(land);
        button->Self().SetLocalPosition(regionPlaces.spots[i]);
        button->SetAdventure(*this, region->adventures[i], regionPlaces);
        button->highlight->SetParent(highlights);
        adventures.emplace_back(button);
    }

    if (Has(LockedRegions, region->region)) {
        engine::Node* lockIcon = lockPrefab->Instantiate(land);
        lockIcon->SetLocalPosition(regionPlaces.centre);
        lockIcon->GetInChildren<TierStars>()->SetTier(region->tier);
        lockIconsDictionary[region->region] = lockIcon;
    }
}

engine::Animator& OstrelMap::Animation() const {
    return *Self().Get<engine::Animator>();
}

// The animator's flag is the one record of whether the map is open; no member repeats it.
bool OstrelMap::IsShowing() const {
    return Animation().GetBool("showing");
}

// May be called while the map is already open, and then only refreshes buttons, padlocks and
// journal pages. The sounds, the animation and the jump to an adventure belong to a real opening.
bool OstrelMap::Show(std::vector<int> toReveal) {
    const bool opening = !IsShowing();
    Animation().SetBool("hideclose", false);
    // Both lists must be ready before the loop below: ShowButton looks into the first and appends
    // to the second.
    adventuresToReveal = std::move(toReveal);
    journalPagesToShow.clear();

    for (MapAdventureBtn* button : adventures) {
        ShowButton(*button);
    }
    // Comes after the buttons, because ShowButton may add regions to `unlockedRegions`, and their
    // padlocks must then be hidden.
    for (const auto& [region, lockIcon] : lockIconsDictionary) {
        lockIcon->SetActive(!Has(ostrel->unlockedRegions, region));
    }

    if (opening) {
        Animation().SetFloat("speed", AnimationSpeed());
        Animation().SetBool("showing", true);
        SoundManager::TriggerSFXEvent(SFXEventGeneral::ButtonDown);
        SoundManager::TriggerSFXEvent(SFXEventGeneral::Scroll_Unroll);
        // Needs the active flags that ShowButton has just set, since inactive buttons are passed
        // over.
        SnapToLastAdventure();
    }
    return journalPagesToShow.empty();
}

void OstrelMap::ShowButton(MapAdventureBtn& button) {
    // Below zero the adventure is not open and its button is hidden. From zero up it is the number
    // of quests done, so 0 means open with nothing completed.
    const int progress = ostrel->AdventureProgress(button.adventureIndex);
    button.Self().SetActive(progress >= 0);
    button.SetNumCompletedQuests(progress);
    if (progress < 0) {
        return;
    }

    button.SetComplete(Catalogue().IsCompleted(button.adventureIndex));
    // Show raises the flag only after its loop, so this is true just when the map is opening. The
    // buttons then start small and Reveal brings them in; a refresh leaves them as they are.
    if (!IsShowing()) {
        button.Shrink();
    }

    if (!Has(adventuresToReveal, button.adventureIndex)) {
        // Its reveal may have been cut short, which must not leave a padlock over it.
        button.HideClouds(true);
        // An adventure that is open and not waiting to be revealed implies an open region, so the
        // region is recorded here without the padlock's animation.
        if (!Has(ostrel->unlockedRegions, button.region)) {
            ostrel->unlockedRegions.push_back(button.region);
        }
    } else if (const auto& achievements = GameManager::instance->achievementManager) {
        // Not left to the padlock: after a restart the region is open already, and has none.
        achievements->AwardRegionReachedAchievement(button.region);
    }

    // A negative page means the adventure has no journal page.
    const int page = button.Adventure().journalPage;
    if (page >= 0 && !ostrel->HasSeenJournalPage(page)) {
        journalPagesToShow.push_back(page);
    }
}

// With nothing to reveal, picks the first active adventure not yet completed; otherwise the one
// first in the reveal list. If the loop finds no such button, `chosen` is left at the last active
// one. With A done and B and C open it picks B; with all three done it picks C.
void OstrelMap::SnapToLastAdventure() {
    const MapAdventureBtn* chosen = nullptr;
    for (const MapAdventureBtn* button : adventures) {
        if (!button->Self().IsActiveSelf()) {
            continue;
        }

        chosen = button;
        if (adventuresToReveal.empty() ? !Catalogue().IsCompleted(button->adventureIndex)
                                       : button->adventureIndex == adventuresToReveal.front()) {
            break;
        }
    }

    if (chosen != nullptr) {
        // Leftover movement of the scroll view would carry the content away from the position set
        // next.
        scrollRect->StopMovement();
        // The content moves opposite to the place that is to be centred, and the centre is in the
        // land's own units, hence the scale. A centre at x 100 on land scaled by 2 puts the
        // content at x -200.
        scrollRect->Content().SetLocalPosition(-chosen->regionCentre * land->LocalScale().x);
    }
}

// Refused while the pop-up is open, so a caller that wants both closed has to call CloseAdventure
// first.
void OstrelMap::Close() {
    if (!IsShowing() || ShowingAdventure()) {
        return;
    }

    // Otherwise the sequence would go on playing sounds and could open a journal page after the
    // map has closed.
    reveal.Stop();
    Animation().SetBool("showing", false);
    GameManager::instance->ostrel->SetState(OstrelState::Idle);
    SoundManager::TriggerSFXEvent(SFXEventGeneral::ButtonDown);
}

// Starting again stops the running reveal and plays the list from the start. The map may have been
// closed before this is called, hence the test.
void OstrelMap::ShowComplete() {
    reveal.Stop();
    if (IsShowing()) {
        reveal = Start(Reveal(adventuresToReveal));
    }
}

/// It keeps a list of its own, since closing a pop-up meanwhile shows the map anew.
engine::Sequence OstrelMap::Reveal(std::vector<int> revealed) {
    // Waits are divided by the speed, so at speed 2 they last half as long.
    const float speed = AnimationSpeed();

    // The first pass brings in the buttons already known, almost together; the second deals with
    // the new ones one at a time.
    for (MapAdventureBtn* button : adventures) {
        if (!Has(revealed, button->adventureIndex) && button->IsActive()) {
            button->AnimIn();
            co_await engine::Seconds(AfterButton / speed);
        }
    }

    if (!revealed.empty()) {
        co_await engine::Seconds(BeforeReveal / speed);
    }

    for (MapAdventureBtn* button : adventures) {
        if (!Has(revealed, button->adventureIndex)) {
            continue;
        }

        // The region is recorded before the padlock moves, so it stays open even if the sequence
        // is stopped halfway. A second new adventure in the same region then finds it open and
        // skips the padlock.
        if (!Has(ostrel->unlockedRegions, button->region)) {
            ostrel->unlockedRegions.push_back(button->region);
            if (lockIconsDictionary.contains(button->region)) {
                co_await OpenPadlock(lockIconsDictionary.at(button->region));
            }
        }

        if (button->IsActive()) {
            SoundManager::TriggerSFXEvent(SFXEventBattle::VictoryCelebration);
            button->HideClouds(false);
            co_await engine::Seconds(AfterClouds / speed);
            button->AnimIn();
            co_await engine::Seconds(AfterButton / speed);
        }
    }

    // Reached only when the reveal has run to its end. Until then ShowComplete would start with
    // the full list again.
    adventuresToReveal.clear();
    if (!journalPagesToShow.empty()) {
        co_await engine::Seconds(BeforeReveal / speed);
        co_await ShowJournalPage();
    }
}

// Child 0 is scaled on its own first, and then the icon as a whole. At speed 1 this takes 0.3 +
// 1.0 + 0.1 = 1.4 seconds, and Reveal waits for all of it.
engine::Sequence OstrelMap::OpenPadlock(engine::Ref<engine::Node> lockIcon) {
    const float speed = AnimationSpeed();
    engine::Node& padlock = *lockIcon->Child(0);

    lockIcon->SetActive(true);
    padlock.Tween().Scale(LockSwell, LockMid / speed);
    co_await engine::Seconds(LockMid / speed);

    SoundManager::TriggerSFXEvent(SFXEventBattle::VictoryCelebration);
    SoundManager::TriggerSFXEvent(SFXEventTreasures::Equip_Leather_Helm);
    padlock.Tween().Scale(0.0f, LockMid / speed);
    co_await engine::Seconds(LockLong / speed);

    lockIcon->Tween().Scale(0.0f, LockLong / speed);
    co_await engine::Seconds(LockQuick / speed);
    lockIcon->SetActive(false);
}

engine::Sequence OstrelMap::ShowJournalPage() {
    OstrelStateManager& screen = *GameManager::instance->ostrel;
    // A journal opened during a change of state would compete with the state still waiting to be
    // entered.
    co_await engine::Until([&] { return screen.IsAtRest(); });

    // Tested again after the wait, during which Show may have rebuilt the list or the player may
    // have set off for a dungeon. One page is taken per call.
    if (!journalPagesToShow.empty() && !entering_dungeon) {
        const int page = journalPagesToShow.front();
        journalPagesToShow.erase(journalPagesToShow.begin());

        // Show lowers this flag again when the map is next shown or refreshed.
        Animation().SetBool("hideclose", true);
        screen.OpenJournal(page, false);
    }
}

// Also refreshes the completed mark of the buttons while it goes through them, so calling it is
// not a pure query.
NavList OstrelMap::GetNavList() {
    NavList navs;
    for (MapAdventureBtn* button : adventures) {
        const bool completed = Catalogue().IsCompleted(button->adventureIndex);
        button->SetComplete(completed);
        if (button->Self().IsActiveSelf() && !completed) {
            navs.emplace_back(button);
        }
    }
    return navs;
}

// Null cancels a glide in progress. Anything that is not an adventure button counts as position
// zero, which is the middle of the map.
void OstrelMap::CenterNav(INavigable* nav) {
    if (nav == nullptr) {
        targetX.reset();
        targetY.reset();
        return;
    }

    const auto* button = dynamic_cast<MapAdventureBtn*>(nav);
    const engine::Vec2 place = button != nullptr ? button->RelativePosition() : engine::Vec2{};
    // Maps -642 to 642 across, and -345 to 345 up, onto 0 to 1. A button at x 321 gives (321 +
    // 642) / 1284 = 0.75.
    const engine::Vec2 share = (place + HalfMap) / (HalfMap * 2.0f);
    targetX = OvershootingScroll(share.x);
    targetY = OvershootingScroll(share.y);
    GameManager::instance->ostrel->NavLastFocuses(nav);
}

// Each axis is judged separately. Inside the dead zone the axis gets speed 0 and keeps its glide;
// beyond it the stick cancels the glide. The speed is kept and added at every update until the
// next call, so a call with the stick at rest is what stops the movement.
void OstrelMap::Scroll(float dx, float dy, float speed) {
    const auto push = [speed](float amount, std::optional<float>& target) {
        if (std::abs(amount) < StickDeadZone) {
            return 0.0f;
        }
        target.reset();
        return amount * speed;
    };
    scroll = {push(dx, targetX), push(dy, targetY)};
}

void OstrelMap::OnUpdate() {
    // An axis with neither target nor speed is not written at all, which leaves the scroll view's
    // own movement alone.
    if (targetX || scroll.x != 0.0f) {
        scrollRect->SetHorizontalPosition(Scrolled(scrollRect->HorizontalPosition(), targetX, scroll.x));
    }
    if (targetY || scroll.y != 0.0f) {
        scrollRect->SetVerticalPosition(Scrolled(scrollRect->VerticalPosition(), targetY, scroll.y));
    }
}

} // namespace ostrel
