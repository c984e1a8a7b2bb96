/*
 * Loads the regions, files their adventures by id, and works out from the player's progress which
 * adventures are completed or may be unlocked. Init requests one asset per name, and each finished
 * load passes through RegionLoaded into AddRegion. Lookups see only what has been added so far, so
 * callers that need the whole catalogue must wait for AssetsLoadedCallback.
 */
#include "content/quests/quest_manager.h"

#include "content/authoring.h"
#include "content/game_context.h"
#include "content/quests/region_data.h"
#include "engine/core/strings.h"

namespace ostrel {

namespace {

constexpr std::string_view base_region_path = "Assets/Data/Quests/region_{}.asset";
constexpr std::array regions_names{"tutorial", "grasslands", "jungle", "mines",
                                   "pirates",  "glacier",    "finale", "debug"};

} // namespace

void QuestManager::Init() {
    // The full count is set before the first request, so it cannot reach 0 while requests are
    // still being made.
    assets_to_load = static_cast<int>(regions_names.size());

    for (const char* name : regions_names) {
        const auto load = engine::Loader::Current().Request<RegionData>(fmt::format(base_region_path, name));
        load->completed.Add(this, &QuestManager::RegionLoaded);
    }
}

void QuestManager::RegionLoaded(const engine::Load& load) {
    if (!load.Succeeded()) {
        throw engine::Error("{}", load.Failure());
    }

    // The region is added before the count drops, so listeners find the catalogue complete. A
    // failed load throws above and the callback then never fires.
    AddRegion(load.Result<RegionData>());
    if (--assets_to_load == 0) {
        AssetsLoadedCallback.TakeAndFire();
    }
}

void QuestManager::AddRegion(std::shared_ptr<const RegionData> region) {
    for (const auto& adventure : region->adventures) {
        // Parse links the adventure even when its id is not positive. Such an adventure stays in
        // its region but cannot be looked up by id.
        if (const int id = adventure->Parse(*region); id > 0) {
            indexed_adventures.emplace(id, adventure);
        }
    }

    if (std::ranges::count(regions, region) == 0) {
        regions.push_back(std::move(region));
    }
}

std::shared_ptr<const RegionData> QuestManager::getRegion(std::string_view assetName) const {
    return FindAsset(regions, assetName);
}

std::shared_ptr<const RegionData> QuestManager::getRegion(Region region) const {
    const auto found = std::ranges::find(regions, region, &RegionData::region);
    return found != regions.end() ? *found : nullptr;
}

std::shared_ptr<const AdvantureData> QuestManager::getAdventureByIndex(int id) const {
    const auto found = indexed_adventures.find(id);
    return found != indexed_adventures.end() ? found->second : nullptr;
}

int QuestManager::NumQuestsInAdvenutre(int id) const {
    const auto adventure = getAdventureByIndex(id);
    return adventure ? static_cast<int>(adventure->quests.size()) : 0;
}

bool QuestManager::IsCompleted(int id) const {
    // An unknown id has 0 quests, which would equal a progress of 0, so its presence is tested
    // first.
    return indexed_adventures.contains(id) &&
           GameContext::Current().AdventureProgress(id) == NumQuestsInAdvenutre(id);
}

// Each entry must be met, and an empty entry or an empty list asks for nothing. An unknown id
// cannot be unlocked.
bool QuestManager::CanUnlock(int id) const {
    const auto adventure = getAdventureByIndex(id);
    return adventure && std::ranges::all_of(adventure->questPrereqs, [this](const std::string& entry) {
               return entry.empty() || IsMet(entry);
           });
}

bool QuestManager::IsMet(const std::string& prerequisite) const {
    // A leading bar makes no list of alternatives, and no id either.
    return !prerequisite.starts_with('|') &&
           std::ranges::any_of(engine::Split(prerequisite, '|'), [this](const std::string& id) {
               // Text that is no number becomes 0, an id that AddRegion never files, so it counts
               // as not completed.
               return IsCompleted(engine::ParseInt(id).value_or(0));
           });
}

} // namespace ostrel
