/*
 * Turns the choices on the panel's own screen into a quest that can be played at once. The chosen
 * region fills the quest list, and starting a quest gathers the controls into a DebugSession,
 * builds a home and a random hero from it and enters the dungeon. The same kind of session travels
 * through the clipboard as text. A pasted one is also kept, then updated and saved whenever a
 * quest is started.
 */
#include "devtools/debug_manager.h"

#include "content/hero_data.h"
#include "content/quests/quest_data.h"
#include "content/quests/quest_manager.h"
#include "content/quests/region_data.h"
#include "content/records/class_data.h"
#include "engine/engine.h"
#include "engine/platform/host.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/toggle.h"
#include "home/model/ostrel.h"

namespace ostrel {

namespace {

// Pairs the text of a region's option with the name of its asset. An option whose text is not
// listed here gets no quests.
constexpr std::pair<std::string_view, std::string_view> RegionAssets[] = {
    {"Grasslands", "region_grasslands"}, {"Jungle", "region_jungle"},   {"Mines", "region_mines"},
    {"Pirate Coast", "region_pirates"},  {"Glacier", "region_glacier"}, {"Debug", "region_debug"},
    {"Tutorial", "region_tutorial"},     {"Finale", "region_finale"}};

// A session holds its blessing as a number that counts through these groups in turn, so changing
// their order changes what a stored session means.
constexpr std::array BlessingGroups{TierGroup::Trickster, TierGroup::Warrior, TierGroup::HealAid,
                                    TierGroup::Crone};
constexpr int BlessingTiers = 3;

// The test for an empty list keeps the index from reading past its end.
std::string Chosen(const engine::Dropdown& dropdown) {
    return dropdown.Options().empty() ? "" : dropdown.Options()[dropdown.Value()];
}

/// False, and nothing changes, when there is no such option.
bool Choose(engine::Dropdown& dropdown, std::string_view text) {
    const auto& options = dropdown.Options();
    const auto found = std::ranges::find(options, text);
    if (found == options.end()) {
        return false;
    }

    dropdown.SetValue(static_cast<int>(found - options.begin()));
    return true;
}

std::vector<std::shared_ptr<const QuestData>> QuestsOf(std::string_view regionText) {
    std::vector<std::shared_ptr<const QuestData>> found;

    for (const auto& [text, asset] : RegionAssets) {
        // Only the entry whose text matches is looked up. The others give null and are skipped, as
        // is a region that cannot be found.
        const auto region = text == regionText ? GameManager::instance->Quests()->getRegion(asset) : nullptr;
        if (!region) {
            continue;
        }
        for (const auto& adventure : region->adventures) {
            found.insert(found.end(), adventure->quests.begin(), adventure->quests.end());
        }
    }
    return found;
}

/// Choice 0 is none; then come the tiers of each group in turn.
std::shared_ptr<const BlessingData> BlessingOf(int choice) {
    // Choice 5 gives group (5 - 1) / 3 = 1, Warrior, and tier 5 - 1 * 3 = 2. Choice 12 is the
    // last, with group 3 and tier 3, and 13 gives group 4, which is refused. Choice 0 needs its
    // own test below, because -1 / 3 rounds to group 0.
    const int group = (choice - 1) / BlessingTiers;
    if (choice <= 0 || group >= std::ssize(BlessingGroups)) {
        return nullptr;
    }

    const OstrelTierData* tier =
        Ostrel::GetGroupTierData(BlessingGroups[group], choice - group * BlessingTiers);
    return tier != nullptr ? tier->blessing : nullptr;
}

OstrelSaveData HomeWithUnlocks(const DebugSession& setup) {
    // Takes the first count columns of a row, so count must not exceed the row's length. Further
    // columns are ignored.
    const auto levels = [&setup](DebugSession::Row row, int count) {
        return std::vector<int>(setup.unlocks[row].begin(), setup.unlocks[row].begin() + count);
    };
    const int fountain = setup.unlocks[DebugSession::Misc][0];
    const int garden = setup.unlocks[DebugSession::Misc][1];

    OstrelSaveData home;
    // The first three Base levels are fixed, and the two Misc toggles supply the fourth and fifth.
    home.tierLevels = {{TierGroup::Base, {1, 0, 0, fountain, garden}},
                       {TierGroup::Smith, levels(DebugSession::Smith, 3)},
                       {TierGroup::Leather, levels(DebugSession::Leather, 3)},
                       {TierGroup::Wood, levels(DebugSession::Wood, 3)},
                       {TierGroup::Curio, levels(DebugSession::Curio, 2)}};

    // The flag that set the tier level also adds the room, so the two agree. The rooms lie on
    // opposite sides, at x 1 and x -1.
    if (fountain == 1) {
        home.ostrelRooms.push_back({.roomname = "Fountain", .x = 1});
    }
    if (garden == 1) {
        home.ostrelRooms.push_back({.roomname = "Garden", .x = -1});
    }
    return home;
}

} // namespace

void DebugManager::ListClasses() {
    std::vector<std::string> names;
    for (const auto& heroClass : ClassData::classList()->classes) {
        names.emplace_back(heroClass->AssetName());
    }
    classDropdown->SetOptions(std::move(names));
}

void DebugManager::Regionchanged() {
    quests.clear();

    std::vector<std::string> names;
    for (const auto& quest : QuestsOf(Chosen(*regionDropdown))) {
        // The new list entry doubles as the key, so PlayQuest can find the quest by the text of
        // its option. Of two quests with the same name, both are listed but the later one is
        // played.
        quests[names.emplace_back(quest->AssetName())] = quest;
    }

    questDropdown->SetOptions(std::move(names));
    questDropdown->SetValue(0);
    playBtn->SetInteractable(!quests.empty());
}

void DebugManager::PlayQuest() {
    const auto found = quests.find(Chosen(*questDropdown));
    if (click_lock || found == quests.end()) {
        return;
    }

    // The quest is captured as a shared pointer, so it stays alive and stays the same until the
    // fade has covered the screen, even if the region changes and the map is refilled.
    LeaveScreen([this, quest = found->second] { EnterQuest(quest); });
    Collapse(false);
}

void DebugManager::EnterQuest(std::shared_ptr<const QuestData> quest) {
    GameManager& game = *GameManager::instance;
    // Starting from the kept session preserves whatever it holds beyond the controls. Without one,
    // defaults are the base.
    const DebugSession setup = CreateSessionFromUI(session.value_or(DebugSession()));

    const OstrelSaveData home = HomeWithUnlocks(setup);
    game.SetOstrel(std::make_shared<Ostrel>(&home));

    auto hero = std::make_shared<HeroData>();
    hero->SetClass(ClassData::classList()->GetClass(setup.classname));
    hero->Randomise();

    game.EnterDungeon({.hero = std::move(hero),
                       .quest = std::move(quest),
                       .blessing = BlessingOf(setup.blessing),
                       .tutorialPrompt = true});

    // Only pasting creates a session, so choices made purely by hand are not saved. The dungeon
    // has been entered by now, so a failed save is shown in the error box and the quest goes on.
    if (session) {
        session = setup;
        try {
            session->Save();
        } catch (const std::exception& error) {
            SetErrorMessage(error.what());
        }
    }
}

void DebugManager::ClipboardCopy() {
    // Built on a default session, so the kept one adds nothing to the copied text.
    engine::Engine::Current().GetHost().SetClipboard(CreateSessionFromUI().Text());
}

void DebugManager::ClipboardPaste() {
    // Text that does not parse leaves both the kept session and the controls as they were.
    if (auto pasted = DebugSession::Parse(engine::Engine::Current().GetHost().Clipboard())) {
        session = std::move(pasted);
        setSessionUI(*session);
    }
}

DebugSession DebugManager::CreateSessionFromUI(DebugSession filled) const {
    filled.classname = Chosen(*classDropdown);
    filled.blessing = blessingDropdown->Value();
    filled.region = Chosen(*regionDropdown);
    filled.quest = Chosen(*questDropdown);

    for (std::size_t row = 0; row < unlockToggles.size(); ++row) {
        for (std::size_t column = 0; column < unlockToggles[row].size(); ++column) {
            filled.unlocks[row][column] = unlockToggles[row][column]->IsOn() ? 1 : 0;
        }
    }
    return filled;
}

void DebugManager::setSessionUI(const DebugSession& shown) {
    // An unknown class falls back to the last option, while an unknown region or quest leaves the
    // choice alone.
    if (!Choose(*classDropdown, shown.classname)) {
        classDropdown->SetValue(static_cast<int>(classDropdown->Options().size()) - 1);
    }
    // The region goes before the quest, because the quest list belongs to the chosen region.
    Choose(*regionDropdown, shown.region);
    Choose(*questDropdown, shown.quest);

    // The list would hold a choice past its end to the last blessing.
    blessingDropdown->SetValue(shown.blessing < std::ssize(blessingDropdown->Options()) ? shown.blessing : 0);

    for (std::size_t row = 0; row < unlockToggles.size(); ++row) {
        for (std::size_t column = 0; column < unlockToggles[row].size(); ++column) {
            // Only the value 1 switches a toggle on, so a 2 in a pasted text shows as off and is
            // read back as 0.
            unlockToggles[row][column]->SetOn(shown.unlocks[row][column] == 1);
        }
    }
}

} // namespace ostrel
