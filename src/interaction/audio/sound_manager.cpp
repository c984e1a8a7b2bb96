/*
 * Loads the mixer and registries, creates the audio sources, and starts and fades sounds on them.
 * init requests the assets; the mixer's arrival triggers CreateSources, and Update does nothing
 * before that. Sound effects borrow idle sources from a pool per channel, while music and ambience
 * have fixed sources of their own. Both kinds start through StartSource, which cancels a fade left
 * on the source, and FadeTo records its running sequence in fades so that other methods can see or
 * stop it.
 */
#include "interaction/audio/sound_manager.h"

#include "engine/assets/loader.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "interaction/audio/music_registry.h"

namespace ostrel {

using engine::AudioSource;

namespace {

constexpr std::string_view SFXRegistryKey = "Assets/Audio/SFXEventRegistry.asset";
constexpr std::string_view MusicRegistryKey = "Assets/Audio/MusicRegistry.asset";

constexpr float FadeUpSeconds = 0.5f;

} // namespace

SoundManager::~SoundManager() {
    // The holder runs these sequences, so they are stopped here rather than left to go on changing
    // volumes after the service has gone.
    for (const auto& [source, fade] : fades) {
        fade.sequence.Stop();
    }

    // A later service may have taken the place in init already; it must not be cleared by the end
    // of an older one.
    if (instance == this) {
        instance = nullptr;
    }
}

void SoundManager::init(ISoundManagerHolder& holder) {
    smh = &holder;
    // Static calls reach the service from here on, before its assets have arrived, so they have to
    // allow for registries that are still null.
    instance = this;

    LoadAsset(RootMixerKey, rootMixer, {this, &SoundManager::CreateSources});
    LoadAsset(SFXRegistryKey, sfx_registry);
    LoadAsset(MusicRegistryKey, music_registry);
}

void SoundManager::Update() {
    if (rootMixer) {
        GlideVolumes();
        KeepMusicGoing();
    }
}

template <class Asset>
void SoundManager::LoadAsset(std::string_view key, std::shared_ptr<const Asset>& asset,
                             const engine::Event<>& ended) {
    ++assets_to_load;

    const auto load = engine::Loader::Current().Request<Asset>(key);
    // The asset is captured by reference and filled in later, so it must be a member and not a
    // caller's local.
    load->completed.Add(this, [this, &asset, ended](const engine::Load& done) {
        if (!done.Succeeded()) {
            throw engine::Error("{}", done.Failure());
        }

        // The order matters: CreateSources, run by ended, looks up its groups in the stored mixer,
        // and the sources must exist before AssetsLoadedCallback fires. A failed load throws
        // above, leaving the count over zero and the callback unfired.
        asset = done.Result<Asset>();
        ended.Fire();

        if (--assets_to_load == 0) {
            AssetsLoadedCallback.TakeAndFire();
        }
    });
}

void SoundManager::CreateSources() {
    for (Source* source :
         {&musicAudSource1, &musicAudSource2, &dungeonMusicAudSource, &battleMusicAudSource}) {
        *source = CreateSource(MixerName::Music);
    }

    ambientAudSource1 = CreateSource(MixerName::Ambient);
    ambientAudSource2 = CreateSource(MixerName::Ambient);
    createSFXAudioSource(MixerName::SFX);
}

AudioSource* SoundManager::CreateSource(MixerName channel) {
    auto* source = smh->SoundNode().Add<AudioSource>();
    source->group = GetMixerGroup(channel);
    return source;
}

AudioSource* SoundManager::createSFXAudioSource(MixerName channel) {
    return audSources[channel].emplace_back(CreateSource(channel));
}

std::shared_ptr<const engine::AudioGroup> SoundManager::GetMixerGroup(MixerName channel) const {
    return rootMixer ? rootMixer->FindGroup(GroupPathOf(channel)) : nullptr;
}

const std::vector<engine::Ref<AudioSource>>& SoundManager::getAudioSourceList(MixerName channel) {
    // Asking for a channel with no pool yet creates an empty one. The reference survives the
    // adding of other channels, but a new source in this pool can invalidate iterators into it.
    return audSources[channel];
}

AudioSource* SoundManager::getAudioSource(MixerName channel) {
    for (AudioSource* source : getAudioSourceList(channel)) {
        // A locked source is passed over even when idle, so its holder can stop and restart it
        // without another effect taking it.
        const bool isLocked = std::ranges::find(locked, source, &Source::Get) != locked.end();
        if (source != nullptr && !source->IsPlaying() && !isLocked) {
            return source;
        }
    }
    return createSFXAudioSource(channel);
}

void SoundManager::LockSource(AudioSource& source) {
    // Removing an earlier entry first means that locks don't nest: one UnlockSource undoes any
    // number of LockSource calls.
    UnlockSource(source);
    locked.emplace_back(&source);
}

void SoundManager::UnlockSource(AudioSource& source) {
    std::erase_if(locked, [&](const Source& held) { return held.Get() == &source; });
}

void SoundManager::StopAllSourcesForMixer(MixerName channel) {
    for (AudioSource* source : getAudioSourceList(channel)) {
        if (source != nullptr) {
            source->Stop();
        }
    }
}

AudioResult SoundManager::PlaySFX(const QorvSFXClip& clip, const SFXOptions& options) {
    if (!clip.clip) {
        return {};
    }

    const float volume = clip.SampleVolume();
    const float pitch = clip.SamplePitch();
    AudioSource* source = getAudioSource(options.mixerName);
    StartSource(source, {clip.clip, options.fadeup ? 0.0f : volume, options.loop, pitch, options.startTime});
    // The fade has to follow StartSource, which would cancel it, and FadeTo ignores a source that
    // is not playing yet. A sampled volume of 0.8 thus starts at 0 and climbs to 0.8 in half a
    // second.
    if (options.fadeup) {
        FadeTo(*source, FadeUpSeconds, volume);
    }
    return {source, true};
}

void SoundManager::StartSource(AudioSource* source, const Playing& sound) {
    // Accepting null lets callers pass on an empty stash or the result of a search for a free
    // source without checking it.
    if (source == nullptr || !sound.clip) {
        return;
    }

    // A fade that is left running would stop the new sound.
    if (const auto fade = fades.extract(source)) {
        fade.mapped().sequence.Stop();
    }

    source->SetClip(sound.clip);
    source->SetVolume(sound.volume);
    source->loop = sound.loop;
    source->pitch = sound.pitch;
    source->PlayFrom(sound.startTime);
}

void SoundManager::FadeTo(AudioSource& source, float fadeTime, float target) {
    // A second request to fade out is dropped, as restarting from the lowered volume would stretch
    // the fade. A source on its way to silence can therefore be brought back by StartSource but
    // not by FadeTo.
    if (!source.IsPlaying() || source.mute || IsFadingOut(&source)) {
        return;
    }

    fades[&source].sequence.Stop();
    fades[&source] = {smh->DelayedFunctionCall(RunFade(&source, fadeTime, target)), target == 0.0f};
}

engine::Sequence SoundManager::RunFade(Source source, float fadeTime, float target) {
    const float startVolume = source->Volume();
    // The part of the fade done in one step. If a step were 0.02 s, a fade of 0.8 s would have a
    // share of 0.025, taking 0.0125 per frame from a volume of 0.5. A time of 0 gives a share of
    // 1, which finishes in one step.
    const float share = fadeTime > 0.0f ? engine::StepSeconds / fadeTime : 1.0f;

    if (startVolume < target) {
        for (float done = share; source && done < 1.0f + share; done += share) {
            source->SetVolume(engine::Lerp(startVolume, target, done));
            co_await engine::NextFrame();
        }
        co_return;
    }

    // A fade down always runs to silence; the target only decides whether the source is then stopped.
    while (source && source->Volume() > 0.0f) {
        source->SetVolume(source->Volume() - startVolume * share);
        co_await engine::NextFrame();
    }

    if (source && target == 0.0f) {
        source->SetClip(nullptr);
        // The volume is restored once the clip is gone, so it can't be heard.
        source->SetVolume(startVolume);
    }
}

bool SoundManager::IsFadingOut(const AudioSource* source) const {
    const auto fade = fades.find(source);
    // Finished fades stay in the map, so finding an entry is not enough; its sequence must still
    // be running.
    return fade != fades.end() && fade->second.toSilence && fade->second.sequence.IsRunning();
}

} // namespace ostrel
