/*
 * Checks the prefab and atlas caches, the platform rule and the fader in a small stage that the
 * tests step by hand. A load is answered during a later step, while a stored asset answers within
 * the request itself, so where the steps stand decides what each check proves. The fader tests
 * share a fixture that counts how often a fade reports its end.
 */
#include "app/atlas_cache.h"
#include "app/prefab_cache.h"
#include "app/project_settings.h"
#include "app/widgets/fader.h"
#include "support/stage.h"

namespace ostrel {
namespace {

TEST(Caches, RequestsJoinAndAStoredNameAnswersAtOnceUntilCleanup) {
    Stage stage;
    std::string heard;
    const auto request = [&](char mark, const char* name, Retention retention) {
        PrefabCache::LoadPrefabCallback(
            "UI", name, [&heard, mark](const auto&) { heard += mark; }, retention);
    };

    request('a', "Panel", Retention::Unloadable);
    request('b', "Button", Retention::Permanent);
    request('c', "Panel", Retention::Unloadable);
    EXPECT_EQ(heard, "");
    stage.Step();
    request('d', "Panel", Retention::Unloadable);
    // The third request joined the load of the first and is answered with it, ahead of the button.
    // The fourth finds the panel stored and needs no step.
    EXPECT_EQ(heard, "acbd");

    PrefabCache::Cleanup();
    EXPECT_FALSE(PrefabCache::getPrefab("Panel"));
    request('e', "Panel", Retention::Unloadable);
    // The button was kept as permanent, so it answers at once, although this request says
    // Unloadable. The panel has to load again, which puts f before e.
    request('f', "Button", Retention::Unloadable);
    stage.Step();
    EXPECT_EQ(heard, "acbdfe");
}

TEST(Caches, AFailedLoadCallsNobodyAndEndsTheGameUnlessThereIsAFallback) {
    Stage stage;
    const auto loaded = [](const auto&) { ADD_FAILURE(); };
    bool fellBack = false;
    PrefabCache::LoadPrefabCallback("UI", "Nothing", loaded, Retention::Unloadable, [&] { fellBack = true; });
    stage.Step();
    EXPECT_TRUE(fellBack);

    AtlasCache::LoadAtlasCallback("Assets/Sprites/UI/Nothing.spriteatlas", loaded);
    // The error comes out of the step, not out of the request above.
    EXPECT_THROW(stage.Step(), engine::Error);
}

TEST(Caches, PaperGoesOnTheCopyOfAMaterialAndNotOnItsAsset) {
    constexpr const char* Key = "Assets/Render/Materials/TileDrawCG.mat";
    Stage stage;
    const auto asset = stage.Assets().Get<engine::Material>(Key);
    // This is a copy, since the asset's own values are what might change below.
    const engine::ShaderValues authored = asset->values;
    AtlasCache::LoadMaterialCallback(Key, {});
    AtlasCache::LoadSpriteCallback("Assets/Sprites/Maps/grid3.png", [](const auto&) {});
    stage.Step();

    AtlasCache::SetPaper(3);
    AtlasCache::SetPaper(4);
    EXPECT_EQ(*AtlasCache::getMaterial("TileDrawCG")->values.Find("_GridTex"),
              engine::ShaderValues::Value(AtlasCache::getSprite("Maps/grid3")->texture));
    EXPECT_EQ(asset->values, authored);
}

// The density limit of 300 is inclusive, an upright phone counts like one on its side, and a
// height of zero gives a tablet whatever the density.
TEST(Platform, FollowsShapeAndDensity) {
    for (const auto& [pixels, dpi, expected] :
         {std::tuple(engine::Int2(2400, 1080), 96.0f, Platform::MOBILE),
          std::tuple(engine::Int2(1080, 2400), 96.0f, Platform::MOBILE),
          std::tuple(engine::Int2(1920, 1080), 299.0f, Platform::TABLET),
          std::tuple(engine::Int2(1920, 1080), 300.0f, Platform::MOBILE),
          std::tuple(engine::Int2(1920, 0), 400.0f, Platform::TABLET)}) {
        EXPECT_EQ(PlatformOf({.pixels = pixels, .dpi = dpi}), expected) << pixels.x << ' ' << dpi;
    }
}

class FaderTest : public testing::Test {
protected:
    FaderTest() {
        fader->fadeCallback.Add([this] { ++ends; });
    }

    Stage stage;
    // Built from the stage, so it must be declared after it.
    engine::Ref<Fader> fader = stage.Build<Fader>(R"({"CanvasGroup":{},"Fader":{"canvas_group":true}})");
    int ends = 0;
};

TEST_F(FaderTest, HoldsThroughItsDelayAndIgnoresASecondFadeToTheSameTarget) {
    fader->FadeTo(1.0f, 0.0f, 1.0f, {.delay = 0.5f, .disableOnComplete = true});
    stage.RunFor(0.5f);
    EXPECT_EQ(fader->Alpha(), 1.0f);

    // Had this been obeyed, the alpha would drop to 0 at once. Halfway through the first fade it
    // must read 0.5 instead.
    fader->FadeTo(0.2f, 0.0f, 0.0f);
    stage.RunFor(0.5f);
    EXPECT_NEAR(fader->Alpha(), 0.5f, 1e-4f);

    stage.RunFor(0.5f);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(fader->Self().IsActive());
}

TEST_F(FaderTest, AFadeOfNoTimeEndsOnTheNextStepAndItsHookMayStartAnother) {
    fader->fadeCallback.Add([this] { fader->FadeTo(0.25f, 1.0f, 1.0f); });
    fader->FadeTo(1.0f, 0.0f, 0.0f);
    stage.Step();

    // The first fade has ended and the second has only set its starting alpha, hence one end and
    // 0.25.
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(fader->Alpha(), 0.25f);
}

TEST_F(FaderTest, PingPongReportsOnlyAfterTheWayBack) {
    // Half a second out, a quarter of waiting and half a second back make 1.25 s, so the first
    // check falls at 0.75 s with the way back still to come.
    fader->PingPong(0.0f, 1.0f, 0.5f, 0.25f);
    stage.RunFor(0.75f);
    EXPECT_EQ(fader->Alpha(), 1.0f);
    EXPECT_EQ(ends, 0);

    stage.RunFor(0.5f);
    EXPECT_EQ(fader->Alpha(), 0.0f);
    EXPECT_EQ(ends, 1);
}

} // namespace
} // namespace ostrel
