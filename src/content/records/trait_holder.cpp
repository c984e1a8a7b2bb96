/*
 * Reads the parts that monsters, classes and treasures have in common: traits, barks, skills and
 * helmet placements. The Describe methods form a chain through Base, so a record that names
 * HelmetHairOffsetDataHolder as its base gets the fields of SkillSetHolder and TraitHolder as
 * well. The two finders search short lists and hand out pointers into the record.
 */
#include "content/records/trait_holder.h"

#include "content/authoring.h"

/// Barks are authored as a map from occasion to lines.
template <>
struct engine::Codec<std::vector<ostrel::BarkGroup>> {
    // The map's key becomes the group's type, which is why BarkGroup::Describe has no field for
    // it. The specialisation has to stand before the code that uses this codec.
    static void Read(std::vector<ostrel::BarkGroup>& groups, const DataReader& reader) {
        groups = ostrel::ReadKeyedList(reader, &ostrel::BarkGroup::type);
    }
};

namespace ostrel {

void BarkGroup::Describe(engine::Schema<BarkGroup>& schema) {
    schema.Field("lines", &BarkGroup::lines);
    // Lets an occasion map straight to its lines, without an object around them.
    schema.Shorthand("lines");
}

void TraitHolder::Describe(engine::Schema<TraitHolder>& schema) {
    schema.Field("traits", &TraitHolder::traits);
    schema.Field("barks", &TraitHolder::barks);
    schema.AfterRead([](const TraitHolder& holder) {
        Require(std::ranges::count(holder.traits, Trait::Withstand) == 0,
                "whoever holds Withstand for good can never be beaten");
    });
}

// The pointer leads into barks and is lost when that vector changes.
const BarkGroup* TraitHolder::FindBarks(BarkType type) const {
    const auto group = std::ranges::find(barks, type, &BarkGroup::type);
    return group != barks.end() ? &*group : nullptr;
}

void SkillSetHolder::Describe(engine::Schema<SkillSetHolder>& schema) {
    schema.Base<TraitHolder>();
    schema.Field("skills", &SkillSetHolder::skills);
}

void HelmetHairOffsetData::Describe(engine::Schema<HelmetHairOffsetData>& schema) {
    // Required because FindHelmetPlacement searches by it. The other fields default to no shift,
    // no rotation and a scale of 1.
    schema.Required("hairID", &HelmetHairOffsetData::hairID);
    schema.Field("hideThisHair", &HelmetHairOffsetData::hideThisHair);
    schema.Field("helmetOffset", &HelmetHairOffsetData::helmetOffset);
    schema.Field("helmetRotation", &HelmetHairOffsetData::helmetRotation);
    schema.Field("helmetScale", &HelmetHairOffsetData::helmetScale);
    schema.Field("helmetOffsetUI", &HelmetHairOffsetData::helmetOffsetUI);
    schema.Field("helmetRotationUI", &HelmetHairOffsetData::helmetRotationUI);
    schema.Field("helmetScaleUI", &HelmetHairOffsetData::helmetScaleUI);
}

void HelmetHairOffsetDataHolder::Describe(engine::Schema<HelmetHairOffsetDataHolder>& schema) {
    schema.Base<SkillSetHolder>();
    schema.Field("helmetHairOffsetData", &HelmetHairOffsetDataHolder::helmetHairOffsetData);
}

// If two entries share a hair style, the first one counts.
const HelmetHairOffsetData* HelmetHairOffsetDataHolder::FindHelmetPlacement(int hairID) const {
    const auto placement = std::ranges::find(helmetHairOffsetData, hairID, &HelmetHairOffsetData::hairID);
    return placement != helmetHairOffsetData.end() ? &*placement : nullptr;
}

} // namespace ostrel
