/*
 * Runs music and ambience on pairs of sources. A named track or an ambience starts on one source
 * of its pair while the old sound fades on the other; a dungeon's main and battle clips play
 * together, and HearBattle chooses which is muted. Stopping goes through FadeOut, which can stash
 * a sound for PlayLastMusic or PlayLastAmbient. KeepMusicGoing, called on each Update once the
 * mixer is loaded, starts the next music when the sources fall silent.
 */
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "interaction/audio/music_registry.h"
#include "interaction/audio/sound_manager.h"

namespace ostrel {

using engine::AudioSource;

namespace {

constexpr float BaseMusicVolume = 0.5f;
constexpr float FadeOutSeconds = 0.8f;

bool IsPlaying(const AudioSource* source) {
    return source != nullptr && source->IsPlaying();
}

// The clip's random range is ignored, so music is equally loud each time: a maxVolume of 0.8 on a
// track of volume 1 gives 0.4.
float VolumeOf(const MusicEvent& track, const QorvSFXClip& clip) {
    return BaseMusicVolume * clip.maxVolume * track.volume;
}

} // namespace

bool SoundManager::PlayMusic(std::string_view clipToPlay, const MusicOptions& options) {
    const auto track = FindTrack(clipToPlay);

    // A track that is fading out does not count as playing, so asking for it again starts it
    // afresh on the other source.
    AudioSource* playing = NamedSourcePlaying(false);
    if (playing != nullptr && playing->Clip()->AssetName() == clipToPlay) {
        if (track) {
            playing->SetVolume(options.volume);
        }
        return true;
    }

    StopMusic(!options.clearPrevious);
    if (options.clearPrevious) {
        previous_music = {};
    }

    // The test comes after the stop, so an unknown name still fades out the current music.
    if (!track) {
        return false;
    }

    StartSource(FreeSource(musicAudSource1, musicAudSource2),
                {track->mainTrack.clip, VolumeOf(*track, track->mainTrack) * options.volume, options.loop});
    return true;
}

// The prelude must not loop: KeepMusicGoing starts the next track only when neither named source
// is playing.
void SoundManager::PlayMusicWithPrelude(std::string_view clipToPlay, std::string loopToPlay) {
    PlayMusic(clipToPlay, {.loop = false});
    next_music = std::move(loopToPlay);
}

void SoundManager::StopMusic(bool stash) {
    // The order decides what is stashed when several sources play: the named ones come first, and
    // FadeOut fills only an empty stash.
    for (AudioSource* source :
         {musicAudSource1, musicAudSource2, dungeonMusicAudSource, battleMusicAudSource}) {
        FadeOut(source, stash ? &previous_music : nullptr);
    }
}

void SoundManager::PlayLastMusic() {
    StopMusic(false);

    // The stash is emptied as it is taken, so a second call just stops the music. The sound
    // returns to its old source, where StartSource cancels any fade, and it begins at the start of
    // the clip. An empty stash has no clip and starts nothing.
    const Stash stash = std::exchange(previous_music, {});
    StartSource(stash.source, stash.sound);
}

std::string SoundManager::CurrentMusicTrack() const {
    const AudioSource* source = NamedSourcePlaying(true);
    return source != nullptr ? source->Clip()->AssetName() : std::string();
}

float SoundManager::CurrentMusicTrackLength() const {
    const AudioSource* source = NamedSourcePlaying(true);
    return source != nullptr ? static_cast<float>(source->Clip()->Length()) : 0.0f;
}

void SoundManager::PlayAmbient(std::string_view clipToPlay, const MusicOptions& options) {
    StopAmbient(false);
    if (options.clearPrevious) {
        previous_ambient = {};
    }

    if (const auto track = FindTrack(clipToPlay)) {
        StartSource(FreeSource(ambientAudSource1, ambientAudSource2),
                    {track->mainTrack.clip, track->mainTrack.maxVolume * options.volume, options.loop});
    }
}

void SoundManager::StopAmbient(bool stash) {
    for (AudioSource* source : {ambientAudSource1, ambientAudSource2}) {
        FadeOut(source, stash ? &previous_ambient : nullptr);
    }
}

void SoundManager::PlayLastAmbient() {
    StopAmbient(false);
    // Unlike music, the stashed ambience goes to whichever source is free, so the current one can
    // finish its fade.
    StartSource(FreeSource(ambientAudSource1, ambientAudSource2), std::exchange(previous_ambient, {}).sound);
}

void SoundManager::StopMusicAndAmbient(bool stash) {
    StopMusic(stash);
    StopAmbient(stash);
}

void SoundManager::PlayRegionMusic(Region region, bool first) {
    if (!music_registry) {
        return;
    }

    // Pairs that name the region are preferred only as a quest begins in a region this Ostrel has
    // not yet completed.
    const bool isNewRegion = first && smh->NumCompleteRegionRuns(region) == 0;
    if (auto pair = music_registry->GetMusicForRegion(region, isNewRegion)) {
        PlayMusicTrack(std::move(pair), first);
        // Remembering the region lets KeepMusicGoing draw another pair when this one ends. If no
        // pair was found, the earlier region and music stay as they were.
        current_region = region;
    }
}

void SoundManager::PlayOverrideMusic(std::string_view musicTrack, bool first) {
    if (auto track = music_registry ? music_registry->GetMusic(musicTrack) : nullptr) {
        // The current region is left alone, so its music can resume if the override falls silent
        // in the dungeon.
        PlayMusicTrack(std::move(track), first);
    }
}

void SoundManager::PlayMusicTrack(std::shared_ptr<const MusicEvent> track, bool first, bool loop) {
    // StopMusic begins fades on all four sources, but StartSource cancels those on the two dungeon
    // sources it reuses. Old dungeon music is therefore cut off, while a named track fades out
    // beneath the new pair. The track must not be null, as it is dereferenced below.
    StopMusic(false);
    current_music = std::move(track);
    const MusicEvent& music = *current_music;

    StartSource(dungeonMusicAudSource, {music.mainTrack.clip, VolumeOf(music, music.mainTrack), loop});
    StartSource(battleMusicAudSource, {music.battleTrack.clip, VolumeOf(music, music.battleTrack), loop});
    // This needs current_music to be set already. As a quest begins, the main clip is heard even
    // if a battle is active.
    HearBattle(!first && smh->IsBattleActive());
}

void SoundManager::ClearRegionMusic() {
    StopMusic(false);
    current_music = nullptr;
    // Without this reset, KeepMusicGoing would draw new music for the region as soon as the fade
    // ended in a dungeon.
    current_region = Region::None;
}

std::shared_ptr<const MusicEvent> SoundManager::FindTrack(std::string_view name) const {
    // A registry that has not loaded yet is no reason for a warning; an unknown name is.
    if (!music_registry) {
        return nullptr;
    }

    auto track = music_registry->GetMusic(name);
    if (!track) {
        engine::LogWarning("Unable to load clip: {}", name);
    }
    return track;
}

AudioSource* SoundManager::FreeSource(const Source& first, const Source& second) const {
    for (AudioSource* source : {first, second}) {
        // A source whose clip has ended may still have a fade running, which would go on to clear
        // a new clip, so it is not offered. Null means that both are busy.
        if (!IsPlaying(source) && !IsFadingOut(source)) {
            return source;
        }
    }
    return nullptr;
}

AudioSource* SoundManager::NamedSourcePlaying(bool evenIfFading) const {
    for (AudioSource* source : {musicAudSource1, musicAudSource2}) {
        if (IsPlaying(source) && (evenIfFading || !IsFadingOut(source))) {
            return source;
        }
    }
    return nullptr;
}

/// The first sound to be stashed stays there until it is played again or cleared.
void SoundManager::FadeOut(AudioSource* source, Stash* stash) {
    if (!IsPlaying(source)) {
        return;
    }

    // The stash is filled before the fade starts, because it records the volume at which the sound
    // will be played again.
    if (stash != nullptr && !stash->sound.clip) {
        *stash = {{source->Clip(), source->Volume(), source->loop}, source};
    }
    FadeTo(*source, FadeOutSeconds, 0.0f);
}

void SoundManager::HearBattle(bool battle) {
    if (current_music && dungeonMusicAudSource && battleMusicAudSource) {
        dungeonMusicAudSource->mute = battle;
        battleMusicAudSource->mute = !battle;
    }
}

void SoundManager::KeepMusicGoing() {
    if (smh->HasDungeon()) {
        const bool silent = !IsPlaying(dungeonMusicAudSource) && !IsPlaying(battleMusicAudSource);
        // If the draw finds nothing but the pair just played, this frame stays silent; the draw
        // has then forgotten that pair, and the next Update can start it again.
        if (silent && current_region != Region::None) {
            PlayRegionMusic(current_region, false);
        }
    } else if (smh->IsTitleActive() && NamedSourcePlaying(true) == nullptr && !next_music.empty()) {
        // Taking the name out first means it is tried once, even if no such track exists. The
        // default options make this one loop.
        PlayMusic(std::exchange(next_music, {}));
    }
}

} // namespace ostrel
