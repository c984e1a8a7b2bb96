#include "support/proofreading.h"

#include "app/widgets/tooltip.h"
#include "engine/animation/tweens.h"
#include "engine/engine.h"
#include "engine/render/canvas.h"
#include "engine/render/canvas_group.h"
#include "engine/render/screen_space.h"
#include "engine/scene/world.h"
#include "engine/text/label.h"
#include "presentation/battle/mono_battle_trait.h"
#include "presentation/cards/card_carosel.h"
#include "presentation/cards/mono_card_common.h"

#include <fmt/core.h>

#include <algorithm>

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
