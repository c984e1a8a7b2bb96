/*
 * Exercises the interface widgets one at a time and checks what they show, fire or measure. A test
 * builds a bare Stage, or a Shell where it needs pointers, prefabs or resizing, puts the widget on
 * a node and changes something, then lets the game step before it reads the result. Those steps
 * matter, because hiding, swinging, fitting and frame changes happen over game time. Many tests
 * walk a table of cases, with the expected result written beside the input.
 */
#include "app/atlas_cache.h"
#include "app/shell_fixture.h"
#include "app/widgets/event_triggers.h"
#include "app/widgets/fitters.h"
#include "app/widgets/force_on_screen.h"
#include "app/widgets/frame.h"
#include "app/widgets/frame_cycle_animation.h"
#include "app/widgets/message_scroll.h"
#include "app/widgets/relays.h"
#include "app/widgets/sway.h"
#include "app/widgets/tooltip.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/render/screen_space.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_scaler.h"

namespace ostrel {
namespace {

// Makes a root node for widgets to hang on. The scaler is part of it because the fitter test reads
// the match value that is set there.
engine::Node* AddScreen(Stage& stage) {
    engine::Node* screen = stage.GetWorld().CreateNode("screen");
    screen->Add<engine::Canvas>()->SetMode(engine::CanvasMode::Camera);
    screen->Add<engine::CanvasScaler>();
    return screen;
}

// The mouse hovers before it presses, so enter comes first; a touch has no hover until the tap
// gives it one, so enter follows down. With a tolerance of 10, a travel of 0 is a click and 12 is
// a miss. HoverExclusive turns even a still tap into a hover and a miss, while HoverInclusive
// gives both the click and the hover.
TEST(SelectableEventTrigger, TurnsTapsIntoClicksAndHovers) {
    using enum SelectableEventTrigger::TapBehaviour;
    struct Case {
        PointerKind pointer;
        SelectableEventTrigger::TapBehaviour tapAsHover;
        float travel;
        std::string heard;
    };

    // Each is a press on the control, and then one somewhere else.
    for (const Case& test : std::vector<Case>{
             {PointerKind::Mouse, None, 0, "enter down click exit "},
             {PointerKind::Mouse, None, 12, "enter down miss exit "},
             {PointerKind::Touch, HoverExclusive, 0, "down enter miss exit "},
             {PointerKind::Touch, HoverInclusive, 0, "down click enter exit "},
             {PointerKind::Touch, HoverInclusive, 12, "down enter miss exit "},
         }) {
        Shell game({.pointer = test.pointer});
        engine::Node* control = AddScreen(game)->CreateChild("control");
        // Much wider than the longest travel, so the pointer is still on the control when
        // released, and a miss comes from the tolerance alone.
        control->SetSize(engine::Vec2(300.0f));
        control->Add<engine::Image>();

        auto* trigger = control->Add<SelectableEventTrigger>();
        trigger->PointerUpAsClick = true;
        trigger->upClicktollerance = 10.0f;
        trigger->tapAsHover = test.tapAsHover;

        std::string heard;
        trigger->onPointerEnter.Add([&] { heard += "enter "; });
        trigger->onPointerExit.Add([&] { heard += "exit "; });
        trigger->onPointerDown.Add([&] { heard += "down "; });
        trigger->onPointerUp.Add([&] { heard += "click "; });
        trigger->onPointerUpNonClick.Add([&] { heard += "miss "; });

        game.Press(control);
        game.MoveTo(engine::ScreenPositionOf(*control) + engine::Vec2(test.travel, 0.0f));
        game.Release();
        game.Step(5);
        // The press somewhere else, which is what ends a hover left by touch.
        game.Tap(engine::Vec2(1900.0f, 20.0f));
        EXPECT_EQ(heard, test.heard);
    }
}

// The name "both" is in the two lists, and the plain trigger wins, dropping the x. "say:a:b"
// passes only the part between the first two colons, and just one of the two "say" entries hears
// it. "say" alone passes an empty word, and an unknown name fires nothing.
TEST(AnimationTriggerRelay, FiresOnlyTheFirstMatchAndPrefersAPlainTrigger) {
    Stage stage;
    auto* relay = stage.GetWorld().CreateNode("relay")->Add<AnimationTriggerRelay>();
    std::string heard;
    relay->triggers.push_back({.name = "both"});
    relay->triggers[0].trigger.Add([&] { heard += "plain "; });
    for (const char* name : {"both", "say", "say"}) {
        relay->argTriggers.push_back({.name = name});
        relay->argTriggers.back().trigger.Add([&](const std::string& word) { heard += "[" + word + "] "; });
    }

    for (const char* call : {"both:x", "say:a:b", "say", "unknown"}) {
        relay->InvokeNamedTrigger(call);
    }
    EXPECT_EQ(heard, "plain [a] [] ");
}

TEST(MessageScroll, HidesAtTheTimeOfEachMessageUnlessHiddenFirst) {
    Shell game;
    auto* banner = game.Instantiate<MessageScroll>("UI/MessageScroll", AddScreen(game));

    banner->SetMessage("First", 0.2f, 3.0f);
    game.RunFor(1.0f);
    banner->SetMessage("The goblin goes first!", 0.2f, 3.0f);
    game.RunFor(1.9f);
    game.Snap("banner");
    EXPECT_TRUE(game.Shows("goblin goes"));
    game.RunFor(0.5f);
    EXPECT_FALSE(game.Shows("goblin goes"));

    // Moves on to 4.4 seconds, when the second message's own time has passed too and cannot
    // disturb what follows.
    game.RunFor(1.0f);
    banner->SetMessage("Cancelled", 0.2f, 1.0f);
    // Drops the pending hide of "Cancelled", which would otherwise take down the next message
    // after a second. A time of 0 sets no hide at all.
    banner->Hide();
    banner->SetMessage("Stays", 0.2f, 0.0f);
    game.RunFor(5.0f);
    EXPECT_TRUE(game.Shows("Stays"));
}

// A {Trait:...} token ends the text where it stands, and the badge appears only if the trait is
// known: Burn gives one, Nonsense cuts the text but gives none. Crone1 is not read as a token, so
// its text is left whole.
TEST(Tooltip, DrawsHeartsAndEndsItsTextAtATraitToken) {
    Shell game;
    auto* tooltip = game.Instantiate<Tooltip>("UI/Tooltip", AddScreen(game));
    // Held by reference, so each comparison below reads the label as it is at that moment.
    const auto& body = tooltip->Self().Find("text")->Get<engine::Label>()->Text();
    const engine::Node& badge = *tooltip->Self().Find("bodytrait");

    for (const auto& [text, shown, hasBadge] : {
             std::tuple{"Lose 1{hp}", "Lose 1<sprite=0>", false},
             {"Gain {Trait:Burn} and {Trait:Wise}", "Gain ", true},
             {"Gain {Trait:Nonsense}.", "Gain ", false},
             {"{Trait:Crone1} stays", "{Trait:Crone1} stays", false},
         }) {
        tooltip->SetTooltip(text, "Title");
        EXPECT_EQ(body, shown);
        EXPECT_EQ(badge.IsActiveSelf(), hasBadge) << text;
        // Filling a tooltip does not show it; that takes a call to Show.
        EXPECT_FALSE(tooltip->IsShowing());
    }

    tooltip->SetTooltip(
        "Whenever this fighter loses {hp}, the next attack that it makes deals one more damage.",
        "Short temper");
    tooltip->Show();
    game.RunFor(0.3f);
    game.Snap("tooltip");
    EXPECT_EQ(tooltip->Self().LocalScale().x, 1.0f);

    // In Japanese the heart gets markup of its own, at half size and raised. Without a title the
    // plate is hidden.
    PlayerSettings()->SetLocale(LOCALE::JA);
    tooltip->SetTooltip("{hp}", std::nullopt);
    EXPECT_EQ(body, "<size=50%>    <voffset=0.15em><sprite=0></voffset></size>");
    EXPECT_FALSE(tooltip->Self().Find("plate")->IsActiveSelf());
}

// A text of many lines makes the panel taller rather than smaller or spilling, and a panel hung from its top
// edge grows downwards; a short text leaves the panel as it was made.
TEST(Tooltip, GrowsToHoldItsTextAtFullSize) {
    Shell game;
    engine::Node* screen = AddScreen(game);
    const std::string lines = "+1 Growth<BR>+1 Arcane<BR>+1 {hp}<BR>Confused<BR>+1 Blade";

    struct Case {
        std::string text;
        engine::Vec2 pivot;
        TooltipOptions options;
        bool grows;
    };
    for (const Case& each :
         {Case{"Heal 2", {0.5f, 0.5f}, {}, false}, Case{lines, {0.5f, 0.5f}, {}, true},
          Case{lines, {0.5f, 1.0f}, {}, true}, Case{lines, {0.5f, 1.0f}, {.fontSize = 30.0f}, true}}) {
        SCOPED_TRACE(each.text + (each.pivot.y > 0.5f ? ", hung" : ""));
        auto* tooltip = game.Instantiate<Tooltip>("UI/Tooltip", screen);
        tooltip->Self().SetPivot(each.pivot);
        // Returns the screen rectangle after 0.3 seconds, so that the panel is measured once it
        // has appeared.
        const auto show = [&](const std::string& text, const TooltipOptions& options) {
            tooltip->SetTooltip(text, "Toadstool", options);
            tooltip->Show();
            game.RunFor(0.3f);
            return engine::ScreenRectOf(*tooltip->Self().Find("visuals"));
        };
        const float madeHeight = tooltip->Height();
        // The baseline: the same panel with a short text, at the same pivot.
        const engine::Rect made = show("Heal", {});
        const engine::Rect shown = show(each.text, each.options);
        auto* text = tooltip->Self().Find("text")->Get<engine::Label>();

        EXPECT_EQ(tooltip->Height() > madeHeight, each.grows);
        // A whole pixel of slack keeps rounding from counting as growth.
        EXPECT_EQ(shown.Size().y > made.Size().y + 1.0f, each.grows);
        EXPECT_FALSE(text->Overflows());
        // The text must stand at its largest automatic size, or at the 30 that the last case
        // fixes, which shows that the panel grew and the letters did not shrink.
        EXPECT_FLOAT_EQ(text->FittedFontSize(), text->AutoSize() ? text->Format().maxSize : 30.0f);
        // A pivot of 1 is the top edge, which must stay where it was while the bottom moves down.
        if (each.pivot.y > 0.5f) {
            EXPECT_NEAR(shown.max.y, made.max.y, 1.0f);
        }
        tooltip->Self().Destroy();
    }
}

// Each tooltip becomes the parent of the next, so the fourth hangs under three others, the second
// of which already shows Wise, and it stays unfilled. The third is filled although the first has
// the same token.
TEST(Tooltip, LeavesOutTheTooltipOfABadgeThatIsAlreadyShownAboveIt) {
    Shell game;
    engine::Node* parent = AddScreen(game);

    for (const auto& [text, filled] : {std::pair{"{Trait:Burn}", true},
                                       {"{Trait:Wise}", true},
                                       {"{Trait:Burn}", true},
                                       {"{Trait:Wise}", false}}) {
        auto* tooltip = game.Instantiate<Tooltip>("UI/Tooltip", parent);
        tooltip->SetTooltip(text, std::nullopt);
        EXPECT_EQ(tooltip->Initialised(), filled);
        parent = &tooltip->Self();
    }
}

// The window is 640 pixels wide, yet the points run up to 1621, as they are counted in logical
// pixels. 301 lies inside the limits on both axes, 1621 is beyond the right one and 681 beyond the
// upper one.
TEST(Frame, MeasuresItsLimitsInLogicalPixelsOfThePresentShape) {
    Shell game({.pixels = {640, 360}});
    const auto world = [](float x, float y) {
        return engine::Camera::Main()->ScreenToWorld(engine::Vec2(x, y));
    };

    EXPECT_TRUE(Frame::isPointInScreenLimits(world(301, 301)));
    EXPECT_FALSE(Frame::isPointInScreenLimits(world(1621, 301)));
    EXPECT_FALSE(Frame::isPointInScreenLimits(world(301, 681)));
    EXPECT_LT(glm::distance(Frame::GetTileOnScreenPosition(world(100, 500)), world(200, 0)), 0.001f);

    game.Resize({2400, 1080});
    // The wider shape moves the right limit outwards, so the point refused above is now inside.
    EXPECT_TRUE(Frame::isPointInScreenLimits(world(1621, 301)));

    game.Manager().frame->SetMode(OstrelMode::Ironman);
    game.Manager().frame->ShowBase(0.0f);
    game.Step(2);
    game.Snap("iron_frame");
    EXPECT_EQ(game.Find("framebase").AnchoredPosition().y, 0.0f);
}

TEST(Sway, SwingsAboutItsRestingPlaceAndIsPutBackThere) {
    Stage stage;
    // Resting at y 10 with a range of 2, it should swing between 8 and 12.
    auto* sway = stage.Build<Sway>(
        R"({"position": [3, 10], "Sway": {"type": "Vertical", "range": 2, "speed": 6, "mod_range": 0}})");

    float lowest = 10.0f;
    float highest = 10.0f;
    for (int step = 0; step < 100; ++step) {
        stage.Step();
        lowest = std::min(lowest, sway->Self().LocalPosition().y);
        highest = std::max(highest, sway->Self().LocalPosition().y);
    }
    EXPECT_NEAR(lowest, 8.0f, 0.01f);
    EXPECT_NEAR(highest, 12.0f, 0.01f);

    sway->Reset();
    // Compared exactly: Reset puts back the resting place itself, wherever the swing had got to.
    EXPECT_EQ(sway->Self().LocalPosition(), engine::Vec3(3.0f, 10.0f, 0.0f));
}

// The anchor stands beyond the right edge, so the panel is pulled back until its own right edge
// meets 1920, with its height left alone. The 4:3 screen is 0.75 times as wide for its height as a
// 16:9 one (1.333 / 1.778), and the panel shrinks by that factor.
TEST(ForceOnScreen, BringsAPanelBackIntoViewAndShrinksItOnANarrowScreen) {
    Shell game;
    engine::Node* anchor = game.GetWorld().CreateNode("anchor");
    anchor->SetLocalPosition(engine::Vec2(20.0f, 1.0f));
    engine::Node* panel = anchor->CreateChild("panel");
    panel->SetSize(engine::Vec2(2.0f));
    panel->Add<ForceOnScreen>();

    game.RunFor(2.0f);
    EXPECT_NEAR(engine::ScreenRectOf(*panel).max.x, 1920.0f, 0.5f);
    EXPECT_NEAR(panel->WorldPosition().y, 1.0f, 0.001f);

    game.Resize({1024, 768});
    game.RunFor(2.0f);
    EXPECT_FLOAT_EQ(panel->LocalScale().x, 0.75f);
    EXPECT_NEAR(engine::ScreenRectOf(*panel).max.x, engine::ScreenSize().x, 0.5f);
}

// Height rules on screens of 16:9 or wider, width on narrower ones such as 2048 by 1536. The
// square keeps its height of 100 and gives up its width of 200, whatever the screen.
TEST(Fitters, FollowTheShapeOfTheScreen) {
    Shell game;
    engine::Node* screen = AddScreen(game);
    screen->Add<CanvasAspectFitter>();
    engine::Node* box = screen->CreateChild("box");
    auto* boxFitter = box->Add<AspectRatioFitterAuto>();
    boxFitter->SetAspectRatio(1.7777778f);
    engine::Node* square = screen->CreateChild("square");
    square->SetSize({200.0f, 100.0f});
    square->Add<RectLockAspect>()->SetLockHeight(true);

    for (const auto& [pixels, match, mode] :
         {std::tuple(engine::Int2(1920, 1080), 1.0f, engine::AspectFitter::Mode::HeightControlsWidth),
          std::tuple(engine::Int2(2400, 1080), 1.0f, engine::AspectFitter::Mode::HeightControlsWidth),
          std::tuple(engine::Int2(2048, 1536), 0.0f, engine::AspectFitter::Mode::WidthControlsHeight)}) {
        game.Resize(pixels);
        game.Step(2);
        EXPECT_EQ(screen->Get<engine::CanvasScaler>()->Match(), match) << pixels.x;
        EXPECT_EQ(boxFitter->CurrentMode(), mode) << pixels.x;
        EXPECT_EQ(square->Size(), engine::Vec2(100.0f)) << pixels.x;
    }
}

TEST(FrameCycleAnimation, StopsOnItsLastFrameAndWhenSetUpWithoutAnAtlasOrASprite) {
    Shell game;
    AtlasCache::LoadAtlasCallback("Assets/Sprites/Treasure/Dynamite.spriteatlas", {});
    // The atlas has to be in the cache before Enable and getAtlasSprite look for frames in it.
    game.Step();

    engine::Node* node = game.GetWorld().CreateNode("fuse");
    auto* renderer = node->Add<engine::SpriteRenderer>();
    auto* frames = node->Add<FrameCycleAnimation>();
    frames->Enable({.atlasName = "Dynamite", .spriteName = "Dynamite", .loopAnim = false});
    EXPECT_EQ(renderer->GetSprite(), AtlasCache::getAtlasSprite("Dynamite", "Dynamite_0"));
    game.RunFor(2.0f);
    EXPECT_FALSE(frames->IsAnimating());
    // Frames are named by the sprite and an index from 0, and without a loop the last one stays
    // up.
    EXPECT_EQ(renderer->GetSprite(), AtlasCache::getAtlasSprite("Dynamite", "Dynamite_3"));

    // Set up again without an atlas, or without a sprite to name its frames, it stops.
    for (const auto& [atlas, sprite] : {std::pair("", "Dynamite"), {"Dynamite", ""}}) {
        renderer->SetSprite(nullptr);
        frames->Enable({.atlasName = "Dynamite", .spriteName = "Dynamite"});
        ASSERT_TRUE(frames->IsAnimating());
        // Cleared while the good animation is running: if that went on after the second Enable, it
        // would put a sprite back within the second that follows.
        renderer->SetSprite(nullptr);
        frames->Enable({.atlasName = atlas, .spriteName = sprite});
        game.RunFor(1.0f);
        EXPECT_FALSE(frames->IsAnimating()) << atlas << sprite;
        EXPECT_EQ(renderer->GetSprite(), nullptr) << atlas << sprite;
    }
}

} // namespace
} // namespace ostrel
