#include "playtest/quest_launcher.h"

#include "app/game_manager.h"
#include "app/title/menu_state_manager.h"
#include "content/hero.h"
#include "content/quests/quest_data.h"
#include "content/quests/quest_manager.h"
#include "content/quests/region_data.h"
#include "content/records/blessing_data.h"
#include "content/records/class_data.h"
#include "engine/assets/loader.h"
#include "home/model/ostrel.h"
#include "persistence/game_save_data.h"
#include "persistence/save_manager.h"

namespace ostrel::playtest {

namespace {

constexpr const char* FirstQuest = "1A";
constexpr const char* FirstClass = "Chump";

/// By its id, as "12B", or else by its asset's name.
std::shared_ptr<const QuestData> FindQuest(const std::string& id) {
    if (const auto adventure = GameManager::instance->Quests()->getAdventureByIndex(std::atoi(id.c_str()))) {
        for (const auto& quest : adventure->quests) {
            if (quest->questId(false) == id) {
                return quest;
            }
        }
    }
    return QuestData::Resolve(engine::Loader::Current(), id);
}

std::shared_ptr<HeroData> Hire(const std::string& className) {
    const std::shared_ptr<const ClassData> heroClass = ClassData::GetClassData(className, 0);
    if (!heroClass) {
        throw engine::Error("There is no class {}", className);
    }

    // A hero hired as that class, so that a home's upgrades raise it as they would in the campaign, while a
    // step further along the chain (a Super Chump) is played as it is.
    auto& living = CurrentOstrel()->wendrakes;
    for (const auto& hero : living) {
        if (hero->heroData()->className == heroClass->AssetName()) {
            return hero->heroData();
        }
    }

    const auto record = std::make_shared<HeroData>();
    record->SetClass(heroClass);
    record->Randomise();
    living.push_back(std::make_shared<Hero>(record));
    return record;
}

/// The blessing that the map offers first: the one taken last, or else the first of the map's order that is
/// owned.
std::shared_ptr<const BlessingData> OfferedBlessing() {
    const Ostrel& home = *CurrentOstrel();
    if (auto last = home.GetGroupBlessing(home.lastBlessing)) {
        return last;
    }
    for (const TierGroup group :
         {TierGroup::Trickster, TierGroup::Warrior, TierGroup::HealAid, TierGroup::Crone}) {
        if (auto owned = home.GetGroupBlessing(group)) {
            return owned;
        }
    }
    return nullptr;
}

} // namespace

void QuestLauncher::Update() {
    GameManager& game = *GameManager::instance;

    if (stage == Stage::Title && game.ActiveMainMenu() != nullptr && !game.WhitingOut()) {
        SaveManager& saves = *game.Saves();
        const std::shared_ptr<GameSaveData> saved = saves.GetSlot(0);
        saves.PlayGame(saved && saved->ostrelData ? saved : saves.NewGame(0, nullptr, false));
        stage = Stage::Home;
    } else if (stage == Stage::Home && game.ActiveOstrel() != nullptr && !game.WhitingOut()) {
        Launch();
        stage = Stage::Leaving;
    } else if (stage == Stage::Leaving && game.dungeon) {
        stage = Stage::Home;
    }
}

void QuestLauncher::Launch() const {
    GameManager& game = *GameManager::instance;
    game.WhiteIn(0.0f);
    game.EnterDungeon({.hero = Hire(heroClass.value_or(FirstClass)),
                       .quest = FindQuest(quest.value_or(FirstQuest)),
                       .blessing = OfferedBlessing()});
}

} // namespace ostrel::playtest
