/*
 * Covers how a debug session is read from JSON, written back as text and saved. Saving runs
 * against a Stage, whose host supplies the data folder that is then listed.
 */
#include "devtools/debug_session.h"

#include "engine/core/pretty_json.h"
#include "support/stage.h"

namespace ostrel {
namespace {

TEST(DebugSession, ReadsShortAndLongListsIntoItsGridAndWritesThemWhole) {
    const auto session = DebugSession::Parse(
        R"({"classname": "Chump", "smith": [1, 0, 1, 1], "curio": [1], "misc": [0, 1, 1], "wood": []})");

    ASSERT_TRUE(session);
    // The fourth 1 of smith is cut off, curio's single 1 is padded to 1, 0, 0, and the absent
    // leather reads as zeros just like the empty wood.
    EXPECT_EQ(session->Text(), engine::PrettyJson(R"({
        "filename": "debugSession.json", "classname": "Chump", "blessing": 0, "region": "", "quest": "",
        "smith": [1, 0, 1], "leather": [0, 0, 0], "wood": [0, 0, 0], "curio": [1, 0, 0], "misc": [0, 1, 0]})"));
    EXPECT_TRUE(session->Text().starts_with("{\n    \"filename\""));

    for (const char* text : {"", "hello", "[1]", "7", R"({"blessing": )", R"({"smith": "all"})"}) {
        EXPECT_FALSE(DebugSession::Parse(text)) << text;
    }
}

TEST(DebugSession, IsOnlyEverWrittenAsAJsonFileInTheDataFolder) {
    using namespace std::string_literals;

    // What follows the last slash of either kind is kept if it ends in .json; otherwise the
    // default name is used. The s suffix keeps the text after the embedded null, so that name does
    // end in .json and must still be turned down.
    const std::pair<std::string, std::string> cases[] = {{"mine.json", "mine.json"},
                                                         {"../../up.json", "up.json"},
                                                         {"C:\\keep\\back.json", "back.json"},
                                                         {"gameSettings", "debugSession.json"},
                                                         {"GameSaves/Game_0", "debugSession.json"},
                                                         {"gameSettings\0.json"s, "debugSession.json"},
                                                         {"folder.json/", "debugSession.json"}};

    for (const auto& [filename, written] : cases) {
        Stage stage;
        DebugSession session;
        session.filename = filename;
        session.Save();

        const std::vector<std::filesystem::path> files(
            std::filesystem::directory_iterator(stage.GetHost().dataFolder), {});
        EXPECT_EQ(files, std::vector{stage.GetHost().dataFolder / written}) << filename;
    }
}

} // namespace
} // namespace ostrel
