#include "playtest/proofreader.h"

#include "app/widgets/tooltip.h"
#include "engine/render/canvas.h"
#include "engine/render/screen_space.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "interaction/tutorial/tutorial_prompt.h"
#include "map/dungeon_layout.h"
#include "support/stage.h"

#include <gtest/gtest.h>

#include <sstream>

namespace ostrel::playtest {
namespace {

// Each label has a panel of its own drawn after it, on a canvas of its own unless said otherwise. Only the
// tip that lies over a word of "Total" hides text that a player means to read: the note lies over a port that
// its own pop-up has already hidden.
constexpr std::string_view Screen =
    R"({"name": "Screen", "Camera": {}, "Canvas": {"mode": "Overlay"}, "children": [
    {"name": "total", "size": [400, 60], "position": [0, 300], "Label": {"text": "Total 120", "fontSize": 40}},
    {"name": "tip", "size": [120, 80], "position": [0, 300], "Canvas": {}, "Image": {}},

    {"name": "shaded", "size": [400, 60], "position": [0, 150], "Label": {"text": "Shaded", "fontSize": 40}},
    {"name": "shadow", "size": [400, 80], "position": [0, 150], "Canvas": {}, "Image": {"color": "#00000040"}},

    {"name": "gold", "size": [800, 60], "position": [0, 0],
     "Label": {"text": "Gold", "fontSize": 40, "alignment": "Left"}},
    {"name": "beside", "size": [300, 80], "position": [250, 0], "Canvas": {}, "Image": {}},

    {"name": "sea", "size": [400, 100], "position": [0, -300], "Canvas": {}, "children": [
        {"name": "port", "size": [400, 60], "Label": {"text": "Port", "fontSize": 40}},
        {"name": "popup", "size": [500, 120], "Image": {}}]},
    {"name": "note", "size": [200, 80], "position": [0, -300], "Canvas": {}, "Image": {}},

    {"name": "cheers", "size": [400, 60], "position": [-400, 300], "Label": {"text": "Cheers", "fontSize": 40}},
    {"name": "sparks", "position": [-400, 300], "Canvas": {}, "ParticleSystem": {"playOnEnable": true,
     "burst": {"count": 30, "lifetime": [100, 100], "size": [200, 200], "speed": [0, 0], "radius": 60}}},

    {"name": "card", "size": [400, 100], "position": [0, -150], "Canvas": {}, "children": [
        {"name": "title", "size": [400, 60], "Label": {"text": "Room", "fontSize": 40}},
        {"name": "gem", "size": [80, 80], "Image": {}}]}]})";

TEST(
    Proofreader,
    WritesDownTextHiddenBehindAnotherPanelButNotBehindAShadowItsBoxOrItsOwnPanelNorWhatItsPanelHidesNorSparks) {
    engine::Stage stage({.pixels = {1280, 720}});
    stage.Build(Screen);
    std::ostringstream out;
    Proofreader proofreader(out, 1.0f);

    for (int step = 0; step < 3 * engine::StepsPerSecond; ++step) {
        stage.Step();
        proofreader.Watch("Sums");
        if (!proofreader.IsWaiting()) {
            break;
        }
    }

    EXPECT_EQ(out.str(), "Text on Sums: Screen/total is covered by Screen/tip: Total 120\n");
    EXPECT_EQ(proofreader.Covered(), 1);
    EXPECT_EQ(proofreader.Faults(), 0);
}

// Badges on a canvas laid out for 2560 x 1440, so that the text is held to the rule of close-up text and only
// the floor of text meant to be read is at stake. A badge of 18.8 units falls short of it at every size and
// shape, one of 21 does not; the other small ones are not read where they are: faded, in a pile, mostly off
// the screen or face down.
constexpr std::string_view Shelf =
    R"({"name": "Screen", "Camera": {}, "Canvas": {"mode": "Overlay"}, "CanvasScaler": {}, "children": [
    {"name": "small_badge", "size": [400, 60], "position": [0, 300], "Label": {"text": "Small", "fontSize": 18.8}},
    {"name": "read_badge", "size": [400, 60], "position": [0, 200], "Label": {"text": "Read", "fontSize": 21}},
    {"name": "faded", "CanvasGroup": {"alpha": 0.5}, "children": [
        {"name": "faded_badge", "size": [400, 60], "position": [0, 100], "Label": {"text": "Faded", "fontSize": 18.8}}]},
    {"name": "deck", "children": [
        {"name": "pile_badge", "size": [400, 60], "position": [0, 0], "Label": {"text": "Pile", "fontSize": 18.8}}]},
    {"name": "away_badge", "size": [400, 60], "anchor": [1, 0.5], "position": [150, -100], "Label": {"text": "Away", "fontSize": 18.8}},
    {"name": "back_badge", "size": [400, 60], "position": [0, -200], "scale": [-1, 1, 1],
     "Label": {"text": "Back", "fontSize": 18.8}}]})";

