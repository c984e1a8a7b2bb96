/*
 * Keeps the home's gold, its built rooms and the lists of what the player has seen, and answers
 * sums and lookups over them. Room totals are worked out from the layout on each call, so there is
 * no stored figure to refresh. The seen-lists work as sets: AddOnce refuses a duplicate, and the
 * journal, bard and tutorial methods mark the home dirty only when something was added. Skill
 * levels only rise here, and comparing them with a hero's skills can award the card achievement.
 */
#include "home/model/ostrel.h"

#include "content/records/skill_data.h"
#include "home/model/ostrel_room_data.h"
#include "persistence/online/achievement_id.h"

#include <limits>

namespace ostrel {

namespace {

constexpr int TopSkillLevel = 4;
constexpr int TopStupidityLevel = 5;

constexpr std::pair<Trait, Skill> ScarSkills[] = {
    {Trait::Oblivious, Skill::Stupidity}, {Trait::Muscle, Skill::Stupidity},
    {Trait::FireStarter, Skill::Fire},    {Trait::Guardian, Skill::Armour},
    {Trait::SwordFighter, Skill::Blade},  {Trait::Brawler, Skill::Crush},
    {Trait::Oracle, Skill::Holy},         {Trait::Occult, Skill::Arcane},
    {Trait::Forager, Skill::Growth},      {Trait::Agile, Skill::Swift},
};

template <class T>
bool Holds(const std::vector<T>& list, const T& value) {
    return std::ranges::find(list, value) != list.end();
}

/// True when it was not there yet.
template <class T>
bool AddOnce(std::vector<T>& list, const T& value) {
    if (Holds(list, value)) {
        return false;
    }

    list.push_back(value);
    return true;
}

bool HasSeenEveryCard(const std::vector<MaxSkillLevelReached>& rows, Skill skill) {
    const int top = skill == Skill::Stupidity ? TopStupidityLevel : TopSkillLevel;
    // The count is needed because all_of is true when no row matches, so a skill without a row
    // would pass as seen. Level 4 completes Blade but not Stupidity, which needs 5.
    return std::ranges::count(rows, skill, &MaxSkillLevelReached::skill) > 0 &&
           std::ranges::all_of(
               rows, [&](const auto& row) { return row.skill != skill || row.maxLevelReached >= top; });
}

} // namespace

void Ostrel::SetGold(int value) {
    gold = value;
    dirt();
}

void Ostrel::GainGold(int amount) {
    using Limits = std::numeric_limits<int>;
    // The sum is made in 64 bits, since an int could overflow before the clamp saw it:
    // 2,000,000,000 plus 500,000,000 stops at 2,147,483,647. A negative amount takes gold away,
    // which is how SpendGold works.
    SetGold(static_cast<int>(
        engine::Clamp<std::int64_t>(std::int64_t{gold} + amount, Limits::min(), Limits::max())));
}

void Ostrel::AddRoom(std::shared_ptr<const OstrelRoomData> roomData, int x, int y, bool basic) {
    LayoutTile& room = layout.emplace_back();
    room.x = x;
    room.y = y;
    room.basic = basic;
    room.explored = true;
    // Must come before roomData is moved from, or the sprite name would be read through an empty
    // pointer.
    room.tile = {RoomData::Exits::NESW, roomData->spriteName};
    room.ostrelRoom = std::move(roomData);
    dirt();
}

int Ostrel::BonusHealth(int questTier) const {
    int health = 0;
    for (const auto& tile : layout) {
        // A room with health 5 and minimum tier 2 adds nothing on a tier 1 quest and 5 from tier 2
        // upwards.
        if (tile.ostrelRoom->healthMinimumTier <= questTier) {
            health += tile.ostrelRoom->health;
        }
    }
    return health;
}

int Ostrel::ClassLevel(std::string_view className) const {
    int level = 0;
    for (const auto& tile : layout) {
        for (const SkillSet& upgrade : tile.ostrelRoom->classUpgrades) {
            if (engine::EnumName(upgrade.skill) == className) {
                level += upgrade.levels;
            }
        }
    }
    return level;
}

std::vector<std::shared_ptr<const OstrelRoomData>> Ostrel::GetMissingRooms() const {
    std::vector<std::shared_ptr<const OstrelRoomData>> missing;
    for (const OstrelTierData* tier : OwnedTiers()) {
        // Compares pointers, not names: the layout has to hold the same record objects as the
        // tree, or a built room would be listed as missing.
        const auto showsIt = [&](const auto& tile) { return tile.ostrelRoom == tier->room; };
        if (tier->room && std::ranges::none_of(layout, showsIt)) {
            missing.push_back(tier->room);
        }
    }
    return missing;
}

bool Ostrel::HasSeenJournalPage(int page) const {
    return Holds(journal, page);
}

void Ostrel::JournalPageSeen(int page) {
    if (AddOnce(journal, page)) {
        dirt();
    }
}

bool Ostrel::HasBardPlayed(int id) const {
    return Holds(bard, id);
}

void Ostrel::BardPlayed(int id) {
    if (AddOnce(bard, id)) {
        dirt();
    }
}

bool Ostrel::IsOstrelTutorialCompleted(const std::string& tutId) const {
    return Holds(ostrelTutorialComplete, tutId);
}

void Ostrel::CompleteOstrelTutorial(const std::string& tutId) {
    if (AddOnce(ostrelTutorialComplete, tutId)) {
        dirt();
    }
}

void Ostrel::UpdateDiscoveredMonster(const std::string& monsterName) {
    AddOnce(discoveredMonsters, monsterName);
}

void Ostrel::UpdateSkillLevelsReached(const std::vector<SkillSet>& heroSkills) {
    for (MaxSkillLevelReached& row : skillLevelsReached) {
        const auto held = std::ranges::find(heroSkills, row.skill, &SkillSet::skill);
        if (held != heroSkills.end()) {
            // A row at 3 stays at 3 when the hero holds 2. A held skill that has no row is not
            // given one.
            row.maxLevelReached = std::max(row.maxLevelReached, held->levels);
        }
    }

    const auto complete = [this](Skill skill) {
        return skill == Skill::None || HasSeenEveryCard(skillLevelsReached, skill);
    };
    if (std::ranges::all_of(SkillData::heroSkills, complete)) {
        AwardAchievement(AchievementID::CompleteOstrelopediaCards);
    }
}

void Ostrel::UpdateSkillLevelByScar(Trait scar) {
    const auto* entry = std::ranges::find(ScarSkills, scar, &std::pair<Trait, Skill>::first);
    if (entry == std::end(ScarSkills)) {
        return;
    }

    const auto row = std::ranges::find(skillLevelsReached, entry->second, &MaxSkillLevelReached::skill);
    // A scar only lifts a row from 0 to 1, so levels reached through play are left alone.
    if (row != skillLevelsReached.end() && row->maxLevelReached == 0) {
        row->maxLevelReached = 1;
    }
}

} // namespace ostrel
