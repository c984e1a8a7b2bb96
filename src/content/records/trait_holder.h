#pragma once

#include "battle/trait.h"
#include "content/bark_type.h"
#include "content/locale/qorv_string.h"
#include "content/records/skill_set.h"
#include "engine/core/math.h"
#include "engine/core/record.h"

#include <vector>

namespace ostrel {

/// The lines for one occasion. Each line's expression is the face it is said with.
struct BarkGroup {
    static void Describe(engine::Schema<BarkGroup>& schema);

    BarkType type = BarkType::None;
    std::vector<QorvString> lines;
};

/// A record with built-in traits and things to say.
class TraitHolder : public engine::Record {
public:
    static void Describe(engine::Schema<TraitHolder>& schema);

    /// The first group of that type, or null.
    const BarkGroup* FindBarks(BarkType type) const;

    std::vector<Trait> traits;
    std::vector<BarkGroup> barks;
};

class SkillSetHolder : public TraitHolder {
public:
    static void Describe(engine::Schema<SkillSetHolder>& schema);

    std::vector<SkillSet> skills;
};

/// How a helmet sits on one hair style: on the map figure, and (the UI values) on screen figures.
struct HelmetHairOffsetData {
    static void Describe(engine::Schema<HelmetHairOffsetData>& schema);

    int hairID = -1;
    bool hideThisHair = false;
    engine::Vec3 helmetOffset{};
    float helmetRotation = 0.0f;
    float helmetScale = 1.0f;
    engine::Vec3 helmetOffsetUI{};
    float helmetRotationUI = 0.0f;
    float helmetScaleUI = 1.0f;
};

/// A record that may put something on a hero's head.
class HelmetHairOffsetDataHolder : public SkillSetHolder {
public:
    static void Describe(engine::Schema<HelmetHairOffsetDataHolder>& schema);

    /// Null for a hair style that needs no placement of its own.
    const HelmetHairOffsetData* FindHelmetPlacement(int hairID) const;

    std::vector<HelmetHairOffsetData> helmetHairOffsetData;
};

} // namespace ostrel
