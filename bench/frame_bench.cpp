#include "engine/animation/tween.h"
#include "engine/render/batcher.h"
#include "engine/render/image.h"
#include "engine/render/offscreen.h"
#include "engine/render/painter.h"
#include "engine/render/picture.h"
#include "engine/render/texture.h"
#include "engine/text/label.h"
#include "support/stage.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <random>

namespace engine {
namespace {

constexpr int Columns = 20;
constexpr int Rows = 10;
constexpr int PipsPerCard = 12;
constexpr Vec2 Pitch{124.0f, 140.0f};

/// Long enough that no tween ends while it is measured.
constexpr float TweenSeconds = 3600.0f;

constexpr std::string_view CardJson = R"({"size": [116, 132], "Image": {"sprite": "Fixtures/Probes/quarters"},
    "children": [{"name": "pips", "position": [0, -30]},
                 {"position": [0, 36], "size": [110, 40], "Label": {"fontSize": 22, "color": "#000000"}}]})";

/// Fills the screen with 200 cards of 15 nodes and a label each. All of them move, and half of them turn too.
void DealCards(Stage& stage) {
    Node* canvas = stage.Build(R"({"Canvas": {"mode": "Camera", "scaleFactor": 0.75}})");
    const SpritePtr dot = stage.Assets().Get<Sprite>("Fixtures/Probes/dot");

    for (int index = 0; index < Columns * Rows; ++index) {
        Node* card = stage.Build(CardJson, canvas);
        const Vec2 cell(index % Columns, index / Columns);
        card->SetLocalPosition((cell - Vec2(Columns - 1, Rows - 1) * 0.5f) * Pitch);
        card->GetInChildren<Label>()->SetText(fmt::format("Card {}", index));

        for (int count = 0; count < PipsPerCard; ++count) {
            Node* pip = card->Find("pips")->CreateChild("pip");
            pip->SetSize(Vec2(16.0f));
            pip->SetLocalPosition(Vec2(count % 6 - 2.5f, count / 6) * 18.0f);
            pip->Add<Image>()->SetSprite(dot);
        }

        card->Tween().Move(card->LocalPosition() + Vec3(20.0f, 10.0f, 0.0f), TweenSeconds);
        if (index % 2 == 0) {
            card->Tween().Rotate({0.0f, 0.0f, 10.0f}, TweenSeconds);
        }
    }
}

/// All that a frame of 3,000 nodes, 300 tweens and 200 labels costs before the driver takes over.
void StepAndDrawList(benchmark::State& state) {
    Stage stage;
    DealCards(stage);
    Painter painter;
    Batcher batcher;
    painter.Paint(stage.GetWorld());

    for ([[maybe_unused]] auto pass : state) {
        stage.Step();
        batcher.Arrange(painter.Paint(stage.GetWorld()));
    }

    state.counters["draw_calls"] = static_cast<double>(batcher.Batches().size());
    state.counters["quads"] = static_cast<double>(batcher.Order().size());
}

/// With a mouse on screen, every step also looks for what is under it.
void StepUnderTheMouse(benchmark::State& state) {
    Stage stage;
    DealCards(stage);
    stage.Hover(Vec2(960.0f, 540.0f));

    for ([[maybe_unused]] auto pass : state) {
        stage.Step();
    }
}

/// The same frame drawn at 1280 x 720 and read back.
void StepAndDrawOffscreen(benchmark::State& state) {
    Stage stage({.pixels = {1280, 720}});
    DealCards(stage);
    stage.Capture();

    for ([[maybe_unused]] auto pass : state) {
        stage.Step();
        benchmark::DoNotOptimize(stage.Capture());
    }
}

/// A picture the size of the largest atlas page, shown at `share` of its size in a frame of its own: first
/// shown each pass, so decoded, filtered and uploaded with its smaller levels each time, which is what a new
/// scene's pages cost in its first frame.
void ShowANewPage(benchmark::State& state) {
    constexpr Int2 PageSize{2046, 1953};
    Picture page{.size = PageSize};
    std::minstd_rand random(5);
    page.bytes.resize(static_cast<size_t>(PageSize.x) * PageSize.y * Picture::BytesPerPixel);
    std::ranges::generate(page.bytes, [&] { return static_cast<std::uint8_t>(random()); });
    const auto file = std::filesystem::temp_directory_path() / "ostrel-bench-page.png";
    page.SavePng(file);

    const float share = static_cast<float>(state.range(0)) / 100.0f;
    DrawList list;
    Offscreen offscreen;
    for ([[maybe_unused]] auto pass : state) {
        const auto texture = Texture::FromPng(file);
        list.Reset({1280, 720}, {0, 0, 0});
        list.Add(*texture, {.corners = Quad::CornersOf(Rect::FromCorner({0, 0}, Vec2(PageSize) * share))});
        benchmark::DoNotOptimize(offscreen.Capture(list, {1280, 720}));
    }
    std::filesystem::remove(file);
}

BENCHMARK(StepAndDrawList)->Unit(benchmark::kMillisecond);
BENCHMARK(StepUnderTheMouse)->Unit(benchmark::kMillisecond);
BENCHMARK(StepAndDrawOffscreen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ShowANewPage)->Arg(100)->Arg(60)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace engine
