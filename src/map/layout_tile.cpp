/*
 * Binds a room's authored keys to its members, checks the spawner settings after reading, and
 * words the title and text of its card.
 */
#include "map/layout_tile.h"

#include "content/authoring.h"
#include "content/locale/texts.h"
#include "content/records/class_data.h"
#include "content/records/treasure_data.h"
#include "home/model/ostrel_room_data.h"
#include "map/func_args.h"

namespace ostrel {

// The members basic, style and ostrelRoom have no key here, so they keep their defaults until code
// sets them.
void LayoutTile::Describe(engine::Schema<LayoutTile>& schema) {
    schema.Field("x", &LayoutTile::x);
    schema.Field("y", &LayoutTile::y);
    schema.Field("tile", &LayoutTile::tile);
    schema.Field("tileLayer", &LayoutTile::tileLayer);
    schema.Field("monster", &LayoutTile::monster);
    schema.Field("treasure", &LayoutTile::treasure);
    schema.Field("fountain", &LayoutTile::fountain);
    schema.Field("bossRoom", &LayoutTile::bossRoom);
    schema.Field("favour", &LayoutTile::favour);
    schema.Field("explored", &LayoutTile::explored);
    schema.Field("name", &LayoutTile::name);
    schema.Field("monsterOffset", &LayoutTile::monsterOffset);
    schema.Field("treasureOffset", &LayoutTile::treasureOffset);
    schema.Field("spawnList", &LayoutTile::spawnList);
    schema.Field("spawnCooldown", &LayoutTile::spawnCooldown);
    schema.Field("initSpawnCooldown", &LayoutTile::initSpawnCooldown);
    schema.Field("spawnTraits", &LayoutTile::spawnTraits);
    schema.Field("hostage", &LayoutTile::hostage);
    schema.Field("funcArgs", &LayoutTile::funcArgs);
    schema.Shorthand("tile");

    schema.AfterRead([](const LayoutTile& room) {
        // The default spawnCooldown of 0 fails this check, so a room with a spawnList must also
        // give a cooldown, while initSpawnCooldown may stay at 0. Without a spawnList neither
        // number is looked at.
        Require(!room.IsSpawner() || (room.spawnCooldown >= 1 && room.initSpawnCooldown >= 0),
                "a spawner needs a spawnCooldown of 1 or more, and no negative initSpawnCooldown");
    });
}

std::string LayoutTile::GetName() const {
    return ostrelRoom ? ostrelRoom->roomName.Text() : UIText("card_room_title");
}

std::string LayoutTile::GetDescription() const {
    // The order decides for a room with several features: a home room's own text wins, then the
    // rune, then the fountain. A room with none of them gets an empty string.
    if (ostrelRoom) {
        return ostrelRoom->description.Text();
    }
    if (favour) {
        return UIText("dungeoncard_rune_title");
    }
    return fountain != FountainData::Name::None ? UIText("dungeoncard_fountain_desc") : "";
}

} // namespace ostrel
