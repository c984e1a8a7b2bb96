/*
 * Builds small scenes from JSON and checks the pixels they draw and the nodes found under the
 * pointer. A test places nodes with OnCanvas, InWorld or the stage itself, probes colours with
 * Shows and picks with PickedAt, then changes a component and probes again. Shows steps the stage
 * before it reads, so changes made since the last step are in the picture; PickedAt doesn't step.
 * Offsets are taken from the middle of the screen, with y pointing up.
 */
#include "engine/core/random.h"
#include "engine/render/atlas.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/canvas_group.h"
#include "engine/render/image.h"
#include "engine/render/particle_system.h"
#include "engine/render/screen_space.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/picking.h"
#include "support/pixels.h"
#include "support/stage.h"

namespace engine {
namespace {

constexpr Color Black{0, 0, 0};
constexpr Color White{1, 1, 1};
constexpr Color Red{1, 0, 0};
constexpr Color Green{0, 1, 0};
constexpr Color Blue{0, 0, 1};
constexpr Vec2 Middle{960, 540};

class SceneDrawing : public testing::Test {
protected:
    /// Builds the nodes on a canvas whose units are screen pixels.
    Node* OnCanvas(std::string_view children) {
        // The text goes through fmt, so literal braces are doubled. The children are a
        // comma-separated run of nodes without brackets of their own.
        return stage.Build(fmt::format(R"({{"Canvas": {{"mode": "Camera"}}, "children": [{}]}})", children));
    }

    /// Builds the nodes where a unit is 100 screen pixels.
    Node* InWorld(std::string_view children) {
        // A half height of 5.4 puts 10.8 units on a screen 1080 high, which gives the 100 pixels
        // to a unit.
        return stage.Build(fmt::format(R"({{"Camera": {{"halfHeight": 5.4}}, "children": [{}]}})", children));
    }

    /// Draws afresh and compares the pixels at these offsets from the middle of the screen.
    testing::AssertionResult Shows(std::initializer_list<std::pair<Vec2, Color>> probes) {
        // Each call advances the stage by one step, which matters where time counts, as with
        // particles. The first wrong probe ends the check.
        stage.Step();
        for (const auto& [offset, color] : probes) {
            if (auto result = LooksLike(stage.Pixel(Middle + offset), color); !result) {
                return result << " at " << offset.x << ", " << offset.y;
            }
        }
        return testing::AssertionSuccess();
    }

    // Gives an empty text where nothing is hit. A node without a name would look the same, so
    // nodes that a test picks are named.
    std::string PickedAt(Vec2 offset) {
        const Node* picked = PickMap().At(Middle + offset);
        return picked ? picked->Name() : "";
    }

    // Probes use a screen of 1920x1080 while the picture has 960x540 pixels, so a pixel spans two
    // units. That is why probes keep a few units away from the edges they test.
    Stage stage{{.pixels = {960, 540}}};
};

TEST_F(SceneDrawing, SpritesStandUprightOnTheirPivotWhateverWasTrimmed) {
    InWorld(R"({"name": "a", "SpriteRenderer": {"sprite": "Fixtures/Probes/quarters"}},
               {"position": [1, 0], "SpriteRenderer": {"sprite": "Fixtures/Probes/corner"}})");

    EXPECT_TRUE(Shows({{{-25, 25}, Red}, {{25, 25}, Green}, {{-25, -25}, Blue}, {{-55, 25}, Black}}));
    // The node stands at x = 100, yet its visible part begins between 244 and 256 and ends before
    // 206 in height. What was trimmed still counts for the placement; without it the green part
    // would sit around the node.
    EXPECT_TRUE(Shows({{{256, 156}, Green}, {{294, 194}, Green}, {{244, 175}, Black}, {{275, 206}, Black}}));

    stage.Find<SpriteRenderer>("a").SetFlipX(true);
    EXPECT_TRUE(Shows({{{-25, 25}, Green}, {{25, -25}, Blue}}));
}

TEST_F(SceneDrawing, TheWorldIsSortedByLayerThenOrderAndAGroupStaysTogether) {
    InWorld(R"({"name": "red", "SpriteRenderer": {"sprite": "Fixtures/Probes/dot", "color": "#ff0000",
                                                  "sortingOrder": 5}},
               {"name": "group", "SortingGroup": {"sortingOrder": 2}, "children": [
                   {"SpriteRenderer": {"sprite": "Fixtures/Probes/dot", "color": "#00ff00", "sortingOrder": 99}},
                   {"SpriteRenderer": {"sprite": "Fixtures/Probes/dot", "color": "#0000ff"}}]})");
    // The 99 counts only within the group, which takes part in the world with its own 2 and so
    // lies below the red sprite's 5.
    EXPECT_TRUE(Shows({{{0, 0}, Red}}));

