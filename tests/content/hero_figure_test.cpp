/*
 * Follows a hero through the dungeon and through its barks, with a view that records instead of
 * animating. Hero sends its cell, face and text to Figure, which never reports back, so the tests
 * call MoveComplete and BarkComplete themselves. ReadyToAdvance is the common thread: it must be
 * false while a walk or a blocking bark is under way, and true again afterwards, or the game would
 * wait for ever.
 */
#include "content/card.h"
#include "content/content_rig.h"
#include "content/hero_views.h"
#include "content/monster.h"
#include "engine/text/markup.h"
#include "support/test_map.h"

#include <set>

namespace ostrel {
namespace {

struct Figure final : engine::Object, IDungeonHero {
    void SetHero(std::shared_ptr<Hero>, Role) override {}
    void refreshHero() override {}
    void SetExpression(Expression expression) override { face = expression; }
    void SetTile(DungeonTile* tile, float) override { cell = tile; }
    void Say(const std::string& text, bool, Expression) override { bubble = text; }
    // The bubble has no timer: the hero counts as barking until a test clears the text.
    bool IsBarking() const override { return !bubble.empty(); }
    void ForceHideBubble() override { bubble.clear(); }
    void Celebrate(engine::Event<>) override {}

    DungeonTile* cell = nullptr;
    Expression face = Expression::None;
    std::string bubble;
};

class HeroFigure : public testing::Test {
protected:
    HeroFigure() {
        hero->SetDungeonView(&figure);
        hero->SetTile(cells[0], 0.0f);
    }

    /// Returns how many steps the walk took.
    int WalkTowards(DungeonTile* target) {
        bool arrived = false;
        hero->PathingCompleteCallback.Add([&arrived] { arrived = true; });
        hero->ClearMovingState();
        hero->FindDestinationTile({target});
        hero->MoveToNextTileInPath();

        int steps = 0;
        // The view finishes no move by itself, so each pass ends one by hand. The limit of 10
        // turns a walk that never arrives into a failure instead of a hang. A hero already at its
        // target arrives at once and takes 0 steps.
        for (; !arrived && steps < 10; ++steps) {
            EXPECT_FALSE(hero->ReadyToAdvance());
            hero->MoveComplete();
        }
        EXPECT_TRUE(hero->ReadyToAdvance());
        return steps;
    }

