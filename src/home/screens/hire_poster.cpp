/*
 * Runs the poster by setting flags on its animator. SetHero must come before Show, which either
 * opens the poster at once or, for a new or upgraded class, starts the zoom that leads through
 * ShowAfterFocus to the splash. Close lowers the flags, and HideComplete ends the round: it zooms
 * out, starts a pause and tells the listener.
 */
#include "home/screens/hire_poster.h"

#include "app/atlas_cache.h"
#include "content/hero_data.h"
#include "content/locale/locale_manager.h"
#include "content/records/class_data.h"
#include "content/records/skill_data.h"
#include "engine/animation/animator.h"
#include "engine/core/utf8.h"
#include "engine/render/image.h"
#include "home/model/ostrel.h"
#include "home/model/ostrel_room_data.h"
#include "home/screens/home_screen.h"
#include "home/screens/upgrade_splash_text.h"
#include "interaction/audio/sound_manager.h"
#include "map/dungeon_layout.h"
#include "map/dungeon_tile.h"
#include "presentation/cards/mono_card.h"

namespace ostrel {

static const engine::Registration<HirePoster> registration;

void HirePoster::Describe(engine::Schema<HirePoster>& schema) {
    schema.Base<OstrelRoomZoomer>();
    schema.Required("mcard", &HirePoster::mcard);
    schema.Required("newclassHeader", &HirePoster::newclassHeader);
    schema.Required("newClassSplashText", &HirePoster::newClassSplashText);
    schema.Required("upgradedClassSplashText", &HirePoster::upgradedClassSplashText);
    schema.Field("delayBeforeShowingAgain", &HirePoster::delayBeforeShowingAgain);
    schema.Operation("Close", &HirePoster::Close);
    schema.Operation("Customise", &HirePoster::Customise);
    schema.AwaitedOperation("HideComplete", &HirePoster::HideComplete);
}

void HirePoster::SetHero(std::shared_ptr<HeroData> shown, bool isNewClass, bool isUpgradedClass) {
    hero = std::move(shown);
    newclass = isNewClass;
    upgradedClass = isUpgradedClass;

    if (newclass || upgradedClass) {
        const Skill skill = hero->classData()->BaseClass().battleCards->skillGroup;
        // The sprite is looked up by the skill's enum name in lower case, so renaming a Skill
        // value also changes which picture is sought.
        newclassHeader->SetSprite(
            AtlasCache::getAtlasSprite("CardElements", engine::utf8::ToLower(engine::EnumName(skill))));
        setText();
        FindRoom();
    }
    mcard->Show(hero);
}

void HirePoster::Show() {
    // Both records and clears a request. During the pause it becomes true and Show returns;
    // EndPause then lowers `delaying` and calls Show again, which sets it back to false and goes
    // on.
    showAfterDelay = delaying;
    if (delaying) {
        return;
    }

    if (newclass || upgradedClass) {
        Start(ZoomIn());
    } else {
        Animation().SetFloat("speed", AnimationSpeed());
        Animation().SetBool("showing_hire_poster", true);
        SoundManager::TriggerSFXEvent(SFXEventBattle::VictoryCelebration);
    }
}

bool HirePoster::IsShowing() const {
    return Animation().GetBool("showing_hire_poster");
}

bool HirePoster::IsShowingNewOrUpgradedclass() const {
    return Animation().GetBool("showing_new_class_splash");
}

void HirePoster::Close() {
    if (IsShowingNewOrUpgradedclass()) {
        // Where the splash leads: an upgrade skips the poster, and a new class goes on to
        // customisation. If both flags were given to SetHero, the upgrade wins.
        Animation().SetBool("skipping_hire_poster", upgradedClass);
        Animation().SetBool("customising_newclass", !upgradedClass);
        Animation().SetBool("showing_new_class_splash", false);
        if (!upgradedClass) {
            HomeScreen().CustomiseWendrake(hero, newclass);
        }
    }
    Animation().SetBool("showing_hire_poster", false);
}

void HirePoster::Customise() {
    if (!IsShowing() && !IsShowingNewOrUpgradedclass()) {
        return;
    }

    // A new class's poster ends with the customisation, so it must leave the screen now.
    if (newclass) {
        // While the splash is up, Close opens the customisation itself.
        Close();
    } else {
        HomeScreen().CustomiseWendrake(hero, false);
    }
}

// For a new class the end of customisation is also the end of the poster. HideComplete clears
// `newclass`, so a second call does nothing; for other heroes the poster carries on underneath.
void HirePoster::CustomiseCloseComplete() {
    if (newclass) {
        Animation().SetBool("customising_newclass", false);
        HideComplete();
    }
}

void HirePoster::RefreshHero() {
    mcard->refreshCard();
}

void HirePoster::ZoomOut() {
    OstrelRoomZoomer::ZoomOut();
    // FindRoom leaves roomTile alone when it finds no match, so the old room must be forgotten
    // here.
    roomTile = nullptr;
}

void HirePoster::OnCreated() {
    LocaleManager::OnLocaleChanged.Add(this, &HirePoster::setText);
}

engine::Animator& HirePoster::Animation() const {
    return *Self().Get<engine::Animator>();
}

// A change of language can call this before a hero is set, hence the test.
void HirePoster::setText() {
    if (!hero) {
        return;
    }

    newClassSplashText->Self().SetActive(!upgradedClass);
    upgradedClassSplashText->Self().SetActive(upgradedClass);

    const auto current = hero->classData();
    if (upgradedClass) {
        const std::string base(current->BaseClass().AssetName());
        // The name before the upgrade is that of one level lower: at level 2 it takes level 1. At
        // level 0 the floor keeps the lookup at 0.
        const auto former = ClassData::GetClassData(base, std::max(CurrentOstrel()->ClassLevel(base) - 1, 0));
        upgradedClassSplashText->SetNewClassText(current->className.Text(), former->className.Text());
    } else {
        newClassSplashText->SetNewClassText(current->className.Text(), "");
    }
}

void HirePoster::FindRoom() {
    const DungeonLayout* layout = HomeScreen().dungeonLayout;
    if (layout == nullptr) {
        return;
    }

    // Rooms are matched by the address of the base class, so an upgraded class finds the same room
    // as its base.
    const ClassData* housed = &hero->classData()->BaseClass();
    for (DungeonTile* tile : layout->AllTiles()) {
        const LayoutTile* room = tile->Data();
        if (room != nullptr && room->ostrelRoom && room->ostrelRoom->roomClass.get() == housed) {
            roomTile = tile;
            return;
        }
    }
}

void HirePoster::ShowNewClassPanel() {
    if (const SFXEventBard cue = hero->classData()->bard; cue != SFXEventBard::None) {
        SoundManager::TriggerSFXEvent(cue);
    }

    Animation().SetFloat("speed", AnimationSpeed());
    Animation().SetBool("showing_new_class_splash", true);
    // An upgrade shows the splash alone; a new class raises the poster's flag with it.
    Animation().SetBool("showing_hire_poster", !upgradedClass);
}

void HirePoster::HideComplete() {
    ZoomOut();
    // Set before CloseCallback fires, so a listener that calls Show for the next hero at once is
    // held until the pause ends.
    delaying = true;
    After(delayBeforeShowingAgain, [this] { EndPause(); });

    // Cleared before the callback, as a listener may call SetHero, whose new value would otherwise
    // be wiped.
    newclass = false;
    CloseCallback.TakeAndFire();
}

void HirePoster::EndPause() {
    delaying = false;
    if (showAfterDelay) {
        Show();
    }
}

} // namespace ostrel
