/*
 * Loads the table that pairs the game's achievement ids with those of the stores, and looks
 * entries up in it. `LoadAchievementList` must have finished before `achievementList` gives
 * anything but null.
 */
#include "persistence/online/achievement_data.h"

#include "engine/assets/loader.h"
#include "engine/core/global.h"
#include "engine/core/log.h"

namespace ostrel {

static const engine::Registration<AchievementList> registration;

namespace {

// Names a function, not the list: `LoadedList()` gives the shared pointer, which can be assigned
// to.
constexpr auto LoadedList = engine::Global<std::shared_ptr<const AchievementList>>;

} // namespace

void AchievementData::Describe(engine::Schema<AchievementData>& schema) {
    schema.Required("id", &AchievementData::id);
    schema.Field("steamID", &AchievementData::steamID);
    schema.Field("epicID", &AchievementData::epicID);
}

void AchievementData::LoadAchievementList(engine::Event<> callback) {
    const auto request =
        engine::Loader::Current().Request<AchievementList>("Assets/Data/AchievementData.asset");
    request->completed.Add([callback = std::move(callback)](const engine::Load& load) {
        // A failed load leaves the pointer as it was, null if nothing had loaded before.
        if (load.Succeeded()) {
            LoadedList() = load.Result<AchievementList>();
        } else {
            engine::LogError("could not load AchievementData");
        }
        // Comes after the list is stored, so the callback can already use `achievementList`.
        callback.Fire();
    });
}

const AchievementList* AchievementData::achievementList() {
    // The caller gets no share in the ownership. Ask again instead of keeping the pointer, since a
    // later load replaces the list.
    return LoadedList().get();
}

void AchievementList::Describe(engine::Schema<AchievementList>& schema) {
    schema.Field("achievementData", &AchievementList::achievementData);
}

const AchievementData* AchievementList::GetAchievement(AchievementID id) const {
    // The first match wins if an id stands there twice. The result points into the vector and
    // lasts only as long as the list.
    const auto found = std::ranges::find(achievementData, id, &AchievementData::id);
    return found != achievementData.end() ? &*found : nullptr;
}

const AchievementData* AchievementList::GetAchievement(std::string_view steamID) const {
    const auto found = std::ranges::find(achievementData, steamID, &AchievementData::steamID);
    return found != achievementData.end() ? &*found : nullptr;
}

} // namespace ostrel