    // The layer is compared before the order, so the group comes out on top even at -1. Within it
    // green still lies over blue.
    stage.Find<SortingGroup>("group").SetSorting("Monsters", -1);
    EXPECT_TRUE(Shows({{{0, 0}, Green}}));

    OnCanvas(R"({"size": 50, "Image": {}})");
    EXPECT_TRUE(Shows({{{0, 0}, White}})) << "a screen canvas lies over the world's layers";

    stage.Find<SpriteRenderer>("red").SetSortingLayer("Tooltips");
    EXPECT_TRUE(Shows({{{0, 0}, Red}}));
    EXPECT_THROW(stage.Find<SpriteRenderer>("red").SetSortingLayer("Nowhere"), Error);
}

TEST_F(SceneDrawing, MasksCutDrawingAndPickingUntilACanvasOverridesSorting) {
    OnCanvas(R"({"size": [200, 400], "Mask": {}, "children": [{"size": [400, 200], "Mask": {}, "children": [
                    {"name": "card", "size": 600, "Canvas": {"sortingOrder": 1}, "Image": {"color": "#ff0000"}}]}]},
                {"name": "cover", "size": 40, "Image": {"color": "#0000ff"}})");

    // The outer mask leaves 100 to either side and the inner one 100 up and down, so together they
    // leave a square of ±100. The two black probes each lie just beyond a different mask. The
    // card's sorting order of 1 has no effect yet, as the cover still lies over it.
    EXPECT_TRUE(Shows({{{0, 0}, Blue}, {{96, 96}, Red}, {{104, 0}, Black}, {{0, -104}, Black}}));
    EXPECT_EQ(PickedAt({0, 0}), "cover");
    EXPECT_EQ(PickedAt({96, 96}), "card");
    EXPECT_EQ(PickedAt({104, 0}), "");

    // Now the order of 1 lifts the card above the cover, and it escapes both masks: 250 is within
    // its own half size of 300.
    stage.Find<Canvas>("card").SetOverrideSorting(true);
    EXPECT_TRUE(Shows({{{0, 0}, Red}, {{250, 250}, Red}}));
    EXPECT_EQ(PickedAt({0, 0}), "card");

    stage.Find<Canvas>("card").SetEnabled(false);
    EXPECT_TRUE(Shows({{{0, 0}, Blue}, {{96, 96}, Black}}));
}

TEST_F(SceneDrawing, ImagesAreSlicedTiledOrKeptInShape) {
    OnCanvas(R"({"name": "sliced", "size": [400, 200], "Image": {"sprite": "Fixtures/Probes/frame"}},
                {"position": [400, 0], "pivot": 0, "size": [230, 100],
                 "Image": {"sprite": "Fixtures/Probes/quarters", "fill": "Tiled"}},
                {"position": [-600, 0], "size": [400, 200],
                 "Image": {"sprite": "Fixtures/Probes/quarters", "preserveAspect": true}})");

    // The left border is still red at 14 from the edge and the right one already blue at 25, so
    // the sides have widths of their own that don't stretch with the image. The next line shows
    // the same for bottom and top.
    EXPECT_TRUE(Shows({{{-186, 0}, Red}, {{-160, 0}, Blue}, {{175, 0}, Blue}, {{196, 0}, Red}}));
    EXPECT_TRUE(Shows({{{0, -86}, Red}, {{0, -70}, Blue}, {{0, 80}, Blue}, {{0, 96}, Red}}));
    // With pivot 0 the image spans 400..630. Tiles are 100 wide, so the third is cut after 30 and
    // shows only part of its left half.
    EXPECT_TRUE(Shows({{{425, 75}, Red}, {{575, 75}, Green}, {{625, 25}, Blue}, {{636, 25}, Black}}));
    // A square sprite in a box of 400x200 becomes 200x200 around x = -600, so its left edge is at
    // -700.
    EXPECT_TRUE(Shows({{{-690, 90}, Red}, {{-710, 90}, Black}}));

    stage.Find("sliced").SetSize({16, 16});
    EXPECT_TRUE(Shows({{{0, 0}, Red}, {{11, 0}, Black}})) << "borders shrink to fit";
}

