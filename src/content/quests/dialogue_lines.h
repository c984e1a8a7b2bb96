#pragma once

#include "battle/trait_state.h"
#include "content/locale/qorv_string.h"

namespace ostrel {

class MonsterData;

/// One speech of a quest's boss, and what comes of it.
struct DialogueLines {
    /// Early and Attacking never start anything. A turn limit can start a dialogue of any trigger by its id.
    enum class Trigger { None, Turn, Kill, Early, Attacking, Beatboss };

    enum class PostFunc { None, StartingRoom, MoveToBoard, FailDungeon, StartingRoomFree, SpawnMonster };

    static void Describe(engine::Schema<DialogueLines>& schema);

    Trigger trigger = Trigger::None;

    /// The turn's number, or how many monsters have been beaten.
    int triggerValue = 0;

    /// The run waits while it is spoken.
    bool block = false;

    /// For a class boss, this also names the cell where the hostage is held.
    std::string id;

    // Where SpawnMonster spawns, and what.
    std::string target;
    std::shared_ptr<const MonsterData> monsterData;

    QorvStringList lines;
    PostFunc postFunc = PostFunc::None;
    TraitStateList traits;
};

using DialogueLineList = std::vector<DialogueLines>;

/// How far one reading of a dialogue has got. The dialogue's quest must outlive it.
class DialogueReader {
public:
    explicit DialogueReader(const DialogueLines& dialogue) : dialogue(&dialogue) {}

    const DialogueLines& Dialogue() const { return *dialogue; }
    void Reset() { index = 0; }

    /// None once every line has been read.
    std::optional<std::string> GetNextLine();

    /// The face of the line read last, or of the first line before any was.
    Expression CurrentExpression() const;

private:
    const DialogueLines* dialogue;
    std::size_t index = 0;
};

} // namespace ostrel
