/*
 * Checks how quest content is read, refused and looked up, from authored text through to the
 * catalogue that finds adventures by number. The Quests fixture offers two ways in: Add builds
 * bare adventures in code and files them under one shared region, while Author writes a whole
 * quest as text and sends it through ReadAuthored, so that parsing and validation run too. The
 * refusal test changes one field of that sound quest at a time and looks for a fragment of the
 * failure message.
 */
#include "content/content_rig.h"
#include "content/quests/quest_data.h"
#include "content/quests/quest_manager.h"
#include "content/quests/region_data.h"
#include "engine/core/strings.h"

#include <set>

namespace ostrel {
namespace {

using Trigger = DialogueLines::Trigger;
using engine::Int2;

class Quests : public testing::Test {
protected:
    // The digits before the first dash of the name become the adventure's number, so 12-Long-Walk
    // is adventure 12. The same region is registered on each call, and the catalogue still holds
    // it once, so a test may add adventures one after another.
    std::shared_ptr<AdvantureData> Add(std::string name, int quests, std::vector<std::string> prereqs = {}) {
        auto adventure = MakeAsset<AdvantureData>(std::move(name));
        adventure->questPrereqs = std::move(prereqs);
        // Each position gets a quest object of its own. One shared pointer repeated would make
        // position meaningless, and letters and last-quest checks depend on position.
        std::generate_n(std::back_inserter(adventure->quests), quests,
                        [] { return std::make_shared<QuestData>(); });

        region->adventures.push_back(adventure);
        catalogue.AddRegion(region);
        return adventure;
    }

    /// A sound quest, with some of its fields replaced. Texts are in single quotes.
    static std::shared_ptr<QuestData> Author(std::map<std::string, std::string> fields) {
        // Doubled braces are fmt's escape for a single one, so monster(2) ends in 'dread': 2
        // followed by two closing braces.
        const auto monster = [](int dread) {
            return fmt::format(
                "{{'monster': {{'monsterName': 'M', 'health': 1, 'skills': 'Feral', 'dread': {}}}}}", dread);
        };
        // insert leaves keys that are already present alone, so a caller's lootGoldCap of 0
        // survives and the 1 here is dropped. The three monsters cover dread 1, 2 and 3, because a
        // quest with none of dread 1 is refused.
        fields.insert({{"questName", "'Q'"},
                       {"questDescription", "'D'"},
                       {"reward", "1"},
                       {"mapGoldCap", "1"},
                       {"lootGoldCap", "1"},
                       {"monsterGoldCap", "1"},
                       {"plan", "'@-.'"},
                       {"boss", "{'monsterName': 'B', 'health': 1, 'skills': 'Feral'}"},
                       {"objectives", "{'type': 'Defeat', 'quantity': 1}"},
                       {"monsters", fmt::format("[{}, {}, {}]", monster(1), monster(2), monster(3))}});

        // The map is walked in key order, so members come out sorted by name, not in the order the
        // caller wrote them.
        std::vector<std::string> members;
        for (const auto& [key, value] : fields) {
            members.push_back(fmt::format("'{}': {}", key, value));
        }
        // Swaps every single quote, inside values as well as around them, so no text passed to
        // Author can contain an apostrophe.
        return ReadAuthored<QuestData>(
            engine::ReplaceAll("{" + engine::Join(members, ", ") + "}", "'", "\""));
    }

