#pragma once

#include "content/quests/dialogue_lines.h"

namespace engine {
class Node;
}

namespace ostrel {

class DungeonStateManager;
class DungeonTile;
class Hero;
class IBossBarker;
class Monster;
class UIEntity;

/// A quest's boss from first word to last: what it says, how it comes onto the map, and its walk.
class BossDirector : public engine::Object {
public:
    explicit BossDirector(DungeonStateManager& run) : run(run) {}

    /// Makes the boss's portrait, if the quest has a boss.
    void MakePortrait(engine::Node& parent);

    /// Starts the dialogue that is due, if there is one.
    void CheckBossChat(DialogueLines::Trigger trigger, int value);
    void DoDialogueLines(const DialogueLines* lines);
    bool IsSpeaking() const { return current_boss_dialogue && boss_barker; }
    void EndDialogue();

    /// The portrait, or the boss's figure once it has taken its room.
    IBossBarker* Barker() const { return boss_barker; }

    /// Null before its entrance and after its end.
    Monster* OnMap() const;
    bool Is(const Monster& monster) const { return &monster == dungeon_boss.get(); }

    /// Whether a blocking dialogue or the boss's walk keeps the run waiting.
    bool HoldsRun() const;

    /// False when the boss stays where it is. Otherwise BossBattle is requested once it has arrived.
    bool BossMove();

    void MonsterBeaten(const Monster& monster);

private:
    void CameIntoView();
    void NextBossLine();
    void StopListening();
    void Unfocus();

    void Conclude(const DialogueLines& dialogue);
    void EnterBossRoom(DungeonTile& room, bool free);
    void EnterAsHostage(DungeonTile& room);
    void JoinHero();
    void Spawn(const DialogueLines& dialogue, DungeonTile& room);
    void DialogueTraits(const TraitStateList& traits, Monster* spawned_monster) const;

    void BarkAbout(const DungeonTile& stop) const;
    void Arrived();

    DungeonStateManager& run;
    engine::Ref<UIEntity> ui_boss;
    engine::Ref<IBossBarker> boss_barker;
    std::shared_ptr<Monster> dungeon_boss;
    std::shared_ptr<Hero> hostage;

    std::optional<DialogueReader> current_boss_dialogue;

    /// The speaker has been focused, and will not report that again.
    bool inView = false;
    std::string lastDefeatedMonsterName;
};

} // namespace ostrel
