/*
 * Places tokens in lanes by their index and moves them between groups of three lanes, one for each
 * damage type handled here. Moving only changes a token's parent and sibling order; Sort then
 * turns that order into positions, so a move needs a sort after it to show. A group can point to a
 * second group, temp, whose lanes are reached through getLane and the temp methods.
 */
#include "presentation/battle/battle_icon_lane.h"

#include "engine/animation/tween.h"
#include "presentation/battle/mono_battle_icon.h"
#include "presentation/battle/pace.h"

namespace ostrel {

namespace {

const engine::Registration<BattleIconLane, BattleIconLaneGroup> registration;

constexpr std::array LaneKinds{DamageType::Physical, DamageType::None, DamageType::Magical};

} // namespace

void BattleIconLane::Describe(engine::Schema<BattleIconLane>& schema) {
    schema.Field("dir", &BattleIconLane::dir);
    schema.Field("perRow", &BattleIconLane::perRow);
    schema.Field("colGap", &BattleIconLane::colGap);
    schema.Field("rowGap", &BattleIconLane::rowGap);
}

engine::Vec3 BattleIconLane::GetIndexPosition(int i) const {
    // With perRow 4 and the default gaps, index 6 is row 1, column 2, at (60, -30). A perRow of 0
    // must not reach the division, and index -1 gives (-30, 0).
    const bool wraps = perRow > 0 && i >= 0;
    const int row = wraps ? i / perRow : 0;
    const int column = wraps ? i % perRow : i;
    return {dir * column * colGap, row * rowGap, 0};
}

void BattleIconLane::Sort(float time, bool doFlip, float delay) {
    int place = Self().ChildCount();

    for (engine::Node* token : Self().Children()) {
        // Counts down, so of three children the first gets index 2 and the last index 0. A time of
        // 0 places them without delay or flip.
        const engine::Vec3 target = GetIndexPosition(--place);
        if (time == 0.0f) {
            token->SetLocalPosition(target);
            continue;
        }

        token->Tween().Move(target, time, {.delay = delay, .ease = engine::Ease::InOutQuart});
        if (auto* icon = token->Get<MonoBattleIcon>(); icon != nullptr && doFlip) {
            icon->Flip(time);
        }
    }
}

void BattleIconLaneGroup::Describe(engine::Schema<BattleIconLaneGroup>& schema) {
    schema.Required("physical", &BattleIconLaneGroup::physical);
    schema.Required("other", &BattleIconLaneGroup::other);
    schema.Required("magical", &BattleIconLaneGroup::magical);
    schema.Field("temp", &BattleIconLaneGroup::temp);
}

BattleIconLane& BattleIconLaneGroup::LaneOf(DamageType type) const {
    if (type == DamageType::Physical) {
        return *physical;
    }
    return type == DamageType::Magical ? *magical : *other;
}

BattleIconLane* BattleIconLaneGroup::getLane(DamageType type, bool fromTemp) {
    return fromTemp ? &temp->LaneOf(type) : &LaneOf(type);
}

void BattleIconLaneGroup::MoveToGroup(DamageType type, IBattleIconLaneGroup& grp) {
    engine::Node& target = dynamic_cast<BattleIconLane&>(*grp.getLane(type, false)).Self();

    // A snapshot is needed because SetParent changes the child list being walked. Each token goes
    // in front of the one before, so A, B, C arrive as C, B, A.
    for (engine::Node* token : LaneOf(type).Self().ChildrenSnapshot()) {
        token->SetParent(&target);
        token->SetAsFirstSibling();
    }
}

int BattleIconLaneGroup::NumOfType(DamageType type) const {
    const int count = LaneOf(type).Self().ChildCount();
    // The temp group counts only when the own lane is empty: 2 here and 3 there give 2, while 0
    // and 3 give 3.
    return count == 0 && temp ? temp->NumOfType(type) : count;
}

void BattleIconLaneGroup::MoveAllToGroup(IBattleIconLaneGroup& grp) {
    for (const DamageType type : LaneKinds) {
        MoveToGroup(type, grp);
    }
}

void BattleIconLaneGroup::MoveAllTempToGroup(IBattleIconLaneGroup& grp) {
    if (temp) {
        temp->MoveAllToGroup(grp);
    }
}

void BattleIconLaneGroup::SortAndFlipAll(float time) {
    const float seconds = Scaled(time);
    for (const DamageType type : LaneKinds) {
        LaneOf(type).Sort(seconds, true, 0.0f);
    }

    // Timed apart from the tokens, so it also fires when every lane is empty.
    After(Scaled(seconds), [this] { IconsSortedCallback.Fire(); });
}

} // namespace ostrel
