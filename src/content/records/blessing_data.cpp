/*
 * Reads a blessing from its authored data, refuses a time limit that its trait cannot have, and
 * supplies texts for its card.
 */
#include "content/records/blessing_data.h"

#include "content/authoring.h"
#include "content/locale/texts.h"

namespace ostrel {

static const engine::Registration<BlessingData> registration;

void BlessingData::Describe(engine::Schema<BlessingData>& schema) {
    schema.Required("blessingTitle", &BlessingData::blessingTitle);
    schema.Required("blessingDescription", &BlessingData::blessingDescription);
    schema.Field("trait", &BlessingData::trait);
    schema.Field("spriteName", &BlessingData::spriteName);
    schema.Required("group", &BlessingData::group);
    schema.Field("fights", &BlessingData::fights);
    schema.Field("fightLoots", &BlessingData::fightLoots);
    schema.Field("tier", &BlessingData::tier);
    // With fights at 3, Warrior1 passes and a blessing with no trait fails. With both limits at 0,
    // any trait passes.
    schema.AfterRead([](const BlessingData& data) {
        Require(CanWearOff(data.trait) || (data.fights == 0 && data.fightLoots == 0),
                "only a first-tier blessing trait wears off in time");
    });
}

std::shared_ptr<const BlessingData> BlessingData::Resolve(engine::Loader& loader, std::string_view path) {
    return ResolveIn<BlessingData>("Data/Blessings", loader, path);
}

std::string BlessingData::GetDescription() const {
    return WithHearts(blessingDescription.Text());
}

// Taken from the enum, so all blessings of a group share it and renaming a TierGroup value changes
// it.
std::string BlessingData::IdName() const {
    return std::string(engine::EnumName(group));
}

} // namespace ostrel
