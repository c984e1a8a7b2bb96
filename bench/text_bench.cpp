/*
 * Times text from markup to layout in two ways. One benchmark opens a font and goes on to build
 * the mesh, while the other keeps one font and repeats only parsing, shaping and layout, as for a
 * tooltip that changes.
 */
#include "engine/assets/loader.h"
#include "engine/core/utf8.h"
#include "engine/platform/files.h"
#include "engine/text/font.h"
#include "engine/text/text_mesh.h"

#include <benchmark/benchmark.h>

namespace engine {
namespace {

constexpr Vec2 Box{400, 200};

/// What a screen pays once: the font is opened, and every glyph becomes a distance field.
void FirstDrawOfAText(benchmark::State& state, const char* fontPath, const char* text) {
    for ([[maybe_unused]] auto round : state) {
        // The loader and font live for one pass only, so each pass opens the font again.
        Loader loader({ProgramFolder() / "data"});
        const FontPtr font = loader.Get<Font>(fontPath);
        const ShapedText shaped = ShapeText(ParseMarkup(text), *font, nullptr);
        benchmark::DoNotOptimize(TextMesh(shaped, LayOutText(shaped, {}, Box), {}));
    }
    state.counters["characters"] = static_cast<double>(utf8::Length(text));
}

void LayOutATooltip(benchmark::State& state) {
    Loader loader({ProgramFolder() / "data"});
    const FontPtr font = loader.Get<Font>(Font::DefaultPath);
    const char* text =
        "In the next battle, heal <b>1</b> <sprite=0> in each turn in which you block an attack.";

    for ([[maybe_unused]] auto round : state) {
        // The font's sprites are passed because the text holds a sprite tag. The texts of the
        // other benchmark have none and pass null.
        const ShapedText shaped = ShapeText(ParseMarkup(text), *font, font->Sprites());
        benchmark::DoNotOptimize(LayOutText(shaped, {.autoSize = true}, Box));
    }
}

BENCHMARK_CAPTURE(FirstDrawOfAText, English, "Fonts/Body",
                  "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")
    ->Unit(benchmark::kMillisecond);
// These are 21 characters in 63 bytes of UTF-8.
BENCHMARK_CAPTURE(FirstDrawOfAText, Chinese, "Fonts/Chinese", "收费守卫造成三点伤害恢复一心并偷走十枚金币")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(LayOutATooltip)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace engine
