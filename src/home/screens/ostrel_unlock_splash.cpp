/*
 * Fills and animates the splash for a purchase or for an empty roster. SetUnlock or NoHeroes
 * chooses header, line and cards, then Show raises the animator's flag. Close lowers it, and
 * HideComplete fires CloseCallback later. The stored unlock and noheroes flag let setText write
 * the line again when the language changes.
 */
#include "home/screens/ostrel_unlock_splash.h"

#include "app/game_manager.h"
#include "content/locale/locale_manager.h"
#include "engine/animation/animator.h"
#include "engine/render/image.h"
#include "home/model/ostrel.h"
#include "home/screens/equipment_cards.h"
#include "home/screens/unlock_offer.h"
#include "home/screens/upgrade_splash_text.h"
#include "interaction/audio/sound_manager.h"

namespace ostrel {

static const engine::Registration<OstrelUnlockSplash> registration;

namespace {

// A group outside blessingGroups is treated as equipment.
bool IsBlessing(const OstrelUnlock& unlock) {
    return std::ranges::count(OstrelTierGroup::blessingGroups, unlock.group) > 0;
}

} // namespace

void OstrelUnlockSplash::Describe(engine::Schema<OstrelUnlockSplash>& schema) {
    schema.Required("headerImage", &OstrelUnlockSplash::headerImage);
    schema.Required("noheroesHeader", &OstrelUnlockSplash::noheroesHeader);
    schema.Required("lootText", &OstrelUnlockSplash::lootText);
    schema.Required("blessingText", &OstrelUnlockSplash::blessingText);
    schema.Required("lootCards", &OstrelUnlockSplash::lootCards);
    schema.Operation("Close", &OstrelUnlockSplash::Close);
    schema.AwaitedOperation("HideComplete", &OstrelUnlockSplash::HideComplete);
}

void OstrelUnlockSplash::SetUnlock(const OstrelUnlock& bought) {
    unlock = bought;
    SoundManager::TriggerSFXEvent(SFXEventBattle::VictoryCelebration);

    const OstrelTierData* entry = Ostrel::GetGroupTierData(bought.group, bought.level);
    // A tier without data hides the header image and leaves the name empty.
    headerImage->SetSprite(entry != nullptr ? UnlockIcon(*entry) : nullptr);
    headerImage->Self().SetActive(entry != nullptr);
    noheroesHeader->SetActive(false);

    ShowLine(!IsBlessing(bought));
    // Has to follow ShowLine, which hides the cards.
    if (entry != nullptr && !IsBlessing(bought)) {
        lootCards->Show(entry->equipment, {.centered = true, .overlap = true});
    }
}

void OstrelUnlockSplash::NoHeroes() {
    // Set before ShowLine, whose setText reads it. It stays set afterwards, but a stored unlock
    // takes precedence there.
    noheroes = true;
    headerImage->Self().SetActive(false);
    noheroesHeader->SetActive(true);
    ShowLine(false);
}

bool OstrelUnlockSplash::IsShowing() const {
    return Self().Get<engine::Animator>()->GetBool("showing");
}

// Only starts the hiding. The unlock is dropped at once, so a later NoHeroes finds none and can
// write its own message.
void OstrelUnlockSplash::Close() {
    SetShowing(false);
    unlock.reset();
    SoundManager::TriggerSFXEvent(SFXEventGeneral::ButtonDown);
}

void OstrelUnlockSplash::OnCreated() {
    LocaleManager::OnLocaleChanged.Add(this, &OstrelUnlockSplash::setText);
}

void OstrelUnlockSplash::SetShowing(bool showing) {
    auto* animator = Self().Get<engine::Animator>();
    animator->SetFloat("speed", AnimationSpeed());
    animator->SetBool("showing", showing);
}

void OstrelUnlockSplash::ShowLine(bool loot) {
    lootText->Self().SetActive(loot);
    blessingText->Self().SetActive(!loot);
    lootCards->Hide();
    setText();
}

void OstrelUnlockSplash::setText() {
    // With neither an unlock nor the flag, as before first use, a language change leaves the texts
    // alone.
    if (!unlock) {
        if (noheroes) {
            blessingText->SetText("ironman_no_heroes");
        }
        return;
    }

    const OstrelTierData* entry = Ostrel::GetGroupTierData(unlock->group, unlock->level);
    const std::string name = entry != nullptr ? entry->Name().value_or("") : "";
    if (IsBlessing(*unlock)) {
        blessingText->SetBlessingUnlockText(name);
    } else {
        lootText->SetLootUnlockText(name);
    }
}

} // namespace ostrel
