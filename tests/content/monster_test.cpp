/*
 * Tests Monster against a small map and a recording view. Put places a monster in a cell, and
 * Figure notes what the monster tells its view to do. A move or a speech bubble ends only when the
 * test says so, by Arrive or by firing barked, so each stage in between can be checked. The
 * monsters of a test share one kind, whose base health is 4.
 */
#include "content/content_rig.h"
#include "content/monster.h"
#include "content/monster_view.h"
#include "support/test_locale.h"
#include "support/test_map.h"

namespace ostrel {
namespace {

// Stands in for the view and stores the last move time and text, where the real one would play an
// animation.
struct Figure final : engine::Object, IViewMonster {
    void SetMonster(std::shared_ptr<Monster>) override {}
    void SetSorting(std::string_view, int) override {}
    void MoveToTile(DungeonTile&, float time) override { moveSeconds = time; }
    bool IsMoving() const override { return moveSeconds > 0.0f; }
    void Say(const std::string& text, Expression) override { bubble = text; }
    void destroy() override {}
    // Lost hearts are stored as negative numbers, so one list shows order, amount and direction.
    void ShowHearts(int hp, bool fill) override { hearts.push_back(fill ? hp : -hp); }
    engine::Event<>& BarkCallback() override { return barked; }
    engine::Event<>& MoveCallback() override { return moved; }
    void ShowDetails() override {}
    void HideDetails() override {}
    void TearUpAndDestroy(std::shared_ptr<Monster>) override { tornUp = true; }

    void Arrive() {
        // Cleared before the callbacks run, because one of them may start the next leg of a path
        // and set the time again; clearing it afterwards would make that move look finished.
        moveSeconds = 0.0f;
        moved.TakeAndFire();
    }

    float moveSeconds = 0.0f;
    bool tornUp = false;
    std::string bubble;
    std::vector<int> hearts;
    engine::Event<> barked;
    engine::Event<> moved;
};

class MonsterTest : public testing::Test {
protected:
    MonsterTest() { kind->health = 4; }

    // The view is attached before the monster enters the cell. It is a plain pointer, so the
    // Figure has to outlive its use; bystanders get none.
    std::shared_ptr<Monster> Put(DungeonTile& cell, Figure* view = nullptr, bool isBoss = false) {
        auto monster = std::make_shared<Monster>(kind, isBoss);
        monster->SetView(view);
        cell.AddMonster(monster, 0.0f, {});
        return monster;
    }

    Stage stage;
    TestGame game;
    TestMap map;
    Figure figure;
    std::shared_ptr<MonsterData> kind = std::make_shared<MonsterData>();
};

TEST_F(MonsterTest, TraitsChangeItsOwnHealthAndNotItsKind) {
    const std::pair<Trait, int> cases[] = {{Trait::Damp, 1},      {Trait::Sleepy, 1},
                                           {Trait::Enraged, 7},   {Trait::BrainFreeze, 2},
                                           {Trait::Halfbaked, 2}, {Trait::Leader, 4}};
    Monster monster(kind);
    for (const auto& [trait, health] : cases) {
        monster.AddTrait(trait);
        // The trait is added twice to show that it counts once, and the single RemoveTrait below
        // must undo it fully or the next row would start from the wrong health.
        monster.AddTrait(trait);
        EXPECT_EQ(monster.Health(), health);
        EXPECT_TRUE(kind->traits.empty());
        monster.RemoveTrait(trait);
    }
}

TEST_F(MonsterTest, TraitHeartsAreAddedOrSetAndShownAsTheDifference) {
    auto monster = Put(map.Room(0, 0), &figure);
    const auto change = [&monster](int hp, bool absolute) {
        return monster->AddTraitHP(Trait::Crewmate, hp, {.showHearts = true, .absolute = absolute});
    };

    EXPECT_EQ(change(2, false), 2);
    EXPECT_EQ(change(1, false), 1);
    // As an absolute value 3 equals the 2 and 1 already given, so nothing changes and no hearts
    // are shown; that is why the list at the end has three entries for four calls.
    EXPECT_EQ(change(3, true), 0);
    EXPECT_EQ(monster->Health(), 7);
    // Setting 0 takes back all three hearts and returns the difference, not the new total.
    EXPECT_EQ(change(0, true), -3);
    EXPECT_EQ(monster->TraitHP(Trait::Crewmate), 0);
    EXPECT_EQ(figure.hearts, (std::vector{2, 1, -3}));
}

TEST_F(MonsterTest, ItsSurroundingsGiveAndTakeHearts) {
    kind->traits = {Trait::Loner, Trait::Greedy, Trait::NightOwl, Trait::Leader};
    DungeonTile& home = map.Room(0, 0, RoomData::Exits::N);
    auto monster = Put(home, &figure);
    const auto health = [&monster] {
        // The map's effect is worked out here, so this has to run before the health is read after
        // a change.
        monster->ParseMapTraits();
        return monster->Health();
    };
    EXPECT_EQ(health(), 2);

    home.AddTreasure(MakeItem(EquipmentSlot::Other), true);
    DungeonTile& diagonal = map.Room(1, 1);
    Put(diagonal);
    Put(map.Room(0, 1));
    Put(map.Room(0, 2));
    map.Room(-1, 1);
    map.Room(-1, -1);
    EXPECT_EQ(health(), 5);
    // Asking again on the same map changes nothing: the hearts are worked out afresh and not added
    // to the last result.
    EXPECT_EQ(health(), 5);

    map.Room(1, -1);
    EXPECT_EQ(health(), 4);
    // A monster that touches the room only at a corner counts as well, since its removal costs a
    // heart.
    diagonal.RemoveMonster();
    EXPECT_EQ(health(), 3);
    // Several traits react to the map at once, but each pass shows only their net difference: 4 -
    // 2 + 3 - 1 - 1 = 3.
    EXPECT_EQ(figure.hearts, (std::vector{-2, 3, -1, -1}));
}

TEST_F(MonsterTest, HasAPluralOnlyInEnglish) {
    TestLocale locale;
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"Rat", "", "Rats"}, {"Bones", "", "Bones'"}, {"", "", "s"}, {"Mouse", "Mice", "Mice"}};
    for (const auto& [name, authored, plural] : cases) {
        kind->monsterName.text = name;
        kind->monsterNamePlural.text = authored;
        EXPECT_EQ(Monster(kind).NamePlural(), plural);
    }

