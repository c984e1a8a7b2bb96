#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/schema.h"
#include "interaction/audio/mixer_name.h"

namespace ostrel {

/// A clip, and how loud and how high it is played. Without its random flag, a range gives its maximum.
struct QorvSFXClip {
    static void Describe(engine::Schema<QorvSFXClip>& schema);

    QorvSFXClip() = default;
    QorvSFXClip(std::string name, float volume);

    /// The same name, volume and pitch, with neither the clip nor the channel.
    QorvSFXClip WithoutSound() const;

    float SampleVolume() const;
    float SamplePitch() const;

    std::shared_ptr<const engine::AudioClip> clip;
    std::string clip_name;
    MixerName mixerOverride = MixerName::None;
    float minVolume = 1.0f;
    float maxVolume = 1.0f;
    bool randomVolume = false;
    float minPitch = 1.0f;
    float maxPitch = 1.0f;
    bool randomPitch = false;
};

/// Something that can be asked for a clip to play.
class BaseSFXEvent : public engine::Record {
public:
    static void Describe(engine::Schema<BaseSFXEvent>& schema);

    virtual std::optional<QorvSFXClip> GetClip() const { return std::nullopt; }

    MixerName mixerOverride = MixerName::None;

protected:
    QorvSFXClip ApplyMixerOverride(QorvSFXClip clip) const;
};

/// Picks one of its clips at random, and never the same twice running.
class SimpleSFXEvent : public BaseSFXEvent {
public:
    static void Describe(engine::Schema<SimpleSFXEvent>& schema);

    std::optional<QorvSFXClip> GetClip() const override;

    std::vector<QorvSFXClip> clips;

private:
    mutable int last_index = -1;
};

/// Every sound event, under a key such as "Battle.DrawCard".
class SFXEventRegistry : public engine::Record {
public:
    static void Describe(engine::Schema<SFXEventRegistry>& schema);

    static std::string MakeEventKey(std::string_view category, std::string_view eventName);

    const BaseSFXEvent* GetEvent(std::string_view category, std::string_view eventName) const;
    std::optional<QorvSFXClip> GetClip(std::string_view category, std::string_view eventName) const;

    /// Null removes the key.
    void SetEvent(std::string_view category, std::string_view eventName,
                  std::shared_ptr<const BaseSFXEvent> event);

private:
    std::map<std::string, std::shared_ptr<const BaseSFXEvent>> events;
};

} // namespace ostrel
