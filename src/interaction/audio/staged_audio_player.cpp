/*
 * Carries a sound through fade-in, loop and fade-out, driven by Play, Stop and an update in each
 * step. StartStage begins a stage: it picks a source, moves a primary that is still sounding to
 * old, and starts the clip. OnUpdate then reads the stage's volume from its curve, eases primary
 * toward it and quietens old. The fades end when their clip does, while the loop runs until Stop.
 */
#include "interaction/audio/staged_audio_player.h"

#include "engine/assets/loader.h"
#include "engine/audio/audio_mixer.h"
#include "interaction/audio/sound_manager.h"

namespace ostrel {

using engine::AudioSource;

namespace {

constexpr float OldVolumeLostPerStep = 0.1f;
constexpr float ApproachPerStep = 0.1f;

const engine::Registration<StagedAudioClip, StagedAudioPlayer> registration;

// The points must be in ascending order of x. Outside their range the value of the nearest end
// holds, and an empty curve gives 0.
float ValueAt(const std::vector<engine::Vec2>& curve, float progress) {
    if (curve.empty()) {
        return 0.0f;
    }

    const auto next = std::ranges::find_if(curve, [&](engine::Vec2 point) { return point.x > progress; });
    if (next == curve.begin() || next == curve.end()) {
        return next == curve.begin() ? curve.front().y : curve.back().y;
    }

    // Here last.x is at most progress and next->x is above it, so the divisor is positive even
    // where two points share an x. Between {0, 0} and {1, 1}, a progress of 0.25 gives 0.25.
    const engine::Vec2 last = *std::prev(next);
    return engine::Lerp(last.y, next->y, (progress - last.x) / (next->x - last.x));
}

} // namespace

void StagedAudioClip::Describe(engine::Schema<StagedAudioClip>& schema) {
    schema.Field("fadeInClip", &StagedAudioClip::fadeInClip);
    schema.Field("fadeInCurve", &StagedAudioClip::fadeInCurve);
    schema.Field("fadeOutClip", &StagedAudioClip::fadeOutClip);
    schema.Field("fadeOutCurve", &StagedAudioClip::fadeOutCurve);
    schema.Field("loopClip", &StagedAudioClip::loopClip);
    schema.Field("stopDelay", &StagedAudioClip::stopDelay);
}

void StagedAudioPlayer::Describe(engine::Schema<StagedAudioPlayer>& schema) {
    schema.Field("stagedClip", &StagedAudioPlayer::stagedClip);
    schema.Operation("Play", &StagedAudioPlayer::Play);
    schema.Operation("Stop", &StagedAudioPlayer::Stop);
    schema.Operation("Mute", &StagedAudioPlayer::Mute);
    schema.Operation("Unmute", &StagedAudioPlayer::Unmute);
    schema.Operation("OverrideMute", &StagedAudioPlayer::OverrideMute);
    schema.Operation("OverrideUnmute", &StagedAudioPlayer::OverrideUnmute);
}

void StagedAudioPlayer::Play() {
    // Cancels a delayed stop even if no stage is started below, so a Play during the delay keeps
    // the loop going.
    stop_sequence.Stop();
    if (stagedClip && (currentState == State::STOPPED || currentState == State::FADING_OUT)) {
        StartStage(State::FADING_IN, stagedClip->fadeInClip);
    }
}

void StagedAudioPlayer::Stop() {
    if (currentState != State::FADING_IN && currentState != State::LOOPING) {
        return;
    }

    if (!stagedClip || stagedClip->stopDelay <= 0.0f) {
        StartFadeOut();
    } else if (!stop_sequence.IsRunning()) {
        // The state stays as it is during the delay, so a fade-in can still pass into the loop.
        // Another Stop in the meantime does not restart the wait.
        stop_sequence = After(stagedClip->stopDelay, {this, &StagedAudioPlayer::StartFadeOut});
    }
}

bool StagedAudioPlayer::IsPlaying() const {
    return std::ranges::any_of(audioSources,
                               [](const auto& source) { return source && source->IsPlaying(); });
}

void StagedAudioPlayer::OnCreated() {
    const auto mixer = engine::Loader::Current().Get<engine::AudioMixer>(RootMixerKey);
    for (const auto& component : Self().Components()) {
        if (auto* source = dynamic_cast<AudioSource*>(component.get())) {
            source->group = mixer->FindGroup(GroupPathOf(MixerName::SFX));
            audioSources.emplace_back(source);
        }
    }
}

void StagedAudioPlayer::OnUpdate() {
    FollowStage();
    QuietenOld();

    if (IsPrimaryPlaying()) {
        const float target = volume * masterVolume * overrideVolume;
        // Covers a tenth of the remaining gap: from 0 toward a target of 1 the volume goes 0.1,
        // 0.19, 0.271. Mute and Unmute therefore work gradually on a stage that is already
        // playing.
        primary->SetVolume(engine::Lerp(primary->Volume(), target, ApproachPerStep));
    }

    if (SoundManager::Instance() != nullptr) {
        // This has to follow the volume change above; before it, an OverrideMute would be undone
        // without having had any effect.
        OverrideUnmute();
    }
}

void StagedAudioPlayer::StartStage(State stage, std::shared_ptr<const engine::AudioClip> clip) {
    AudioSource* next = NextSource();

    // Only one earlier stage dies away at a time, so one that is still at it is cut off.
    if (IsPrimaryPlaying() && primary.Get() != next) {
        if (old) {
            old->Stop();
        }
        old = primary;
    } else if (old.Get() == next) {
        // The source chosen for the new stage was still dying away. If it stayed in old,
        // QuietenOld would turn down the new stage.
        old = nullptr;
    }

    primary = next;
    currentState = stage;
    volume = stage == State::FADING_IN ? 0.0f : 1.0f;

    if (primary) {
        primary->SetClip(std::move(clip));
        primary->SetVolume(volume * masterVolume);
        primary->loop = stage == State::LOOPING;
        primary->Play();
    }
}

void StagedAudioPlayer::StartFadeOut() {
    // SetStagedClip may have taken the clip away while a delayed stop was waiting.
    StartStage(State::FADING_OUT, stagedClip ? stagedClip->fadeOutClip : nullptr);
}

AudioSource* StagedAudioPlayer::NextSource() const {
    for (AudioSource* source : audioSources) {
        // A lone source is handed out even while it is primary, so its stage is cut off instead of
        // overlapping with the next.
        if (source != primary.Get() || audioSources.size() == 1) {
            return source;
        }
    }
    return nullptr;
}

void StagedAudioPlayer::FollowStage() {
    if (currentState == State::FADING_OUT) {
        if (!IsPrimaryPlaying()) {
            currentState = State::STOPPED;
        } else if (stagedClip) {
            // A quarter of the way through the clip, the curve is read at 0.75.
            volume = ValueAt(stagedClip->fadeOutCurve, 1.0f - Progress());
        }
    } else if (currentState == State::FADING_IN && stagedClip) {
        if (!IsPrimaryPlaying()) {
            StartStage(State::LOOPING, stagedClip->loopClip);
        } else {
            volume = ValueAt(stagedClip->fadeInCurve, Progress());
        }
    }
}

void StagedAudioPlayer::QuietenOld() {
    if (!old) {
        return;
    }

    old->SetVolume(old->Volume() - OldVolumeLostPerStep);
    if (old->Volume() == 0.0f) {
        old->Stop();
        old = nullptr;
    }
}

// Call this only while primary is playing, as FollowStage does, because neither primary nor its
// clip is checked here.
float StagedAudioPlayer::Progress() const {
    return primary->Position() / static_cast<float>(primary->Clip()->Length());
}

} // namespace ostrel
