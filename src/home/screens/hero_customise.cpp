/*
 * Edits a hero's looks, voice and name on the customisation panel. SetHero must come before any
 * paging or renaming, since the panel works directly on the shared HeroData and not on a copy. A
 * slot calls SlotPage, which steps the feature and redraws the figure. StartRename opens the text
 * field, OnInputUpdate filters what is typed, and RenameSubmit stores it, also when the panel
 * closes.
 */
#include "home/screens/hero_customise.h"

#include "content/hero_data.h"
#include "content/locale/locale_manager.h"
#include "content/locale/texts.h"
#include "engine/animation/animator.h"
#include "engine/text/label.h"
#include "engine/ui/text_field.h"
#include "engine/ui/ui_input.h"
#include "home/screens/hero_name.h"
#include "interaction/audio/sound_manager.h"
#include "presentation/figures/ui_hero.h"

namespace ostrel {

static const engine::Registration<HeroCustomise> registration;

namespace {

using Feature = HeroCustomisationSlot::Type;

constexpr int BodyVariants = 4;

// Wraps round at both ends: of 4 values, -1 from 0 gives 3 and +1 from 3 gives 0. A longer step
// past an end lands on the far end too, without carrying over what is left.
int Stepped(int value, int dir, int count) {
    const int next = value + dir;
    if (next < 0) {
        return count - 1;
    }
    return next < count ? next : 0;
}

/// The bodies are one long row: all the variants in the first colour, then all in the next.
void PageBody(HeroData& hero, int dir) {
    // The variants count from 0, with breasts and eyelashes, to 3, with neither. Colour 1 with
    // variant 3 is place 1 * 4 + 3 = 7; one step on is 8, which is colour 2 with variant 0. The
    // lines below undo this sum, so the two must change together.
    const int variant = (hero.breasts ? 0 : 2) + (hero.eyelashes ? 0 : 1);
    const int body =
        Stepped(hero.bodyColour * BodyVariants + variant, dir, HeroData::BODY_COLOURS * BodyVariants);

    hero.bodyColour = body / BodyVariants;
    hero.breasts = body % BodyVariants < 2;
    hero.eyelashes = body % 2 == 0;
}

} // namespace

void PageFeature(HeroData& hero, Feature type, int dir) {
    switch (type) {
    case Feature::Hair:
        // Hair has one value more than HAIR_TYPES, running from 0 up to and including it, while
        // the other features stop one below their count.
        hero.hair = Stepped(hero.hair, dir, HeroData::HAIR_TYPES + 1);
        break;
    case Feature::HairColour:
        hero.hairColour = Stepped(hero.hairColour, dir, HeroData::HAIR_COLOURS);
        break;
    case Feature::Body:
        PageBody(hero, dir);
        break;
    case Feature::FacialHair:
        hero.facialHair = Stepped(hero.facialHair, dir, HeroData::FACIAL_HAIR_TYPES);
        break;
    case Feature::Misc:
        hero.misc = Stepped(hero.misc, dir, HeroData::MISC_TYPES);
        break;
    case Feature::Voice:
        // With two voices either arrow leads to the other one, so the direction is not needed.
        hero.voice = hero.voice == Gender::Female ? Gender::Male : Gender::Female;
        break;
    case Feature::None:
        break;
    }
}

std::string PlainName(std::string typed) {
    // The test goes byte by byte, so an accented letter in UTF-8 loses all its bytes and not just
    // one of them. Apostrophes and full stops are dropped as well.
    std::erase_if(typed, [](char c) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        return !letter && std::string_view("0123456789,-! ").find(c) == std::string_view::npos;
    });
    return typed;
}

