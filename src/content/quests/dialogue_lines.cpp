/*
 * Reads and checks one dialogue, and steps through its lines. Check runs once the fields have been
 * read, so it can test them against each other. A DialogueReader keeps the index of the next line:
 * GetNextLine moves it on, and CurrentExpression looks one line back from it.
 */
#include "content/quests/dialogue_lines.h"

#include "content/authoring.h"
#include "content/bark_text.h"
#include "content/records/monster_data.h"

namespace ostrel {

namespace {

void Check(const DialogueLines& dialogue) {
    using PostFunc = DialogueLines::PostFunc;

    Require(!dialogue.lines.list.empty(), "a dialogue needs lines");
    for (const QorvString& line : dialogue.lines.list) {
        Require(!line.text.empty(), "an empty line would end the dialogue early");
        CheckTokens(line.text, {"{LAST_KILL_TYPE}", "{TURNS_LEFT}", "{CLASS}"});
    }

    // Anything but None as the postFunc demands block, and SpawnMonster demands a monster as well.
    Require(dialogue.block || dialogue.postFunc == PostFunc::None, "a dialogue with a postFunc must block");
    Require(dialogue.postFunc != PostFunc::SpawnMonster || dialogue.monsterData,
            "SpawnMonster needs monsterData");
}

} // namespace

void DialogueLines::Describe(engine::Schema<DialogueLines>& schema) {
    schema.Field("trigger", &DialogueLines::trigger);
    schema.Field("triggerValue", &DialogueLines::triggerValue);
    schema.Field("block", &DialogueLines::block);
    schema.Field("id", &DialogueLines::id);
    schema.Field("target", &DialogueLines::target);
    schema.Field("monsterData", &DialogueLines::monsterData);
    schema.Field("lines", &DialogueLines::lines);
    schema.Field("postFunc", &DialogueLines::postFunc);
    schema.Field("traits", &DialogueLines::traits);
    schema.AfterRead(&Check);
}

std::optional<std::string> DialogueReader::GetNextLine() {
    const std::vector<QorvString>& lines = dialogue->lines.list;
    // The index stops at the number of lines, so further calls keep returning nothing until Reset.
    return index < lines.size() ? std::optional(lines[index++].Text()) : std::nullopt;
}

Expression DialogueReader::CurrentExpression() const {
    const std::vector<QorvString>& lines = dialogue->lines.list;
    // After two lines have been read the index is 2 and the face is that of lines[1]. At index 0
    // it is that of lines[0].
    return lines.empty() ? Expression::None : lines[index > 0 ? index - 1 : 0].expression;
}

} // namespace ostrel
