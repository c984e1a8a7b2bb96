/*
 * Carries a save slot to its file and back, with a checksum over the home, the slot number and the
 * time of saving. `Save` gathers the home and the run and then fires `SaveCallback`; when the
 * record is written, `BeforeWrite` adds the time as text and the digest. On reading, `AfterRead`
 * refuses a record without a home, judges the digest on the stored time and only then moves the
 * time to the local clock. `Checksum` hashes what `Summary` prints, so both directions depend on
 * that text staying the same.
 */
#include "persistence/game_save_data.h"

#include "app/game_manager.h"
#include "battle/battle_session.h"
#include "content/hero_data.h"
#include "devtools/debug_manager.h"
#include "engine/core/strings.h"
#include "engine/engine.h"
#include "engine/platform/host.h"
#include "engine/platform/sha1.h"
#include "home/model/ostrel_save_data.h"
#include "run/dunegeon_session.h"
#include "run/dungeon_state_manager.h"

namespace ostrel {

void GameSaveData::Describe(engine::Schema<GameSaveData>& schema) {
    schema.Field("slot", &GameSaveData::slot);
    schema.Field("ostrelData", &GameSaveData::ostrelData);
    schema.Field("dunegeonSession", &GameSaveData::dunegeonSession);
    schema.Field("battleSession", &GameSaveData::battleSession);
    schema.Field("checksum", &GameSaveData::checksum);
    // `timestamp` itself is no field: the file holds only this text, from which `AfterRead` sets
    // it again.
    schema.Field("serializedTimestamp", &GameSaveData::serializedTimestamp);
    schema.BeforeWrite(&GameSaveData::BeforeWrite);
    schema.AfterRead(&GameSaveData::AfterRead);
}

void GameSaveData::Save(std::shared_ptr<OstrelSaveData> home) {
    const GameManager* game = GameManager::instance;

    ostrelData = std::move(home);
    // Outside a run this is null, which also clears the session left by an earlier save.
    dunegeonSession = game != nullptr && game->dungeon ? game->dungeon->GetSession() : nullptr;

    // The battle rules hand out no snapshot.
    battleSession = nullptr;
    // Fired last, so that listeners find the record complete.
    SaveCallback.Fire();
}

std::string GameSaveData::Checksum() const {
    // `Summary` reads through `ostrelData` without a test, so the missing home must be caught
    // here.
    if (!ostrelData) {
        return {};
    }

    std::vector<std::string> pairs;
    // Two hex digits for each byte, joined by dashes: the bytes 10 and 255 give "0A-FF". The 20
    // bytes of a SHA-1 make 59 characters.
    for (const auto byte : engine::Sha1(Summary())) {
        pairs.push_back(fmt::format("{:02X}", byte));
    }
    return engine::Join(pairs, "-");
}

bool GameSaveData::Validate(const GameSaveData* other) const {
    const std::string computed = Checksum();
    // Both digests are made afresh here, so the stored `checksum` of neither record counts. Two
    // records without a home compare as equal, both digests being empty.
    if (other != nullptr) {
        return computed == other->Checksum();
    }

    DebugManager* panel = GameManager::instance ? GameManager::instance->Debug() : nullptr;
    if (checksum != computed && panel != nullptr) {
        panel->SetErrorMessage(fmt::format("save checksum mismatch {}, {}", checksum, computed));
    }
    return checksum == computed;
}

std::string GameSaveData::Summary() const {
    const engine::CivilTime time = timestamp.Civil();
    // Any change to this text, even to its padding, gives every existing save another digest. Hour
    // 9, minute 5, second 2, slot 1 and 250 gold end it with "09:05:02:1:gold250".
    std::string summary = fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}:{}:gold{}", time.month, time.day,
                                      time.year, time.hour, time.minute, time.second, slot, ostrelData->gold);

    // The heroes go in as they stand in the list, so the same heroes in another order give another
    // digest.
    for (const auto& hero : ostrelData->wendrakes) {
        summary += fmt::format(":{}_{}", hero->IdName(), hero->RunsString());
    }

    std::vector<std::string> tiers;
    for (const OstrelTierLevel& level : ostrelData->tierLevels) {
        tiers.push_back(level.ToString());
    }

    const SerializableQuestLogDict& questLog = ostrelData->questLog;
    // The quest log comes before the tiers, although the tiers were gathered first.
    return fmt::format("{}:{}|{}:{}", summary, FlagsText(questLog.Keys()),
                       engine::Join(questLog.Values(), ","), engine::Join(tiers, ","));
}

void GameSaveData::BeforeWrite() {
    serializedTimestamp = {.text = timestamp.Timestamp()};
    checksum = Checksum();
}

void GameSaveData::AfterRead() {
    // Without its home a slot holds nothing worth playing, and its defaults would be saved over it.
    if (!ostrelData) {
        throw engine::Error("the home is missing");
    }

    // The checksum was made from the time on the clock of the game that saved it. Without that time the rest
    // may still be sound, but nothing can tell.
    const std::optional<engine::DateTime> stored =
        serializedTimestamp.isText ? engine::DateTime::ParseTimestamp(serializedTimestamp.text)
                                   : std::nullopt;
    knowsWhenItWasSaved = stored.has_value();
    timestamp = stored.value_or(engine::DateTime());
    // Has to come before the change to local time: `Summary` prints the hour, so a save made at
    // 14:00 and shown as 15:00 would no longer match.
    matchedItsChecksum = knowsWhenItWasSaved && checksum == Checksum();
    timestamp = engine::Engine::Current().GetHost().ToLocal(timestamp);

    // A session that was never initiated counts as none, so that later code need only test the
    // pointer.
    if (dunegeonSession && !dunegeonSession->initiated) {
        dunegeonSession.reset();
    }
    if (battleSession && !battleSession->initiated) {
        battleSession.reset();
    }
}

} // namespace ostrel
