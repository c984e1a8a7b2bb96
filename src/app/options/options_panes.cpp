/*
 * Fills the three panes from the stored settings when they are shown, and passes on what their
 * controls report. The show methods set the controls, and the handlers write each change at once.
 * Setting a control from code can look like a player's change, which disableSettingApplication
 * masks for the language and the journal size. A quest locks the bonuses both on screen and in
 * their handlers.
 */
#include "app/game_manager.h"
#include "app/options/options.h"
#include "app/options/volume_bars.h"
#include "content/locale/language_dropdown.h"
#include "content/locale/locale_manager.h"
#include "content/locale/static_tmp_locale.h"
#include "content/locale/texts.h"
#include "engine/render/canvas_group.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "interaction/audio/sound_manager.h"
#include "persistence/game_settings.h"

namespace ostrel {

namespace {

constexpr float LockedAlpha = 0.5f;

// Takes member function pointers, so that one function serves effects, music and bard. The sound
// manager is captured once, while PlayerSettings() is asked again at every isMuted call. Muting is
// set through the sound manager but read from the settings.
VolumeBars::Channel ChannelOf(float (SoundManager::*volume)() const,
                              void (SoundManager::*setVolume)(float, bool),
                              bool (GameSettings::*isMuted)() const, void (SoundManager::*setMuted)(bool)) {
    SoundManager* sound = SoundManager::Instance();
    return {
        .volume = [=] { return (sound->*volume)(); },
        .setVolume = [=](float decibels) { (sound->*setVolume)(decibels, true); },
        .isMuted = [=] { return (PlayerSettings()->*isMuted)(); },
        .setMuted = {sound, setMuted},
    };
}

} // namespace

void Options::HidePanes() {
    for (engine::Node* node : {gameplayGrp, gameplayArrow, audioGrp, audioArrow, videoGrp, videoArrow}) {
        node->SetActive(false);
    }
}

void Options::showGameplay() {
    const GameSettings& settings = *PlayerSettings();
    Click();

    disableSettingApplication = true;
    languageDropdown->SetValue(static_cast<int>(CurrentLocale()));
    disableSettingApplication = false;

    // Set directly, so the label is right even if the slider already holds this value and reports
    // no change.
    ShowSpeed(settings.BattleSpeed());
    battleAnimationSlider->SetValue(settings.BattleSpeed());
    screenshakeToggle->SetOn(settings.Screenshake());
    bonusGoldToggle->SetOn(settings.BonusGold());
    bonusHealthToggle->SetOn(settings.BonusHealth());

    for (const UISelectable* bonus : {bonusGold, bonusHealth}) {
        engine::CanvasGroup& group = *bonus->Self().Get<engine::CanvasGroup>();
        group.SetInteractable(!IsOnQuest());
        group.SetAlpha(IsOnQuest() ? LockedAlpha : 1.0f);
    }

    gameplayArrow->SetActive(true);
    gameplayGrp->SetActive(true);
}

void Options::showAudio() {
    Click();
    sfxVolume->Bind(ChannelOf(&SoundManager::GetEffectsVolume, &SoundManager::SetEffectsVolume,
                              &GameSettings::IsSFXMuted, &SoundManager::SetSFXMuted));
    musicVolume->Bind(ChannelOf(&SoundManager::GetBackgroundVolume, &SoundManager::SetBackgroundVolume,
                                &GameSettings::IsMusicMuted, &SoundManager::SetMusicMuted));
    bardVolume->Bind(ChannelOf(&SoundManager::GetDialogueVolume, &SoundManager::SetDialogueVolume,
                               &GameSettings::IsBardMuted, &SoundManager::SetBardMuted));

    // Comes after the binding, so that the bars work on the channels just given to them.
    for (VolumeBars* bars : {sfxVolume, musicVolume, bardVolume}) {
        bars->GetVolume();
    }

    audioGrp->SetActive(true);
    audioArrow->SetActive(true);
}

void Options::showVideo() {
    Click();

    // Any size other than 0 shows as large. The flag makes SetJournalSize ignore the toggle, so
    // opening the pane does not rewrite the stored size.
    disableSettingApplication = true;
    (PlayerSettings()->JournalSize() != 0 ? journalLargeToggle : journalSmallToggle)->SetOn(true);
    disableSettingApplication = false;

    ShowPaperTicks();
    videoGrp->SetActive(true);
    videoArrow->SetActive(true);
}

// Two decimals are kept: 1.5 is passed to the text as 1.50.
void Options::ShowSpeed(float speed) {
    battleAnimationValue->SetId("options_battle_speed_value", {fmt::format("{:.2f}", speed)});
}

// Ticks the paper whose index equals the stored type, so types must follow the order of
// paperTicks; a type outside that range leaves none ticked.
void Options::ShowPaperTicks() {
    for (int paper = 0; paper < std::ssize(paperTicks); ++paper) {
        paperTicks[paper]->SetActive(paper == PlayerSettings()->PaperType());
    }
}

void Options::OnBattleAnimationChange() {
    ShowSpeed(battleAnimationSlider->Value());
    PlayerSettings()->SetBattleSpeed(battleAnimationSlider->Value());
}

void Options::OnScreenshakeChange() {
    Click();
    PlayerSettings()->SetScreenshake(screenshakeToggle->IsOn());
}

void Options::OnBonusHealthChange() {
    if (!IsOnQuest()) {
        PlayerSettings()->SetBonusHealth(bonusHealthToggle->IsOn());
    }
}

void Options::OnBonusGoldChange() {
    if (!IsOnQuest()) {
        PlayerSettings()->SetBonusGold(bonusGoldToggle->IsOn());
    }
}

void Options::LanguageChanged() {
    if (disableSettingApplication) {
        return;
    }

    // Goes by the entry's id and not by its position. An id that FindLanguage does not know falls
    // back to EN, and a locale that is already current is not set again.
    const auto id = languageDropdown->Self().Get<StaticTMPDropdownLocale>()->GetId(languageDropdown->Value());
    const LanguageName* chosen = FindLanguage(id.value_or(""));
    if (const LOCALE locale = chosen != nullptr ? chosen->locale : LOCALE::EN; locale != CurrentLocale()) {
        LocaleManager::Instance()->SetCurrentLocale(locale);
    }
}

void Options::SetPaperType(int i) {
    // Stored first, because the ticks are drawn from the stored type and not from i.
    PlayerSettings()->SetPaperType(i);
    ShowPaperTicks();
}

void Options::SetJournalSize(int size) {
    if (!disableSettingApplication) {
        PlayerSettings()->SetJournalSize(size);
    }
}

} // namespace ostrel
