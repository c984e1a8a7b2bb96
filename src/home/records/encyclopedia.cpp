/*
 * Runs the home screen's book, which shows skills on one tab and monsters on the other, spread by
 * spread. SetUp supplies the data and has to come before Show. OnTab and OnPage both start the
 * Switch sequence, which shrinks the old content, fills in the new and grows it again, while
 * switchingTabs and switchingPages keep out clicks that arrive meanwhile. Opening, closing and the
 * monster details are animator flags: Animate locks the input, and the awaited operations release
 * it when the clips report back.
 */
#include "home/records/encyclopedia.h"

#include "app/widgets/ui_selectable.h"
#include "content/locale/locale_manager.h"
#include "content/records/regional_monster_list.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/render/image.h"
#include "engine/text/label.h"
#include "home/records/encyclopedia_monster.h"
#include "home/screens/hero_details.h"
#include "home/screens/ostrel_state_manager.h"
#include "interaction/audio/sound_manager.h"
#include "presentation/cards/mono_battle_card.h"
#include "presentation/cards/tier_stars.h"

namespace ostrel {

static const engine::Registration<Encyclopedia> registration;

namespace {

// The game manager and its home screen must both exist, as neither pointer is checked.
OstrelStateManager& Screen() {
    return *GameManager::instance->ostrel;
}

} // namespace

void Encyclopedia::Describe(engine::Schema<Encyclopedia>& schema) {
    schema.Required("skillSection", &Encyclopedia::skillSection);
    schema.Required("monsterSection", &Encyclopedia::monsterSection);
    schema.Required("skillCardTransforms", &Encyclopedia::skillCardTransforms);
    schema.Required("monsterButtonTransforms", &Encyclopedia::monsterButtonTransforms);
    schema.Required("skillsButton", &Encyclopedia::skillsButton);
    schema.Required("skillsOpenTab", &Encyclopedia::skillsOpenTab);
    schema.Required("monstersButton", &Encyclopedia::monstersButton);
    schema.Required("monstersOpenTab", &Encyclopedia::monstersOpenTab);
    schema.Required("watermark", &Encyclopedia::watermark);
    schema.Required("foreword", &Encyclopedia::foreword);
    schema.Required("monsterDetails", &Encyclopedia::monsterDetails);
    schema.Required("leftButton", &Encyclopedia::leftButton);
    schema.Required("rightButton", &Encyclopedia::rightButton);
    schema.Required("skillTitleLeft", &Encyclopedia::skillTitleLeft);
    schema.Required("skillTitleRight", &Encyclopedia::skillTitleRight);
    schema.Required("monsterTitle", &Encyclopedia::monsterTitle);
    schema.Required("monsterTitleText", &Encyclopedia::monsterTitleText);
    schema.Required("monsterProgressText", &Encyclopedia::monsterProgressText);
    schema.Required("monsterTitleImage", &Encyclopedia::monsterTitleImage);
    schema.Required("titleTierStars", &Encyclopedia::titleTierStars);
    schema.Required("regionalMonsterLists", &Encyclopedia::regionalMonsterLists);
    schema.Field("elementScaleTime", &Encyclopedia::elementScaleTime);
    schema.Field("titleScaleTime", &Encyclopedia::titleScaleTime);
    schema.Field("elementScaleDelay", &Encyclopedia::elementScaleDelay);
    schema.Field("cardScale", &Encyclopedia::cardScale);
    schema.Field("minRotationOffset", &Encyclopedia::minRotationOffset);
    schema.Field("maxRotationOffset", &Encyclopedia::maxRotationOffset);
    schema.Field("leaveEmptyPageAtStartOfSkills", &Encyclopedia::leaveEmptyPageAtStartOfSkills);

    schema.Operation("Hide", &Encyclopedia::Hide);
    schema.Operation("OnTab", &Encyclopedia::OnTab);
    schema.Operation("OnPage", &Encyclopedia::OnPage);
    schema.AwaitedOperation("OnShowComplete", &Encyclopedia::OnShowComplete);
    schema.AwaitedOperation("OnHideComplete", &Encyclopedia::OnHideComplete);
    // Both ends of the details animation only have to give the input back, so the two names share
    // one method.
    schema.AwaitedOperation("DetailsShown", &Encyclopedia::ReturnInput);
    schema.AwaitedOperation("MonsterDetailsHidden", &Encyclopedia::ReturnInput);
}

void Encyclopedia::SetUp(std::vector<std::string> discovered,
                         std::vector<MaxSkillLevelReached> levelsReached) {
    discoveredMonsters = std::move(discovered);
    skillLevelsReached = std::move(levelsReached);

    // The monster spreads are laid out from the number of monsters in each region, in the order of
    // the regional lists. SpreadCount reads the result, so SetUp must run again if those lists
    // change.
    std::vector<int> counts;
    for (const auto& region : regionalMonsterLists->regionalMonsterData) {
        counts.push_back(static_cast<int>(region.monsterDataList.size()));
    }
    monsterSpreads = MonsterSpreads(counts);
}

void Encyclopedia::Show() {
    // A switch left over from the last time would otherwise keep the book on the wrong tab.
    switchingTabs = false;
    // Switch flips this flag, so starting from false makes the book open on the skills.
    viewingSkills = false;
    // Scales down at once, so that the page left from last time is not seen shrinking while the
    // book opens.
    OnTab(true);

    Animate("showing", true);
    SoundManager::TriggerSFXEvent(SFXEventGeneral::Scroll_Unroll);
}

void Encyclopedia::Hide() {
    Animate("showing", false);
}

bool Encyclopedia::Showing() const {
    return Self().Get<engine::Animator>()->GetBool("showing");
}

void Encyclopedia::OnTab(bool instantScaleDown) {
    // Sets the flag and tests its old value in one step: a second click during a tab switch does
    // nothing. Switch clears the flag when it ends.
    if (std::exchange(switchingTabs, true)) {
        return;
    }

    // viewingSkills still names the tab being left, so these four lines already show the coming
    // state. When leaving the skills, the button back to them appears and the monsters' tab is
    // drawn open.
    skillsButton->SetActive(viewingSkills);
    skillsOpenTab->SetActive(!viewingSkills);
    monstersButton->SetActive(!viewingSkills);
    monstersOpenTab->SetActive(viewingSkills);

    navs.clear();
    // A tab switch may interrupt a page switch. The stopped sequence never reaches its last lines,
    // so switchingPages has to be cleared here or paging would stay blocked.
    switching.Stop();
    switchingPages = false;
    for (engine::Node* element : Elements().Children()) {
        element->Tween().Stop();
    }
    switching = Start(Switch(true, instantScaleDown));
}

void Encyclopedia::OnPage(int direction) {
    const engine::Node& button = direction < 0 ? *leftButton : *rightButton;
    // An inactive button means there is no spread that way, so calls that do not come from a click
    // are refused too. This also keeps the clamp below from meeting an empty range when there are
    // no spreads.
    if (!button.IsActiveSelf() || switchingPages || switchingTabs) {
        return;
    }

    switchingPages = true;
    navs.clear();
    // The spread changes at once, but the old content stays until Switch has shrunk it and fills
    // in the new.
    spread = engine::Clamp(spread + direction, 0, SpreadCount() - 1);
    ShowPageButtons();
    switching = Start(Switch(false, false));
}

// The selectable may sit deep inside a slot, so its parents are searched; one that is outside any
// slot is ignored.
void Encyclopedia::ShowMonsterDetails(const UISelectable& selectable) {
    if (const auto* slot = selectable.Self().GetInParents<EncyclopediaMonster>()) {
        ShowMonsterDetails(slot->Monster());
    }
}

void Encyclopedia::ShowMonsterDetails(const std::shared_ptr<const MonsterData>& monsterData) {
    // A click that arrives when the book is closed must not move the home screen into the details
    // state.
    if (!Showing()) {
        return;
    }

    Screen().SetState(OstrelState::MonsterDetails);
    monsterDetails->CloseBallback.Add(this, &Encyclopedia::HideMonsterDetails);
    monsterDetails->SetMonster(monsterData);
    Animate("showing_details", true);
}

void Encyclopedia::HideMonsterDetails() {
    // The handler is added on each opening. Left in place, it would run twice after the second
    // one.
    monsterDetails->CloseBallback.RemoveAll(this);
    Animate("showing_details", false);
    Screen().SetState(OstrelState::Encyclopedia);
}

void Encyclopedia::OnCreated() {
    // Switch writes the titles as well, but a change of language with the book open needs them
    // rewritten without turning a page.
    LocaleManager::OnLocaleChanged.Add(this, &Encyclopedia::WriteTitles);
}

/// Input stays locked until the clip's last event; a flag that does not change plays no clip.
void Encyclopedia::Animate(const char* flag, bool value) {
    auto* animator = Self().Get<engine::Animator>();
    if (animator->GetBool(flag) != value) {
        Screen().LockInput();
        animator->SetBool(flag, value);
        SoundManager::TriggerSFXEvent(SFXEventGeneral::ButtonDown);
    }
}

void Encyclopedia::OnShowComplete() {
    ReturnInput();
    for (MonoBattleCard* card : skillCardTransforms->GetAllInChildren<MonoBattleCard>()) {
        card->ForceUpdateIconLayout();
    }
}

// The home screen returns to Idle only after the closing clip, not when Hide is called. Listeners
// for finished tab switches last for one opening of the book and are dropped here.
void Encyclopedia::OnHideComplete() {
    Screen().SetState(OstrelState::Idle);
    Screen().UnlockInput();
    OnTabComplete.Clear();
}

void Encyclopedia::ReturnInput() {
    Screen().UnlockInput();
}

engine::Sequence Encyclopedia::Switch(bool tabbing, bool instantScaleDown) {
    const float speed = AnimationSpeed();

    // Runs before the flip below, so it shrinks the titles of the tab being left; the later call
    // grows those of the new one. Neither is awaited, and they run alongside the elements.
    ScaleTitles(0.0f, instantScaleDown ? 0.0f : titleScaleTime, speed);
    if (!instantScaleDown) {
        co_await ScaleElements(0.0f, speed);
    }

    if (tabbing) {
        // The flip waits until the old elements have shrunk, so the sections change places unseen.
        // ResetData comes after it because the number of spreads depends on the tab.
        viewingSkills = !viewingSkills;
        skillSection->SetActive(viewingSkills);
        monsterSection->SetActive(!viewingSkills);
        ResetData();
    }

    // The elements must start from zero before they grow. After an instant scale down or a change
    // of section, nothing else has brought them there.
    for (engine::Node* element : Elements().Children()) {
        element->Tween().Scale(0.0f, 0.0f);
    }
    if (viewingSkills) {
        SetCardData();
    } else {
        SetMonsterData();
    }
    WriteTitles();

    ScaleTitles(1.0f, titleScaleTime, speed);
    co_await ScaleElements(viewingSkills ? cardScale : 1.0f, speed);

    if (tabbing) {
        // The flag is cleared before the event fires, so a listener may start the next switch
        // itself. Tab listeners stay registered, while page listeners are called once and then
        // dropped.
        switchingTabs = false;
        OnTabComplete.Fire();
    } else {
        switchingPages = false;
        OnPageComplete.FireAndClear();
    }
}

engine::Sequence Encyclopedia::ScaleElements(float scale, float speed) {
    float delay = 0.0f;
    for (engine::Node* element : Elements().Children()) {
        element->Tween().Scale(scale, elementScaleTime / speed, {.delay = delay});
        delay += elementScaleDelay / speed;
    }
    // Waits for the last element to finish. With 4 elements, a delay of 0.1 and a time of 0.3 at
    // speed 1, the last starts at 0.3 and ends at 0.6; the loop leaves delay at 0.4, and 0.4 + 0.3
    // - 0.1 is 0.6.
    co_await engine::Seconds(delay + (elementScaleTime - elementScaleDelay) / speed);
}

void Encyclopedia::ScaleTitles(float scale, float seconds, float speed) {
    if (viewingSkills) {
        // Skill titles fold sideways, since only their width changes. The watermark below keeps
        // time with the elements and not with the seconds given.
        skillTitleLeft->Self().Tween().Scale({scale, 1.0f, 1.0f}, seconds / speed);
        skillTitleRight->Self().Tween().Scale({scale, 1.0f, 1.0f}, seconds / speed);
    } else {
        monsterTitle->Tween().Scale(scale, seconds / speed);
    }
    watermark->Tween().Scale(scale, elementScaleTime / speed);
}

int Encyclopedia::SpreadCount() const {
    if (viewingSkills) {
        return SkillSpreadCount(static_cast<int>(skillLevelsReached.size()), leaveEmptyPageAtStartOfSkills);
    }
    return static_cast<int>(monsterSpreads.size());
}

// On the first spread the left button goes, on the last the right one. With a single spread, or
// none, both are hidden.
void Encyclopedia::ShowPageButtons() {
    leftButton->SetActive(spread > 0);
    rightButton->SetActive(spread < SpreadCount() - 1);
}

void Encyclopedia::ResetData() {
    spread = 0;
    ShowPageButtons();
}

} // namespace ostrel
