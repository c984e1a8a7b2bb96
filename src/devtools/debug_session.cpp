/*
 * Turns a quest set-up into JSON text and back, and writes that text into the host's data folder.
 * The schema doesn't know the `unlocks` table: five vectors stand in for it, filled from the table
 * by the BeforeWrite hook and copied back into it by AfterRead.
 */
#include "devtools/debug_session.h"

#include "engine/core/pretty_json.h"
#include "engine/engine.h"
#include "engine/platform/files.h"
#include "engine/platform/host.h"

namespace ostrel {

namespace {

// In the order of `Row`. `unlocks` is three wide in every row, so the third cell of a row of two
// is neither written nor read: 1, 1, 1 under Curio goes out as 1, 1, 0.
constexpr std::array<std::size_t, DebugSession::RowCount> TogglesInRow{3, 3, 3, 2, 2};

} // namespace

void DebugSession::Describe(engine::Schema<DebugSession>& schema) {
    schema.Field("filename", &DebugSession::filename);
    schema.Field("classname", &DebugSession::classname);
    schema.Field("blessing", &DebugSession::blessing);
    schema.Field("region", &DebugSession::region);
    schema.Field("quest", &DebugSession::quest);
    schema.Field("smith", &DebugSession::smith);
    schema.Field("leather", &DebugSession::leather);
    schema.Field("wood", &DebugSession::wood);
    schema.Field("curio", &DebugSession::curio);
    schema.Field("misc", &DebugSession::misc);
    schema.BeforeWrite(&DebugSession::BeforeWrite);
    schema.AfterRead(&DebugSession::AfterRead);
}

std::optional<DebugSession> DebugSession::Parse(std::string_view text) {
    try {
        return engine::FromJson<DebugSession>(text);
    } catch (const engine::Error&) {
        return std::nullopt;
    }
}

std::string DebugSession::Text() const {
    return engine::PrettyJson(engine::ToJson(*this));
}

void DebugSession::Save() const {
    engine::WriteFile(engine::Engine::Current().GetHost().DataFolder() / SafeFilename(), Text());
}

void DebugSession::BeforeWrite() {
    for (std::size_t row = 0; row < RowCount; ++row) {
        std::vector<int>& list = *Lists()[row];
        list.assign(unlocks[row].size(), 0);
        std::copy_n(unlocks[row].begin(), TogglesInRow[row], list.begin());
    }
}

void DebugSession::AfterRead() {
    unlocks = {};
    for (std::size_t row = 0; row < RowCount; ++row) {
        const std::vector<int>& list = *Lists()[row];
        // The shorter length wins: a list of one number sets one toggle and leaves the others at
        // 0, and numbers beyond the row's toggles are ignored.
        std::copy_n(list.begin(), std::min(list.size(), TogglesInRow[row]), unlocks[row].begin());
    }
}

/// The name came from the clipboard, and must never be that of the settings or of a slot.
std::string DebugSession::SafeFilename() const {
    // Without a separator the search gives npos, and npos + 1 wraps to 0, which keeps the whole
    // name. "a/b.json" becomes "b.json".
    const std::string name = filename.substr(filename.find_last_of("/\\") + 1);

    // The system would end the name at a zero byte.
    const bool isJson = name.ends_with(".json") && name.find('\0') == std::string::npos;
    return isJson ? name : std::string(DefaultFilename);
}

} // namespace ostrel
