#pragma once

#include "engine/core/event.h"
#include "interaction/audio/mixer_name.h"
#include "interaction/audio/sfx_events.h"
#include "interaction/audio/sound_manager_holder.h"

#include <map>
#include <string>

namespace engine {
class AudioClip;
class AudioMixer;
class AudioSource;
struct AudioGroup;
} // namespace engine

namespace ostrel {

class BaseSFXEvent;
class MusicEvent;
class MusicRegistry;
class SFXEventRegistry;
struct QorvSFXClip;

struct AudioResult {
    engine::Ref<engine::AudioSource> source;
    bool played = false;
};

struct SFXOptions {
    bool loop = false;
    bool fadeup = false;
    float startTime = 0.0f;
    MixerName mixerName = MixerName::SFX;
};

struct MusicOptions {
    float volume = 1.0f;
    bool loop = true;

    /// When false, music that this one stops is kept for `PlayLastMusic`.
    bool clearPrevious = true;
};

/// The game's sound: effects by event, music, ambience, and the volumes of the mixer's channels.
/// The static operations do nothing while there is no service.
class SoundManager : public engine::Object {
public:
    ~SoundManager() override;

    /// Null until `init`.
    static SoundManager* Instance() { return instance; }

    /// Starts loading the mixer and the registries. The holder must outlive the service.
    void init(ISoundManagerHolder& holder);
    void Update();

    /// Fires once, when all three assets have arrived.
    engine::Event<> AssetsLoadedCallback;

    // Sound events. Each answers whether it played.

    static bool TriggerSFXEvent(SFXEventGeneral event);
    static bool TriggerSFXEvent(SFXEventBattle event);
    static bool TriggerSFXEvent(SFXEventMap event);
    static bool TriggerSFXEvent(SFXEventQuest event);
    static bool TriggerSFXEvent(SFXEventMainMenu event);
    static bool TriggerSFXEvent(SFXEventInteractiveTutorial event);
    static bool TriggerSFXEvent(SFXEventMonsters event);
    static bool TriggerSFXEvent(SFXEventTreasures event);
    static bool TriggerSFXEvent(SFXEventVoices event);
    static bool TriggerSFXEvent(SFXEventSpecialAttacks event);

    /// The narrator speaks each line once in an Ostrel's life, and cuts the last one short.
    static bool TriggerSFXEvent(SFXEventBard event);

    /// The context makes no difference to the sound.
    template <class Category>
    static bool TriggerSFXEvent(SFXContext, Category event) {
        return TriggerSFXEvent(event);
    }

    /// A `reference` lets `StopSFX` find the sound again.
    static bool TriggerSFXEvent(std::string_view category, std::string_view eventName,
                                MixerName mixerName = MixerName::SFX, const std::string& reference = {});

    static void TriggerSFXEventDelayed(SFXEventQuest event, float delay);

    /// Plays even while events are suppressed.
    static void PlaySFXEvent(const BaseSFXEvent* event);

    static void StopSFX(const std::string& reference);
    static void SurpressSFX(bool suppressed);

    // Music and ambience. With `stash`, what is stopped is kept for `PlayLastMusic` or `PlayLastAmbient`.

    /// False when there is no such track. One that is playing already is not started again.
    bool PlayMusic(std::string_view clipToPlay, const MusicOptions& options = {});

    /// The loop follows the prelude only while the title is the active screen.
    void PlayMusicWithPrelude(std::string_view clipToPlay, std::string loopToPlay);
    void StopMusic(bool stash);
    void PlayLastMusic();

    /// Empty, and 0 seconds, when no track is playing by name.
    std::string CurrentMusicTrack() const;
    float CurrentMusicTrackLength() const;

    void PlayAmbient(std::string_view clipToPlay, const MusicOptions& options = {});
    void StopAmbient(bool stash);
    void PlayLastAmbient();
    void StopMusicAndAmbient(bool stash);

    // A dungeon's music. `first` is set as a quest begins.

    void PlayRegionMusic(Region region, bool first);
    void PlayOverrideMusic(std::string_view musicTrack, bool first);
    void PlayMusicTrack(std::shared_ptr<const MusicEvent> track, bool first, bool loop = true);
    void PlayBattleMusic() { HearBattle(true); }
    void PlayMainMusic() { HearBattle(false); }
    void ClearRegionMusic();

    // Volumes, in decibels. `apply` also stores the value in the settings.

