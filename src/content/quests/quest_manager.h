#pragma once

#include "content/region.h"
#include "engine/core/event.h"

#include <map>
#include <string>

namespace engine {
class Load;
}

namespace ostrel {

class AdvantureData;
class RegionData;

/// The catalogue of regions, adventures and quests. It knows what the current Ostrel may take on next.
class QuestManager : public engine::Object {
public:
    /// Starts loading the regions. One that cannot be loaded ends the game with a message.
    void Init();

    /// Links a region's adventures and files them by id. The first adventure of an id counts.
    void AddRegion(std::shared_ptr<const RegionData> region);

    const std::vector<std::shared_ptr<const RegionData>>& Regions() const { return regions; }
    std::shared_ptr<const RegionData> getRegion(std::string_view assetName) const;
    std::shared_ptr<const RegionData> getRegion(Region region) const;
    std::shared_ptr<const AdvantureData> getAdventureByIndex(int id) const;
    int NumQuestsInAdvenutre(int id) const;

    bool IsCompleted(int id) const;
    bool CanUnlock(int id) const;

    /// Fires once, when every region has loaded.
    engine::Event<> AssetsLoadedCallback;

private:
    void RegionLoaded(const engine::Load& load);
    bool IsMet(const std::string& prerequisite) const;

    std::vector<std::shared_ptr<const RegionData>> regions;
    std::map<int, std::shared_ptr<const AdvantureData>> indexed_adventures;
    int assets_to_load = 0;
};

} // namespace ostrel
