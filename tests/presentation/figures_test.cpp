/*
 * Checks the drawn figures of heroes and bosses: how they slide in, speak, walk and dress, and
 * whether the atlases hold the pictures that the data asks for. A shared fixture loads the atlases
 * and sets up a camera, a screen and a game with a known class. Tests put a figure on the stage,
 * give it a hero or monster, let time run, and read sprite names off its layers or count its
 * callbacks. The last two tests sweep over the baked data and random heroes instead of one chosen
 * case.
 */
#include "app/atlas_cache.h"
#include "content/content_rig.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/text/label.h"
#include "presentation/figures/dungeon_hero.h"
#include "presentation/figures/speech_bubble.h"
#include "presentation/figures/ui_hero.h"
#include "support/test_locale.h"
#include "support/test_map.h"

namespace ostrel {
namespace {

// The stage is declared first, so it is built before the other members and destroyed after them.
// The screen is a plain pointer to a node that the stage made, valid as long as the stage is.
class Figures : public testing::Test {
protected:
    Figures() {
        // The atlases are loaded by their path here but looked up later by the last part of it,
        // such as "Equipment". Their callbacks are empty; the run of 0.2 s at the end of the
        // constructor lets time pass before a test begins.
        for (const char* atlas :
             {"Hero/Equipment", "Monsters/monstersLargeColour", "Monsters/monstersLargeWhite",
              "Treasure/ItemsColour", "Treasure/ItemsWhite"}) {
            AtlasCache::LoadAtlasCallback(fmt::format("Assets/Sprites/{}.spriteatlas", atlas), {});
        }

        stage.Build(R"({"name": "Camera", "tag": "MainCamera", "Camera": {}})");
        screen = stage.Build(R"({"name": "Screen", "Canvas": {"mode": "Camera"}, "CanvasScaler": {}})");
        // There is no run unless a test sets one, as the walking test does.
        game.run = nullptr;
        game.heroClass = MakeAsset<ClassData>("Grail Knight");
        stage.RunFor(0.2f);
    }

    std::shared_ptr<const TreasureData> Item(const std::string& name) {
        return TreasureData::Resolve(stage.Assets(), name);
    }

    /// Every record in a folder of the baked data that is a `T`.
    template <class T>
    std::vector<std::shared_ptr<const T>> All(const std::string& folder) {
        // The set drops the extension, merges files that share a stem and sorts the names. A
        // folder is listed in no fixed order, so without it the records could come in a different
        // order from one machine to the next.
        std::set<std::string> names;
        // Looks in the first asset folder alone and does not go down into subfolders.
        for (const auto& file :
             std::filesystem::directory_iterator(stage.GetHost().AssetFolders().front() / folder)) {
            names.insert(file.path().stem().string());
        }

        std::vector<std::shared_ptr<const T>> found;
        for (const std::string& name : names) {
            // This one lies among the records but is a list, not a record of the kind asked for.
            if (name != "RegionalMonsterList") {
                found.push_back(stage.Assets().Get<T>(folder + "/" + name));
            }
        }
        return found;
    }

    /// The name of the picture that a layer shows; empty when it is hidden.
    static std::string Shown(const HeroLayers::Layer& layer) {
        // Asks for the layer's own switch, not its parents', so a layer can count as shown while
        // the whole figure is off.
        return layer->Self().IsActiveSelf() ? layer->GetSprite()->Name() : "";
    }

    void Shoot(const char* name) {
        // Without the variable no picture is written and the test goes on as usual.
        if (const char* folder = std::getenv("OSTREL_SHOTS")) {
            stage.Shoot(std::filesystem::path(folder) / name);
        }
    }

