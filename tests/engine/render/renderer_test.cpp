/*
 * Draws small hand-built lists of textured quads and compares the result with known colours, with
 * the same list drawn from scratch, or with an earlier list. Textures and quads go into a
 * DrawList, which is then shown by a Renderer, captured by an Offscreen or arranged by a Batcher.
 * Where an Offscreen is kept over several captures, a new one often draws the same list beside it,
 * so that whatever the kept one reuses must not show in the pixels. Lists are given materials by
 * address, so a material has to stay alive while a list that names it is in use.
 */
#include "engine/core/error.h"
#include "engine/platform/files.h"
#include "engine/render/batcher.h"
#include "engine/render/material.h"
#include "engine/render/offscreen.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "support/pixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <set>

namespace engine {
namespace {

// The size of the lists from EmptyList in their own units, mostly used as the pixel size too.
// Passing Screen * 2 as the pixels draws the same list at two pixels to a unit.
constexpr Int2 Screen{256, 128};
constexpr Color Black{0, 0, 0};
constexpr Color White{1, 1, 1};
constexpr Color Red{1, 0, 0};

DrawList EmptyList(Color background = Black) {
    DrawList list;
    list.Reset(Screen, background);
    return list;
}

// A Distance texel takes one byte and an Rgba texel four, so eight bytes make a row of eight or of
// two. For Rgba the count has to be a multiple of four: the division drops a remainder, and the
// width would then no longer match the bytes written.
std::shared_ptr<Texture> Row(Texture::Format format, const std::vector<std::uint8_t>& texels) {
    const Int2 size{texels.size() / (format == Texture::Format::Rgba ? 4 : 1), 1};
    auto texture = Texture::Blank(size, format);
    texture->Write({0, 0}, size, texels);
    return texture;
}

// Only the corners are set, so uv and colour keep the defaults of Quad. The colours the tests
// expect rest on those defaults showing the whole texture untinted.
Quad Covering(const Rect& rect) {
    return {.corners = Quad::CornersOf(rect)};
}

Material Shading(std::string source) {
    auto shader = std::make_shared<Shader>();
    shader->source = std::move(source);

    Material material;
    material.shader = shader;
    return material;
}

// Reports the whole target as drawn without drawing anything, so what a test sees is Show's own
// decision on whether a list needs drawing.
class BlindRenderer : public Renderer {
    PixelArea Draw(const DrawList&, Int2 pixels, const DrawList*, bool) override { return {{0, 0}, pixels}; }
};

TEST(Renderer, DrawsAgainOnlyWhenThePictureWouldDiffer) {
    BlindRenderer renderer;
    auto texture = Row(Texture::Format::Distance, {0, 255});
    Material material = Shading("");
    float left = 0;

    // Builds a new list on each call, so a repeat has to be recognised by its contents. The
    // captures are by reference: changes to left, the texture or the material count from the next
    // call on.
    const auto draws = [&](Int2 pixels = Screen) {
        DrawList list = EmptyList();
        list.SetMaterial(&material);
        list.Add(*texture, Covering({{0, 0}, {10, 10}}));
        list.Add(*texture, Covering(Rect::FromCorner({left, 0}, {10, 10})));
        return renderer.Show(list, pixels).has_value();
    };

    EXPECT_TRUE(draws());
    EXPECT_FALSE(draws());

    // The second quad goes from 0..10 to -100..-90. It is no longer visible, but the pixels it
    // leaves have to be drawn again. The next move, to -200..-190, begins and ends outside the
    // screen.
    left = -100;
    EXPECT_TRUE(draws());
    left = -200;
    EXPECT_FALSE(draws()) << "it moved off screen only";

    // The quads are the same as in the last list; only a texel behind them differs.
    texture->Write({0, 0}, {1, 1}, std::array<std::uint8_t, 1>{9});
    EXPECT_TRUE(draws());

    // The list names the same material by the same address, so the change has to be noticed in its
    // values.
    material.values.Set("_Amount", 0.5f);
    EXPECT_TRUE(draws());
    EXPECT_FALSE(draws());

    // After Invalidate a draw is due although nothing changed. The call after that differs in its
    // pixel size alone, 512x256 in place of 256x128.
    renderer.Invalidate();
    EXPECT_TRUE(draws());
    EXPECT_TRUE(draws(Screen * 2));
}

TEST(Renderer, DrawsAgainOnlyWhatChangedAndGivesTheSamePictureAsAWholeFrame) {
    const auto page = Row(Texture::Format::Rgba, {255, 0, 0, 255, 0, 0, 255, 255});
    const auto shape = Row(Texture::Format::Distance, {96, 160});
    const auto frame = [&](float left, Color tint) {
        DrawList list = EmptyList({0.2f, 0.2f, 0.2f});
        list.Add(*page, Covering({{0, 0}, {256, 60}}));
        list.Add(*page, Covering(Rect::FromCorner({left, 20}, {30, 90})));
        list.Add(*shape, {.corners = Quad::CornersOf({{100, 10}, {200, 120}}), .color = tint});
        return list;
    };

    const DrawList first = frame(10, White);
    const DrawList moved = frame(50, White);
    const DrawList recoloured = frame(50, Red);
    // The moved quad covered 10..40 across and now covers 50..80, both at 20..110 down, so the
    // change is the box around both places, 10..80 by 20..110. The old place has to be in it, or
    // the quad would leave a trace there.
    const Rect changed = *moved.ChangedSince(first);
    EXPECT_EQ(changed.min, Vec2(10, 20));
    EXPECT_EQ(changed.max, Vec2(80, 110));
    // An empty rectangle says that nothing differs, and nullopt that no smaller part can be named.
    // Callers have to tell the two apart.
    EXPECT_EQ(moved.ChangedSince(moved), Rect{});
    EXPECT_EQ(moved.ChangedSince(EmptyList()), std::nullopt) << "another background";

    // From the second capture on, kept can reuse its earlier pixels. The last step changes only
    // the tint of the shape, which lies over the page, so redrawing that part must bring back what
    // is beneath it as well. The bytes have to be equal, not just close.
    Offscreen kept;
    kept.Capture(first, Screen);
    kept.Capture(moved, Screen);
    const Picture partly = kept.Capture(recoloured, Screen);
    const Picture wholly = Offscreen().Capture(recoloured, Screen);
    EXPECT_EQ(partly.bytes, wholly.bytes);
}

TEST(Renderer, APictureShownAtHalfItsSizeLooksTheSameAndSharpensWhenTheWindowGrows) {
    // Neither side divides by two, so the smaller levels can't be plain averages of whole 2x2
    // blocks. The fixed seed keeps the noise the same on every run, and noise makes a wrong level
    // or a small shift visible.
    Picture noise{.size = {65, 47}};
    std::minstd_rand random(3);
    for (int i = 0; i < noise.size.x * noise.size.y; ++i) {
        const auto value = static_cast<std::uint8_t>(random());
        noise.bytes.insert(noise.bytes.end(), {value, static_cast<std::uint8_t>(value * 7), 90, 255});
    }
    const TemporaryFolder folder;
    const auto file = folder.Path() / "noise.png";
    noise.SavePng(file);
    const auto texture = Texture::FromPng(file);

    // At one pixel to two texels its full-size level is never sampled; at one to one it is.
    const auto shown = [&](float size) {
        DrawList list = EmptyList();
        list.Add(*texture, Covering(Rect::FromCorner({10, 10}, Vec2(noise.size) * size)));
        return list;
    };

    // Held without its full-size level at first, and with it at first.
    const Picture halfFirst = Offscreen().Capture(shown(0.5f), Screen);
    // Drawing at full size first makes this Offscreen hold the full-size level before it is asked
    // for the half, which halfFirst never needed.
    Offscreen wholeFirst;
    wholeFirst.Capture(shown(1), Screen);
    const Picture fromWhole = wholeFirst.Capture(shown(0.5f), Screen);
    ASSERT_EQ(halfFirst.bytes.size(), fromWhole.bytes.size());
    int furthest = 0;
    for (size_t i = 0; i < halfFirst.bytes.size(); ++i) {
        // The bytes are promoted to int before the subtraction, so the difference can be negative
        // and abs gives the true distance.
        furthest = std::max(furthest, std::abs(halfFirst.bytes[i] - fromWhole.bytes[i]));
    }
    EXPECT_LE(furthest, 2) << "the same picture, but for rounding";

    // The list stays the same and only the pixels double: 65 texels on 32.5 units take 65 pixels
    // at two to a unit. The copy made for the first capture is then too small and has to be
    // replaced by a sharper one.
    Offscreen growing;
    growing.Capture(shown(0.5f), Screen);
    const Picture grown = growing.Capture(shown(0.5f), Screen * 2);
    EXPECT_EQ(grown.bytes, Offscreen().Capture(shown(0.5f), Screen * 2).bytes);
    EXPECT_NE(grown.bytes, Offscreen().Capture(shown(0.25f), Screen * 2).bytes)
        << "the test shows a level apart";
}

// Between a half and the whole the copy is held smaller than the picture, filtered from it as it is uploaded.
// It blurs a little what changes within a few texels, so the waves are long; half a texel out of place would
// be 16 steps.
TEST(Renderer, APictureShownBetweenHalfAndWholeSizeLooksAsFromTheWhole) {
    Picture waves{.size = {90, 60}};
    for (int y = 0; y < waves.size.y; ++y) {
        for (int x = 0; x < waves.size.x; ++x) {
            // The value stays within 28..228 and its complement within 27..227, so neither wraps
            // around in a byte. A wave is about 21 texels long across and 25 down.
            const auto value = static_cast<std::uint8_t>(128 + 100 * std::sin(x * 0.3) * std::cos(y * 0.25));
            waves.bytes.insert(waves.bytes.end(), {value, static_cast<std::uint8_t>(255 - value), 60, 255});
        }
    }
    const TemporaryFolder folder;
    const auto file = folder.Path() / "waves.png";
    waves.SavePng(file);
    const auto texture = Texture::FromPng(file);

    const auto shown = [&](float size) {
        DrawList list = EmptyList();
        list.Add(*texture, Covering(Rect::FromCorner({7, 5}, Vec2(waves.size) * size)));
        return list;
    };

    // Both sides start from a new Offscreen for every size, so no copy made for one size can serve
    // the next.
    for (const float size : {0.55f, 0.7f, 0.9f}) {
        const Picture fromPart = Offscreen().Capture(shown(size), Screen);
        Offscreen wholeFirst;
        wholeFirst.Capture(shown(1), Screen);
        const Picture fromWhole = wholeFirst.Capture(shown(size), Screen);
        ASSERT_EQ(fromPart.bytes.size(), fromWhole.bytes.size());
        int furthest = 0;
        for (size_t i = 0; i < fromPart.bytes.size(); ++i) {
            furthest = std::max(furthest, std::abs(fromPart.bytes[i] - fromWhole.bytes[i]));
        }
        EXPECT_LE(furthest, 8) << "at " << size << " of its size";
    }
}

// What the memory figures count: a copy at a half of 80x40 holds 40x20 and two smaller levels, a whole one
// 80x40 and three, down to an eighth of the picture's size.
TEST(Renderer, CountsWhatTheCopiesOfLivePicturesTake) {
    const Picture plain{.size = {80, 40}, .bytes = std::vector<std::uint8_t>(80 * 40 * 4, 200)};
    const TemporaryFolder folder;
    const auto file = folder.Path() / "plain.png";
    plain.SavePng(file);
    auto texture = Texture::FromPng(file);
    const auto shown = [&](float size) {
        DrawList list = EmptyList();
        list.Add(*texture, Covering(Rect::FromCorner({0, 0}, Vec2(plain.size) * size)));
        return list;
    };

    Offscreen offscreen;
    EXPECT_EQ(offscreen.TextureBytes(), 0U);
    offscreen.Draw(shown(0.5f), Screen);
    // That is 800 + 200 + 50 texels at four bytes each, 4200 bytes.
    EXPECT_EQ(offscreen.TextureBytes(), (40 * 20 + 20 * 10 + 10 * 5) * 4U);
    offscreen.Draw(shown(1), Screen);
    // The larger copy takes the place of the smaller one: 4250 texels make 17000 bytes, where
    // keeping both would give 21200.
    EXPECT_EQ(offscreen.TextureBytes(), (80 * 40 + 40 * 20 + 20 * 10 + 10 * 5) * 4U);

    // The lambda captures the pointer by reference and the lists were temporaries, so this drops
    // the test's last hold on the texture. Calling shown after this would dereference null.
    texture.reset();
    EXPECT_EQ(offscreen.TextureBytes(), 0U) << "a copy whose picture is gone counts for nothing";
}

TEST(Renderer, APageOfGlyphsThatGainsSomeChangesOnlyWhereTheyAreShown) {
    const auto glyphs = Texture::Blank({4, 8}, Texture::Format::Distance);
    // Fills two rows of the four-texel-wide page, beginning at the given row.
    const auto write = [&](int row) { glyphs->Write({0, row}, {4, 2}, std::vector<std::uint8_t>(8, 200)); };
    write(0);
    // The page has eight rows, so v from 0 to 0.25 shows rows 0 and 1 in the first quad, and v
    // from 0.75 to 1 shows rows 6 and 7 in the second.
    const auto frame = [&] {
        DrawList list = EmptyList();
        list.Add(*glyphs, {.corners = Quad::CornersOf({{10, 10}, {50, 50}}), .uv = {{0, 0.25f}, {1, 0}}});
        list.Add(*glyphs, {.corners = Quad::CornersOf({{100, 10}, {140, 50}}), .uv = {{0, 1}, {1, 0.75f}}});
        return list;
    };

    Offscreen kept;
    const DrawList first = frame();
    kept.Capture(first, Screen);
    // Rows 6 and 7 lie behind the second quad alone. The list called first has to be built before
    // this write, as the two lists differ in nothing else.
    write(6);
    const DrawList gained = frame();
    ASSERT_TRUE(gained.ChangedSince(first));
    EXPECT_EQ(*gained.ChangedSince(first), (Rect{{100, 10}, {140, 50}}))
        << "the rows of the second quad only";
    EXPECT_EQ(kept.Capture(gained, Screen).bytes, Offscreen().Capture(gained, Screen).bytes);

    // Rows 3 and 4 span v from 0.375 to 0.625, between the parts that the two quads show.
    write(3);
    EXPECT_EQ(frame().ChangedSince(gained), Rect{}) << "rows that neither shows";
}

TEST(Renderer, ClearTexelsLendNoColourToAnEdge) {
    // An opaque red texel beside a green one whose alpha is zero. Their centres fall at x = 64 and
    // x = 192, so the middle of the screen blends them equally. Weighting colour by alpha first
    // gives half red over black; blending the plain colours would give a quarter red and a quarter
    // green.
    const auto texture = Row(Texture::Format::Rgba, {255, 0, 0, 255, 0, 255, 0, 0});
    DrawList list = EmptyList();
    list.Add(*texture, Covering({{0, 0}, Screen}));

    const Picture picture = Offscreen().Capture(list, Screen);

    EXPECT_TRUE(LooksLike(picture.At({10, 10}), Red));
    EXPECT_TRUE(LooksLike(picture.At(Screen / 2), {0.5f, 0, 0}));
}

TEST(Renderer, DistanceTexturesKeepASharpEdgeAndFollowLaterWrites) {
    // The texel centres lie at x = 64 and x = 192, so the value rises from 96 to 160 between them
    // and passes 128 at the middle. The probes at 124 and 132 read about 126 and 130, yet have to
    // come out fully black and fully white.
    const auto texture = Row(Texture::Format::Distance, {96, 160});
    Offscreen offscreen;
    const auto capture = [&] {
        DrawList list = EmptyList();
        list.Add(*texture, Covering({{0, 0}, Screen}));
        return offscreen.Capture(list, Screen);
    };

    const Picture before = capture();
    EXPECT_TRUE(LooksLike(before.At({124, 10}), Black));
    EXPECT_TRUE(LooksLike(before.At({132, 10}), White));

    // With both texels at 160 there is no edge left, so the pixel that was black turns white. The
    // same Offscreen draws again and has to notice the write.
    texture->Write({0, 0}, {1, 1}, std::array<std::uint8_t, 1>{160});
    EXPECT_TRUE(LooksLike(capture().At({124, 10}), White));
}

TEST(Renderer, EachUseOfAMaterialKeepsItsOwnValues) {
    Material material = Shading("uniform float _Amount; uniform sampler2D _GridTex;"
                                "vec4 Shade() { return texture(_GridTex, part) * _Amount; }");
    material.values.Set("_Amount", 1.0f);
    material.values.Set("_GridTex", Row(Texture::Format::Rgba, {255, 0, 0, 255}));
    // Sets the amount alone; the texture still comes from the material, or the first rectangle
    // could not come out half red. The second SetMaterial passes no values, which brings the
    // material's own amount of 1 back.
    ShaderValues half;
    half.Set("_Amount", 0.5f);

    DrawList list = EmptyList();
    list.SetMaterial(&material, &half);
    list.AddRect({{0, 0}, {20, 20}}, White);
    list.SetMaterial(&material);
    list.AddRect({{20, 0}, {40, 20}}, White);
    const Picture picture = Offscreen().Capture(list, Screen);

    EXPECT_TRUE(LooksLike(picture.At({10, 10}), {0.5f, 0, 0}));
    EXPECT_TRUE(LooksLike(picture.At({30, 10}), Red));
}

TEST(Renderer, ReportsAShaderThatDoesNotCompileAndAPictureThatIsMissing) {
    const Material material = Shading("vec4 Shade() { return nothing; }");
    DrawList list = EmptyList();
    list.SetMaterial(&material);
    list.AddRect({{0, 0}, {20, 20}}, White);

    // The list is built outside the check, so the error has to come from the capture and not from
    // setting the material.
    EXPECT_THROW(Offscreen().Capture(list, Screen), Error);
    EXPECT_THROW(Texture::FromPng("no such picture.png"), Error);
}

TEST(Batcher, NeverSwapsQuadsThatOverlapAndKeepsAMaterialToItsOwnTexture) {
    const std::array textures{Row(Texture::Format::Distance, {0}), Row(Texture::Format::Distance, {0}),
                              Row(Texture::Format::Rgba, {0, 0, 0, 255})};
    const Material material = Shading("");
    std::minstd_rand random(7);
    DrawList list;
    list.Reset({1920, 1080}, Black);
    for (int i = 0; i < 600; ++i) {
        // Braces evaluate the calls from left to right, so the seed fixes the layout. Every centre
        // lies on the screen and every side is at least 1, so no quad can be left out as
        // invisible.
        const Vec2 centre{random() % 1920, random() % 1080};
        const Vec2 size{1 + random() % 120, 1 + random() % 120};
        list.SetMaterial(random() % 3 == 0 ? &material : nullptr);
        list.Add(*textures[random() % textures.size()], Covering(Rect::FromCentre(centre, size)));
    }

    Batcher batcher;
    batcher.Arrange(list);

    const auto quads = list.Quads();
    const auto order = batcher.Order();
    // The order has to name all 600 quads, none of them lost.
    ASSERT_EQ(std::set(order.begin(), order.end()).size(), 600u);
    EXPECT_LT(batcher.Batches().size(), 40u);

    for (const Batcher::Batch& batch : batcher.Batches()) {
        const auto used = std::span(batch.textures).first(batch.textureCount);
        EXPECT_TRUE(std::ranges::is_sorted(used, {}, &Texture::TexelFormat))
            << "the slots go by kind of texture, so that calls mix the kinds in few ways";
        const DrawList::State& common = list.States()[batch.state];
        // Order and Slots run in parallel: at is a position in drawing order, order[at] the quad's
        // index in the list, and Slots()[at] the texture slot it reads within this batch.
        for (std::uint32_t at = batch.first; at < batch.first + batch.count; ++at) {
            const DrawList::State& own = list.States()[quads[order[at]].state];
            ASSERT_EQ(own.effect, common.effect);
            ASSERT_EQ(batch.textures.at(batcher.Slots()[at]), own.texture);
            // Quads without an effect may mix textures within a batch, but those with one have to
            // share a single texture.
            if (own.effect != DrawList::NoEffect) {
                ASSERT_EQ(own.texture, common.texture);
            }
        }
    }
    // Checks every pair, as two quads far apart in the order may still overlap. If they do, the
    // one added first has to be drawn first; pairs that don't touch may trade places.
    for (size_t under = 0; under < order.size(); ++under) {
        for (size_t over = under + 1; over < order.size(); ++over) {
            const bool overlap =
                BoundsOf(quads[order[under]].corners).Overlaps(BoundsOf(quads[order[over]].corners));
            ASSERT_TRUE(!overlap || order[under] < order[over]);
        }
    }
}

TEST(Batcher, LeavesOutWhatShowsNothingInThePartToBeDrawn) {
    const std::array pages{Row(Texture::Format::Rgba, {255, 0, 0, 255}),
                           Row(Texture::Format::Rgba, {0, 0, 255, 255})};
    DrawList list = EmptyList();
    list.Add(*pages[0], Covering({{0, 0}, {100, 100}}));
    list.Add(*pages[1], Covering({{150, 0}, {250, 100}}));
    // The clip applies to what is added after it. The second quad lies wholly outside it and still
    // counts when the entire list is arranged.
    list.SetClip({{0, 0}, {40, 40}});
    list.Add(*pages[1], Covering({{0, 0}, {100, 100}}));

    Batcher batcher;
    // The first quad reaches into the part at 50..100. The second begins at x = 150, beyond its
    // end at 120, and the third is cut off at 40, before it begins.
    batcher.Arrange(list, Rect{{50, 50}, {120, 120}});
    ASSERT_EQ(batcher.Batches().size(), 1u);
    EXPECT_EQ(batcher.Batches()[0].textureCount, 1u)
        << "the other page shows only outside or beyond its clip";
    EXPECT_EQ(std::vector(batcher.Order().begin(), batcher.Order().end()), std::vector<std::uint32_t>{0});

    batcher.Arrange(list);
    EXPECT_EQ(batcher.Order().size(), 3u);
}

TEST(Batcher, DrawsTextAndPicturesThatTakeTurnsInOneCall) {
    // Cards that lie over each other, each a picture from one of two pages with a white shape on it.
    const std::array pages{Row(Texture::Format::Rgba, {255, 0, 0, 255}),
                           Row(Texture::Format::Rgba, {0, 0, 255, 255})};
    const auto shape = Row(Texture::Format::Distance, {255});
    DrawList list = EmptyList();
    for (int card = 0; card < 10; ++card) {
        // Cards are 40 wide and 20 apart, so each covers half of the one before. The overlaps
        // force picture and shape to alternate, and one call is possible only if a batch holds
        // both pages and the shape together.
        const Rect face = Rect::FromCorner({card * 20.0f, 0}, {40, 100});
        list.Add(*pages[card % 2], Covering(face));
        list.Add(*shape, Covering(Rect::FromCorner(face.min + Vec2(10, 60), {20, 20})));
    }

    Batcher batcher;
    batcher.Arrange(list);
    EXPECT_EQ(batcher.Batches().size(), 1u);

    const Picture picture = Offscreen().Capture(list, Screen);
    const auto at = [&](float x, float y) { return picture.At(Int2(x, y)); };
    EXPECT_TRUE(LooksLike(at(5, 10), Red));
    EXPECT_TRUE(LooksLike(at(25, 10), {0, 0, 1}));
    EXPECT_TRUE(LooksLike(at(195, 10), {0, 0, 1}));
    EXPECT_TRUE(LooksLike(at(15, 70), White));
    EXPECT_TRUE(LooksLike(at(35, 70), White));
    // The first shape spans x = 10..30, but the second card begins at 20 and its own shape at 30,
    // so its blue face shows at 25. At 45 the third card hides the second one's shape in the same
    // way.
    EXPECT_TRUE(LooksLike(at(25, 70), {0, 0, 1})) << "the second card lies over the first one's shape";
    EXPECT_TRUE(LooksLike(at(45, 70), Red));
    EXPECT_TRUE(LooksLike(at(205, 70), White));
}

} // namespace
} // namespace engine