    // Declared first, so it is built before the game and the catalogue and destroyed after them.
    Stage stage;
    TestGame game;
    QuestManager catalogue;
    std::shared_ptr<RegionData> region = std::make_shared<RegionData>();
};

TEST_F(Quests, TheCatalogueReportsOnceWhenAllEightRegionsAreIn) {
    // The total tells the ways to fail apart: no report leaves 0, a second full report gives 2,
    // and a report made before all eight regions are in adds 100.
    int reports = 0;
    catalogue.AssetsLoadedCallback.Add([&] { reports += catalogue.Regions().size() == 8 ? 1 : 100; });
    // The listener is added before Init, so a report made as early as Init itself would still be
    // counted.
    catalogue.Init();
    stage.Step(2);

    EXPECT_EQ(reports, 1);
    EXPECT_EQ(catalogue.getRegion("region_pirates"), catalogue.getRegion(Region::PirateCoast));

    // Loading has to fill in the links from quest to adventure to region, since a quest without an
    // adventure has no id.
    const auto first = catalogue.getAdventureByIndex(1)->quests.front();
    EXPECT_EQ(first->questId(false), "1A");
    EXPECT_EQ(first->tier, 1);
    EXPECT_EQ(first->adventure->region->region, Region::Tutorial);
}

// With no asset folders, both loads have nothing to find. They fail during a later Step and not in
// the call that asks for them, which is why FailureOf wraps Step.
TEST(StartUpContent, AMissingRegionOrClassListEndsTheGameByName) {
    engine::HeadlessHost host;
    host.assetFolders = {};
    engine::Engine engine(host);
    const engine::Listener quiet = engine::OnLog().Add([](engine::LogLevel, const std::string&) {});

    // FAIL in the callback proves that a failed load does not also report itself as done.
    ClassData::LoadClassList([] { FAIL(); });
    EXPECT_NE(FailureOf([&] { engine.Step(); }).find("ClassList.asset"), std::string::npos);

    QuestManager catalogue;
    catalogue.Init();
    EXPECT_NE(FailureOf([&] { engine.Step(); }).find("region_tutorial.asset"), std::string::npos);
    engine::OnLog().Remove(quiet);
}

// Letters follow position, so index 1 of adventure 12 is 12B. With four quests, index 3 is the
// last and drops its letter: it is plain 12, or 12R when the flag is true.
TEST_F(Quests, AQuestsIdIsItsAdventuresNumberAndItsLetter) {
    const auto quests = Add("12-Long-Walk", 4)->quests;
    EXPECT_EQ(quests[1]->questId(false), "12B");
    EXPECT_EQ(quests[3]->questId(false), "12");
    EXPECT_EQ(quests[3]->questId(true), "12R");
    EXPECT_TRUE(quests[3]->IsLast() && !quests[2]->IsLast());
    EXPECT_EQ(QuestData().questId(true), std::nullopt);

    EXPECT_EQ(Add("12-Again", 0)->LastQuest(), nullptr);
    EXPECT_EQ(catalogue.NumQuestsInAdvenutre(12), 4);
    // 1x is not a whole number, so the adventure gets number 0, which getAdventureByIndex does not
    // find, though its quest is still lettered.
    EXPECT_EQ(Add("1x-Nameless", 1)->quests[0]->questId(false), "0A");
    EXPECT_EQ(catalogue.getAdventureByIndex(0), nullptr);
    EXPECT_EQ(catalogue.Regions().size(), 1u);
}

TEST_F(Quests, EveryPrerequisiteMustHoldThroughOneOfItsAlternatives) {
    Add("3-Done", 2);
    Add("4-Begun", 2);
    Add("5-Done", 1);
    Add("6-Unseen", 1);
    // Pairs of adventure number and quests finished. Against the sizes above, 3 is done with 2 of
    // 2 and 5 with 1 of 1, while 4 is only begun with 1 of 2. Adventure 9 is not in the catalogue,
    // so its 0 must not pass as a finished 0 of 0.
    game.progress = {{3, 2}, {4, 1}, {5, 1}, {9, 0}};

    // Every entry of a list must hold, and a bar separates alternatives within one entry. So 3
    // with 4|5 holds because 3 and 5 are done, while 4|6 fails because neither is. Numbers are
    // read whole: 3x does not count as 3.
    const std::pair<std::vector<std::string>, bool> cases[] = {
        {{}, true},       {{"3", "4|5"}, true}, {{"", "3"}, true}, {{"3", "4"}, false},
        {{"4|6"}, false}, {{"9"}, false},       {{"3x"}, false},   {{"|3"}, false},
    };
    // Counting from 21 gives each case an adventure of its own, clear of 3 to 6 above.
    int id = 20;
    for (const auto& [prereqs, unlocks] : cases) {
        Add(fmt::format("{}-Next", ++id), 1, prereqs);
        EXPECT_EQ(catalogue.CanUnlock(id), unlocks) << engine::Join(prereqs, " ");
    }
    EXPECT_FALSE(catalogue.CanUnlock(99));
}

TEST_F(Quests, MonstersAreDrawnFromTheBandOrElseFromAll) {
    QuestData quest;
    EXPECT_EQ(quest.GetRandomMonster(1, 0), nullptr);

    for (const int dread : {0, 2, 3, 4}) {
        auto monster = std::make_shared<MonsterData>();
        monster->dread = dread;
        // All rates are zero, and the monsters must be drawn all the same.
        quest.monsters.push_back({.rate = 0.0f, .monster = monster});
    }

    // The results fit a band from level minus range to level plus range, with both ends held
    // within 1 to 3. Level 5 with range 1 gives 4 to 6, which becomes 3 to 3. Level 1 with range 0
    // matches no monster here, so all four are candidates, even dread 0 and 4.
    const std::tuple<int, int, std::set<int>> cases[] = {
        {2, 0, {2}}, {5, 1, {3}}, {2, 9, {2, 3}}, {1, 0, {0, 2, 3, 4}}};
    for (const auto& [level, range, expected] : cases) {
        std::set<int> drawn;
        // If the four monsters are equally likely, 100 draws miss one of them about once in a
        // trillion runs, so the exact comparison below is dependable.
        for (int draw = 0; draw < 100; ++draw) {
            drawn.insert(quest.GetRandomMonster(level, range)->dread);
        }
        EXPECT_EQ(drawn, expected);
    }
}

TEST_F(Quests, DialoguesAreFoundByTriggerAndReadToTheirEnd) {
    const auto quest = Author({{"dialogueLines", R"([
        {'trigger': 'Turn', 'triggerValue': 3, 'lines': [{'text': 'a', 'expression': 'Hurt'}, {'text': 'b', 'expression': 'Dead'}]},
        {'trigger': 'Beatboss', 'triggerValue': 8, 'id': 'end', 'lines': 'c'}])"}});

    // Turn compares the trigger value, so 4 misses the entry for 3, while Beatboss matches 0
    // against the authored 8. Results point into dialogueLines, so they are good only while the
    // quest lives and that vector is unchanged.
    EXPECT_EQ(quest->GetDialogue(Trigger::Turn, 4), nullptr);
    EXPECT_EQ(quest->GetDialogue(Trigger::Beatboss, 0), &quest->dialogueLines[1]);
    EXPECT_EQ(quest->GetDialogueById("end"), &quest->dialogueLines[1]);
    EXPECT_EQ(quest->GetDialogueById(""), nullptr);

    // The expression belongs to the line read last. Before any reading it is the first line's, and
    // after the end it stays with the last line, so a portrait never falls back to None while
    // there were lines.
    DialogueReader reader(*quest->GetDialogue(Trigger::Turn, 3));
    EXPECT_EQ(reader.CurrentExpression(), Expression::Hurt);
    EXPECT_EQ(reader.GetNextLine(), "a");
    EXPECT_EQ(reader.CurrentExpression(), Expression::Hurt);
    EXPECT_EQ(reader.GetNextLine(), "b");
    EXPECT_EQ(reader.GetNextLine(), std::nullopt);
    EXPECT_EQ(reader.CurrentExpression(), Expression::Dead);

    const DialogueLines silent;
    EXPECT_EQ(DialogueReader(silent).CurrentExpression(), Expression::None);
}

TEST_F(Quests, APlanBecomesRoomsWithTheDoorsAsDrawn) {
    // Cells sit in every second column and row, with door marks between them. The @ is (0, 0) and
    // y grows upward, so B, two cell rows above it, is (0, 2). The star marks (0, 1) as important
    // without making a room there, and a dot is an empty cell.
    const auto quest =
        Author({{"plan", R"(' . B .\n   |\n . * .\n   |\n-#-@-f-.')"},
                {"legend", "{'B': {'tile': 'LargeEnd', 'bossRoom': true}, 'f': {'fountain': 'Power'}}"}});

    std::vector<std::string> rooms;
    for (const LayoutTile& room : quest->dungeonLayout) {
        rooms.push_back(fmt::format("{},{} {}", room.x, room.y, engine::EnumName(room.tile.exits)));
    }
    // The starting room comes first, then the others from the top row down and left to right.
    EXPECT_EQ(rooms, (std::vector<std::string>{"0,0 NEW", "0,2 S", "-1,0 EW", "1,0 EW"}));
    EXPECT_EQ(quest->importantTiles, (std::vector<Int2>{{0, 1}}));
    EXPECT_EQ(quest->GetTileAt(0, 2)->tile.roomName, "LargeEnd");
    EXPECT_EQ(quest->GetTileAt(1, 0)->fountain, FountainData::Name::Power);

    // Going up from (0, 1), the room at (0, 2) is in the way, so the answer is (0, 3).
    EXPECT_EQ(quest->NextFreeCoord(0, 1, 0, 1), Int2(0, 3));
    // Both searches end at the empty cell behind the east door of (1, 0), even the one that begins
    // at (3, 0), which has no room either.
    EXPECT_EQ(quest->GetEmptyCoordsNear(1, 0), Int2(2, 0));
    EXPECT_EQ(quest->GetEmptyCoordsNear(3, 0), Int2(2, 0));
}

TEST_F(Quests, AQuestThatCouldNotBePlayedIsRefused) {
    // Each row gives a field, its bad value and part of the expected message. Many lean on the
    // default plan '@-.', whose one door leads east to an empty cell. That is why FatCross cannot
    // stand at the @, and why '@-#', which fills the cell behind the door, is refused.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"plan", "'#-.'", "exactly one @"},
        {"plan", "'@-x'", "'x' is not in the legend"},
        {"plan", "'@-. #'", "has no door"},
        {"plan", "'@#'", "between the cells"},
        {"plan", "'@-#'", "no door leads"},
        {"legend", "{'z': {}}", "not drawn"},
        {"legend", "{'@': 'TreeEnd'}", "not a room of the Stone style"},
        {"legend", "{'@': 'FatCross'}", "cannot have the doors E"},
        {"legend", "{'@': {'spawnList': {'monster': {'monsterName': 'S', 'health': 1, 'skills': 'Feral'}}}}",
         "spawnCooldown"},
        {"dungeonLimits", "{'Right': 1}", "no door leads"},
        {"dungeonLimits", "{'Left': {'limit': -1, 'barrier': 'Sea'}}", "barrier"},
        {"orphanTiles", "'StairsEnd'", "needs a name"},
        {"monsters", "[]", "none of dread 1"},
        {"lootGoldCap", "0", "gold caps"},
        {"objectives", "{'type': 'Survive', 'descriptions': 'x'}", "nothing completes"},
        {"objectives", "{'type': 'Defeat'}", "count"},
        {"objectives", "{'type': 'Defeat', 'quantity': 1, 'startsActive': false}", "starts active"},
        {"objectives", "{'type': 'Arrive', 'strArg': 'exit', 'descriptions': 'x'}", "no cell \"exit\""},
        {"objectives", "{'type': 'DefeatBoss', 'descriptions': 'x'}", "brings it onto the map"},
        {"turnLimitActions", "{'type': 'BossChat', 'turns': 3, 'strArg': 'hi', 'descriptions': 'x'}",
         "no dialogue"},
        {"dialogueLines", "{'lines': []}", "needs lines"},
        {"dialogueLines", "{'lines': 'x', 'postFunc': 'MoveToBoard'}", "must block"},
        {"dialogueLines", "{'lines': 'x', 'block': true, 'postFunc': 'StartingRoom'}", "no bossRoom"},
        {"tutorialStages", "{'steps': {'action': 'Deal', 'cards': {'type': 'MONSTER', 'cardId': 'Yak'}}}",
         "deals Yak"},
        {"tutorialStages", "{'steps': {'action': 'Deal', 'cards': {'type': 'TILE', 'cardId': 'PitTee'}}}",
         "Room:DOORS"},
    };

    for (const auto& [field, value, reason] : cases) {
        // The bindings are copied into named captures because not every compiler lets a lambda
        // capture a structured binding directly.
        const std::string failure = FailureOf([field = field, value = value] { Author({{field, value}}); });
        EXPECT_NE(failure.find(reason), std::string::npos) << reason << " is not in: " << failure;
    }
}

TEST_F(Quests, AnAdventureNamesItsQuestsInOrderAndOthersByNumber) {
    const auto failure = [](const std::string& fields) {
        return FailureOf(
            [&] { ReadAuthored<AdvantureData>(R"({"adventureName": "A", )" + fields + "}", "1-Cellar"); });
    };

    // The asset is called 1-Cellar, so its first quest has to be 1-Cellar-A, and B in that place
    // breaks the order. Prerequisites are numbers, which is what sets 4|5 apart from 4|five.
    EXPECT_EQ(failure(R"("quests": "1-Cellar-A", "questPrereqs": ["2", "4|5"])"), "");
    EXPECT_NE(failure(R"("quests": "1-Cellar-A", "questPrereqs": "4|five")"), "");
    EXPECT_NE(failure(R"("quests": "1-Cellar-B")"), "");
    EXPECT_NE(failure(R"("quests": [])"), "");
}

TEST_F(Quests, ALabelTakesTheFirstTextWhoseConditionHolds) {
    const auto quest = Author({{"objectives", R"({'type': 'Collect', 'quantity': 3, 'descriptions': [
        {'text': 'last', 'condition': {'type': 'ObjectiveCondition', 'valueType': 'Quantity', 'value': 1}},
        {'text': 'more', 'condition': {'type': 'ObjectiveDoubleEvalCondition', 'valueType': 'Quantity',
                                       'comparison': 'LessThan', 'evalType': 'Total'}},
        {'text': 'all', 'condition': {'type': 'QuestCondition', 'valueType': 'None'}}]})"},
                               {"turnLimitActions", R"({'type': 'FailDungeon', 'turns': 5, 'descriptions': [
        {'text': 'now', 'condition': {'type': 'QuestCondition', 'valueType': 'TurnsRemaining',
                                      'comparison': 'LessEqual', 'value': 1}},
        {'text': 'start', 'condition': {'type': 'QuestDoubleEvalCondition', 'valueType': 'TurnsRemaining',
                                        'evalType': 'TotalTurns'}}]})"}});

    const ObjectiveData& objective = quest->objectives[0];
    // 3 of 3 is neither 1 nor less than the total, so the unconditional text is reached. 1 of 3
    // meets both of the first two conditions, and the earlier one wins.
    EXPECT_EQ(objective.GetDescription({.quantity = 3, .total = 3}), "all");
    EXPECT_EQ(objective.GetDescription({.quantity = 2, .total = 3}), "more");
    EXPECT_EQ(objective.GetDescription({.quantity = 1, .total = 3}), "last");

    const TurnTimerAction& timer = quest->turnLimitActions[0];
    // The pairs are turns remaining and total turns. 3 of 5 meets neither condition, so there is
    // no label at all, and an overrun of -1 still counts as at most 1.
    EXPECT_EQ(timer.GetDescription({5, 5}), "start");
    EXPECT_EQ(timer.GetDescription({3, 5}), std::nullopt);
    EXPECT_EQ(timer.GetDescription({-1, 5}), "now");
}

} // namespace
} // namespace ostrel