    Stage stage;
    TestLocale locale;
    TestGame game;
    engine::Node* screen;
};

TEST(SpeechBubble, StaysThreeSecondsOrOneForEveryTwentyLetters) {
    // Seventy letters, but 210 bytes in UTF-8. The expected 3.5 s is 70 / 20, so letters are
    // counted and not bytes, which would give 10.5 s. For plain letters, 30 / 20 = 1.5 is raised
    // to the least of 3 s, and 100 / 20 gives 5 s.
    std::string kana;
    for (int i = 0; i < 70; ++i) {
        kana += "あ";
    }

    EXPECT_EQ(ReadingSeconds(""), 3.0f);
    EXPECT_EQ(ReadingSeconds(std::string(30, 'a')), 3.0f);
    EXPECT_EQ(ReadingSeconds(std::string(100, 'a')), 5.0f);
    EXPECT_EQ(ReadingSeconds(kana), 3.5f);
}

// One function serves both the arrival and the end of a line, so `said` goes to 1 when the boss
// arrives, to 2 when the first line ends and to 3 when the second ends, which sends the boss away.
TEST_F(Figures, ABossSlidesInSaysEachLineOnceAndLeaves) {
    auto* boss = stage.Instantiate<UIEntity>("UI/UIEntity", screen);
    boss->Self().SetAnchoredPosition({-800, 0});
    boss->SetBoss(MonsterData::Resolve(stage.Assets(), "TollWarden"), false);
    stage.Step();
    EXPECT_FALSE(stage.Find("slider").IsActive());

    int said = 0;
    const auto nextLine = [&] {
        if (++said <= 2) {
            boss->Say("That will be tuppence for the door, tuppence for the floor, and your life.",
                      Expression::None);
        } else {
            boss->Unfocus();
        }
    };
    boss->FocusCallback().Add(nextLine);
    boss->BarkCallback().Add(nextLine);
    boss->Focus();
    stage.RunFor(2.0f);
    EXPECT_EQ(said, 1);
    // The line has 74 letters and so is due 3.7 s of reading, which is why it is still being said
    // after this run of 2 s.
    EXPECT_TRUE(boss->IsBarking());
    Shoot("boss.png");

    // Hiding the bubble ends the first line early and must bring on the second one. The count
    // stops at 2, so the skipped line is not reported again when its time would have run out.
    boss->ForceHideBubble();
    stage.RunFor(2.0f);
    EXPECT_EQ(said, 2);

    stage.RunFor(5.0f);
    EXPECT_EQ(said, 3);
    // Once the boss has left, nothing may still be waiting for a line to end.
    EXPECT_FALSE(boss->BarkCallback().IsArmed());
    EXPECT_FALSE(stage.Find("slider").IsActive());
}

TEST_F(Figures, ALineSkippedBeforeItsBubbleOpensStillCompletes) {
    auto* boss = stage.Instantiate<UIEntity>("UI/UIEntity", screen);
    int completed = 0;
    boss->BarkCallback().Add([&] { ++completed; });

    // No frame passes between these two calls, so the bubble is dismissed before it has opened.
    // The listener must still hear of it, and just once.
    boss->Say("Oh.", Expression::None);
    boss->ForceHideBubble();
    stage.RunFor(5.0f);

    EXPECT_EQ(completed, 1);
}

TEST_F(Figures, ASavedRecordTakesOffWhatTheLiveHeroWore) {
    const auto hero = game.MakeHero();
    hero->heroData()->hair = 5;
    hero->heroData()->hairColour = 2;
    hero->heroData()->facialHair = 6;
    hero->heroData()->misc = 4;
    for (const char* name : {"CookingPot", "ShimmeringCloak", "Fork"}) {
        hero->AddItem(Item(name));
    }

    auto* figure = stage.Instantiate<UIHero>("UI/UIHero", screen);
    const HeroLayers& layers = *figure->layers;
    figure->SetHero(hero, {.hideClassClothes = true});
    EXPECT_EQ(Shown(layers.helmet), "Cookingpot");
    EXPECT_EQ(Shown(layers.torso_back), "Shimmeringcloak_back");
    // The last number stays 0 although the hair colour is 2: this beard and this extra do not
    // follow the hair's colour.
    EXPECT_EQ(Shown(layers.facialHairUnder), "face-6-0");
    EXPECT_EQ(Shown(layers.miscOver), "misc-4-0");
    // Joining the names checks three layers at once, as the sum is empty only if each of them is
    // hidden. The hair is hidden here though the hero has some, and so are the class clothes, as
    // the option asks.
    EXPECT_EQ(Shown(layers.hair) + Shown(layers.classClothes) + Shown(layers.offhand), "");

    figure->SetHero(hero, {});
    EXPECT_EQ(Shown(layers.classClothes), "Grailknight");

    // Just the record is passed on from here, with no live hero behind it. The pot, the cloak and
    // the fork belonged to the former hero, so the figure must drop them and fall back to the hat
    // of the class.
    const auto other = game.MakeHero()->heroData();
    other->hair = 7;
    other->dead = true;
    figure->SetHero(other, {});
    EXPECT_EQ(figure->heroData(), other);
    EXPECT_EQ(Shown(layers.hair), "hair-7-0");
    EXPECT_EQ(Shown(layers.helmet), "Grailknighthat");
    EXPECT_EQ(Shown(layers.face), "expression_dead");
    EXPECT_EQ(Shown(layers.weapon) + Shown(layers.torso) + Shown(layers.torso_back), "");
}

TEST_F(Figures, LashesShowOnEveryFaceButTwoAndNoneKeepsTheFace) {
    const auto hero = game.MakeHero();
    hero->heroData()->eyelashes = true;
    auto* figure = stage.Instantiate<UIHero>("UI/UIHero", screen);
    figure->SetHero(hero, {});

    // The order matters: None comes right after Scared and expects Scared's picture, since it
    // leaves the face as it was. Dead and Confused have a single picture each, without the "fem_"
    // form.
    for (const auto& [face, name] : {std::pair{Expression::Dead, "dead"},
                                     {Expression::Confused, "confused"},
                                     {Expression::Scared, "fem_scared"},
                                     {Expression::None, "fem_scared"}}) {
        figure->SetExpression(face);
        EXPECT_EQ(Shown(figure->layers->face), std::string("expression_") + name);
    }
}

TEST_F(Figures, EachKindOfFigureTakesItsOwnHelmetPlacement) {
    // Hair 3 has an entry and hair 4 has none. The panel takes the UI scale of 3 and the walker
    // the other scale of 2. Hair 4 comes second on the same two figures, so it also shows that the
    // scale returns to 1 and the hair comes back.
    game.heroClass->helmetHairOffsetData = {
        {.hairID = 3, .hideThisHair = true, .helmetScale = 2.0f, .helmetScaleUI = 3.0f}};
    const auto hero = game.MakeHero();
    auto* panel = stage.Instantiate<UIHero>("UI/UIHero", screen);
    auto* walker = stage.Instantiate<DungeonHero>("Dungeon/DungeonHero");

    for (const int hair : {3, 4}) {
        hero->heroData()->hair = hair;
        panel->SetHero(hero, {});
        walker->SetHero(hero, {});

        EXPECT_EQ(panel->layers->helmet->Self().LocalScale().x, hair == 3 ? 3.0f : 1.0f);
        EXPECT_EQ(walker->layers->helmet->Self().LocalScale().x, hair == 3 ? 2.0f : 1.0f);
        EXPECT_EQ(Shown(walker->layers->hair), hair == 3 ? "" : "hair-4-0");
    }
}

TEST_F(Figures, OnlyAHeroWhoIsABossSlidesEvenWhenSetUpSwitchedOff) {
    auto* figure = stage.Instantiate<UIHero>("UI/UIHero", screen);
    bool arrived = false;
    figure->FocusCallback().Add([&] { arrived = true; });
    figure->SetHero(game.MakeHero(), {});
    // The hero is no boss, so Focus does not slide the figure in and the arrival is not reported.
    figure->Focus();
    stage.RunFor(1.0f);
    EXPECT_FALSE(arrived);

    // The boss is set while the figure is off and must still slide once it is switched on. The
    // callback added at the start was never called, so it is the one that hears of this arrival.
    figure->Self().SetActive(false);
    figure->SetHero(game.MakeHero(), {.isBoss = true});
    figure->Self().SetActive(true);
    figure->Focus();
    stage.RunFor(1.0f);
    EXPECT_TRUE(arrived);
}

TEST_F(Figures, AStepAtDoubleSpeedIsReportedAfterItsPause) {
    TestMap map;
    const auto rooms = map.Corridor(2);
    const auto hero = game.MakeHero();
    auto* figure = stage.Instantiate<DungeonHero>("Dungeon/DungeonHero");
    hero->SetDungeonView(figure);
    bool arrived = false;
    hero->PathingCompleteCallback.Add([&] { arrived = true; });
    game.run = &game;

    // Being placed with a time of 0 is not a walk, so even a second later no arrival is reported.
    hero->SetTile(rooms[0], 0.0f);
    stage.RunFor(1.0f);
    EXPECT_FALSE(arrived);

    // At double speed the 0.5 s walk takes 0.25 s. At 0.3 s the hero already stands in the room
    // but the pause is not over; by 0.4 s the arrival has been reported.
    hero->SetTile(rooms[1], 0.5f);
    stage.RunFor(0.3f);
    EXPECT_FALSE(arrived);
    EXPECT_EQ(figure->Self().WorldPosition(), rooms[1]->HeroPosition()->WorldPosition());
    stage.RunFor(0.1f);
    EXPECT_TRUE(arrived);
}

TEST_F(Figures, APokedHeroComplainsOnceAndCheersUp) {
    game.heroClass->barks = {Lines(BarkType::Poked, {"Do you mind? I am trying to be heroic over here."})};
    const auto hero = game.MakeHero();
    auto* figure = stage.Instantiate<DungeonHero>("Dungeon/DungeonHero");
    hero->SetDungeonView(figure);
    int completed = 0;
    hero->BarkCompleteCallback.Add([&] { ++completed; });

    figure->Poked();
    // The complaint has 48 letters, which would make 2.4 s, so it gets the least of 3 s. It is
    // still up at 2.9 s and gone at 3.4 s, when the angry face has turned happy.
    stage.RunFor(2.9f);
    EXPECT_TRUE(figure->IsBarking());
    EXPECT_EQ(Shown(figure->layers->face), "expression_angry");
    Shoot("poked.png");

    stage.RunFor(0.5f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Shown(figure->layers->face), "expression_happy");

    figure->Say("Take your time.", false, Expression::None);
    stage.RunFor(6.0f);
    EXPECT_FALSE(figure->IsBarking());
    // The bubble has opened and closed twice by now, and its text node must still be switched on.
    EXPECT_TRUE(figure->bubbleText->Self().IsActive());
}

TEST_F(Figures, EveryMonsterAndItemHasItsPicturesAndEveryLookItsLayers) {
    // Reports the atlas and the picture and then goes on, so one run lists everything that is
    // lacking.
    const auto expectSprite = [](const char* atlas, const std::string& name) {
        EXPECT_TRUE(AtlasCache::getAtlasSprite(atlas, name)) << atlas << " lacks " << name;
    };

    for (const auto& monster : All<MonsterData>("Data/Monsters")) {
        expectSprite("monstersLargeColour", *monster->GetSpriteNameColour());
        expectSprite("monstersLargeWhite", *monster->GetSpriteNameWhite());
    }

    for (const auto& item : All<TreasureData>("Data/Treasures")) {
        expectSprite("ItemsColour", *item->GetSpriteNameColour());
        expectSprite("ItemsWhite", *item->GetSpriteNameWhite());
        // Only what can be worn needs a third picture, the one drawn on the hero.
        if (IsWearable(item->slot)) {
            expectSprite("Equipment", item->GetSpriteName());
        }
    }

    const auto list = stage.Assets().Get<ClassList>("Data/Classes/ClassList");
    // The pointer is taken by value, because the inner loop moves it along the upgrades until
    // there is none left; a reference would change the list itself.
    for (auto heroClass : list->classes) {
        for (; heroClass; heroClass = heroClass->upgrade) {
            expectSprite("Equipment", heroClass->SpriteName());
        }
    }

    // Hair numbers run from 1 up to and including HAIR_TYPES, while the extras below stop one
    // short of MISC_TYPES. Of the colours just the last is looked up, the highest index that a
    // hero can ask for.
    for (int hair = 1; hair <= HeroData::HAIR_TYPES; ++hair) {
        expectSprite("Equipment", fmt::format("hair-{}-{}", hair, HeroData::HAIR_COLOURS - 1));
    }
    for (const int beard : HeroData::FACIAL_HAIR_COLOR) {
        expectSprite("Equipment", fmt::format("face-{}-{}", beard, HeroData::HAIR_COLOURS - 1));
    }
    for (int misc = 1; misc < HeroData::MISC_TYPES; ++misc) {
        expectSprite("Equipment", fmt::format("misc-{}-0", misc));
    }
}

// With OSTREL_SHOTS set, this draws them.
TEST_F(Figures, ACrowdOfRandomHeroesAllHaveABodyAndAFace) {
    constexpr int Columns = 8;
    const std::array classes{"Chump",     "SuperChump",  "UltraChump",    "Warrior",      "Bruiser",
                             "Barbarian", "GrailKnight", "CatBurglar",    "Ranger",       "Troubador",
                             "Alchemist", "Mime",        "Numerist",      "Cartomancer",  "Shapeshifter",
                             "Artificer", "Apprentice",  "DrunkenSailor", "Swashbuckler", "Tidecaller",
                             "Yodeller",  "Frostwitch",  "GlacierMonk",   "OstrelDigger"};
    const auto items = All<TreasureData>("Data/Treasures");
    stage.Instantiate("UI/Paper", screen);

    // There are 24 classes, so the first 24 heroes show one each and wear no items. The last 8 are
    // Chumps with six random draws, where a draw that cannot be worn is thrown away, so some wear
    // fewer.
    for (int i = 0; i < 32; ++i) {
        game.heroClass = MakeAsset<ClassData>(i < std::ssize(classes) ? classes.at(i) : "Chump");
        const auto hero = game.MakeHero();
        hero->heroData()->Randomise();
        for (int draw = 0; draw < (i < std::ssize(classes) ? 0 : 6); ++draw) {
            if (const auto item = engine::Rng().Pick(items); IsWearable(item->slot)) {
                hero->AddItem(item);
            }
        }

        auto* figure = stage.Instantiate<UIHero>("UI/UIHero", screen);
        figure->SetOnCard(true);
        figure->SetHero(hero, {.hideClassClothes = true});
        // Every third hero gets the next of seven expressions: 0 gives the first, 3 the second,
        // and 21 starts again, as 21 / 3 % 7 is 0.
        figure->SetExpression(i % 3 == 0 ? static_cast<Expression>(i / 3 % 7) : Expression::Happy);
        figure->Self().SetLocalScale(0.58f);
        // Lays them out in four rows of eight. Hero 10 is in column 2 of row 1, at x = 630 - 1110
        // = -480 and y = 530 - 355 = 175.
        figure->Self().SetAnchoredPosition({i % Columns * 315 - 1110, 530 - i / Columns * 355});

        EXPECT_NE(Shown(figure->layers->body), "");
        EXPECT_NE(Shown(figure->layers->face), "");
    }

    stage.Step(2);
    Shoot("heroes.png");
}

} // namespace
} // namespace ostrel
