/*
 * Looks up the compendium's monsters, either a whole region at once or one monster by asset name
 * across the regions. Both searches are linear and take the first match in authored order.
 */
#include "content/records/regional_monster_list.h"

#include "content/authoring.h"

namespace ostrel {

static const engine::Registration<RegionalMonsterList> registration;

void RegionalMonsterList::RegionalMonsters::Describe(engine::Schema<RegionalMonsters>& schema) {
    schema.Required("region", &RegionalMonsters::region);
    schema.Required("monsterDataList", &RegionalMonsters::monsterDataList);
}

void RegionalMonsterList::Describe(engine::Schema<RegionalMonsterList>& schema) {
    schema.Required("regionalMonsterData", &RegionalMonsterList::regionalMonsterData);
}

// The pointer leads into this record, so it must not outlive the list. A region without an entry
// gives null, which differs from an entry whose list is empty.
const std::vector<std::shared_ptr<const MonsterData>>*
RegionalMonsterList::GetMonstersByRegion(Region region) const {
    const auto entry = std::ranges::find(regionalMonsterData, region, &RegionalMonsters::region);
    return entry != regionalMonsterData.end() ? &entry->monsterDataList : nullptr;
}

std::shared_ptr<const MonsterData> RegionalMonsterList::GetMonster(std::string_view assetName) const {
    for (const RegionalMonsters& entry : regionalMonsterData) {
        if (auto monster = FindAsset(entry.monsterDataList, assetName)) {
            return monster;
        }
    }
    return nullptr;
}

} // namespace ostrel