TEST_F(SceneDrawing, ACardThatTurnsOverIsSqueezedAndThenMirrored) {
    OnCanvas(R"({"name": "card", "size": [300, 400], "Image": {"sprite": "Fixtures/Probes/quarters"}})");
    Node& card = stage.Find("card");

    // Turning by 60 degrees about the vertical axis halves the width, as cos 60 is 0.5. The edge
    // moves from 150 to 75, between the two probes, for picking as well as drawing.
    card.SetLocalRotation({0, 60, 0});
    EXPECT_TRUE(Shows({{{-70, 190}, Red}, {{-80, 190}, Black}}));
    EXPECT_EQ(PickedAt({-80, 190}), "");

    card.SetLocalRotation({0, 90, 0});
    EXPECT_TRUE(Shows({{{0, 100}, Black}}));

    // From behind, left and right have changed places, and the card can still be picked.
    card.SetLocalRotation({0, 180, 0});
    EXPECT_TRUE(Shows({{{-140, 190}, Green}, {{140, 190}, Red}}));
    EXPECT_EQ(PickedAt({-140, 190}), "card");
}

TEST_F(SceneDrawing, GroupsMultiplyTheirAlphaAndBlockThePointerEvenWhenFadedOut) {
    OnCanvas(R"({"name": "outer", "CanvasGroup": {"alpha": 0.5, "interactable": false}, "children": [
                    {"name": "inner", "size": 100, "CanvasGroup": {"alpha": 0.5}, "Image": {}},
                    {"name": "free", "position": [200, 0], "size": 100, "Image": {},
                     "CanvasGroup": {"ignoreParentGroups": true}}]})");

    // White at 0.5 * 0.5 over black gives 0.25. The free node leaves out the outer group, for its
    // alpha and for its interaction.
    EXPECT_TRUE(Shows({{{0, 0}, {0.25f, 0.25f, 0.25f}}, {{200, 0}, White}}));
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(stage.Find("inner")));
    EXPECT_TRUE(CanvasGroup::AllowsInteraction(stage.Find("free")));

    stage.Find<CanvasGroup>("outer").SetAlpha(0);
    EXPECT_EQ(PickedAt({0, 0}), "inner");

    stage.Find<CanvasGroup>("outer").SetBlocksRaycasts(false);
    EXPECT_EQ(PickedAt({0, 0}), "");
    EXPECT_EQ(PickedAt({200, 0}), "free");
}

TEST_F(SceneDrawing, ScreenCanvasesFollowTheScreenAndTheCamera) {
    const Camera* camera = stage.Build<Camera>(R"({"position": [3, 1], "Camera": {}})");
    const auto pinOn = [&](std::string_view mode) {
        // The anchor is the top right corner and the scale turns the offset of -400, -200 into
        // -300, -150 pixels.
        constexpr std::string_view Json = R"({{"Canvas": {{"mode": "{}", "scaleFactor": 0.75}},
            "children": [{{"anchor": [1, 1], "position": [-400, -200]}}]}})";
        return stage.Build(fmt::format(Json, mode))->Child(0);
    };
    Node* inPixels = pinOn("Overlay");
    Node* inWorld = pinOn("Camera");
    const auto near = [](Vec2 found, Vec2 wanted) { return glm::distance(found, wanted) < 0.01f; };

    stage.Resize({2400, 1080});

    // On a screen of 2400x1080 the corner less 300 and 150 is 2100, 930. That is 900 and 390 from
    // the middle, and a camera showing 10 units over 1080 pixels has 108 to a unit, hence the
    // world position beside it. Both canvases existed before the resize, so they have to follow
    // it.
    EXPECT_TRUE(near(inPixels->WorldPosition(), {2100, 930}));
    EXPECT_TRUE(near(inWorld->WorldPosition(), {3 + 900 / 108.0f, 1 + 390 / 108.0f}));
    EXPECT_TRUE(near(ScreenPositionOf(*inPixels), ScreenPositionOf(*inWorld)));
    EXPECT_TRUE(near(camera->WorldToViewport(inWorld->WorldPosition()), {2100 / 2400.0f, 930 / 1080.0f}));
    EXPECT_TRUE(near(camera->ViewportToWorld(Vec2(0.5f, 0)), {3, -4}));

    MoveToScreenPosition(*inWorld, {1200, 540});
    EXPECT_TRUE(near(inWorld->WorldPosition(), {3, 1}));
}

