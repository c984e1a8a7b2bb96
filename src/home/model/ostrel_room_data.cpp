/*
 * Describes how a room record is read and takes its asset name apart. The part before the
 * underscore gives the group and tier that unlock the room, the part after it the name that saves
 * use, so renaming an asset changes both.
 */
#include "home/model/ostrel_room_data.h"

#include "content/authoring.h"
#include "content/records/class_data.h"
#include "engine/core/strings.h"

namespace ostrel {

static const engine::Registration<OstrelRoomData> registration;

void OstrelRoomData::Describe(engine::Schema<OstrelRoomData>& schema) {
    schema.Field("roomName", &OstrelRoomData::roomName);
    schema.Field("description", &OstrelRoomData::description);
    schema.Field("roomTooltip", &OstrelRoomData::roomTooltip);
    schema.Required("spriteName", &OstrelRoomData::spriteName);
    schema.Field("roomClass", &OstrelRoomData::roomClass);
    schema.Field("health", &OstrelRoomData::health);
    schema.Field("healthMinimumTier", &OstrelRoomData::healthMinimumTier);
    schema.Field("classUpgrades", &OstrelRoomData::classUpgrades);
    // The single underscore is what SystemName and UnlockId split on.
    schema.AfterRead([](const OstrelRoomData& room) {
        Require(std::ranges::count(room.AssetName(), '_') == 1, "a room is named like 0B_TrophyRoom");
    });
}

std::shared_ptr<const OstrelRoomData> OstrelRoomData::Resolve(engine::Loader& loader, std::string_view path) {
    return ResolveIn<OstrelRoomData>("Data/Ostrel/Rooms", loader, path);
}

std::string OstrelRoomData::SystemName() const {
    const std::vector<std::string> pieces = engine::Split(AssetName(), '_');
    // "0B_TrophyRoom" gives "TrophyRoom"; a name that does not split in two is returned whole.
    return pieces.size() == 2 ? pieces[1] : AssetName();
}

OstrelRoomData::Id OstrelRoomData::UnlockId() const {
    const std::string id = engine::Split(AssetName(), '_').front();
    if (id.empty()) {
        return {};
    }
    // The last character is the tier and all before it the group: "12C" gives 12 and 'C'. A group
    // that is not a number becomes 0, the same as Base.
    return {engine::ParseInt(id.substr(0, id.size() - 1)).value_or(0), id.back()};
}

} // namespace ostrel
