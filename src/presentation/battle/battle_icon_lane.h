#pragma once

#include "battle/views/battle_view_parts.h"
#include "engine/scene/component.h"

namespace ostrel {

/// A row of tokens, which are its children. The newest is the first child and takes the last place.
class BattleIconLane : public engine::Component, public IBattleIconHolder {
public:
    static void Describe(engine::Schema<BattleIconLane>& schema);

    void Sort(float time, bool doFlip, float delay) override;

    /// A negative index is a place ahead of the first.
    engine::Vec3 GetIndexPosition(int i) const override;
    engine::Vec3 GetNextPosition() const override { return GetIndexPosition(Self().ChildCount()); }

private:
    int dir = 1;

    /// 0 for one unbroken row.
    int perRow = 0;
    int colGap = 30;
    int rowGap = -30;
};

/// A lane for each kind of damage, and a twin group in which tokens sit while they fly.
class BattleIconLaneGroup : public engine::Component, public IBattleIconLaneGroup {
public:
    static void Describe(engine::Schema<BattleIconLaneGroup>& schema);

    BattleIconLane* getLane(DamageType type, bool fromTemp) override;
    void MoveToGroup(DamageType type, IBattleIconLaneGroup& grp) override;
    int NumOfType(DamageType type) const override;
    void MoveAllToTemp() override { MoveAllToGroup(*temp); }
    void MoveAllToGroup(IBattleIconLaneGroup& grp) override;
    void MoveAllTempToGroup(IBattleIconLaneGroup& grp) override;
    void SortAndFlipAll(float time) override;

private:
    BattleIconLane& LaneOf(DamageType type) const;

    engine::Ref<BattleIconLane> physical;
    engine::Ref<BattleIconLane> other;
    engine::Ref<BattleIconLane> magical;
    engine::Ref<BattleIconLaneGroup> temp;
};

} // namespace ostrel