TEST(Proofreader, WritesDownTextDrawnBelowTheFloorOfReadableTextAtEverySizeButNotWhatIsNotReadThere) {
    const struct {
        engine::Int2 pixels;
        const char* fault;
    } windows[] = {
        {{1280, 720},
         "Text on Shelf: Screen/small_badge is drawn at 9.4 pixels of the 10.0 of the floor: Small\n"},
        {{1024, 576},
         "Text on Shelf: Screen/small_badge is drawn at 7.5 pixels of the 8.0 of the floor: Small\n"},
        {{1024, 768},
         "Text on Shelf: Screen/small_badge is drawn at 7.5 pixels of the 8.0 of the floor: Small\n"},
        {{2400, 1080},
         "Text on Shelf: Screen/small_badge is drawn at 14.1 pixels of the 15.0 of the floor: Small\n"},
    };
    for (const auto& [pixels, fault] : windows) {
        engine::Stage stage({.pixels = pixels});
        stage.Build(Shelf);
        std::ostringstream out;
        Proofreader proofreader(out, 1.0f);

        for (int step = 0; step < 3 * engine::StepsPerSecond && (step == 0 || proofreader.IsWaiting());
             ++step) {
            stage.Step();
            proofreader.Watch("Shelf");
        }

        EXPECT_EQ(out.str(), fault) << pixels.x;
        EXPECT_EQ(proofreader.Faults(), 1) << pixels.x;
    }
}

/// Reads the stage once it has come to rest, as the playtest reads a screen.
std::string ReadAtRest(engine::Stage& stage, const engine::Node* foreground = nullptr) {
    std::ostringstream out;
    Proofreader proofreader(out, 1.0f);
    for (int step = 0; step < 3 * engine::StepsPerSecond; ++step) {
        stage.Step();
        proofreader.Watch("Page", foreground);
        if (!proofreader.IsWaiting()) {
            break;
        }
    }
    return out.str();
}

/// Opens a tooltip on the node, moved from it by `shift` canvas units.
Tooltip& OpenTooltip(engine::Stage& stage, std::string_view on, engine::Vec2 shift, std::string_view text) {
    auto* tooltip = stage.Instantiate<Tooltip>("UI/Tooltip", &stage.Find(on));
    tooltip->SetTooltip(text, std::nullopt);
    tooltip->Self().SetLocalPosition(engine::Vec3(shift, 0.0f));
    tooltip->Show();
    return *tooltip;
}

// A page, with the gold at the top and two worn items at the middle.
constexpr std::string_view Home =
    R"({"name": "Screen", "Camera": {}, "Canvas": {"mode": "Overlay"}, "children": [
    {"name": "home", "stretch": true, "Image": {}, "children": [
        {"name": "gold", "size": [400, 60], "position": [0, 300], "Label": {"text": "Gold 120", "fontSize": 40}},
        {"name": "helm", "size": [300, 80], "position": [-400, 0], "children": [
            {"name": "name", "size": [300, 60], "Label": {"text": "Iron helm", "fontSize": 40}}]},
        {"name": "boots", "size": [300, 80], "position": [400, 0], "children": [
            {"name": "name", "size": [300, 60], "Label": {"text": "Boots", "fontSize": 40}}]}]}]})";

TEST(Proofreader, LetsATooltipLieOverOtherTextOfItsPageButNotOverWhatItExplains) {
    engine::Stage stage({.pixels = {1280, 720}});
    stage.Build(Home);
    OpenTooltip(stage, "helm", {400.0f, 300.0f}, "Worn on the head.");
    OpenTooltip(stage, "boots", {0.0f, 0.0f}, "Worn on the feet.");

    EXPECT_EQ(ReadAtRest(stage), "Text on Page: Screen/home/boots/name is covered by what explains it, "
                                 "Screen/home/boots/Tooltip/visuals/panel: Boots\n");
}

