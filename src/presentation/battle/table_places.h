#pragma once

#include "engine/core/math.h"

// Where cards lie and how health is drawn on the battle table. Places are in their holder's space.
namespace ostrel {

struct CardPose {
    engine::Vec3 position{};
    engine::Vec3 rotation{};
    float scale = 1.0f;
};

/// The deck is a slanted stack, with index 0 at the bottom.
engine::Vec3 DeckPosition(int index, bool isMonster);

/// Face up, in one or two centred rows.
CardPose ShownHandPose(int index, int count);

/// Face down, in a small fan.
CardPose MinimisedHandPose(int index, int count);

/// In a centred row that starts on the right.
CardPose PresentedPose(int index, int count, float gap, bool faceDown);

struct HeartCount {
    int drawn = 0;

    /// The tens that are written beside the hearts instead.
    int overflow = 0;
};

HeartCount CountHearts(int hp);

} // namespace ostrel
