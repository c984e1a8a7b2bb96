#include "support/proofreading.h"

#include "app/widgets/tooltip.h"
#include "engine/animation/tweens.h"
#include "engine/engine.h"
#include "engine/render/canvas.h"
#include "engine/render/canvas_group.h"
#include "engine/render/painter.h"
#include "engine/render/screen_space.h"
#include "engine/scene/world.h"
#include "engine/text/label.h"
#include "presentation/battle/mono_battle_trait.h"
#include "presentation/cards/card_carosel.h"
#include "presentation/cards/mono_card_common.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace ostrel {
namespace {

/// Screen pixels to the unit of a canvas that fills the screen: the label's own, or for a label in the world
/// the first that fills the screen.
float PixelsPerCanvasUnit(const engine::Label& label) {
    if (auto* canvas = label.Self().GetInParents<engine::Canvas>()) {
        if (canvas->Root().Mode() != engine::CanvasMode::World) {
            return canvas->Root().ScaleFactor();
        }
    }

    for (engine::Canvas* canvas : label.GetWorld().Root().GetAllInChildren<engine::Canvas>()) {
        if (canvas->IsLive() && canvas->IsRoot() && canvas->Mode() != engine::CanvasMode::World) {
            return canvas->ScaleFactor();
        }
    }
    return 1.0f;
}

/// The battle's piles show where the cards have gone, at half size; a card is read in the hand and where it
/// is played.
bool IsInAPile(const engine::Node& node) {
    for (const engine::Node* each = &node; each != nullptr; each = each->Parent()) {
        if (each->Name() == "deck" || each->Name() == "discard" || each->Name() == "playedDiscard") {
            return true;
        }
    }
    return false;
}

/// A card set back in a fan is drawn smaller, behind the ones before it, to show that more are waiting, and
/// is read once the player drags it to the middle: its words are held to the rule at the card's own size.
float FanDepth(const engine::Label& label) {
    for (const engine::Node* node = &label.Self(); node->Parent() != nullptr; node = node->Parent()) {
        if (node->Get<MonoCardCommon>() == nullptr) {
            continue;
        }
        for (const engine::Node* up = node->Parent(); up != nullptr; up = up->Parent()) {
            const auto* carosel = up->Get<CardCarosel>();
            if (carosel != nullptr && carosel->cardsHolder.Get() == node->Parent()) {
                const bool fanned = carosel->forceCarosel || carosel->Count() > carosel->frontCardCount;
                return fanned ? std::clamp(node->LocalScale().x, 0.1f, 1.0f) : 1.0f;
            }
        }
        return 1.0f;
    }
    return 1.0f;
}

bool IsSeen(const engine::Label& label) {
    if (!label.IsLive() || label.Text().empty() || label.Alpha() <= 0.0f || IsInAPile(label.Self())) {
        return false;
    }
    for (const engine::Node* node = &label.Self(); node != nullptr; node = node->Parent()) {
        const auto* group = node->Get<engine::CanvasGroup>();
        if (group != nullptr && group->Alpha() <= 0.0f) {
            return false;
        }
    }
    return true;
}

/// A card, a badge or a tooltip: a pop-up drawn over everything counts as one.
bool IsCloseUp(const engine::Node& node) {
    std::string name = node.Name();
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    const auto* canvas = node.Get<engine::Canvas>();
    const bool popUp = canvas != nullptr && canvas->OverrideSorting() && canvas->SortingLayer() == "Tooltips";
    return node.Get<MonoCardCommon>() != nullptr || node.Get<Tooltip>() != nullptr ||
           node.Get<MonoBattleTrait>() != nullptr || name.find("badge") != std::string::npos || popUp;
}

/// Below this opacity a quad is a shadow, a veil or a glaze, and the text behind it still reads.
constexpr std::uint8_t OpaqueAlpha = 204;

/// What a label's text belongs to: the card, badge or tooltip that holds it, else the canvas it is drawn
/// on. Whatever a panel draws over its own text is its design; only another panel can cover it.
const engine::Node* PanelOf(const engine::Node& node) {
    for (const engine::Node* each = &node; each != nullptr; each = each->Parent()) {
        if (IsCloseUp(*each) || each->Get<engine::Canvas>() != nullptr) {
            return each;
        }
    }
    return nullptr;
}

/// Whether the point lies inside the four corners, in either winding.
bool IsInside(const std::array<engine::Vec2, 4>& corners, engine::Vec2 point) {
    int sides = 0;
    for (size_t i = 0; i < corners.size(); ++i) {
        const engine::Vec2 edge = corners[(i + 1) % corners.size()] - corners[i];
        const engine::Vec2 to = point - corners[i];
        const float cross = edge.x * to.y - edge.y * to.x;
        sides += cross > 0.0f ? 1 : (cross < 0.0f ? -1 : 0);
    }
    return std::abs(sides) == static_cast<int>(corners.size());
}

/// The middle of each glyph that the frame shows of a stroke: a glyph whose middle is hidden cannot be read,
/// and the blank edges of its quad, or of the label's box, may overlap what they like.
std::vector<engine::Vec2> GlyphMiddles(const engine::DrawList& frame, const engine::Painter::Stroke& stroke) {
    std::vector<engine::Vec2> middles;
    for (size_t i = stroke.firstQuad; i < stroke.firstQuad + stroke.quadCount; ++i) {
        const engine::DrawList::ScreenQuad& quad = frame.Quads()[i];
        const engine::Vec2 middle = engine::BoundsOf(quad.corners).Centre();
        if (frame.States()[quad.state].clip.Contains(middle)) {
            middles.push_back(middle);
        }
    }
    return middles;
}

/// A quad that fills the screen is a backdrop or a veil, and what it hides is meant to be out of sight.
bool FillsTheScreen(const engine::DrawList& frame, const engine::DrawList::ScreenQuad& quad) {
    const engine::Rect bounds = engine::BoundsOf(quad.corners);
    return bounds.min.x <= 0.0f && bounds.min.y <= 0.0f && bounds.max.x >= frame.ScreenSize().x &&
           bounds.max.y >= frame.ScreenSize().y;
}

/// The first opaque quad of another panel, drawn after the stroke `from`, that hides one of the glyphs.
const engine::Graphic* CoverOf(const engine::Painter& painter, size_t from,
                               std::span<const engine::Vec2> glyphs, const engine::Node* panel) {
    const engine::DrawList& frame = painter.LastList();
    engine::Rect around{glyphs.front(), glyphs.front()};
    for (const engine::Vec2 glyph : glyphs) {
        around = {glm::min(around.min, glyph), glm::max(around.max, glyph + engine::Vec2(1.0f))};
    }

    for (size_t i = from + 1; i < painter.Strokes().size(); ++i) {
        const engine::Painter::Stroke& stroke = painter.Strokes()[i];
        const engine::Node& node = stroke.graphic->Self();
        // Text over text is a fault of its own; here a glyph's quad is mostly clear.
        if (node.Get<engine::Label>() == stroke.graphic || PanelOf(node) == panel) {
            continue;
        }
        for (size_t q = stroke.firstQuad; q < stroke.firstQuad + stroke.quadCount; ++q) {
            const engine::DrawList::ScreenQuad& quad = frame.Quads()[q];
            if (quad.color[3] < OpaqueAlpha || !engine::BoundsOf(quad.corners).Overlaps(around) ||
                FillsTheScreen(frame, quad)) {
                continue;
            }
            const engine::Rect& clip = frame.States()[quad.state].clip;
            for (const engine::Vec2 glyph : glyphs) {
                if (clip.Contains(glyph) && IsInside(quad.corners, glyph)) {
                    return stroke.graphic;
                }
            }
        }
    }
    return nullptr;
}

} // namespace