TEST(Proofreader, WritesDownATooltipThatLeavesTheScreen) {
    engine::Stage stage({.pixels = {1280, 720}});
    stage.Build(Home);
    Tooltip& tooltip = OpenTooltip(stage, "helm", {-200.0f, -300.0f}, "Worn on the head.");
    EXPECT_EQ(ReadAtRest(stage), "");

    // As one that a screen lays out, which keeps it wherever it is put.
    tooltip.canvas->SetOverrideSorting(false);
    tooltip.Self().SetLocalPosition(engine::Vec3(-600.0f, -300.0f, 0.0f));
    EXPECT_EQ(ReadAtRest(stage),
              "Text on Page: Screen/home/helm/Tooltip leaves the screen: Worn on the head.\n");
}

// The hero's page, and a second page opened over it, as the customisation is over the roster's sheet.
constexpr std::string_view TwoPages =
    R"({"name": "Screen", "Camera": {}, "Canvas": {"mode": "Overlay"}, "children": [
    {"name": "sheet", "stretch": true, "Image": {}, "children": [
        {"name": "card", "size": [300, 400], "position": [-400, 0], "Image": {}}]},
    {"name": "customise", "stretch": true, "Image": {}, "children": [
        {"name": "body", "size": [300, 60], "position": [-400, 0], "Label": {"text": "Body", "fontSize": 40}}]}]})";

TEST(Proofreader, WritesDownATooltipThatOutlivesItsPage) {
    engine::Stage stage({.pixels = {1280, 720}});
    stage.Build(TwoPages);
    OpenTooltip(stage, "card", {0.0f, 0.0f}, "Deal 2 damage.");

    EXPECT_EQ(
        ReadAtRest(stage),
        "Text on Page: Screen/customise/body is covered by Screen/sheet/card/Tooltip/visuals/panel, which "
        "outlives its page: Body\n"
        "Text on Page: Screen/sheet/card/Tooltip outlives its page, hidden under Screen/customise: Deal 2 "
        "damage.\n");

    stage.Find("customise").SetActive(false);
    EXPECT_EQ(ReadAtRest(stage), "");
}

// A trait with a card on its way over it, and a page opened over both, as the options are over a fight.
constexpr std::string_view UnderAPage =
    R"({"name": "Screen", "Camera": {}, "Canvas": {"mode": "Overlay"}, "children": [
    {"name": "trait", "size": [300, 60], "position": [-400, 0], "Label": {"text": "Stealth", "fontSize": 40}},
    {"name": "card", "size": [300, 100], "position": [-400, 0], "Canvas": {}, "Image": {}},
    {"name": "options", "size": [1600, 900], "Canvas": {}, "Image": {}}]})";

TEST(Proofreader, SetsAsideTextUnderAPageHoweverMuchElseLiesOverIt) {
    engine::Stage stage({.pixels = {1280, 720}});
    stage.Build(UnderAPage);
    EXPECT_EQ(ReadAtRest(stage), "");

    stage.Find("options").SetActive(false);
    EXPECT_EQ(ReadAtRest(stage), "Text on Page: Screen/trait is covered by Screen/card: Stealth\n");
}

// A table drawn as a page, with a card on it, and a stone beside the table whose offers open over the card,
// as the favour stone's do over the hand in a fight.
constexpr std::string_view Table =
    R"({"name": "Screen", "Camera": {}, "Canvas": {"mode": "Overlay"}, "children": [
    {"name": "table", "size": [1600, 800], "Image": {}, "children": [
        {"name": "card", "size": [300, 60], "position": [-400, -300], "Label": {"text": "Nettle", "fontSize": 40}}]},
    {"name": "stone", "size": [100, 100], "position": [-800, -300], "Image": {}}]})";

// A card on its way over a trait, and the options opened over the fight in the middle of it: the fight stands
// still where it was, and the options are what is read.
TEST(Proofreader, ReadsOnlyThePageOverAGameThatStandsStill) {
    engine::Stage stage({.pixels = {1280, 720}});
    stage.Build(UnderAPage);
    stage.Find("options").SetLocalScale(0.3f);
    const std::string covered = "Text on Page: Screen/trait is covered by Screen/card: Stealth\n";
    EXPECT_EQ(ReadAtRest(stage), covered);
    EXPECT_EQ(ReadAtRest(stage, &stage.Find("options")), "");
}

