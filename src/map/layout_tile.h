#pragma once

#include "battle/trait_state.h"
#include "content/card_face.h"
#include "content/records/monster_data.h"
#include "map/fountain_data.h"
#include "map/room_data.h"

namespace ostrel {

class ClassData;
class FuncArgs;
class OstrelRoomData;
class TreasureData;

/// A room with everything that starts in it: authored in a quest, dealt as a card, or part of the home.
/// A map places a copy, which it then changes as things are used up.
struct LayoutTile : ICard {
    static void Describe(engine::Schema<LayoutTile>& schema);

    int GetLevel() const override { return 0; }
    std::string GetName() const override;
    std::string GetDescription() const override;

    bool IsSpawner() const { return !spawnList.empty(); }

    int x = 0;
    int y = 0;

    /// In the home: a room that was there from the start.
    bool basic = false;
    RoomData tile;

    /// Not authored: set when the tile is placed or dealt.
    DungeonStyle style = DungeonStyle::Stone;

    /// A sprite of the style's atlas to draw over the room.
    std::string tileLayer;
    std::shared_ptr<const MonsterData> monster;
    std::shared_ptr<const TreasureData> treasure;
    FountainData::Name fountain = FountainData::Name::None;

    /// Not authored: the home room that this tile shows.
    std::shared_ptr<const OstrelRoomData> ostrelRoom;
    bool bossRoom = false;

    /// A rune lies here.
    bool favour = false;
    bool explored = false;

    /// What objectives, dialogues and scripts know the cell by.
    std::string name;

    // In art pixels, with y downward.
    engine::Vec2 monsterOffset{};
    engine::Vec2 treasureOffset{};

    MonsterRateList spawnList;
    int spawnCooldown = 0;

    /// The turns until the first spawn; 0 is a full cooldown.
    int initSpawnCooldown = 0;
    TraitStateList spawnTraits;

    /// A captive hero of this class stands in the room.
    std::shared_ptr<const ClassData> hostage;
    std::shared_ptr<const FuncArgs> funcArgs;
};

using LayoutTileList = std::vector<LayoutTile>;

} // namespace ostrel
