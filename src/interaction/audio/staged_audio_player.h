#pragma once

#include "engine/audio/audio_source.h"

namespace ostrel {

/// A looping sound with a beginning and an end. Each curve is a list of [progress, volume] points joined by
/// straight lines; the fade-out curve is read backwards.
class StagedAudioClip : public engine::Record {
public:
    static void Describe(engine::Schema<StagedAudioClip>& schema);

    std::shared_ptr<const engine::AudioClip> fadeInClip;
    std::vector<engine::Vec2> fadeInCurve{{0.0f, 0.0f}, {1.0f, 1.0f}};
    std::shared_ptr<const engine::AudioClip> fadeOutClip;
    std::vector<engine::Vec2> fadeOutCurve{{0.0f, 0.0f}, {1.0f, 1.0f}};
    std::shared_ptr<const engine::AudioClip> loopClip;
    float stopDelay = 0.0f;
};

/// Plays a staged clip on the audio sources of its node. With two of them, the stages overlap.
class StagedAudioPlayer : public engine::Component {
public:
    enum class State { STOPPED, FADING_IN, LOOPING, FADING_OUT };

    static void Describe(engine::Schema<StagedAudioPlayer>& schema);

    void Play();
    void Stop();

    void Mute() { masterVolume = 0.0f; }
    void Unmute() { masterVolume = 1.0f; }

    /// In the running game this lasts for one step.
    void OverrideMute() { overrideVolume = 0.0f; }
    void OverrideUnmute() { overrideVolume = 1.0f; }

    bool IsPlaying() const;
    State CurrentState() const { return currentState; }

    const std::shared_ptr<const StagedAudioClip>& StagedClip() const { return stagedClip; }
    void SetStagedClip(std::shared_ptr<const StagedAudioClip> clip) { stagedClip = std::move(clip); }

protected:
    void OnCreated() override;
    void OnUpdate() override;

private:
    void StartStage(State stage, std::shared_ptr<const engine::AudioClip> clip);
    void StartFadeOut();
    engine::AudioSource* NextSource() const;
    void FollowStage();
    void QuietenOld();
    bool IsPrimaryPlaying() const { return primary && primary->IsPlaying(); }
    float Progress() const;

    std::vector<engine::Ref<engine::AudioSource>> audioSources;
    engine::Ref<engine::AudioSource> primary;
    engine::Ref<engine::AudioSource> old;
    engine::SequenceHandle stop_sequence;
    float masterVolume = 1.0f;
    float overrideVolume = 1.0f;
    float volume = 1.0f;
    std::shared_ptr<const StagedAudioClip> stagedClip;
    State currentState = State::STOPPED;
};

} // namespace ostrel