TEST(Proofreader, LetsWhatOpensBesideAPageLieOverItButNotWhatOpensUnderIt) {
    engine::Stage stage({.pixels = {1280, 720}});
    stage.Build(Table);
    OpenTooltip(stage, "stone", {400.0f, 0.0f}, "Draw a card");
    EXPECT_EQ(ReadAtRest(stage), "");

    // Beneath the table, the stone is hidden and its offers outlive it.
    stage.Find("stone").SetSiblingIndex(0);
    EXPECT_NE(
        ReadAtRest(stage).find("Screen/table/card is covered by Screen/stone/Tooltip/visuals/panel, which "
                               "outlives its page: Nettle"),
        std::string::npos);
}

// A hero with its level, who remarks on the room beside it, over that room's level.
constexpr std::string_view Remark =
    R"({"name": "Screen", "Camera": {}, "Canvas": {"mode": "Overlay"}, "children": [
    {"name": "room", "size": [300, 60], "position": [0, 80], "Label": {"text": "Level 2", "fontSize": 40}},
    {"name": "hero", "size": [200, 200], "position": [0, -100], "Image": {}, "children": [
        {"name": "level", "size": [200, 60], "position": [0, -60], "Label": {"text": "Level 1", "fontSize": 40}},
        {"name": "bubble", "position": [0, 160], "Canvas": {}, "children": [
            {"name": "balloon", "size": [500, 160], "Image": {}},
            {"name": "tail", "size": [60, 60], "position": [0, -100], "Image": {}}]}]}]})";

TEST(Proofreader, LetsARemarkLieOverWhatItGoesByButNotOverItsSpeaker) {
    engine::Stage stage({.pixels = {1280, 720}});
    stage.Build(Remark);
    EXPECT_EQ(ReadAtRest(stage), "");

    stage.Find("hero/bubble").SetLocalPosition(engine::Vec3(0.0f, -60.0f, 0.0f));
    EXPECT_EQ(ReadAtRest(stage), "Text on Page: Screen/hero/level is covered by what explains it, "
                                 "Screen/hero/bubble/balloon: Level 1\n");
}

TEST(Proofreader, WritesDownTheTutorialsWordsOverAnyText) {
    engine::Stage stage({.pixels = {1280, 720}});
    stage.Build(Home);
    auto* bubble = stage.Instantiate<TutorialPrompt>("UI/TutorialPrompt", &stage.Find("home"));
    bubble->SetPrompt(PromptAnchor::Centre, "Set out, and your hero enters the quest.", {600.0f, 200.0f},
                      0.0f);
    stage.RunUntil([&] { return bubble->IsShown(); });
    stage.Find("gold").SetWorldPosition(bubble->Panel().WorldPosition());

    EXPECT_EQ(ReadAtRest(stage), "Text on Page: Screen/home/gold is covered by the tutorial's "
                                 "Screen/home/TutorialPrompt/panelPositions/Centre/panel: Gold 120\n");
}

// Covered is a glyph of which any part of what it fills is hidden, not only its middle: a tip laid over the
// top of a line of tall letters hides them as surely as one over the whole line, and one that stops short of
// them hides nothing. A button on the text's own canvas is a thing of its own, and hides it alike.
constexpr std::string_view Tops =
    R"({"name": "Screen", "Camera": {}, "Canvas": {"mode": "Overlay"}, "children": [
    {"name": "gain", "size": [400, 60], "position": [0, 200], "Label": {"text": "获得 GAIN", "fontSize": 40}},
    {"name": "button", "size": [500, 50], "position": [0, 225], "Canvas": {}, "Image": {}},

    {"name": "lose", "size": [400, 60], "position": [0, -200], "Label": {"text": "失去 LOSE", "fontSize": 40}},
    {"name": "above", "size": [500, 50], "position": [0, -145], "Canvas": {}, "Image": {}},

    {"name": "take", "size": [400, 60], "position": [0, 0], "Label": {"text": "领取 TAKE", "fontSize": 40}},
    {"name": "press", "size": [500, 50], "position": [0, 25], "Image": {}, "Button": {}}]})";

TEST(Proofreader, WritesDownTextWhoseTopsAreHiddenThoughItsMiddleIsNot) {
    engine::Stage stage({.pixels = {1280, 720}});
    stage.Build(Tops);

    EXPECT_EQ(ReadAtRest(stage), "Text on Page: Screen/gain is covered by Screen/button: 获得 GAIN\n"
                                 "Text on Page: Screen/take is covered by Screen/press: 领取 TAKE\n");
}

