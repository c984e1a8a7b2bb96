/*
 * Builds the small world that content tests run in: assets made in memory, records read from JSON,
 * and a game whose answers are plain fields. A TestGame installs itself as the current context and
 * sets the global GameManager, so it must exist before the code under test asks for either. Tests
 * then change its fields between calls, and read back what was awarded or marked dirty.
 */
#pragma once

#include "app/game_manager.h"
#include "app/project_settings.h"
#include "content/game_context.h"
#include "content/hero.h"
#include "content/records/class_data.h"
#include "content/records/monster_data.h"
#include "content/records/treasure_data.h"
#include "persistence/online/achievement_manager.h"
#include "support/stage.h"

namespace ostrel {

template <class T>
std::shared_ptr<T> MakeAsset(std::string name) {
    auto asset = std::make_shared<T>();
    asset->SetAssetPath(std::move(name));
    return asset;
}

inline std::shared_ptr<TreasureData> MakeItem(EquipmentSlot slot, std::string name = "Thing") {
    // The name is copied here because the next line moves from it; swapping the two would leave
    // the asset without its path.
    auto item = MakeAsset<TreasureData>(name);
    item->treasureName.text = std::move(name);
    item->slot = slot;
    return item;
}

inline BarkGroup Lines(BarkType type, const std::vector<std::string>& texts) {
    BarkGroup group{.type = type};
    for (const std::string& text : texts) {
        group.lines.push_back({.text = text});
    }
    return group;
}

/// The game around a hero or a monster, with every answer a field to set. It plays at double speed.
class TestGame final : public engine::Object, public GameContext, public IHeroRun {
public:
    TestGame() {
        auto settings = std::make_shared<ProjectSettings>();
        settings->battleSpeed = 2.0f;

        controller.projectSettings = settings;
        // Awards keeps a reference to `awarded`, so tests see each award at once and may clear the
        // list between cases.
        controller.achievementManager = std::make_shared<Awards>(awarded);
        GameManager::instance = &controller;
        Install();
    }

    bool HasBonusHealthAssist() const override { return assist; }
    const QuestManager* Quests() const override { return quests; }
    int ClassLevel(std::string_view /*className*/) const override { return upgrades; }
    // An adventure missing from `progress` reports -1, which keeps it apart from one recorded with
    // 0.
    int AdventureProgress(int id) const override { return progress.contains(id) ? progress.at(id) : -1; }
    IHeroRun* CurrentRun() const override { return run; }
    IHeroRun* ActiveRun() const override { return run; }

    int Turn() const override { return turn; }
    std::shared_ptr<const ClassData> HeroClass() const override { return heroClass; }
    void MarkDeckDirty() override { deckDirty = true; }

    /// A hero of `heroClass`, on the run if there is one.
    std::shared_ptr<Hero> MakeHero() const {
        auto record = std::make_shared<HeroData>();
        record->heroName = "Zoë";
        record->SetClass(heroClass);
        return std::make_shared<Hero>(record, run);
    }

    std::shared_ptr<ClassData> heroClass = MakeAsset<ClassData>("Tester");
    std::vector<AchievementID> awarded;
    const QuestManager* quests = nullptr;
    std::map<int, int> progress;
    IHeroRun* run = this;
    bool assist = false;
    bool deckDirty = false;
    int upgrades = 0;
    int turn = 7;

private:
    struct Awards final : IAchivementManager {
        explicit Awards(std::vector<AchievementID>& list) : list(list) {}
        void AwardAchievement(AchievementID id) override { list.push_back(id); }

        std::vector<AchievementID>& list;
    };

    // Declared last, so it is destroyed before the `awarded` list that its achievement manager
    // refers to.
    GameManager controller;
};

/// Reads a record from its baked form, as the asset `path`.
template <class T>
std::shared_ptr<T> ReadAuthored(const std::string& json, const std::string& path = "Test") {
    const engine::ReadContext context{.source = path, .loader = &engine::Loader::Current()};
    // The cast gives null when the record read is not a T, so a test should check the pointer
    // before using it.
    return std::dynamic_pointer_cast<T>(engine::detail::ReadRecord(
        engine::DataReader(engine::Json::Parse(json), context), engine::TypeOf<T>(), path));
}

/// What an action fails with; empty when it does not fail.
inline std::string FailureOf(const std::function<void()>& action) {
    try {
        // Only engine errors become text; any other exception goes on to the test.
        action();
    } catch (const engine::Error& error) {
        return error.what();
    }
    return {};
}

} // namespace ostrel
