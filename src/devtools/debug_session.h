#pragma once

#include "engine/core/schema.h"

namespace ostrel {

/// The developer panel's quest set-up, as it goes through the clipboard and into a file.
class DebugSession {
public:
    static constexpr std::string_view DefaultFilename = "debugSession.json";

    /// The rows of `unlocks`. The last holds the fountain and the garden.
    enum Row { Smith, Leather, Wood, Curio, Misc, RowCount };

    static void Describe(engine::Schema<DebugSession>& schema);

    /// Nothing for a text that is not a session.
    static std::optional<DebugSession> Parse(std::string_view text);

    std::string Text() const;

    /// Replaces the file in the player's data folder. Throws when it cannot.
    void Save() const;

    std::string filename{DefaultFilename};
    std::string classname;
    int blessing = 0;
    std::string region;
    std::string quest;

    /// 1 for a toggle that is set.
    std::array<std::array<int, 3>, RowCount> unlocks{};

private:
    void BeforeWrite();
    void AfterRead();
    std::array<std::vector<int>*, RowCount> Lists() { return {&smith, &leather, &wood, &curio, &misc}; }
    std::string SafeFilename() const;

    std::vector<int> smith;
    std::vector<int> leather;
    std::vector<int> wood;
    std::vector<int> curio;
    std::vector<int> misc;
};

} // namespace ostrel
