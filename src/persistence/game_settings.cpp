/*
 * Keeps the player's settings within their limits and tells others when they change. Setters store
 * a value and mark the record as dirty; `TrySave` turns any number of such changes into one
 * `SaveCallback`. After reading, `AfterRead` mends values out of range, clears the mark and loads
 * the language.
 */
#include "persistence/game_settings.h"

#include "app/atlas_cache.h"
#include "content/locale/locale_manager.h"
#include "engine/audio/audio.h"
#include "persistence/save_manager.h"

namespace ostrel {

void GameSettings::Describe(engine::Schema<GameSettings>& schema) {
    schema.Field("lastSlot", &GameSettings::lastSlot);
    schema.Field("battleSpeed", &GameSettings::battleSpeed);
    schema.Field("screenshake", &GameSettings::screenshake);
    schema.Field("bonusHealth", &GameSettings::bonusHealth);
    schema.Field("bonusGold", &GameSettings::bonusGold);
    schema.Field("musicVol", &GameSettings::musicVol);
    schema.Field("sfxVol", &GameSettings::sfxVol);
    schema.Field("bardVol", &GameSettings::bardVol);
    schema.Field("sfx_muted", &GameSettings::sfx_muted);
    schema.Field("music_muted", &GameSettings::music_muted);
    schema.Field("bard_muted", &GameSettings::bard_muted);
    schema.Field("locale", &GameSettings::locale);
    schema.Field("paperType", &GameSettings::paperType);
    schema.Field("journalSize", &GameSettings::journalSize);
    schema.AfterRead(&GameSettings::AfterRead);
}

void GameSettings::SetLocale(LOCALE value) {
    // Stored first, because the call below passes on the member. Without a `LocaleManager` the
    // choice is still kept and saved.
    Change(locale, value);
    if (LocaleManager* languages = LocaleManager::Instance()) {
        languages->LoadTranslation(locale, true);
    }
}

void GameSettings::SetPaperType(int value) {
    Change(paperType, value);
    // Fires after the new value is in place, even if it equals the old one.
    OnPaperchange.Fire();
}

void GameSettings::SetJournalSize(int value) {
    Change(journalSize, value);
    OnJournalChange.Fire();
}

void GameSettings::TrySave() {
    // The mark is cleared before the event fires, so a setting changed by a listener marks the
    // record again and is not lost.
    if (std::exchange(dirty, false)) {
        SaveCallback.Fire();
    }
}

/// The file may have been edited, and every wait in the game is divided by the speed.
void GameSettings::AfterRead() {
    // A fresh record supplies the fallbacks, so the member initialisers in the header stay their
    // only source.
    const GameSettings defaults;
    // A value out of range goes back to the default, not to the nearest limit: a stored 0 becomes
    // 1, not 0.5.
    if (battleSpeed < SlowestSpeed || battleSpeed > FastestSpeed) {
        battleSpeed = defaults.battleSpeed;
    }
    if (paperType < 0 || paperType >= AtlasCache::PaperCount) {
        paperType = defaults.paperType;
    }
    // An empty name means that the number read belongs to no `LOCALE`.
    if (engine::EnumName(locale).empty()) {
        locale = defaults.locale;
    }
    // Here -1 is valid, as it stands for no slot played.
    if (lastSlot < -1 || lastSlot >= SaveManager::TotalSlots) {
        lastSlot = defaults.lastSlot;
    }
    if (journalSize < 0 || journalSize > LargestJournal) {
        journalSize = defaults.journalSize;
    }
    // Volumes are clamped, unlike the values above: a stored 40 becomes 1.
    for (float* volume : {&musicVol, &sfxVol, &bardVol}) {
        *volume = std::clamp(*volume, engine::Audio::SilentDecibels, LoudestVolume);
    }

    // A new record starts dirty, but one just read equals its file. Mended values therefore reach
    // the file only with the next change.
    dirty = false;
    if (LocaleManager* languages = LocaleManager::Instance()) {
        languages->LoadTranslation(locale, false);
    }
}

} // namespace ostrel
