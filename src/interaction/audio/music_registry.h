#pragma once

#include "content/region.h"
#include "interaction/audio/sfx_event.h"

namespace ostrel {

/// A track, found by its asset's name. In a dungeon its two clips run together, with one of them muted.
class MusicEvent : public BaseSFXEvent {
public:
    static void Describe(engine::Schema<MusicEvent>& schema);

    float volume = 1.0f;

    /// Its weight in the draw for a region.
    int dice = 1;

    /// The clip of a track that is played by name must bear that name.
    QorvSFXClip mainTrack;
    QorvSFXClip battleTrack;

    /// Empty for a pair that suits every region.
    std::vector<Region> regions;
};

using MusicEventList = std::vector<std::shared_ptr<const MusicEvent>>;

class MusicRegistry : public engine::Record {
public:
    static void Describe(engine::Schema<MusicRegistry>& schema);

    std::shared_ptr<const MusicEvent> GetMusic(std::string_view trackName) const;

    /// Draws a pair other than the last one. With `preferRegional`, pairs that name the region go first.
    std::shared_ptr<const MusicEvent> GetMusicForRegion(Region region, bool preferRegional) const;

    MusicEventList musicEvents;
    MusicEventList dungeonMusicEvents;

private:
    mutable std::shared_ptr<const MusicEvent> lastPlayed;
};

} // namespace ostrel
