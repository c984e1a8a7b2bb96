/*
 * Sets the mixer's volumes in decibels and keeps the game settings in step with them. A level has
 * a goal: SetLevel writes it to the mixer at once, while Glide only notes the goal and the time
 * and leaves the movement to GlideVolumes, which has to be called again and again. Mixer access
 * goes through Read and Write, which get by without a root mixer.
 */
#include "engine/audio/audio.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/time.h"
#include "interaction/audio/sound_manager.h"
#include "persistence/game_settings.h"

#include <cmath>

namespace ostrel {

namespace {

constexpr std::string_view MasterParameter = "Volume";
constexpr float Muted = engine::Audio::SilentDecibels;
constexpr float GlideSeconds = 10.0f;

constexpr float FullBars = 10.0f;
constexpr float QuietestShare = 0.0001f;

} // namespace

void SoundManager::SetBackgroundVolume(float decibels, bool apply) {
    SetLevel(background, decibels);
    if (GameSettings* settings = smh->SoundSettings(); settings != nullptr && apply) {
        settings->SetMusicVolume(decibels);
    }
}

void SoundManager::SetEffectsVolume(float decibels, bool apply) {
    SetLevel(effects, decibels);
    if (GameSettings* settings = smh->SoundSettings(); settings != nullptr && apply) {
        settings->SetSFXVolume(decibels);
    }
}

void SoundManager::SetDialogueVolume(float decibels, bool apply) {
    SetLevel(dialogue, decibels);
    if (GameSettings* settings = smh->SoundSettings(); settings != nullptr && apply) {
        settings->SetBardVolume(decibels);
    }
}

// Muting leaves the stored volume alone, so unmuting can bring it back from there. Without
// settings nothing changes, not even the mixer. The two methods below work the same way.
void SoundManager::SetMusicMuted(bool muted) {
    if (GameSettings* settings = smh->SoundSettings()) {
        SetLevel(background, muted ? Muted : settings->MusicVolume());
        settings->SetMusicMuted(muted);
    }
}

void SoundManager::SetSFXMuted(bool muted) {
    if (GameSettings* settings = smh->SoundSettings()) {
        SetLevel(effects, muted ? Muted : settings->SFXVolume());
        settings->SetSFXMuted(muted);
    }
}

void SoundManager::SetBardMuted(bool muted) {
    if (GameSettings* settings = smh->SoundSettings()) {
        SetLevel(dialogue, muted ? Muted : settings->BardVolume());
        settings->SetBardMuted(muted);
    }
}

void SoundManager::LoadSoundSettings(const GameSettings& settings) {
    SetBackgroundVolume(settings.MusicVolume(), true);
    SetEffectsVolume(settings.SFXVolume(), true);
    SetDialogueVolume(settings.BardVolume(), true);

    // The mutes come last because the calls above have just set audible levels; the other way
    // round, a muted channel would sound.
    SetMusicMuted(settings.IsMusicMuted());
    SetSFXMuted(settings.IsSFXMuted());
    SetBardMuted(settings.IsBardMuted());
}

void SoundManager::ToggleMute() {
    // Unmuting goes to 0 dB, whatever the level was before.
    Write(MasterParameter, Read(MasterParameter) > Muted ? Muted : 0.0f);
}

float SoundManager::VolDBToFloat(float decibels) {
    return FullBars * std::pow(10.0f, decibels / 20.0f);
}

float SoundManager::VolFloatToDB(float bars) {
    // The lower bound keeps log10 away from zero: 0 bars count as a share of 0.0001, which is -80
    // dB. 5 bars give about -6 dB, and anything above 10 gives 0 dB.
    return 20.0f * std::log10(engine::Clamp(bars / FullBars, QuietestShare, 1.0f));
}

float SoundManager::Read(std::string_view parameter) const {
    return rootMixer ? engine::Audio::Current().Decibels(parameter) : 0.0f;
}

void SoundManager::Write(std::string_view parameter, float decibels) {
    if (rootMixer && rootMixer->HasParameter(parameter)) {
        engine::Audio::Current().SetDecibels(parameter, decibels);
    }
}

void SoundManager::SetLevel(Level& level, float decibels) {
    // Moving the goal as well ends a glide under way; otherwise GlideVolumes would pull the level
    // back toward the old goal.
    level.goal = decibels;
    Write(level.parameter, decibels);
}

void SoundManager::Glide(Level& level, float decibels) {
    level.goal = decibels;
    level.goalSetTime = engine::Now();
}

/// Each step closes a larger share of the gap than the one before.
void SoundManager::GlideVolumes() {
    for (const Level* level : {&effects, &background, &dialogue}) {
        const float current = Read(level->parameter);
        if (current != level->goal) {
            // The share is taken of the gap still left, not of the whole way: 0.1 one second after
            // Glide, 0.5 after five, and 1 at ten, which lands on the goal.
            const float share = static_cast<float>(engine::Now() - level->goalSetTime) / GlideSeconds;
            Write(level->parameter, engine::Lerp(current, level->goal, share));
        }
    }
}

} // namespace ostrel