void HeroCustomise::Describe(engine::Schema<HeroCustomise>& schema) {
    schema.Required("bg", &HeroCustomise::bg);
    schema.Required("uIHero", &HeroCustomise::uIHero);
    schema.Required("heroName", &HeroCustomise::heroName);
    schema.Required("heroNameInput", &HeroCustomise::heroNameInput);
    schema.Required("voiceLabel", &HeroCustomise::voiceLabel);
    schema.Required("customSlots", &HeroCustomise::customSlots);

    schema.Operation("Close", &HeroCustomise::Close);
    schema.Operation("Randomise", &HeroCustomise::Randomise);
    schema.Operation("StartRename", &HeroCustomise::StartRename);
    schema.Operation("RenameSubmit", &HeroCustomise::RenameSubmit);
    schema.Operation("OnInputUpdate", &HeroCustomise::OnInputUpdate);
    schema.AwaitedOperation("HideComplete", &HeroCustomise::HideComplete);
}

void HeroCustomise::SetHero(std::shared_ptr<HeroData> heroData) {
    hd = std::move(heroData);
    uIHero->SetHero(hd, {.hideClassClothes = true});
    ShowHeroName(*heroName, *hd);
    ShowVoice();
}

void HeroCustomise::Show(bool nobg) {
    bg->SetActive(!nobg);
    Self().Get<engine::Animator>()->SetBool("showing", true);
}

bool HeroCustomise::IsShowing() const {
    return Self().Get<engine::Animator>()->GetBool("showing");
}

void HeroCustomise::Close() {
    // The name is stored before the callback fires, so whoever waits for the panel to close finds
    // the new one in the hero. Without an open text field this does nothing.
    RenameSubmit();
    Self().Get<engine::Animator>()->SetBool("showing", false);
    SoundManager::TriggerSFXEvent(SFXEventGeneral::ButtonDown);
    OnCloseCallback.TakeAndFire();
}

void HeroCustomise::SlotPage(Feature type, int dir) {
    SoundManager::TriggerSFXEvent(SFXEventGeneral::ButtonDown);
    PageFeature(*hd, type, dir);
    // The figure does not follow the data by itself, so it is redrawn after each change.
    uIHero->refreshHero();

    if (type == Feature::Voice) {
        ShowVoice();
        SoundManager::TriggerSFXEvent(hd->voice == Gender::Female ? SFXEventVoices::FemaleHappy1
                                                                  : SFXEventVoices::MaleHappy1);
    }
}

void HeroCustomise::Randomise() {
    SoundManager::TriggerSFXEvent(SFXEventGeneral::DiceRoll);
    hd->Randomise();
    // The hero is the same object with new contents; setting it again refreshes the figure, the
    // name and the voice label together.
    SetHero(hd);
}

void HeroCustomise::StartRename() {
    heroNameInput->SetText(hd->heroName);
    heroNameInput->Self().SetActive(true);
    heroNameInput->Focus();
}

void HeroCustomise::OnCreated() {
    // The voice label holds translated text, so it is set anew when the language changes.
    LocaleManager::OnLocaleChanged.Add(this, &HeroCustomise::ShowVoice);
}

void HeroCustomise::RenameSubmit() {
    // An inactive field means that no rename is under way. This makes a second submit harmless, as
    // when Close follows one that was already made.
    if (!heroNameInput->Self().IsActiveSelf()) {
        return;
    }

    // An empty field keeps the old name, and with it the old locale.
    if (!heroNameInput->Text().empty()) {
        hd->heroName = heroNameInput->Text();
        // The locale is stored along with the name, as the one it was typed in.
        hd->nameLocale = CurrentLocale();
        ShowHeroName(*heroName, *hd);
    }
    heroNameInput->Self().SetActive(false);
    engine::UiInput::Current().Select(nullptr);
}

void HeroCustomise::OnInputUpdate() {
    const std::string plain = PlainName(heroNameInput->Text());
    // Names in Asian locales are left as typed, since the filter would strip all their characters.
    // Text is set only when it differs, so filtered text is not written back again.
    if (!IsAsian(CurrentLocale()) && plain != heroNameInput->Text()) {
        heroNameInput->SetText(plain);
    }
}

void HeroCustomise::ShowVoice() {
    // The language can change before the panel has been given a hero.
    if (hd) {
        voiceLabel->SetText(UIText(hd->voice == Gender::Female ? "customise_voice1" : "customise_voice2"));
    }
}

} // namespace ostrel