TEST_F(SceneDrawing, ABurstPlaysOnAnotherNodeAndEndsWithoutTouchingTheDeal) {
    OnCanvas(
        R"({"name": "emitter", "ParticleSystem": {"burst": {"colors": "#ff0000", "count": 3, "lifetime": 1,
                    "size": 40, "speed": 600, "direction": 90}}},
                {"name": "target", "position": [300, 0]})");
    // A copy of the shared generator, not a reference. If the particles drew numbers from the
    // shared one, the next values of the two would differ at the end.
    Random untouched = Rng();

    stage.Find<ParticleSystem>("emitter").PlayOn(stage.Find("target"));
    stage.RunFor(0.5f);
    // Half a second at 600 upwards carries the particles 300 above the target. Nothing may appear
    // above the emitter, whose settings they use.
    EXPECT_TRUE(Shows({{{300, 305}, Red}, {{0, 305}, Black}, {{300, 0}, Black}}));

    stage.RunFor(0.6f);
    // In all 1.1 seconds have passed, more than the lifetime of 1. The target was built without a
    // ParticleSystem; PlayOn gave it one.
    EXPECT_FALSE(stage.Find<ParticleSystem>("target").IsPlaying());
    EXPECT_EQ(Rng().Value(), untouched.Value());
}

TEST_F(SceneDrawing, ARoomThatIsHalfDrawnInHasItsWholeOutlineAndNoFloor) {
    // The red background tells places where nothing is drawn from the black outline.
    stage.Build(R"({"Camera": {"halfHeight": 5.4, "background": "#ff0000"}, "name": "room",
        "SpriteRenderer": {"sprite": "Fixtures/Probes/room", "material": "Render/Materials/TileDrawCG"}})");
    // The reference stays in use: values set through it show at the next step without being
    // assigned back.
    ShaderValues& values = stage.Find<SpriteRenderer>("room").OwnValues();
    EXPECT_TRUE(Shows({{{40, 0}, Black}, {{0, 0}, White}}));

    values.Set("_Amount", 0.495f);
    EXPECT_TRUE(Shows({{{40, 0}, Black}, {{-40, 0}, Black}, {{2, -40}, Black}, {{-20, 20}, Red}}));

    values.Set("_Amount", 0.0f);
    EXPECT_TRUE(Shows({{{40, 0}, Red}, {{-2, -40}, Red}}));
}

TEST_F(SceneDrawing, ASpriteIsTheSamePictureByFileKeyAndInItsAtlas) {
    const SpritePtr byKey = stage.Assets().Get<Sprite>("Assets/Sprites/Fixtures/Loose/quarters.png");
    const SpritePtr inAtlas = stage.Assets().Get<Atlas>("Sprites/Fixtures/Probes")->Find("quarters");

    EXPECT_EQ(byKey->AssetName(), "quarters");
    // Both ways have to lead to one texture and one area in it, so that the picture isn't loaded
    // twice.
    EXPECT_EQ(byKey->texture, inAtlas->texture);
    EXPECT_EQ(byKey->uv, inAtlas->uv);
    EXPECT_TRUE(byKey->texture->Pixels().empty());
    EXPECT_THROW(stage.Assets().Get<Sprite>("Fixtures/Probes/absent"), Error);
}

} // namespace
} // namespace engine
