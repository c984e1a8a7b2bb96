/*
 * Declares a record that groups shared monster records by region, with one lookup by region and
 * one by asset name.
 */
#pragma once

#include "content/records/monster_data.h"
#include "content/region.h"

namespace ostrel {

/// The compendium's monsters, by the region in which they are met.
class RegionalMonsterList : public engine::Record {
public:
    struct RegionalMonsters {
        static void Describe(engine::Schema<RegionalMonsters>& schema);

        Region region = Region::None;
        std::vector<std::shared_ptr<const MonsterData>> monsterDataList;
    };

    using RegionalMonsterData = std::vector<RegionalMonsters>;

    static void Describe(engine::Schema<RegionalMonsterList>& schema);

    // Null if no entry has that region. The vector still belongs to this record.
    const std::vector<std::shared_ptr<const MonsterData>>* GetMonstersByRegion(Region region) const;
    // Null if no region lists the monster.
    std::shared_ptr<const MonsterData> GetMonster(std::string_view assetName) const;

    RegionalMonsterData regionalMonsterData;
};

} // namespace ostrel