    void SetBackgroundVolume(float decibels, bool apply);
    void SetEffectsVolume(float decibels, bool apply);
    void SetDialogueVolume(float decibels, bool apply);

    void SetMusicMuted(bool muted);
    void SetSFXMuted(bool muted);
    void SetBardMuted(bool muted);

    float GetBackgroundVolume() const { return Read(background.parameter); }
    float GetEffectsVolume() const { return Read(effects.parameter); }
    float GetDialogueVolume() const { return Read(dialogue.parameter); }

    void FadeBackgroundVolume(float decibels) { Glide(background, decibels); }
    void FadeEffectsVolume(float decibels) { Glide(effects, decibels); }
    void FadeDialogueVolume(float decibels) { Glide(dialogue, decibels); }

    void LoadSoundSettings(const GameSettings& settings);
    void ToggleMute();

    /// Between decibels and the ten bars of the options.
    static float VolDBToFloat(float decibels);
    static float VolFloatToDB(float bars);

    // Sources.

    std::shared_ptr<const engine::AudioGroup> GetMixerGroup(MixerName channel) const;
    const std::vector<engine::Ref<engine::AudioSource>>& getAudioSourceList(MixerName channel);

    /// An idle source of the channel's pool, which grows when it has none.
    engine::AudioSource* getAudioSource(MixerName channel);

    void LockSource(engine::AudioSource& source);
    void UnlockSource(engine::AudioSource& source);
    void StopAllSourcesForMixer(MixerName channel);

    AudioResult PlaySFX(const QorvSFXClip& clip, const SFXOptions& options = {});

    /// A source that has faded to 0 is stopped, and left at its old volume with no clip.
    void FadeTo(engine::AudioSource& source, float fadeTime, float target);

private:
    using Source = engine::Ref<engine::AudioSource>;

    struct Level {
        std::string_view parameter;
        float goal = 0.0f;
        double goalSetTime = 0.0;
    };

    struct Playing {
        std::shared_ptr<const engine::AudioClip> clip;
        float volume = 1.0f;
        bool loop = true;
        float pitch = 1.0f;
        float startTime = 0.0f;
    };

    struct Stash {
        Playing sound;
        Source source;
    };

    struct Fade {
        engine::SequenceHandle sequence;
        bool toSilence = false;
    };

    template <class Asset>
    void LoadAsset(std::string_view key, std::shared_ptr<const Asset>& asset,
                   const engine::Event<>& ended = {});

    void CreateSources();
    engine::AudioSource* CreateSource(MixerName channel);
    engine::AudioSource* createSFXAudioSource(MixerName channel);
    void StartSource(engine::AudioSource* source, const Playing& sound);
    engine::Sequence RunFade(Source source, float fadeTime, float target);
    bool IsFadingOut(const engine::AudioSource* source) const;

    float Read(std::string_view parameter) const;
    void Write(std::string_view parameter, float decibels);
    void SetLevel(Level& level, float decibels);
    static void Glide(Level& level, float decibels);
    void GlideVolumes();

    std::shared_ptr<const MusicEvent> FindTrack(std::string_view name) const;
    engine::AudioSource* FreeSource(const Source& first, const Source& second) const;
    engine::AudioSource* NamedSourcePlaying(bool evenIfFading) const;
    void FadeOut(engine::AudioSource* source, Stash* stash);
    void HearBattle(bool battle);
    void KeepMusicGoing();

    static inline SoundManager* instance = nullptr;

    ISoundManagerHolder* smh = nullptr;
    int assets_to_load = 0;
    std::shared_ptr<const engine::AudioMixer> rootMixer;
    std::shared_ptr<const SFXEventRegistry> sfx_registry;
    std::shared_ptr<const MusicRegistry> music_registry;

    std::map<MixerName, std::vector<Source>> audSources;
    std::vector<Source> locked;
    std::map<const engine::AudioSource*, Fade> fades;
    std::map<std::string, AudioResult> sfx_references;
    bool sfx_surpressed = false;

    Level background{"Background_Volume"};
    Level effects{"Effects_Volume"};
    Level dialogue{"Dialogue_Volume"};

    Source musicAudSource1;
    Source musicAudSource2;
    Source dungeonMusicAudSource;
    Source battleMusicAudSource;
    Source ambientAudSource1;
    Source ambientAudSource2;

    std::shared_ptr<const MusicEvent> current_music;
    Region current_region = Region::None;
    std::string next_music;
    Stash previous_music;
    Stash previous_ambient;
};

} // namespace ostrel