    locale.SwitchTo(LOCALE::JA);
    // The kind still has Mouse and Mice from the last row, yet Japanese uses the singular even
    // where a plural is authored.
    EXPECT_EQ(Monster(kind).NamePlural(), "Mouse");
}

TEST_F(MonsterTest, ABossClearsEveryCellOfItsRoute) {
    const auto cells = map.Corridor(3);
    for (DungeonTile* cell : cells) {
        cell->AddTreasure(MakeItem(EquipmentSlot::Other), true);
    }
    Figure victim;
    Put(*cells[1], &victim);
    // The cell keeps the boss alive once the pointer returned by Put is gone.
    Monster* boss = Put(*cells[0], &figure, true).get();

    int arrivals = 0;
    boss->PathingCompleteCallback.Add([&arrivals] { ++arrivals; });
    boss->SetPath({cells[1], cells[2]}, true);
    EXPECT_EQ(figure.moveSeconds, 0.5f);
    // The monster in the way is torn up as the boss sets off, not when it arrives.
    EXPECT_TRUE(victim.tornUp);

    figure.Arrive();
    // The first arrival starts the second leg. The last cell still has its treasure, and the path
    // is not reported as complete.
    EXPECT_NE(cells[2]->Treasure(), nullptr);
    EXPECT_EQ(arrivals, 0);

    figure.Arrive();
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(boss->LastTile(), cells[1]);
    for (DungeonTile* cell : cells) {
        EXPECT_EQ(cell->Treasure(), nullptr);
        EXPECT_EQ(cell->GetMonster().get(), cell == cells[2] ? boss : nullptr);
    }

    // A path to the cell it already stands in must not make the boss clear itself away.
    boss->SetPath({cells[2]}, true);
    EXPECT_FALSE(figure.tornUp);
}

TEST_F(MonsterTest, ADreadMoveReportsOnArrivalOrAtOnceWhenTheCellIsTaken) {
    const auto cells = map.Corridor(3);
    auto monster = Put(*cells[0], &figure);
    Put(*cells[2]);
    int arrivals = 0;

    monster->PathingCompleteCallback.Add([&arrivals] { ++arrivals; });
    // A move to its own cell does nothing, not even report, so the count stays at 0 until the real
    // move has ended.
    monster->DreadMoveToTile(*cells[0], 1.0f);
    monster->DreadMoveToTile(*cells[1], 1.0f);
    EXPECT_EQ(arrivals, 0);
    figure.Arrive();
    EXPECT_EQ(arrivals, 1);

    // Added again because the callback fires once and is then dropped; the count of 2 below also
    // proves that the first did not run twice.
    monster->PathingCompleteCallback.Add([&arrivals] { ++arrivals; });
    // The cell is taken, so the monster stays where it is and reports at once; otherwise whoever
    // waits for it would never go on.
    monster->DreadMoveToTile(*cells[2], 1.0f);
    EXPECT_EQ(arrivals, 2);
    EXPECT_EQ(monster->CurrentTile(), cells[1]);
}

TEST_F(MonsterTest, BarksAtTheRunsHeroAndNeverKeepsAnyoneWaiting) {
    game.heroClass->className.text = "Chump";
    kind->barks = {Lines(BarkType::Hero, {"DIE, {CLASS}!"})};
    auto monster = Put(map.Room(0, 0), &figure);
    // Arms a callback, barks and looks whether it was used up within the call. False means that
    // the monster is waiting for its bubble to finish.
    const auto completesAtOnce = [&monster](BarkType type) {
        monster->BarkCompleteCallback.Add([] {});
        monster->Bark(type);
        return !monster->BarkCompleteCallback.IsArmed();
    };

    EXPECT_FALSE(completesAtOnce(BarkType::Hero));
    // The class name is put in and matches the capitals of the line.
    EXPECT_EQ(figure.bubble, "DIE, CHUMP!");
    figure.barked.Fire();
    EXPECT_FALSE(monster->BarkCompleteCallback.IsArmed());
    // The kind has no lines of this type, so there is no bubble to wait for.
    EXPECT_TRUE(completesAtOnce(BarkType::Random));

    game.run = nullptr;
    EXPECT_FALSE(completesAtOnce(BarkType::Hero));
    // Without a run there is no class to name; the marker becomes empty and the bark still goes
    // ahead.
    EXPECT_EQ(figure.bubble, "DIE, !");

    monster->SetView(nullptr);
    // With no view nothing could ever end the bubble, so the bark completes at once.
    EXPECT_TRUE(completesAtOnce(BarkType::Hero));
}

} // namespace
} // namespace ostrel
