#include "home/model/ostrel_save_data.h"

#include "content/game_context.h"
#include "content/hero_data.h"
#include "content/quests/quest_manager.h"
#include "engine/core/strings.h"
#include "home/model/ostrel.h"

namespace ostrel {

namespace {

OstrelLayoutRoom TheHall() {
    return {.roomname = std::string(OstrelSaveData::HallName), .basic = true};
}

} // namespace

void OstrelTierLevel::Describe(engine::Schema<OstrelTierLevel>& schema) {
    schema.Field("group", &OstrelTierLevel::group);
    schema.Field("levels", &OstrelTierLevel::levels);
}

bool OstrelTierLevel::LevelUnlocked(int level) const {
    return level >= 1 && level <= std::ssize(levels) && levels[level - 1] == 1;
}

std::string OstrelTierLevel::ToString() const {
    return fmt::format("{}!{}", engine::EnumName(group), FlagsText(levels));
}

void OstrelLayoutRoom::Describe(engine::Schema<OstrelLayoutRoom>& schema) {
    schema.Field("roomname", &OstrelLayoutRoom::roomname);
    schema.Field("x", &OstrelLayoutRoom::x);
    schema.Field("y", &OstrelLayoutRoom::y);
    schema.Field("basic", &OstrelLayoutRoom::basic);
}

void HireCooldown::Describe(engine::Schema<HireCooldown>& schema) {
    schema.Field("classname", &HireCooldown::classname);
    schema.Field("cooldown", &HireCooldown::cooldown);
    schema.AfterRead(&HireCooldown::AfterRead);
}

void HireCooldown::AfterRead() {
    cooldown = std::clamp(cooldown, ShortestCooldown, OstrelSaveData::MostCount);
}

void MaxSkillLevelReached::Describe(engine::Schema<MaxSkillLevelReached>& schema) {
    schema.Field("skill", &MaxSkillLevelReached::skill);
    schema.Field("maxLevelReached", &MaxSkillLevelReached::maxLevelReached);
}

void OstrelSaveData::Describe(engine::Schema<OstrelSaveData>& schema) {
    schema.Field("wendrakes", &OstrelSaveData::wendrakes);
    schema.Field("graveyard", &OstrelSaveData::graveyard);
    schema.Field("tierLevels", &OstrelSaveData::tierLevels);
    schema.Field("ostrelRooms", &OstrelSaveData::ostrelRooms);
    schema.Field("questLog", &OstrelSaveData::questLog);
    schema.Field("gold", &OstrelSaveData::gold);
    schema.Field("graveyardEquipment", &OstrelSaveData::graveyardEquipment);
    schema.Field("unseenGraves", &OstrelSaveData::unseenGraves);
    schema.Field("unseenTrophies", &OstrelSaveData::unseenTrophies);
    schema.Field("showedMausoleumTrophy", &OstrelSaveData::showedMausoleumTrophy);
    schema.Field("lastWendrake", &OstrelSaveData::lastWendrake);
    schema.Field("lastBlessing", &OstrelSaveData::lastBlessing);
    schema.Field("journal", &OstrelSaveData::journal);
    schema.Field("bard", &OstrelSaveData::bard);
    schema.Field("ostrelTut", &OstrelSaveData::ostrelTut);
    schema.Field("dungeonTutorialCompleted", &OstrelSaveData::dungeonTutorialCompleted);
    schema.Field("mapAdventuresToReveal", &OstrelSaveData::mapAdventuresToReveal);
    schema.Field("adventuresToTryToUnlock", &OstrelSaveData::adventuresToTryToUnlock);
    schema.Field("skillLevelsReached", &OstrelSaveData::skillLevelsReached);
    schema.Field("discoveredMonsters", &OstrelSaveData::discoveredMonsters);
    schema.Field("hireCooldowns", &OstrelSaveData::hireCooldowns);
    schema.Field("mode", &OstrelSaveData::mode);
    schema.AfterRead(&OstrelSaveData::AfterRead);
}

/// A slot may have been edited or damaged: what it holds is brought within what play can reach, so that
/// no sum overflows and every value stands for something.
void OstrelSaveData::AfterRead() {
    gold = std::clamp(gold, -MostGold, MostGold);
    unseenGraves = std::clamp(unseenGraves, 0, MostCount);
    unseenTrophies = std::clamp(unseenTrophies, 0, MostCount);
    if (engine::EnumName(lastBlessing).empty()) {
        lastBlessing = TierGroup::None;
    }
    if (engine::EnumName(mode).empty()) {
        mode = OstrelMode::Standard;
    }

    KeepRoomsWithinReach();
    KeepAHall();
    KeepAnAdventure();
}

void OstrelSaveData::KeepRoomsWithinReach() {
    // A room left out comes back as a card to be placed again, since its tier is still owned.
    const auto beyond = [](int position) { return position < -FarthestRoom || position > FarthestRoom; };
    std::erase_if(ostrelRooms,
                  [&](const OstrelLayoutRoom& room) { return beyond(room.x) || beyond(room.y); });
}

OstrelSaveData OstrelSaveData::ForNewGame(int firstAdventureQuests, OstrelMode mode) {
    OstrelSaveData data;
    data.ostrelRooms.push_back(TheHall());
    data.tierLevels.push_back({TierGroup::Base, {1}});
    data.questLog[FirstAdventure] = FlagsText(std::vector(std::max(firstAdventureQuests, 0), 0));
    data.mode = mode;
    return data;
}

/// Rooms are built beside others, so a home without one that the tree knows could never build again. It
/// gets its hall back where a new game has it; the rooms that the tree does know are left as they are.
void OstrelSaveData::KeepAHall() {
    const auto known = [](const OstrelLayoutRoom& room) {
        return Ostrel::GetRoomData(room.roomname) != nullptr;
    };
    if (Ostrel::Tree() != nullptr && std::ranges::none_of(ostrelRooms, known)) {
        ostrelRooms.insert(ostrelRooms.begin(), TheHall());
    }
}

/// Adventures open only from others, so a home whose log names none that the catalogue knows could never set
/// out again. It gets the first adventure back as a new game has it; its heroes and rooms stay.
void OstrelSaveData::KeepAnAdventure() {
    const QuestManager* quests = GameContext::Current().Quests();
    const auto known = [&](int adventure) { return quests->getAdventureByIndex(adventure) != nullptr; };
    if (quests != nullptr && std::ranges::none_of(questLog.Keys(), known)) {
        questLog[FirstAdventure] = FlagsText(std::vector(quests->NumQuestsInAdvenutre(FirstAdventure), 0));
    }
}

std::string FlagsText(const std::vector<int>& flags) {
    std::vector<std::string> pieces;
    pieces.reserve(flags.size());
    for (const int flag : flags) {
        pieces.push_back(std::to_string(flag));
    }
    return engine::Join(pieces, ",");
}

std::vector<int> ParseFlags(std::string_view text) {
    std::vector<int> flags;
    for (const std::string& piece : engine::Split(text, ',')) {
        flags.push_back(engine::ParseInt(piece).value_or(0));
    }
    return flags;
}

} // namespace ostrel
