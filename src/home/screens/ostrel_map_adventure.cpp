/*
 * Runs the pop-up in which the player picks a hero and a blessing for an adventure's current
 * quest. PopulateCards fills the two pagers, reusing cards that are already there. OpenAdventure
 * remembers the button and raises the animator's flag, and ShowQuests builds the rows and sets the
 * selected quest. The Current methods read the choice back from the pagers, and EnterDungeon then
 * starts the closing animation. From that point `entering_dungeon` blocks closing the pop-up and
 * paging the blessings.
 */
#include "content/card.h"
#include "content/hero.h"
#include "content/hero_data.h"
#include "content/quests/quest_data.h"
#include "content/quests/region_data.h"
#include "content/records/blessing_data.h"
#include "content/records/class_data.h"
#include "engine/animation/animator.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "engine/text/label.h"
#include "home/model/ostrel.h"
#include "home/screens/card_pager.h"
#include "home/screens/map_adventure_btn.h"
#include "home/screens/ostrel_map.h"
#include "home/screens/ostrel_map_quest.h"
#include "home/screens/ostrel_state_manager.h"
#include "interaction/audio/sound_manager.h"
#include "interaction/input/input_style.h"
#include "presentation/cards/mono_card.h"
#include "presentation/cards/tier_stars.h"

