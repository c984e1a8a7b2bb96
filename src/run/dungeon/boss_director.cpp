/*
 * Leads a boss through speech, entrance and walk, mostly by callbacks. DoDialogueLines stores the
 * lines and listens to the speaker; each finished bark calls NextBossLine, and when the lines run
 * out, Conclude carries out the dialogue's `postFunc`. `boss_barker` is whoever speaks, at first
 * the portrait and after EnterBossRoom the figure on the map, while `dungeon_boss` holds the
 * monster itself. BossMove is a path of its own: bark, walk, centre the map, then request the
 * battle.
 */
#include "run/dungeon/boss_director.h"

#include "app/prefab_cache.h"
#include "content/hero.h"
#include "content/monster.h"
#include "content/quests/quest_data.h"
#include "content/records/class_data.h"
#include "map/dungeon_layout.h"
#include "map/dungeon_tile.h"
#include "map/views/dungeon_monster.h"
#include "map/views/dungeon_treasure.h"
#include "presentation/figures/dungeon_hero.h"
#include "presentation/figures/ui_hero.h"
#include "run/dungeon/monster_moves.h"
#include "run/dungeon_state_manager.h"
#include "run/objectives/objective_column.h"

namespace ostrel {

namespace {

using PostFunc = DialogueLines::PostFunc;

constexpr float JoinSeconds = 1.0f;
constexpr float ObjectivesReturnSeconds = 1.0f;
constexpr DungeonTile::Placing Forcibly{.claim = true, .force = true};

void CentreOn(DungeonTile& cell) {
    cell.FocusOn(1.0f / AnimationSpeed(), true);
}

template <class Holder>
void Apply(const TraitState& change, Holder& holder) {
    if (change.state) {
        holder.AddTrait(change.trait);
    } else {
        holder.RemoveTrait(change.trait);
    }
}

// A change meant for a monster that does not exist is dropped. The figure's details are refreshed
// so that they show the new traits.
void ApplyToMonster(const TraitState& change, Monster* monster) {
    if (monster == nullptr) {
        return;
    }

    Apply(change, *monster);
    if (auto* figure = dynamic_cast<DungeonMonster*>(monster->View())) {
        figure->RefreshItemDetails();
    }
}

} // namespace

void BossDirector::MakePortrait(engine::Node& parent) {
    const QuestData& quest = *run.Quest();

    // A class boss takes precedence over a monster boss. With neither, `boss_barker` stays null
    // and DoDialogueLines ignores whatever it is given.
    if (quest.classBoss) {
        auto record = std::make_shared<HeroData>();
        record->SetClass(quest.classBoss);
        record->Randomise();

        auto* portrait = PrefabCache::Instantiate<UIHero>("UIHero", &parent);
        portrait->SetAnimationBool("nonbosshero", false);
        portrait->SetHero(std::move(record), {.isBoss = true, .hideClassClothes = true});
        ui_boss = portrait;
    } else if (quest.boss) {
        ui_boss = PrefabCache::Instantiate<UIEntity>("UIEntity", &parent);
        ui_boss->SetBoss(quest.boss, false);
    }
    boss_barker = ui_boss;
}

Monster* BossDirector::OnMap() const {
    const DungeonTile* room = dungeon_boss ? dungeon_boss->CurrentTile() : nullptr;
    // The tile has to name the boss in return. One that still knows its tile but is no longer the
    // monster there counts as gone.
    return room != nullptr && room->GetMonster() == dungeon_boss ? dungeon_boss.get() : nullptr;
}

bool BossDirector::HoldsRun() const {
    return (IsSpeaking() && current_boss_dialogue->Dialogue().block) ||
           (OnMap() != nullptr && dungeon_boss->IsMoving());
}

void BossDirector::MonsterBeaten(const Monster& monster) {
    lastDefeatedMonsterName = monster.monsterData()->GetName();

    if (Is(monster) && boss_barker.As<DungeonMonster>() != nullptr) {
        // The speech is dropped without Conclude, so its `postFunc` and traits do not take effect.
        // StopListening uses the speaker, so it has to run before the pointer is cleared.
        StopListening();
        boss_barker = nullptr;
    }
}

void BossDirector::CheckBossChat(DialogueLines::Trigger trigger, int value) {
    DoDialogueLines(run.Quest()->GetDialogue(trigger, value));
    // When a speech is running, NextBossLine brings the objectives back at its end instead.
    if (!IsSpeaking()) {
        run.Objectives().ShowObjectives(0.0f);
    }
}

void BossDirector::DoDialogueLines(const DialogueLines* lines) {
    if (lines == nullptr || !boss_barker) {
        return;
    }

    // A speech that is under way goes on with the new lines.
    const bool wasSpeaking = IsSpeaking();
    // IsSpeaking has to be asked before this, as it turns true here. The early return below keeps
    // the callbacks from being added twice; the next finished bark simply reads from the new
    // lines.
    current_boss_dialogue.emplace(*lines);
    if (wasSpeaking) {
        return;
    }

    if (auto* portrait = boss_barker.As<UIEntity>()) {
        // A hostage's entrance has switched it off where it stood.
        portrait->Self().SetActive(true);
        run.Objectives().HideObjectives();
    }

    boss_barker->BarkCallback().Add(this, &BossDirector::NextBossLine);
    if (inView) {
        NextBossLine();
        return;
    }

    // A step later, so that a portrait that has only just been sent off has begun to leave.
    boss_barker->FocusCallback().Add(this, &BossDirector::CameIntoView);
    run.After(0.0f, {this, [this] {
                         // The speech may have been ended while this step was pending.
                         if (IsSpeaking()) {
                             boss_barker->Focus();
                         }
                     }});
}

void BossDirector::CameIntoView() {
    inView = true;
    NextBossLine();
}

void BossDirector::NextBossLine() {
    if (!IsSpeaking()) {
        return;
    }

    // A missing line and an empty one both end the speech.
    const std::string line = current_boss_dialogue->GetNextLine().value_or("");
    if (!line.empty()) {
        BarkText text(line);
        text.Fill("{LAST_KILL_TYPE}", lastDefeatedMonsterName);
        text.Fill("{TURNS_LEFT}", std::to_string(run.TurnsRemaining()));
        text.Fill("{CLASS}", run.HeroClass()->className.Text());
        boss_barker->Say(text.Text(), current_boss_dialogue->CurrentExpression());
        return;
    }

    const DialogueLines& dialogue = current_boss_dialogue->Dialogue();
    // The listeners come off before Conclude, which may make another figure the speaker;
    // afterwards they could no longer be removed from the old one.
    StopListening();
    Conclude(dialogue);
    // This follows Conclude so that changes aimed at the boss find the monster that it may just
    // have made. Changes aimed at a spawned monster are skipped here, and Spawn applies them once
    // that monster exists.
    DialogueTraits(dialogue.traits, nullptr);
    run.Objectives().ShowObjectives(ObjectivesReturnSeconds);
}

// Breaks the speech off: the remaining lines, the `postFunc` and the traits are all skipped, and
// the objectives are left as they are.
void BossDirector::EndDialogue() {
    if (IsSpeaking()) {
        StopListening();
        boss_barker->ForceHideBubble();
        Unfocus();
    }
}

void BossDirector::StopListening() {
    // Needs a speaker: `boss_barker` must not be null here.
    current_boss_dialogue.reset();
    boss_barker->FocusCallback().RemoveAll(this);
    boss_barker->BarkCallback().RemoveAll(this);
}

void BossDirector::Unfocus() {
    inView = false;
    if (boss_barker) {
        boss_barker->Unfocus();
    }
}

void BossDirector::Conclude(const DialogueLines& dialogue) {
    const QuestData& quest = *run.Quest();
    DungeonLayout& map = run.Map();

    // Cases that find what they need return and see to the focus themselves. The others, including
    // a room name that is not on the map, end at the Unfocus below.
    switch (dialogue.postFunc) {
    case PostFunc::StartingRoom:
    case PostFunc::StartingRoomFree:
        if (DungeonTile* room = map.GetBossRoom(); room != nullptr && quest.boss) {
            EnterBossRoom(*room, dialogue.postFunc == PostFunc::StartingRoomFree);
            return;
        }
        if (DungeonTile* cell = map.GetTileByName(dialogue.id); cell != nullptr && quest.classBoss) {
            EnterAsHostage(*cell);
            return;
        }
        break;
    case PostFunc::MoveToBoard:
        Unfocus();
        JoinHero();
        return;
    case PostFunc::SpawnMonster:
        if (DungeonTile* room = map.GetTileByName(dialogue.target)) {
            // The monster is added only when the map reports its focus, so that the player sees it
            // arrive. The listener is in place before the move starts.
            map.focusCallback.Add(this, [this, &dialogue, room] { Spawn(dialogue, *room); });
            CentreOn(*room);
            return;
        }
        break;
    case PostFunc::None:
    case PostFunc::FailDungeon:
        break;
    }
    Unfocus();
}

void BossDirector::EnterBossRoom(DungeonTile& room, bool free) {
    dungeon_boss = room.AddMonster(std::make_shared<Monster>(run.Quest()->boss, true), Forcibly);
    boss_barker = dynamic_cast<DungeonMonster*>(dungeon_boss->View());
    // The new speaker has not been focused yet, so its first speech has to wait for CameIntoView.
    inView = false;
    room.AnimateBossIn(ui_boss->Self(), false);

    if (free) {
        dungeon_boss->Free();
    }
}

void BossDirector::EnterAsHostage(DungeonTile& room) {
    // The cast relies on the portrait being a UIHero, which MakePortrait makes for a class boss,
    // the only kind that Conclude sends here. The hostage takes over the hero data rolled for that
    // portrait.
    hostage = std::make_shared<Hero>(ui_boss.As<UIHero>()->heroData(), &run, true);

    auto* figure = PrefabCache::Instantiate<DungeonHero>("DungeonHero", room.MonsterPosition(false));
    hostage->SetDungeonView(figure);
    room.AddHostage(&figure->Self());
    room.AnimateBossIn(ui_boss->Self(), true);
}

void BossDirector::JoinHero() {
    if (!run.Quest()->boss) {
        return;
    }
    // A boss that already exists is used again, so trait changes made to it earlier are kept.
    if (!dungeon_boss) {
        dungeon_boss = std::make_shared<Monster>(run.Quest()->boss, true);
    }

    DungeonTile& heroTile = *run.Map().PlayerTile();
    heroTile.AddMonster(dungeon_boss, JoinSeconds, Forcibly);
    CentreOn(heroTile);
    run.SetState(DungeonState::BossBattle);
}

void BossDirector::Spawn(const DialogueLines& dialogue, DungeonTile& room) {
    DialogueTraits(dialogue.traits, room.AddMonster(dialogue.monsterData, true).get());
    // This runs from the focus callback, by which time another speech may have begun. Its speaker
    // then keeps the focus.
    if (!IsSpeaking()) {
        Unfocus();
    }
}

void BossDirector::DialogueTraits(const TraitStateList& traits, Monster* spawned_monster) const {
    for (const TraitState& change : traits.list) {
        switch (change.target) {
        case TraitState::Target::Hero:
            Apply(change, *run.GetHero());
            break;
        case TraitState::Target::Boss:
            ApplyToMonster(change, dungeon_boss.get());
            break;
        case TraitState::Target::Monster:
            ApplyToMonster(change, spawned_monster);
            break;
        case TraitState::Target::None:
            break;
        }
    }
}

// True promises that BossBattle will be requested later: the finished bark starts the walk, the
// finished walk calls Arrived, and the map's focus sets the state. On false nothing has been
// started, and the caller has to go on by itself.
bool BossDirector::BossMove() {
    if (OnMap() == nullptr || !dungeon_boss->isFree()) {
        return false;
    }

    const std::vector<DungeonTile*> path = ChooseBossPath(
        *dungeon_boss->CurrentTile(), *run.Map().PlayerTile(), run.Quest()->bossDoubleMoveChance);
    if (path.empty()) {
        return false;
    }

    // The path is copied into the callback, because the local one is gone by the time the bark
    // ends. The callback is added before BarkAbout starts that bark.
    dungeon_boss->BarkCompleteCallback.Add(this, [this, path] {
        dungeon_boss->PathingCompleteCallback.Add(this, &BossDirector::Arrived);
        dungeon_boss->SetPath(path, true);
    });
    // On a walk of several tiles, the remark is about the last one.
    BarkAbout(*path.back());
    return true;
}

void BossDirector::BarkAbout(const DungeonTile& stop) const {
    // The order settles tiles that hold several things: the hero comes before a monster, and a
    // monster before treasure.
    if (&stop == run.Map().PlayerTile()) {
        dungeon_boss->Bark(BarkType::Hero);
    } else if (stop.GetMonster()) {
        dungeon_boss->Bark(BarkType::Monster, {.monster = stop.GetMonster().get()});
    } else if (stop.Treasure() != nullptr) {
        dungeon_boss->Bark(BarkType::Treasure, {.treasure = stop.Treasure()->Data().get()});
    } else {
        dungeon_boss->Bark(BarkType::Random);
    }
}

void BossDirector::Arrived() {
    run.Map().focusCallback.Add(this, [this] { run.SetState(DungeonState::BossBattle); });
    CentreOn(*dungeon_boss->CurrentTile());
}

} // namespace ostrel
