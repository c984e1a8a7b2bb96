/*
 * Holds two JSON documents as text that tests can load: one game slot and one set of player
 * settings. The adjacent raw literals join with nothing between them, so a break may fall only
 * between tokens. Both strings are inline, so several test sources can include them and still
 * share one definition. The slot carries its own checksum over the summary written above it, so an
 * edit to a summarised value needs a new summary and checksum: its gold120 is the slot's gold, not
 * the hero's 75.
 */
#pragma once

#include <string>

namespace ostrel {

// Written out by hand, as is its checksum's summary:
// 03/05/2024 14:07:09:1:gold120:Chump:Tam "Ö"_1A,1B:1,2|1,1,0:Base!1,0,1,Rogue!0
inline const std::string SlotFile =
    R"({"slot":1,"ostrelData":{"wendrakes":[{"heroName":"Tam \"Ö\"","nameLocale":3,"runs":["1A","1B"],)"
    R"("gold":75,"kills":4,"dead":false,"killedBy":"","scars":[52],"graveloot":"","obitId":"","hair":12,)"
    R"("hairColour":1,"bodyColour":2,"facialHair":0,"misc":3,"voice":1,"gender":2,"breasts":false,)"
    R"("eyelashes":true,"className":"Chump"}],"graveyard":[],)"
    R"("tierLevels":[{"group":1,"levels":[1,0,1]},{"group":2,"levels":[0]}],)"
    R"("ostrelRooms":[{"roomname":"Hall","x":0,"y":0,"basic":true}],)"
    R"("questLog":{"serialisedKeys":[1,2],"serialisedValues":["1,1","0"]},"gold":120,"graveyardEquipment":[],)"
    R"("unseenGraves":0,"unseenTrophies":0,"showedMausoleumTrophy":false,"lastWendrake":"","lastBlessing":9,)"
    R"("journal":[0],"bard":[],"ostrelTut":[],"dungeonTutorialCompleted":false,"mapAdventuresToReveal":[1],)"
    R"("adventuresToTryToUnlock":[],"skillLevelsReached":[{"skill":4,"maxLevelReached":0},)"
    R"({"skill":6,"maxLevelReached":0},{"skill":7,"maxLevelReached":0},{"skill":8,"maxLevelReached":0},)"
    R"({"skill":3,"maxLevelReached":0},{"skill":10,"maxLevelReached":0},{"skill":5,"maxLevelReached":0},)"
    R"({"skill":9,"maxLevelReached":0},{"skill":14,"maxLevelReached":0}],"discoveredMonsters":[],)"
    R"("hireCooldowns":[{"classname":"Mime","cooldown":2}],"mode":1},)"
    R"("dunegeonSession":{"initiated":false,"heroId":"","level":0,"equipment":[],"heroPos":{"x":0.0,"y":0.0},)"
    R"("blessingGrp":0,"questId":"","isRematch":false,"turn":0,"layout":[],"turnLimit":0,"turnTimer":0,)"
    R"("gold_map":0,"gold_monsters":0,"gold_loot":0,"snowman_gold":0.0,"monstersDefeated":0},)"
    R"("battleSession":{"initiated":false},)"
    R"("checksum":"EC-2E-7E-0A-1C-F3-CF-9F-77-09-DB-81-83-87-55-DE-8F-AE-D9-0C",)"
    R"("serializedTimestamp":"2024-03-05T14:07:09+01:00"})";

// Unlike the slot, this text has no checksum, so a value can be edited alone. bonusHealth and
// bonusGold differ, so a reader that swaps them gives a different result.
inline const std::string SettingsFile =
    R"({"lastSlot":1,"battleSpeed":1.5,"screenshake":true,"bonusHealth":false,"bonusGold":true,)"
    R"("musicVol":-12.5,"sfxVol":1.0,"bardVol":1.0,"sfx_muted":false,"music_muted":false,"bard_muted":true,)"
    R"("locale":3,"paperType":2,"journalSize":0})";

} // namespace ostrel