namespace ostrel {

namespace {

// The order in which blessing cards are added to the pager. A group left out of this list gets no
// card.
constexpr std::array BlessingOrder{TierGroup::Trickster, TierGroup::Warrior, TierGroup::HealAid,
                                   TierGroup::Crone};
constexpr float UnrollSpeed = 2.0f;

/// A blessing card pointed at grows only as far as it stays clear of its pile's heading above and of the
/// paging arrows below, and within the pop-up.
constexpr float PointedBlessingScale = 1.1f;
constexpr float WhiteInSeconds = 0.3f;

// Gives null when no card passes, which the callers take as the sign to add one.
template <class Test>
MonoCard* FindCard(const CardPager& pager, Test test) {
    const auto found =
        std::ranges::find_if(pager.Cards(), [&](MonoCard* view) { return test(*view->CardObj()); });
    return found != pager.Cards().end() ? found->Get() : nullptr;
}

// Meant for a card that has just been added: the enter and exit callbacks are added, not replaced,
// so a second call on the same card would double them.
void UnrollUnderPointer(MonoCard& view) {
    view.cardHoverTargetScale = PointedBlessingScale;
    view.SetOnClickCallback([&view](CardEvent& event) {
        // Only touch uses the click to roll the card up or down, as there is no pointer to hover.
        // With other input the click stays unhandled.
        event.handled = UsingTouch();
        if (event.handled) {
            view.ToggleScoll(false);
        }
    });
    view.OnEnterCallback.Add([&view](CardEvent& event) {
        view.ScrollUp(UnrollSpeed, false);
        event.handled = true;
    });
    view.OnExitCallback.Add([&view](CardEvent& event) {
        view.ScrollDown();
        event.handled = true;
    });
}

} // namespace

void OstrelMap::PopulateCards() {
    PopulateHeroes();
    PopulateBlessings();
}

/// Turns to the hero last used; failing that to the first of the best class, and among equals to the newest.
void OstrelMap::PopulateHeroes() {
    std::optional<int> lastUsed;
    // Starts at the newest hero with tier 1, and only a strictly higher tier replaces it. Tiers 1,
    // 1, 1 give the last hero; tiers 1, 2, 2 give the second.
    int best = static_cast<int>(ostrel->wendrakes.size()) - 1;
    float bestTier = 1.0f;

    for (int place = 0; place < std::ssize(ostrel->wendrakes); ++place) {
        const std::shared_ptr<HeroData>& hero = ostrel->wendrakes[place]->heroData();
        // A hero is matched by being the same object, so filling the pager again refreshes the
        // card instead of adding a double.
        if (MonoCard* view =
                FindCard(*heroPager, [&](const Card& card) { return card.ShownHero() == hero; })) {
            view->refreshCard();
            view->RefreshHero(hero->heroName);
        } else {
            heroPager->Add(hero);
        }

        if (hero->IdName() == ostrel->lastWendrake) {
            lastUsed = place;
        }
        if (hero->classData()->tier > bestTier) {
            bestTier = hero->classData()->tier;
            best = place;
        }
    }
    // The index counts heroes in `wendrakes` but is used as a page, so the pager must hold the
    // cards in the same order.
    heroPager->TurnTo(lastUsed.value_or(best));
}

void OstrelMap::PopulateBlessings() {
    int lastTaken = 0;

    for (const TierGroup group : BlessingOrder) {
        const auto blessing = ostrel->GetGroupBlessing(group);
        if (!blessing) {
            continue;
        }

        // Matched by group, not by blessing, so that when a group's blessing changes the same card
        // shows the new one.
        MonoCard* view = FindCard(*blessingPager, [group](const Card& card) {
            return card.DataAs<BlessingData>()->group == group;
        });
        if (view != nullptr) {
            view->Show(blessing);
        } else {
            view = &blessingPager->Add(blessing);
            UnrollUnderPointer(*view);
        }

        // Groups without a blessing have no card, so the place in BlessingOrder is not the page.
        // Without a Trickster blessing, for instance, Warrior's card would be first. The page is
        // therefore looked up among the cards; 0 stands if the last group is not found.
        if (group == ostrel->lastBlessing) {
            const auto& cards = blessingPager->Cards();
            lastTaken =
                static_cast<int>(std::ranges::find(cards, view, &engine::Ref<MonoCard>::Get) - cards.begin());
        }
    }
    blessingPager->TurnTo(lastTaken);
}

void OstrelMap::OpenAdventure(const MapAdventureBtn& button) {
    if (!IsShowing() || ShowingAdventure()) {
        return;
    }

    const engine::SpritePtr icon = button.icon->GetSprite();
    // A sprite with "empty" in its name is a placeholder, and the picture on the button itself is
    // used instead.
    const bool blank = icon->Name().find("empty") != std::string::npos;
    adventureIcon->SetSprite(blank ? button.btn->GetInChildren<engine::Image>()->GetSprite() : icon);
    adventureTierStars->SetTier(button.Adventure().region->tier);

    // This and the flag below must be set before ShowQuests, which reads the opened button and
    // returns at once while the flag is down.
    opened = &button;

    // The pop-up opens at its own pace, whatever the game's speed.
    Animation().SetFloat("speed", 1.0f);
    Animation().SetBool("showing_adventure", true);
    ShowQuests();
    GameManager::instance->ostrel->SetState(OstrelState::MapAdventure);
    SoundManager::TriggerSFXEvent(SFXEventGeneral::ButtonDown);
}

// Rebuilds the rows from nothing, on opening and on a change of language. With three quests and
// progress 1, row 0 is complete, row 1 current and row 2 neither. With progress 3 no row is
// current, and `selected_quest` keeps its earlier value, so it means something only while
// CurrentQuestRow is not null.
void OstrelMap::ShowQuests() {
    if (!ShowingAdventure()) {
        return;
    }

    const AdvantureData& adventure = opened->Adventure();
    const int progress = ostrel->AdventureProgress(adventure.Id());
    adventureName->SetText(adventure.adventureName.Text());
    quests->DestroyChildren();
    // The row it pointed to has just been destroyed.
    current_quest_ui = nullptr;

    for (int i = 0; i < std::ssize(adventure.quests); ++i) {
        auto* row = questPrefab->Instantiate<OstrelMapQuest>(quests);
        if (i == progress) {
            selected_quest = adventure.quests[i];
            current_quest_ui = row;
        }
        row->SetQuest(*adventure.quests[i], i, i < progress, i == progress);
        row->ScaleButton();
    }
}

void OstrelMap::CloseAdventure() {
    if (!ShowingAdventure() || entering_dungeon) {
        return;
    }

    // With no current row, OstrelStateManager::EnterDungeon refuses, so a late press cannot start
    // a run from a pop-up that is closing.
    current_quest_ui = nullptr;
    Animation().SetBool("showing_adventure", false);
    GameManager::instance->ostrel->SetState(OstrelState::Map);
    SoundManager::TriggerSFXEvent(SFXEventGeneral::ButtonDown);
}

bool OstrelMap::ShowingAdventure() const {
    return IsShowing() && Animation().GetBool("showing_adventure");
}

void OstrelMap::HeroPage(int dir) {
    heroPager->Page(dir);
}

void OstrelMap::BlessingPage(int dir) {
    if (!entering_dungeon) {
        blessingPager->Page(dir);
    }
}

// Null when the pager has no current card. A run cannot start without a hero, though it can
// without a blessing.
std::shared_ptr<HeroData> OstrelMap::CurrentHero() const {
    const MonoCard* view = heroPager->Current();
    return view != nullptr ? view->CardObj()->ShownHero() : nullptr;
}

MonoCard* OstrelMap::CurrentBlessingCard() const {
    return blessingPager->Current();
}

engine::Node* OstrelMap::HeroCardPosition() const {
    return heroPager ? heroPager->CardPosition() : nullptr;
}

std::shared_ptr<const BlessingData> OstrelMap::CurrentBlessing() const {
    const MonoCard* view = CurrentBlessingCard();
    return view != nullptr ? view->CardObj()->DataAs<BlessingData>() : nullptr;
}

bool OstrelMap::IsRematch() const {
    return current_quest_ui && current_quest_ui->rematch;
}

// Makes no checks of its own; the caller has to have validated the choice and added its handler to
// `enterDungeonCallback`, which fires when the animation is over.
void OstrelMap::EnterDungeon() {
    heroPager->HideArrows();
    blessingPager->HideArrows();
    entering_dungeon = true;
    // OpenAdventure left the animator at speed 1, so the game's speed is put back here.
    Animation().SetFloat("speed", AnimationSpeed());
    Animation().SetBool("enter_dungeon", true);
    SoundManager::TriggerSFXEvent(SFXEventGeneral::ButtonDown);
}

void OstrelMap::EnteringWhiteOut() {
    GameManager::instance->WhiteIn(WhiteInSeconds);
}

} // namespace ostrel
