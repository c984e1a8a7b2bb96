#include "support/text_floor.h"

#include "app/widgets/text_floor.h"
#include "engine/animation/tweens.h"
#include "engine/engine.h"
#include "engine/platform/host.h"
#include "engine/render/canvas_group.h"
#include "engine/render/screen_space.h"
#include "engine/text/label.h"
#include "support/proofreading.h"

#include <fmt/core.h>

namespace ostrel {
namespace {

/// Below this, text is fading in or out, or drawn faint as a ghost of itself: it is read once it is whole.
constexpr float ReadAlpha = 0.8f;

/// Text with less than this share of its box on the screen is mostly off it, as a pile waiting beyond an
/// edge.
constexpr float OnScreenShare = 0.5f;

float Opacity(const engine::Label& label) {
    float alpha = label.Alpha();
    for (const engine::Node* node = &label.Self(); node != nullptr; node = node->Parent()) {
        if (const auto* group = node->Get<engine::CanvasGroup>()) {
            alpha *= group->Alpha();
        }
    }
    return alpha;
}

bool IsGrowingOrShrinking(const engine::Node& node) {
    const engine::Tweens& tweens = engine::Engine::Current().GetTweens();
    for (const engine::Node* each = &node; each != nullptr; each = each->Parent()) {
        if (tweens.IsScaling(*each)) {
            return true;
        }
    }
    return false;
}

float ShareOnScreen(const engine::Node& node) {
    const engine::Rect box = engine::ScreenRectOf(node);
    const engine::Rect screen{{0.0f, 0.0f}, engine::ScreenSize()};
    const engine::Vec2 seen = glm::min(box.max, screen.max) - glm::max(box.min, screen.min);
    const engine::Vec2 size = box.max - box.min;
    if (size.x <= 0.0f || size.y <= 0.0f) {
        return 0.0f;
    }
    return std::max(seen.x, 0.0f) * std::max(seen.y, 0.0f) / (size.x * size.y);
}

} // namespace

float ReadEmPixels(engine::Label& label) {
    if (!IsSeen(label) || Opacity(label) < ReadAlpha || ShareOnScreen(label.Self()) < OnScreenShare ||
        IsGrowingOrShrinking(label.Self())) {
        return 0.0f;
    }

    const engine::Affine toScreen = engine::LocalToScreen(label.Self());
    // Mirrored, it is seen from behind: the face of a card that lies face down.
    if (toScreen.xAxis.x * toScreen.yAxis.y - toScreen.xAxis.y * toScreen.yAxis.x <= 0.0f) {
        return 0.0f;
    }
    const engine::Display& display = engine::Engine::Current().GetHost().CurrentDisplay();
    const float pixelsPerScreenUnit = static_cast<float>(display.pixels.y) / display.LogicalSize().y;
    return label.FittedFontSize() * glm::length(toScreen.yAxis) * pixelsPerScreenUnit / FanDepth(label);
}

std::vector<std::string> FindTextBelowTheFloor(const engine::Node& root) {
    const engine::Display& display = engine::Engine::Current().GetHost().CurrentDisplay();
    const float floor =
        SmallestReadEm(static_cast<float>(display.pixels.x), static_cast<float>(display.pixels.y));

    std::vector<std::string> faults;
    for (engine::Label* label : root.GetAllInChildren<engine::Label>()) {
        const float em = ReadEmPixels(*label);
        // Below a pixel it is not seen at all: something scaled to nothing, on its way in or out.
        if (em >= 1.0f && em < floor - 0.05f) {
            faults.push_back(fmt::format("{} is drawn at {:.1f} pixels of the {:.1f} of the floor: {}",
                                         label->Self().Path(), em, floor, label->Text()));
        }
    }
    return faults;
}

} // namespace ostrel
