#pragma once

#include "app/widgets/frame_cycle_animation.h"
#include "run/scripts/data_executable.h"

namespace ostrel {

/// Sets one of the quest's orphan rooms down beyond the edge of the map, and brings the objectives that were
/// held back into play.
class GetToDaChoppa : public DataExecutable {
public:
    static void Describe(engine::Schema<GetToDaChoppa>& schema);

    void Execute(const FuncArgs* args) const override;

    std::string tileToPromote;
};

/// Marks an empty cell that the player can build to, where a treasure map says or as near as may be.
class XMarksTheSpot : public DataExecutable {
public:
    static void Describe(engine::Schema<XMarksTheSpot>&) {}

    void Execute(const FuncArgs* args) const override;
};

/// Leaves a picture in the hero's room.
class TileMiscSprite : public DataExecutable {
public:
    static void Describe(engine::Schema<TileMiscSprite>& schema);

    void Execute(const FuncArgs* args) const override;

    std::string spritename;
    bool animate = false;
    FrameCycleAnimation::AnimationData animationData;
};

/// Opens the first adventure of the coast.
class UnlockPirates : public DataExecutable {
public:
    static void Describe(engine::Schema<UnlockPirates>&) {}

    void Execute(const FuncArgs* args) const override;
};

} // namespace ostrel
