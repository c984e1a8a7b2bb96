/*
 * Plays sound effects by event through the static side of SoundManager. The enum overloads turn
 * their value into a category and a name, and the string overload does the work: it looks up the
 * clip, settles the channel and calls PlaySFX. A sound played under a reference is remembered in
 * sfx_references until StopSFX takes it out. Without a service the calls do nothing.
 */
#include "engine/audio/audio_source.h"
#include "interaction/audio/sfx_event.h"
#include "interaction/audio/sound_manager.h"

namespace ostrel {

namespace {

constexpr std::string_view NarratorCategory = "Bard";

// The event is taken by value because the sequence outlives the call that made it. Whether a
// service exists and events are suppressed is tested when the delay ends.
engine::Sequence TriggerLater(SFXEventQuest event, float delay) {
    co_await engine::Seconds(delay);
    SoundManager::TriggerSFXEvent(event);
}

} // namespace

bool SoundManager::TriggerSFXEvent(SFXEventGeneral event) {
    // The enumerator's name is half of the registry key, here and in the overloads below, so
    // renaming an enumerator also changes which entry is looked up.
    return TriggerSFXEvent("General", engine::EnumName(event));
}

bool SoundManager::TriggerSFXEvent(SFXEventBattle event) {
    return TriggerSFXEvent("Battle", engine::EnumName(event));
}

bool SoundManager::TriggerSFXEvent(SFXEventMap event) {
    return TriggerSFXEvent("Map", engine::EnumName(event));
}

bool SoundManager::TriggerSFXEvent(SFXEventQuest event) {
    return TriggerSFXEvent("Quest", engine::EnumName(event));
}

bool SoundManager::TriggerSFXEvent(SFXEventMainMenu event) {
    return TriggerSFXEvent("MainMenu", engine::EnumName(event));
}

bool SoundManager::TriggerSFXEvent(SFXEventInteractiveTutorial event) {
    return TriggerSFXEvent("InteractiveTutorial", engine::EnumName(event));
}

bool SoundManager::TriggerSFXEvent(SFXEventMonsters event) {
    return TriggerSFXEvent("Monsters", engine::EnumName(event));
}

bool SoundManager::TriggerSFXEvent(SFXEventTreasures event) {
    return TriggerSFXEvent("Treasures", engine::EnumName(event));
}

bool SoundManager::TriggerSFXEvent(SFXEventVoices event) {
    return TriggerSFXEvent("Voices", engine::EnumName(event));
}

bool SoundManager::TriggerSFXEvent(SFXEventSpecialAttacks event) {
    return TriggerSFXEvent("SpecialAttacks", engine::EnumName(event));
}

bool SoundManager::TriggerSFXEvent(SFXEventBard event) {
    // A line heard before stops here, ahead of the string overload, so it does not cut short the
    // line being spoken.
    if (instance == nullptr || !instance->smh->ClaimNarratorLine(event)) {
        return false;
    }
    return TriggerSFXEvent(NarratorCategory, engine::EnumName(event));
}

bool SoundManager::TriggerSFXEvent(std::string_view category, std::string_view eventName, MixerName mixerName,
                                   const std::string& reference) {
    if (instance == nullptr) {
        return false;
    }

    // This comes before the test for suppression, so the previous line falls silent even if the
    // new one is not played. The narrator's overload names no channel; its lines are on Dialogue
    // only if their clip or event says so.
    if (category == NarratorCategory) {
        instance->StopAllSourcesForMixer(MixerName::Dialogue);
    }

    if (instance->sfx_surpressed || !instance->sfx_registry) {
        return false;
    }

    const std::optional<QorvSFXClip> clip = instance->sfx_registry->GetClip(category, eventName);
    if (!clip) {
        return false;
    }

    // The clip's own channel wins, then the event's, which GetClip has already filled in, then the
    // caller's. With None on the clip, Dialogue on the event and SFX from the caller, the sound
    // goes to Dialogue.
    const MixerName channel = clip->mixerOverride != MixerName::None ? clip->mixerOverride : mixerName;
    const AudioResult result = instance->PlaySFX(*clip, {.mixerName = channel});
    if (result.played && !reference.empty()) {
        // Reusing a reference replaces the older entry, after which StopSFX reaches just the newer
        // sound.
        instance->sfx_references[reference] = result;
    }
    return result.played;
}

void SoundManager::TriggerSFXEventDelayed(SFXEventQuest event, float delay) {
    if (instance != nullptr) {
        instance->smh->DelayedFunctionCall(TriggerLater(event, delay));
    }
}

void SoundManager::PlaySFXEvent(const BaseSFXEvent* event) {
    if (instance == nullptr || event == nullptr) {
        return;
    }

    if (const std::optional<QorvSFXClip> clip = event->GetClip()) {
        instance->PlaySFX(*clip);
    }
}

void SoundManager::StopSFX(const std::string& reference) {
    if (instance == nullptr) {
        return;
    }

    // Taking the entry out makes a second StopSFX with the same reference do nothing. An unknown
    // reference gives an empty handle, and the source itself may have been destroyed since.
    const auto played = instance->sfx_references.extract(reference);
    if (played && played.mapped().source) {
        played.mapped().source->Stop();
    }
}

void SoundManager::SurpressSFX(bool suppressed) {
    if (instance != nullptr) {
        instance->sfx_surpressed = suppressed;
    }
}

} // namespace ostrel