// The map's marks lie in the world under the screen. A lesson's bubble held over them covers a figure's level
// on its badge and a room's gold as it would any text of the screen; a room's name beside them is the map's
// to lay out under what the screen holds.
constexpr std::string_view Map =
    R"({"name": "World", "Camera": {"halfHeight": 5.4}, "children": [
    {"name": "room", "children": [
        {"name": "badge", "children": [
            {"name": "level", "scale": [0.01, 0.01, 1], "size": [60, 60], "Label": {"text": "3", "fontSize": 40}}]},
        {"name": "gold", "position": [1, 0], "scale": [0.01, 0.01, 1], "size": [80, 60],
         "Label": {"text": "+12", "fontSize": 40}},
        {"name": "title", "position": [0, -0.8], "scale": [0.01, 0.01, 1], "size": [300, 60],
         "Label": {"text": "Rat cellar", "fontSize": 40}}]}]})";

// What the screen holds over the map while it is played: no backdrop of its own, so that the map shows.
constexpr std::string_view Hud =
    R"({"name": "Screen", "Camera": {}, "Canvas": {"mode": "Overlay"}, "children": [
    {"name": "home", "stretch": true}]})";

/// Shows a lesson's bubble on the screen's "home" and moves the map's room under it.
void ShowALessonOverTheRoom(engine::Stage& stage) {
    auto* bubble = stage.Instantiate<TutorialPrompt>("UI/TutorialPrompt", &stage.Find("home"));
    bubble->SetPrompt(PromptAnchor::Centre, "Each turn deals you five cards. You may play three of them.",
                      {900.0f, 300.0f}, 0.0f);
    stage.RunUntil([&] { return bubble->IsShown(); });

    // The room where the bubble lies on the screen: the camera shows 10.8 units of the world from its foot to
    // its top.
    const engine::Vec2 middle = engine::ScreenRectOf(bubble->Panel()).Centre();
    const engine::Vec2 screen = engine::ScreenSize();
    stage.Find("room").SetLocalPosition(engine::Vec3((middle - screen * 0.5f) / screen.y * 10.8f, 0.0f));
}

TEST(Proofreader, WritesDownTheMapsBadgesAndNumbersUnderALesson) {
    engine::Stage stage({.pixels = {1280, 720}});
    stage.Build(Hud);
    stage.Build(Map);
    ShowALessonOverTheRoom(stage);

    const std::string read = ReadAtRest(stage);
    EXPECT_NE(read.find("World/room/badge/level is covered by the tutorial's"), std::string::npos) << read;
    EXPECT_NE(read.find("World/room/gold is covered by the tutorial's"), std::string::npos) << read;
    EXPECT_EQ(read.find("Rat cellar"), std::string::npos) << read;
}

// A screen with a backdrop of its own, as a fight's is, hides the whole map: its marks are set aside under
// it, and the lesson on that screen lies over none of them, whatever it lies over of the screen's own.
TEST(Proofreader, SetsAsideTheMapsMarksUnderAScreenThatHidesTheMap) {
    engine::Stage stage({.pixels = {1280, 720}});
    stage.Build(Home);
    stage.Build(Map);
    ShowALessonOverTheRoom(stage);

    const std::string read = ReadAtRest(stage);
    EXPECT_EQ(read.find("World/room"), std::string::npos) << read;
}

// The game lays the map out so that its lessons leave the marks in view; one that the player drags brings
// them anywhere, under a lesson as well, and that is not the game's layout. The room lies in the map's
// layout, either where the game puts it under the bubble or aside with the map scrolled to bring it there.
TEST(Proofreader, SetsAsideTheMapsMarksUnderALessonOnlyWhileThePlayerHasScrolledTheMap) {
    for (const bool scrolled : {false, true}) {
        SCOPED_TRACE(scrolled ? "scrolled by the player" : "where the game put it");
        engine::Stage stage({.pixels = {1280, 720}});
        stage.Build(Hud);
        stage.Build(Map);
        auto* layout = stage.Instantiate<DungeonLayout>("Dungeon/Map", &stage.Find("World"));
        engine::Node& room = stage.Find("room");
        room.SetParent(&layout->Self(), engine::Keep::LocalPose);
        ShowALessonOverTheRoom(stage);

        const engine::Vec3 aside{-1.0f, 0.5f, 0.0f};
        room.SetLocalPosition(room.LocalPosition() / 2.0f + (scrolled ? aside : engine::Vec3{}));
        if (scrolled) {
            layout->CameraScroll(-aside.x, -aside.y, 1.0f);
        }

        const std::string read = ReadAtRest(stage);
        EXPECT_EQ(read.find("badge/level is covered by the tutorial's") == std::string::npos, scrolled)
            << read;
    }
}

