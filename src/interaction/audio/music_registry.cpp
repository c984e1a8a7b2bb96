/*
 * Finds music by asset name, and draws a weighted random pair of clips for a region. GetMusic is a
 * plain search that changes nothing, while GetMusicForRegion keeps its result in lastPlayed, so
 * even a const call affects the next draw. Both return null when nothing fits.
 */
#include "interaction/audio/music_registry.h"

#include "engine/core/random.h"

namespace ostrel {

static const engine::Registration<MusicEvent, MusicRegistry> registration;

void MusicEvent::Describe(engine::Schema<MusicEvent>& schema) {
    schema.Base<BaseSFXEvent>();
    schema.Field("volume", &MusicEvent::volume);
    schema.Field("dice", &MusicEvent::dice);
    schema.Required("mainTrack", &MusicEvent::mainTrack);
    schema.Field("battleTrack", &MusicEvent::battleTrack);
    schema.Field("regions", &MusicEvent::regions);
}

void MusicRegistry::Describe(engine::Schema<MusicRegistry>& schema) {
    schema.Field("musicEvents", &MusicRegistry::musicEvents);
    schema.Field("dungeonMusicEvents", &MusicRegistry::dungeonMusicEvents);
}

std::shared_ptr<const MusicEvent> MusicRegistry::GetMusic(std::string_view trackName) const {
    for (const MusicEventList* list : {&musicEvents, &dungeonMusicEvents}) {
        for (const auto& track : *list) {
            // The lists are searched in order, so a name found in both gives the entry from
            // musicEvents.
            if (track->AssetName() == trackName) {
                return track;
            }
        }
    }
    return nullptr;
}

std::shared_ptr<const MusicEvent> MusicRegistry::GetMusicForRegion(Region region, bool preferRegional) const {
    MusicEventList all;
    MusicEventList regional;
    for (const auto& pair : dungeonMusicEvents) {
        const bool namesRegion = std::ranges::find(pair->regions, region) != pair->regions.end();
        if (pair == lastPlayed || !(namesRegion || pair->regions.empty())) {
            continue;
        }

        // A weight of 3 enters the pair three times, so against one pair of weight 1 it is drawn
        // three times in four. The clamp must come before the conversion to unsigned, where -1
        // would become a huge count; a weight of 0 or less keeps the pair out.
        const std::size_t entries = std::max(pair->dice, 0);
        all.insert(all.end(), entries, pair);
        if (namesRegion) {
            regional.insert(regional.end(), entries, pair);
        }
    }

    const MusicEventList& candidates = preferRegional && !regional.empty() ? regional : all;
    // If the last pair is the sole fit, it was skipped above and the result is null. That also
    // clears lastPlayed, so the next call can draw the pair again.
    lastPlayed = candidates.empty() ? nullptr : engine::DecorRng().Pick(candidates);
    return lastPlayed;
}

} // namespace ostrel