    Stage stage;
    TestGame game;
    TestMap map;
    std::vector<DungeonTile*> cells = map.Corridor(5);
    Figure figure;
    std::shared_ptr<Hero> hero = game.MakeHero();
};

TEST_F(HeroFigure, HeadsForTheBestCellThenTheNewestThenTheFirst) {
    const std::vector<DungeonTile*> candidates{cells[1], &map.Room(1, 1), cells[2], &map.Room(1, -1)};
    // All candidates but cells[1] get a treasure, so they tie on worth. Room(1, 1) then loses by
    // its age of 1.0 against 1.1, and cells[2] wins over the last room by being listed first. The
    // age of 9 given to cells[1] below must not make up for its lower worth.
    for (DungeonTile* cell : std::span(candidates).subspan(1)) {
        cell->AddTreasure(MakeItem(EquipmentSlot::Other), true);
        cell->EvaluateTile(*hero);
        cell->SetAge(cell == candidates[1] ? 1.0f : 1.1f);
    }
    cells[1]->SetAge(9.0f);

    const Hero::Route route = hero->FindDestinationTile(candidates);
    EXPECT_EQ(route, (Hero::Route{cells[0], cells[1], cells[2]}));
    EXPECT_EQ(hero->DestinationTile(), cells[1]);

    // The destination is the next stop on the route, not its end: it moves on to cells[2] once
    // cells[1] is explored.
    cells[1]->Explore();
    EXPECT_EQ(hero->DestinationTile(), cells[2]);

    EXPECT_TRUE(hero->FindDestinationTile({}).empty());
    EXPECT_EQ(hero->DestinationTile(), nullptr);
}

TEST_F(HeroFigure, TakesASecondStepOnlyThroughAnExploredEmptyRoom) {
    EXPECT_EQ(WalkTowards(cells[4]), 1);
    EXPECT_TRUE(cells[1]->IsExplored());

    game.turn = 8;
    cells[2]->Explore();
    cells[3]->Explore();
    // The hero passes through cells[2], explored and empty, and stops in cells[3]. Only the cell
    // where a walk ends is marked with the turn, so cells[2] keeps -1.
    EXPECT_EQ(WalkTowards(cells[4]), 2);
    EXPECT_EQ(figure.cell, cells[3]);
    EXPECT_EQ(hero->PreviousTile(), cells[2]);
    EXPECT_EQ(cells[1]->lastVisited, 7);
    EXPECT_EQ(cells[2]->lastVisited, -1);
    EXPECT_EQ(cells[3]->lastVisited, 8);

    EXPECT_EQ(WalkTowards(cells[2]), 1);
    EXPECT_EQ(WalkTowards(cells[2]), 0);
}

TEST_F(HeroFigure, FillsItsLinesAndKeepsCapitalsCapital) {
    auto kind = std::make_shared<MonsterData>();
    kind->monsterName.text = "Rat";
    const Monster rat(kind);
    const auto fork = MakeItem(EquipmentSlot::Weapon, "Fork");
    const Card blank;

    // A filled-in word is put in capitals when the letters around it are capitals, including the
    // plural's s. Next to a script without case, as in the third line, the capitals of the
    // placeholder stay. An empty card name leaves both spaces around it.
    const std::pair<const char*, const char*> cases[] = {
        {"{NAME} sees a {MONSTER}", "Zoë sees a Rat"},
        {"{NAME} HATES {MONSTERS}!", "ZOË HATES RATS!"},
        {"{TREASURE}だ", "FORKだ"},
        {"a {CARDNAME} b", "a  b"},
        {"{CARDNAME}", ""},
    };
    for (const auto& [line, said] : cases) {
        figure.bubble.clear();
        game.heroClass->barks = {Lines(BarkType::Monster, {line})};
        hero->Bark(BarkType::Monster, {.card = &blank, .monster = &rat, .treasure = fork.get()});
        EXPECT_EQ(figure.bubble, said);
    }

    // Bubbles are read as markup, so a name that holds a tag must come out escaped and be shown as
    // typed.
    hero->heroData()->heroName = "<b>Zoë";
    game.heroClass->barks = {Lines(BarkType::Poked, {"I am {NAME}"})};
    hero->Bark(BarkType::Poked);
    EXPECT_EQ(figure.bubble, "I am " + engine::EscapeMarkup("<b>Zoë"));
}

TEST_F(HeroFigure, ABlockingBarkHoldsUntilItsBubbleEndsAndThenRestoresTheFace) {
    game.heroClass->barks = {Lines(BarkType::Poked, {"Ow"}), Lines(BarkType::Random, {"Hm"})};
    game.heroClass->barks[1].lines[0].expression = Expression::Scared;
    int completions = 0;
    hero->SetExpression(Expression::Hurt);
    hero->BarkCompleteCallback.Add([&completions] { ++completions; });

    hero->Bark(BarkType::Poked);
    // This line sets no expression of its own, so the face comes from the kind of bark.
    EXPECT_EQ(figure.face, Expression::Angry);
    hero->Bark(BarkType::Random, {.blocking = true});
    EXPECT_EQ(figure.face, Expression::Scared);
    EXPECT_FALSE(hero->ReadyToAdvance());

    figure.ForceHideBubble();
    hero->BarkComplete();
    // The second call must change nothing: the callback has run once, and the face is back at
    // Hurt, the one set before both barks, not at Angry.
    hero->BarkComplete();
    EXPECT_EQ(hero->CurrentExpression(), Expression::Hurt);
    EXPECT_TRUE(hero->ReadyToAdvance());
    EXPECT_EQ(completions, 1);
}

TEST_F(HeroFigure, NobodyWaitsForABarkThatCannotBeSaid) {
    // The first group of a type decides, so the empty one hides "Never". The other two cases have
    // no group for the type, and no view to speak through. Each must complete inside Bark, since
    // no bubble will ever end it.
    game.heroClass->barks = {Lines(BarkType::Poked, {}), Lines(BarkType::Poked, {"Never"}),
                             Lines(BarkType::Idle, {"Hi"})};
    const auto unseen = game.MakeHero();

    for (const auto& [speaker, type] :
         {std::pair{hero, BarkType::Poked}, {hero, BarkType::NoMove}, {unseen, BarkType::Idle}}) {
        bool complete = false;
        speaker->BarkCompleteCallback.Add([&complete] { complete = true; });
        speaker->Bark(type, {.blocking = true, .focus = true});
        EXPECT_TRUE(complete && speaker->ReadyToAdvance());
    }
}

TEST_F(HeroFigure, KeepsSomeIdleLinesForTheDungeonAndStillChatsAtHome) {
    game.heroClass->barks = {Lines(BarkType::Idle, {"a"}), Lines(BarkType::Idle_DungeonOnly, {"b"})};
    const auto listen = [this] {
        std::set<std::string> heard;
        // With two equally likely lines, 40 barks miss one of them about once in 2^39 tries.
        for (int bark = 0; bark < 40; ++bark) {
            hero->Bark(BarkType::Idle, {.focus = true});
            heard.insert(figure.bubble);
        }
        return heard;
    };
    EXPECT_EQ(listen(), (std::set<std::string>{"a", "b"}));

    // A hero keeps the run it was made with, so clearing the field is not enough: a new hero is
    // needed, and it has to be given the view again.
    game.run = nullptr;
    hero = game.MakeHero();
    hero->SetDungeonView(&figure);
    EXPECT_EQ(listen(), std::set<std::string>{"a"});
}

} // namespace
} // namespace ostrel