// A battle's deck is turned away, and shows its cards' backs at a pile's size. The monster's card to come is
// turned over on it and read where it lies, so that its words are held to the floor; a card of the deck that
// is not turned over, or of a deck that faces the player, is a pile's.
constexpr std::string_view Decks =
    R"({"name": "Screen", "Camera": {}, "Canvas": {"mode": "Overlay"}, "CanvasScaler": {}, "children": [
    {"name": "deck", "position": [-300, 0], "rotation": [0, 180, 0], "children": [
        {"name": "foretold", "rotation": [0, 180, 0], "children": [
            {"name": "title", "size": [400, 60], "position": [0, 100], "Label": {"text": "Bite", "fontSize": 18.8}}]},
        {"name": "hidden", "children": [
            {"name": "title", "size": [400, 60], "Label": {"text": "Claw", "fontSize": 18.8}}]}]},
    {"name": "deck", "position": [300, 0], "children": [
        {"name": "card", "children": [
            {"name": "title", "size": [400, 60], "Label": {"text": "Gnaw", "fontSize": 18.8}}]}]}]})";

TEST(Proofreader, HoldsTheCardTurnedOverOnATurnedAwayDeckToTheFloor) {
    engine::Stage stage({.pixels = {1280, 720}});
    stage.Build(Decks);

    const std::string read = ReadAtRest(stage);
    EXPECT_NE(read.find("Screen/deck/foretold/title is drawn at 9.4 pixels of the 10.0 of the floor: Bite"),
              std::string::npos)
        << read;
    EXPECT_EQ(read.find("Claw"), std::string::npos) << read;
    EXPECT_EQ(read.find("Gnaw"), std::string::npos) << read;
}

// Three figures on the map wear their levels on their badges. The room that the player carries to place it
// hangs over the first, and the sign that offers to open a room pointed at over the second, as a panel opened
// for what the player points at would: both are the player's to move on. A room lying on the map over the
// third covers its level.
constexpr std::string_view CarriedRoom =
    R"({"name": "World", "Camera": {"halfHeight": 5.4}, "children": [
    {"name": "carried", "position": [-3, 0], "children": [
        {"name": "badge", "children": [
            {"name": "level", "scale": [0.01, 0.01, 1], "size": [60, 60], "Label": {"text": "3", "fontSize": 40}}]}]},
    {"name": "signed", "position": [0, 0], "children": [
        {"name": "badge", "children": [
            {"name": "level", "scale": [0.01, 0.01, 1], "size": [60, 60], "Label": {"text": "5", "fontSize": 40}}]}]},
    {"name": "laid", "position": [3, 0], "children": [
        {"name": "badge", "children": [
            {"name": "level", "scale": [0.01, 0.01, 1], "size": [60, 60], "Label": {"text": "4", "fontSize": 40}}]}]},
    {"name": "carriedRoom", "position": [-3, 0], "scale": [4, 4, 1], "children": [
        {"name": "roomPreview", "SpriteRenderer": {"sprite": "Fixtures/Probes/dot", "sortingOrder": 100}}]},
    {"name": "openPrompt", "position": [0, 0], "scale": [4, 4, 1], "children": [
        {"name": "face", "SpriteRenderer": {"sprite": "Fixtures/Probes/dot", "sortingOrder": 100}}]},
    {"name": "room", "position": [3, 0], "scale": [4, 4, 1],
     "SpriteRenderer": {"sprite": "Fixtures/Probes/dot", "sortingOrder": 100}}]})";

TEST(Proofreader, SetsAsideTheBadgesUnderTheRoomThatThePlayerCarriesOrTheSignOfARoomPointedAt) {
    engine::Stage stage({.pixels = {1280, 720}});
    stage.Build(CarriedRoom);

    const std::string read = ReadAtRest(stage);
    EXPECT_EQ(read, "Text on Page: World/laid/badge/level is covered by World/room: 4\n");
}

} // namespace
} // namespace ostrel::playtest
