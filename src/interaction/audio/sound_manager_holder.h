#pragma once

#include "content/region.h"
#include "engine/scene/sequence.h"

namespace engine {
class Node;
}

namespace ostrel {

class GameSettings;
enum class SFXEventBard;

/// What the sound service asks of the application.
class ISoundManagerHolder {
public:
    virtual ~ISoundManagerHolder() = default;

    /// The node that carries every audio source.
    virtual engine::Node& SoundNode() const = 0;

    virtual engine::SequenceHandle DelayedFunctionCall(engine::Sequence routine) = 0;

    /// Where volumes and mutes are stored; null until the settings have been read.
    virtual GameSettings* SoundSettings() = 0;

    virtual bool IsTitleActive() const = 0;
    virtual bool HasDungeon() const = 0;
    virtual bool IsBattleActive() const = 0;

    /// Of the Ostrel that is being played.
    virtual int NumCompleteRegionRuns(Region region) const = 0;

    /// Records the line as played. False when this Ostrel has heard it before, or when there is no Ostrel.
    virtual bool ClaimNarratorLine(SFXEventBard line) = 0;
};

} // namespace ostrel