float SeenTextSize(engine::Label& label) {
    const engine::Affine toScreen = engine::LocalToScreen(label.Self());

    // Mirrored, it is seen from behind: the face of a card that lies face down.
    const float area = toScreen.xAxis.x * toScreen.yAxis.y - toScreen.xAxis.y * toScreen.yAxis.x;
    if (area <= 0.0f) {
        return 0.0f;
    }
    // Nor is one that lies off the screen, as a pile does that waits beyond its edge.
    if (!engine::ScreenRectOf(label.Self()).Overlaps(engine::Rect{{0.0f, 0.0f}, engine::ScreenSize()})) {
        return 0.0f;
    }
    return label.FittedFontSize() * glm::length(toScreen.yAxis) / PixelsPerCanvasUnit(label);
}

float SmallestTextFor(const engine::Label& label) {
    for (const engine::Node* node = &label.Self(); node != nullptr; node = node->Parent()) {
        if (IsCloseUp(*node)) {
            return SmallestCloseText;
        }
    }
    return SmallestText;
}

std::vector<std::string> ProofreadLabels(const engine::Node& root) {
    std::vector<std::string> faults;
    for (engine::Label* label : root.GetAllInChildren<engine::Label>()) {
        // Below a unit it is not seen at all: something scaled to nothing, on its way in or out.
        const float size = IsSeen(*label) ? SeenTextSize(*label) : 0.0f;
        if (size < 1.0f) {
            continue;
        }
        if (label->Overflows()) {
            faults.push_back(
                fmt::format("{} spills out of its box: {}", label->Self().Path(), label->Text()));
        }
        if (size / FanDepth(*label) < SmallestTextFor(*label) - 0.5f) {
            faults.push_back(
                fmt::format("{} is shrunk to {:.1f}: {}", label->Self().Path(), size, label->Text()));
        }
    }
    return faults;
}

std::vector<std::string> FindCoveredText(const engine::Painter& painter) {
    std::vector<std::string> faults;
    for (size_t i = 0; i < painter.Strokes().size(); ++i) {
        const engine::Painter::Stroke& stroke = painter.Strokes()[i];
        engine::Label* label = stroke.graphic->Self().Get<engine::Label>();
        if (label != stroke.graphic || !IsSeen(*label) || SeenTextSize(*label) < 1.0f) {
            continue;
        }
        const std::vector<engine::Vec2> glyphs = GlyphMiddles(painter.LastList(), stroke);
        if (glyphs.empty()) {
            continue;
        }
        if (const engine::Graphic* cover = CoverOf(painter, i, glyphs, PanelOf(label->Self()))) {
            faults.push_back(fmt::format("{} is covered by {}: {}", label->Self().Path(),
                                         cover->Self().Path(), label->Text()));
        }
    }
    return faults;
}

bool IsTextChangingSize(const engine::Node& root) {
    const engine::Tweens& tweens = engine::Engine::Current().GetTweens();
    for (engine::Label* label : root.GetAllInChildren<engine::Label>()) {
        if (!IsSeen(*label)) {
            continue;
        }
        for (const engine::Node* node = &label->Self(); node != nullptr; node = node->Parent()) {
            if (tweens.IsScaling(*node)) {
                return true;
            }
        }
    }
    return false;
}

} // namespace ostrel
