/*
 * Turns a category and an event name into a clip that is ready to be played. SFXEventRegistry
 * joins the two names into a key, finds the event and asks it through the virtual GetClip;
 * SimpleSFXEvent picks a clip and fills in the event's channel where the clip has none. Volume and
 * pitch stay ranges until SampleVolume and SamplePitch are called.
 */
#include "interaction/audio/sfx_event.h"

#include "engine/assets/loader.h"
#include "engine/core/random.h"

namespace ostrel {

static const engine::Registration<SimpleSFXEvent, SFXEventRegistry> registration;

void QorvSFXClip::Describe(engine::Schema<QorvSFXClip>& schema) {
    schema.Field("clip", &QorvSFXClip::clip);
    schema.Field("clip_name", &QorvSFXClip::clip_name);
    schema.Field("mixerOverride", &QorvSFXClip::mixerOverride);
    schema.Field("minVolume", &QorvSFXClip::minVolume);
    schema.Field("maxVolume", &QorvSFXClip::maxVolume);
    schema.Field("randomVolume", &QorvSFXClip::randomVolume);
    schema.Field("minPitch", &QorvSFXClip::minPitch);
    schema.Field("maxPitch", &QorvSFXClip::maxPitch);
    schema.Field("randomPitch", &QorvSFXClip::randomPitch);
    schema.Shorthand("clip");
}

// The clip pointer stays null here, and SoundManager::PlaySFX plays nothing until it is filled in.
QorvSFXClip::QorvSFXClip(std::string name, float volume)
    : clip_name(std::move(name)), minVolume(volume), maxVolume(volume) {}

QorvSFXClip QorvSFXClip::WithoutSound() const {
    QorvSFXClip copy = *this;
    copy.clip = nullptr;
    copy.mixerOverride = MixerName::None;
    return copy;
}

// With the flag set, each call draws afresh, so a caller that needs the value twice must keep it.
float QorvSFXClip::SampleVolume() const {
    return randomVolume ? engine::DecorRng().Range(minVolume, maxVolume) : maxVolume;
}

float QorvSFXClip::SamplePitch() const {
    return randomPitch ? engine::DecorRng().Range(minPitch, maxPitch) : maxPitch;
}

void BaseSFXEvent::Describe(engine::Schema<BaseSFXEvent>& schema) {
    schema.Field("mixerOverride", &BaseSFXEvent::mixerOverride);
}

// Works on its own copy, so the stored clip keeps None and follows a later change of the event's
// channel.
QorvSFXClip BaseSFXEvent::ApplyMixerOverride(QorvSFXClip clip) const {
    if (clip.mixerOverride == MixerName::None) {
        clip.mixerOverride = mixerOverride;
    }
    return clip;
}

void SimpleSFXEvent::Describe(engine::Schema<SimpleSFXEvent>& schema) {
    schema.Base<BaseSFXEvent>();
    schema.Field("clips", &SimpleSFXEvent::clips);
}

std::optional<QorvSFXClip> SimpleSFXEvent::GetClip() const {
    if (clips.empty()) {
        return std::nullopt;
    }

    const int count = static_cast<int>(clips.size());
    int index = 0;
    // With three clips and last_index 1, a draw of 1 is thrown back until 0 or 2 comes up. A
    // single clip must bypass the loop, which could not end once last_index is 0. The initial -1
    // matches no index, so the first draw is free.
    if (count > 1) {
        do {
            index = engine::DecorRng().Range(0, count);
        } while (index == last_index);
    }

    last_index = index;
    return ApplyMixerOverride(clips[index]);
}

void SFXEventRegistry::Describe(engine::Schema<SFXEventRegistry>& schema) {
    schema.Field("events", &SFXEventRegistry::events);
}

// The dot is not escaped: "A.B" with "C" gives the same key as "A" with "B.C".
std::string SFXEventRegistry::MakeEventKey(std::string_view category, std::string_view eventName) {
    return fmt::format("{}.{}", category, eventName);
}

// The pointer does not share ownership, so don't keep it across a SetEvent that may replace or
// remove the event.
const BaseSFXEvent* SFXEventRegistry::GetEvent(std::string_view category, std::string_view eventName) const {
    const auto found = events.find(MakeEventKey(category, eventName));
    return found != events.end() ? found->second.get() : nullptr;
}

std::optional<QorvSFXClip> SFXEventRegistry::GetClip(std::string_view category,
                                                     std::string_view eventName) const {
    const BaseSFXEvent* event = GetEvent(category, eventName);
    // No value can mean an unknown key or an event that has no clip to give; callers can't tell
    // the two apart.
    return event != nullptr ? event->GetClip() : std::nullopt;
}

void SFXEventRegistry::SetEvent(std::string_view category, std::string_view eventName,
                                std::shared_ptr<const BaseSFXEvent> event) {
    if (event) {
        events[MakeEventKey(category, eventName)] = std::move(event);
    } else {
        events.erase(MakeEventKey(category, eventName));
    }
}

} // namespace ostrel
