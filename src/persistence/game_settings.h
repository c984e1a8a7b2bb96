#pragma once

#include "content/locale/locale.h"
#include "engine/core/event.h"
#include "engine/core/schema.h"

namespace ostrel {

/// The player's settings, and the whole content of the settings file. Volumes are in decibels.
class GameSettings {
public:
    static void Describe(engine::Schema<GameSettings>& schema);

    static constexpr LOCALE DefaultLanguage = LOCALE::EN;
    static constexpr float SlowestSpeed = 0.5f;
    static constexpr float FastestSpeed = 5.0f;

    /// The journal's text comes small (0) or large (1).
    static constexpr int LargestJournal = 1;

    /// The volume bars go up to 0 dB; a new record starts a little above that.
    static constexpr float LoudestVolume = 1.0f;

    /// -1 when no slot has been played.
    int LastSlot() const { return lastSlot; }
    float BattleSpeed() const { return battleSpeed; }
    bool Screenshake() const { return screenshake; }
    bool BonusHealth() const { return bonusHealth; }
    bool BonusGold() const { return bonusGold; }
    float MusicVolume() const { return musicVol; }
    float SFXVolume() const { return sfxVol; }
    float BardVolume() const { return bardVol; }
    bool IsSFXMuted() const { return sfx_muted; }
    bool IsMusicMuted() const { return music_muted; }
    bool IsBardMuted() const { return bard_muted; }
    LOCALE Locale() const { return locale; }
    int PaperType() const { return paperType; }
    int JournalSize() const { return journalSize; }

    void SetLastSlot(int value) { Change(lastSlot, value); }
    void SetBattleSpeed(float value) { Change(battleSpeed, value); }
    void SetScreenshake(bool value) { Change(screenshake, value); }
    void SetBonusHealth(bool value) { Change(bonusHealth, value); }
    void SetBonusGold(bool value) { Change(bonusGold, value); }
    void SetMusicVolume(float value) { Change(musicVol, value); }
    void SetSFXVolume(float value) { Change(sfxVol, value); }
    void SetBardVolume(float value) { Change(bardVol, value); }
    void SetSFXMuted(bool value) { Change(sfx_muted, value); }
    void SetMusicMuted(bool value) { Change(music_muted, value); }
    void SetBardMuted(bool value) { Change(bard_muted, value); }

    /// Also switches the language on screen.
    void SetLocale(LOCALE value);
    void SetPaperType(int value);
    void SetJournalSize(int value);

    /// Fires `SaveCallback` when something was set since the record was read or last saved.
    void TrySave();

    engine::Event<> OnPaperchange;
    engine::Event<> OnJournalChange;
    engine::Event<> SaveCallback;

private:
    template <class T>
    void Change(T& field, T value) {
        field = value;
        dirty = true;
    }

    void AfterRead();

    int lastSlot = -1;
    float battleSpeed = 1.0f;
    bool screenshake = true;
    bool bonusHealth = false;
    bool bonusGold = false;
    float musicVol = 1.0f;
    float sfxVol = 1.0f;
    float bardVol = 1.0f;
    bool sfx_muted = false;
    bool music_muted = false;
    bool bard_muted = false;
    LOCALE locale = DefaultLanguage;
    int paperType = 0;
    int journalSize = 0;
    bool dirty = true;
};

} // namespace ostrel
