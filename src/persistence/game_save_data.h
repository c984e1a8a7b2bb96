#pragma once

#include "engine/core/event.h"
#include "engine/core/schema.h"
#include "engine/platform/date_time.h"

namespace ostrel {

struct BattleSession;
struct DunegeonSession;
struct OstrelSaveData;

/// The time of saving as the file holds it. Whatever stands there that is no text reads as an odd time, so
/// that the rest of the slot is still played.
struct StoredTimestamp {
    std::string text;
    bool isText = true;
};

} // namespace ostrel

namespace engine {

template <>
struct Codec<ostrel::StoredTimestamp> {
    static void Read(ostrel::StoredTimestamp& value, const DataReader& reader) {
        value.isText = reader.IsString();
        value.text = value.isText ? reader.String() : std::string();
    }
    static void Write(const ostrel::StoredTimestamp& value, JsonWriter& writer) { writer.String(value.text); }
};

} // namespace engine

namespace ostrel {

/// One save slot, and the whole content of its file.
class GameSaveData : public engine::Object {
public:
    static void Describe(engine::Schema<GameSaveData>& schema);

    /// Takes the home's record and snapshots of the run and battle in progress, and fires `SaveCallback`.
    void Save(std::shared_ptr<OstrelSaveData> home);

    /// A digest of the slot's summary as it is now; empty without a home.
    std::string Checksum() const;

    /// Compares with another record or, without one, with the stored checksum. Reading a slot never asks.
    bool Validate(const GameSaveData* other = nullptr) const;

    /// Whether what was read matches the checksum that it was saved with, on the clock it was saved on. A
    /// record that was not read matches.
    bool MatchedItsChecksum() const { return matchedItsChecksum; }

    /// False for a record read with a time of saving that is no timestamp; it then matches no checksum.
    bool KnowsWhenItWasSaved() const { return knowsWhenItWasSaved; }

    int slot = -1;
    engine::DateTime timestamp;
    std::shared_ptr<OstrelSaveData> ostrelData;
    std::shared_ptr<DunegeonSession> dunegeonSession;
    std::shared_ptr<BattleSession> battleSession;
    std::string checksum;
    engine::Event<> SaveCallback;

private:
    std::string Summary() const;
    void BeforeWrite();
    void AfterRead();

    StoredTimestamp serializedTimestamp;
    bool matchedItsChecksum = true;
    bool knowsWhenItWasSaved = true;
};

} // namespace ostrel
