#include "support/proofreading.h"

#include "app/widgets/fader.h"
#include "app/widgets/tooltip.h"
#include "engine/animation/tweens.h"
#include "engine/engine.h"
#include "engine/render/canvas.h"
#include "engine/render/canvas_group.h"
#include "engine/render/graphic.h"
#include "engine/render/painter.h"
#include "engine/render/particle_system.h"
#include "engine/render/screen_space.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "interaction/input/prompt.h"
#include "interaction/tutorial/tutorial_prompt.h"
#include "map/dungeon_layout.h"
#include "map/views/item_details.h"
#include "presentation/battle/favour.h"
#include "presentation/battle/mono_battle_trait.h"
#include "presentation/cards/card_carosel.h"
#include "presentation/cards/mono_card_common.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <optional>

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

} // namespace

/// Whether the node is seen from behind, mirrored on the screen.
static bool IsMirrored(const engine::Node& node) {
    const engine::Affine toScreen = engine::LocalToScreen(node);
    return toScreen.xAxis.x * toScreen.yAxis.y - toScreen.xAxis.y * toScreen.yAxis.x <= 0.0f;
}

/// The battle's piles show where the cards have gone, at half size; a card is read in the hand and where it
/// is played. A deck that is turned away, as the battle's are, shows its cards' backs: the one that is turned
/// over on it shows its face as the card to come, and is read where it lies.
static bool IsInAPile(const engine::Node& node) {
    for (const engine::Node* each = &node; each != nullptr; each = each->Parent()) {
        if (each->Name() == "deck") {
            return !IsMirrored(*each) || IsMirrored(node);
        }
        if (each->Name() == "discard" || each->Name() == "playedDiscard") {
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

namespace {

/// A card, a badge or a tooltip: a pop-up drawn over everything counts as one.
bool IsCloseUp(const engine::Node& node) {
    std::string name = node.Name();
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    const auto* canvas = node.Get<engine::Canvas>();
    const bool popUp = canvas != nullptr && canvas->OverrideSorting() && canvas->SortingLayer() == "Tooltips";
    return node.Get<MonoCardCommon>() != nullptr || node.Get<Tooltip>() != nullptr ||
           node.Get<MonoBattleTrait>() != nullptr || name.find("badge") != std::string::npos || popUp;
}

/// Below this opacity a quad is a shadow, a veil or a glaze, and the text behind it still reads; text drawn
/// fainter than this is set aside by its screen, as the cards of a hand are while a lesson points at one.
constexpr std::uint8_t OpaqueAlpha = 204;

/// What a label's text belongs to: the card, badge, tooltip or button that holds it, else the canvas it is
/// drawn on. Whatever a panel draws over its own text is its design; only another panel can cover it. A
/// button is a thing of its own on its canvas, which hides the canvas's text that it is moved over.
const engine::Node* PanelOf(const engine::Node& node) {
    for (const engine::Node* each = &node; each != nullptr; each = each->Parent()) {
        if (IsCloseUp(*each) || each->Get<engine::Button>() != nullptr ||
            each->Get<engine::Canvas>() != nullptr) {
            return each;
        }
    }
    return nullptr;
}

/// The items of a carousel, and the cards of a hand that holds many, overlap by design: each is read once it
/// is brought to the middle or raised. What holds them names the row they are in.
const engine::Node* RowOf(const engine::Node& node) {
    if (const auto* carousel = node.GetInParents<CardCarosel>()) {
        return &carousel->Self();
    }
    const auto* card = node.GetInParents<MonoCardCommon>();
    return card != nullptr ? card->Self().Parent() : nullptr;
}

/// Whether the node moves with the map, under whatever the screen holds in place above it.
bool IsInTheWorld(const engine::Node& node) {
    auto* canvas = node.GetInParents<engine::Canvas>();
    return canvas == nullptr || canvas->Root().Mode() == engine::CanvasMode::World;
}

/// Whether the text is a number, or a sign and a number, as a room's gold or a figure's level is.
bool IsANumber(std::string_view text) {
    const bool digits = std::ranges::any_of(text, [](unsigned char c) { return std::isdigit(c) != 0; });
    return digits &&
           std::ranges::none_of(text, [](unsigned char c) { return std::isalpha(c) != 0 || c >= 0x80; });
}

/// The marks that the map wears: a figure's level and a room's coins on their badges, and any number on it.
/// They move with the map under what the screen holds in place above it, but are read under the tutorial's
/// words as much as any text is, while the map lies where the game put it: one that the player has dragged
/// may bring them anywhere.
bool IsAMarkOfTheMap(const engine::Label& label, const engine::Node* panel) {
    const bool badge = panel != nullptr && IsCloseUp(*panel) && panel->Get<MonoCardCommon>() == nullptr;
    const auto* map = label.Self().GetInParents<DungeonLayout>();
    return IsInTheWorld(label.Self()) && (badge || IsANumber(label.Text())) &&
           (map == nullptr || !map->IsScrolledByPlayer());
}

/// A card greyed out is out of play for now, and the lesson or the screen that greys it points elsewhere.
bool IsGreyedOut(const engine::Node& node) {
    const auto* card = node.GetInParents<MonoCardCommon>();
    return card != nullptr && card->greyOut && card->greyOut->Alpha() > 0.5f;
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

std::span<const engine::DrawList::ScreenQuad> QuadsOf(const engine::DrawList& frame,
                                                      const engine::Painter::Stroke& stroke) {
    return frame.Quads().subspan(stroke.firstQuad, stroke.quadCount);
}

/// What a glyph's picture fills of its quad: a letter drawn from a distance texture has a margin all round
/// in which its edge fades out, and fills no more than what lies inside that.
engine::Rect InkOf(const engine::DrawList& frame, const engine::DrawList::ScreenQuad& quad) {
    const engine::Rect bounds = engine::BoundsOf(quad.corners);
    const engine::Texture* texture = frame.States()[quad.state].texture;
    if (texture == nullptr || texture->TexelFormat() != engine::Texture::Format::Distance) {
        return bounds;
    }
    const engine::Vec2 texels = glm::abs(quad.uv.max - quad.uv.min) * engine::Vec2(texture->Size());
    const engine::Vec2 margin = glm::min(engine::Vec2(engine::Texture::DistanceRange / 2.0f) / texels, 0.45f);
    return {bounds.min + margin * bounds.Size(), bounds.max - margin * bounds.Size()};
}

/// The points of a glyph that are judged hidden or not: a grid over what it fills, from near its foot to near
/// its top, so that a glyph whose top or foot is hidden counts as hidden however its middle fares. Tall
/// letters, as those of Chinese, Japanese and Korean are, reach well above the middle of a Latin line.
constexpr int InkRows = 5;
constexpr int InkColumns = 3;

/// The points of each glyph that the frame shows of a stroke: a glyph of which any is hidden cannot be read
/// whole, and the blank edges of its quad, or of the label's box, may overlap what they like. A glyph whose
/// middle the clip leaves out is not shown. None when the text is drawn faint.
std::vector<engine::Vec2> GlyphPoints(const engine::DrawList& frame, const engine::Painter::Stroke& stroke) {
    std::vector<engine::Vec2> points;
    std::uint8_t strongest = 0;
    for (const engine::DrawList::ScreenQuad& quad : QuadsOf(frame, stroke)) {
        const engine::Rect& clip = frame.States()[quad.state].clip;
        if (!clip.Contains(engine::BoundsOf(quad.corners).Centre())) {
            continue;
        }
        strongest = std::max(strongest, quad.color[3]);
        const engine::Rect ink = InkOf(frame, quad);
        for (int row = 0; row < InkRows; ++row) {
            for (int column = 0; column < InkColumns; ++column) {
                const engine::Vec2 share((column + 0.5f) / InkColumns, (row + 0.5f) / InkRows);
                const engine::Vec2 point = ink.min + share * ink.Size();
                if (clip.Contains(point)) {
                    points.push_back(point);
                }
            }
        }
    }
    return strongest >= OpaqueAlpha ? points : std::vector<engine::Vec2>{};
}

/// Opaque, it spreads over this share of the screen or more: a page, a backdrop or a screen of its own, which
/// sets aside what it hides rather than covering it.
constexpr float PageShare = 0.4f;

bool IsAPage(const engine::DrawList& frame, const engine::Painter::Stroke& stroke) {
    std::optional<engine::Rect> spread;
    for (const engine::DrawList::ScreenQuad& quad : QuadsOf(frame, stroke)) {
        if (quad.color[3] >= OpaqueAlpha) {
            const engine::Rect bounds = engine::BoundsOf(quad.corners);
            spread = spread
                         ? engine::Rect{glm::min(spread->min, bounds.min), glm::max(spread->max, bounds.max)}
                         : bounds;
        }
    }
    const engine::Vec2 screen = frame.ScreenSize();
    const engine::Vec2 seen = spread
                                  ? glm::min(spread->max, screen) - glm::max(spread->min, engine::Vec2(0.0f))
                                  : engine::Vec2(0.0f);
    return seen.x > 0.0f && seen.y > 0.0f && seen.x * seen.y >= PageShare * screen.x * screen.y;
}

/// The first opaque quad of another panel, drawn after the stroke `from`, that hides one of the glyphs.
/// `pages` tells for each stroke whether it is a page, under which the text is set aside however much else
/// lies over it.
/// A panel's picture keeps room at its edges for a soft shadow and a rough outline: this much, in canvas
/// units, which hides nothing.
constexpr float EdgeUnits = 10.0f;

/// All that a stroke draws, less its soft edge.
engine::Rect SolidPart(const engine::DrawList& frame, const engine::Painter::Stroke& stroke, float edge) {
    engine::Rect all = engine::BoundsOf(frame.Quads()[stroke.firstQuad].corners);
    for (const engine::DrawList::ScreenQuad& quad : QuadsOf(frame, stroke)) {
        const engine::Rect bounds = engine::BoundsOf(quad.corners);
        all = {glm::min(all.min, bounds.min), glm::max(all.max, bounds.max)};
    }
    return {all.min + engine::Vec2(edge), all.max - engine::Vec2(edge)};
}

/// The details and tooltips that open beside what the player points at.
bool IsPointedAtPanel(const engine::Node& node) {
    return node.GetInParents<Tooltip>() != nullptr || node.GetInParents<ItemDetails>() != nullptr;
}

/// What follows the pointer over the map as the panels opened for what it points at do, and goes when the
/// player moves on: the room carried to place it, and the sign that offers to open a room pointed at.
static bool IsThePlayersToMoveOn(const engine::Node& node) {
    for (const engine::Node* each = &node; each != nullptr; each = each->Parent()) {
        if (each->Name() == "carriedRoom" || each->Name() == "openPrompt") {
            return true;
        }
    }
    return false;
}

bool IsUnder(const engine::Node& node, const engine::Node& above) {
    for (const engine::Node* each = &node; each != nullptr; each = each->Parent()) {
        if (each == &above) {
            return true;
        }
    }
    return false;
}

/// A remark: a speech bubble, its balloon with a tail, which goes by itself.
bool IsRemark(const engine::Node& node) {
    const auto named = [&](std::string_view name) {
        return std::ranges::any_of(node.Children(),
                                   [&](const engine::Node* child) { return child->Name() == name; });
    };
    return named("balloon") && named("tail");
}

/// A panel lifted over everything beside what the player points at, a menu opened from a button, or a
/// remark.
bool IsPopUp(const engine::Node& node) {
    const auto* canvas = node.Get<engine::Canvas>();
    const bool lifted =
        canvas != nullptr && canvas->OverrideSorting() && canvas->SortingLayer() == "Tooltips";
    const bool favours = node.Name() == "menu" && node.Parent() != nullptr && node.Parent()->Get<Favour>();
    return lifted || favours || node.Get<Tooltip>() != nullptr || node.Get<ItemDetails>() != nullptr ||
           node.Name() == "Dropdown List" || IsRemark(node);
}

/// The tooltip, details panel or menu that holds the node, if any: what is read and then goes.
const engine::Node* PopUpOf(const engine::Node& node) {
    for (const engine::Node* each = &node; each != nullptr; each = each->Parent()) {
        if (IsPopUp(*each)) {
            return each;
        }
    }
    return nullptr;
}

/// The tutorial's words: the panel of a lesson's bubble, or the hint bar. A bubble's arrow points at
/// something and is no text.
bool IsTutorialText(const engine::Node& node) {
    if (node.GetInParents<Prompt>() != nullptr) {
        return true;
    }
    const auto* bubble = node.GetInParents<TutorialPrompt>();
    return bubble != nullptr && IsUnder(node, bubble->Panel());
}

/// What a pop-up explains: the card or badge that it hangs from, else the first node above it that draws
/// itself or holds more than the pop-up, as a slot holds its caption beside its pop-up.
const engine::Node& SubjectOf(const engine::Node& popUp) {
    for (const engine::Node* each = popUp.Parent(); each != nullptr; each = each->Parent()) {
        if (each->Get<MonoCardCommon>() != nullptr || each->Get<MonoBattleTrait>() != nullptr) {
            return *each;
        }
        if (auto* canvas = each->Get<engine::Canvas>(); canvas != nullptr && canvas->IsRoot()) {
            break;
        }
    }
    const engine::Node* branch = &popUp;
    for (const engine::Node* each = popUp.Parent(); each != nullptr; branch = each, each = each->Parent()) {
        const auto holdsMore = [&](const engine::Node* child) {
            return child != branch && child->IsActiveSelf();
        };
        if (each->Get<engine::Graphic>() != nullptr || std::ranges::any_of(each->Children(), holdsMore)) {
            return *each;
        }
    }
    return popUp.Parent() != nullptr ? *popUp.Parent() : popUp;
}

/// The pages drawn in the frame: the node of a page's backdrop where it holds the page's content, else the
/// node that holds the backdrop beside the content.
std::vector<const engine::Node*> PageRoots(const engine::Painter& painter, std::span<const char> pages) {
    std::vector<const engine::Node*> roots;
    for (size_t i = 0; i < pages.size(); ++i) {
        const engine::Node& node = painter.Strokes()[i].graphic->Self();
        if (pages[i] == 0 || PopUpOf(node) != nullptr || IsTutorialText(node)) {
            continue;
        }
        const bool holds = std::ranges::any_of(node.Children(), &engine::Node::IsActiveSelf);
        roots.push_back(holds || node.Parent() == nullptr ? &node : node.Parent());
    }
    return roots;
}

/// The innermost page that the node lies on; null for the screen itself.
const engine::Node* PageOf(const engine::Node& node, std::span<const engine::Node* const> roots) {
    for (const engine::Node* each = &node; each != nullptr; each = each->Parent()) {
        if (std::ranges::count(roots, each) > 0) {
            return each;
        }
    }
    return nullptr;
}

/// Why a text counts as covered. A pop-up may lie over other text of its own page, which is read once it
/// has gone; never over what it explains nor over another page. The tutorial's words lie over nothing.
enum class CoverKind { Panel, Explanation, StrayPopUp, Tutorial, TutorialUnder };

struct Cover {
    const engine::Graphic* graphic = nullptr;
    CoverKind kind = CoverKind::Panel;
};

/// Where the node, or the first of what lies under it, is drawn among the frame's strokes; past the end if
/// nowhere.
size_t FirstStrokeOf(const engine::Painter& painter, const engine::Node& node) {
    const std::span<const engine::Painter::Stroke> strokes = painter.Strokes();
    const auto first = std::ranges::find_if(strokes, [&](const engine::Painter::Stroke& stroke) {
        return IsUnder(stroke.graphic->Self(), node);
    });
    return static_cast<size_t>(first - strokes.begin());
}

/// How a stroke of another panel that hides the label's glyphs is judged; none where it may lie there.
std::optional<CoverKind> JudgeCover(const engine::Node& by, const engine::Node& label,
                                    std::span<const engine::Node* const> roots,
                                    const engine::Painter& painter) {
    if (IsTutorialText(by) && !IsTutorialText(label)) {
        return CoverKind::Tutorial;
    }
    const engine::Node* popUp = PopUpOf(by);
    if (popUp == nullptr || IsUnder(label, *popUp)) {
        return CoverKind::Panel;
    }
    // The lesson's words are to keep clear of what the player opens.
    if (IsTutorialText(label)) {
        return CoverKind::TutorialUnder;
    }
    const engine::Node& subject = SubjectOf(*popUp);
    if (IsUnder(label, subject)) {
        return CoverKind::Explanation;
    }
    // Over another page it has outlived its own, which is closed or lies under that page. Over a page drawn
    // beneath what it explains, as the table of a fight is beneath the stone beside it, it lies over its own
    // screen.
    const engine::Node* page = PageOf(label, roots);
    if (page != PageOf(subject, roots) &&
        (page == nullptr || FirstStrokeOf(painter, *page) > FirstStrokeOf(painter, subject))) {
        return CoverKind::StrayPopUp;
    }
    return std::nullopt;
}

std::string DescribeCover(const engine::Label& label, const Cover& cover) {
    const std::string by = cover.graphic->Self().Path();
    switch (cover.kind) {
    case CoverKind::Panel:
        break;
    case CoverKind::Explanation:
        return fmt::format("{} is covered by what explains it, {}: {}", label.Self().Path(), by,
                           label.Text());
    case CoverKind::StrayPopUp:
        return fmt::format("{} is covered by {}, which outlives its page: {}", label.Self().Path(), by,
                           label.Text());
    case CoverKind::Tutorial:
        return fmt::format("{} is covered by the tutorial's {}: {}", label.Self().Path(), by, label.Text());
    case CoverKind::TutorialUnder:
        return fmt::format("the tutorial's {} lies under {}, which the player opened: {}",
                           label.Self().Path(), by, label.Text());
    }
    return fmt::format("{} is covered by {}: {}", label.Self().Path(), by, label.Text());
}

Cover CoverOf(const engine::Painter& painter, std::span<const char> pages, size_t from,
              std::span<const engine::Vec2> glyphs, const engine::Node& label,
              BadgesUnderPointedPanels badges, MarksUnderLessons marks) {
    const engine::DrawList& frame = painter.LastList();
    const engine::Node* panel = PanelOf(label);
    const bool inTheWorld = IsInTheWorld(label);
    const bool markOfTheMap =
        marks == MarksUnderLessons::Count && IsAMarkOfTheMap(*label.Get<engine::Label>(), panel);
    const engine::Node* row = RowOf(label);
    const std::vector<const engine::Node*> roots = PageRoots(painter, pages);
    const bool badgeOnTheMap = badges == BadgesUnderPointedPanels::SetAside && inTheWorld &&
                               panel != nullptr && IsCloseUp(*panel) &&
                               panel->Get<MonoCardCommon>() == nullptr && !IsPointedAtPanel(*panel);
    const float edge = EdgeUnits * PixelsPerCanvasUnit(*label.Get<engine::Label>());
    engine::Rect around{glyphs.front(), glyphs.front()};
    for (const engine::Vec2 glyph : glyphs) {
        around = {glm::min(around.min, glyph), glm::max(around.max, glyph + engine::Vec2(1.0f))};
    }

    // The glyphs that nothing of the label's own panel has yet hidden: what its panel draws over them is its
    // design, and a glyph that the player cannot see there is not hidden again by what lies over that.
    std::vector<engine::Vec2> shown(glyphs.begin(), glyphs.end());
    // The first cover counts only if no page comes over the text after it.
    std::optional<Cover> first;
    for (size_t i = from + 1; i < painter.Strokes().size() && !shown.empty(); ++i) {
        const engine::Painter::Stroke& stroke = painter.Strokes()[i];
        const engine::Node& node = stroke.graphic->Self();
        // Text over text is a fault of its own; here a glyph's quad is mostly clear. Sparks fly over for a
        // moment and are gone. Of what the screen holds over a mark of the map, its lesson is judged, and a
        // page of its own, as a fight's, that hides the whole map and sets the mark aside.
        const bool judgedOverTheMap =
            markOfTheMap && (IsTutorialText(node) || (pages[i] != 0 && PopUpOf(node) == nullptr));
        if (node.Get<engine::Label>() == stroke.graphic ||
            node.Get<engine::ParticleSystem>() == stroke.graphic ||
            (inTheWorld && !IsInTheWorld(node) && !judgedOverTheMap) ||
            (row != nullptr && RowOf(node) == row) ||
            (badgeOnTheMap && (IsPointedAtPanel(node) || IsThePlayersToMoveOn(node)))) {
            continue;
        }
        const bool own = PanelOf(node) == panel;
        const std::optional<CoverKind> kind =
            own ? CoverKind::Panel : JudgeCover(node, label, roots, painter);
        const bool page = pages[i] != 0 && kind == CoverKind::Panel;
        const engine::Rect solid = SolidPart(frame, stroke, edge);
        for (const engine::DrawList::ScreenQuad& quad : QuadsOf(frame, stroke)) {
            if (quad.color[3] < OpaqueAlpha || !engine::BoundsOf(quad.corners).Overlaps(around)) {
                continue;
            }
            const engine::Rect& clip = frame.States()[quad.state].clip;
            const auto hides = [&](engine::Vec2 glyph) {
                return clip.Contains(glyph) && solid.Contains(glyph) && IsInside(quad.corners, glyph);
            };
            if (own) {
                std::erase_if(shown, hides);
            } else if (kind && std::ranges::any_of(shown, hides)) {
                if (page) {
                    return {};
                }
                if (!first) {
                    first = Cover{stroke.graphic, *kind};
                }
                break;
            }
        }
    }
    return first.value_or(Cover{});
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

std::vector<std::string> FindCoveredText(const engine::Painter& painter, BadgesUnderPointedPanels badges,
                                         MarksUnderLessons marks, const engine::Node* within) {
    const std::span<const engine::Painter::Stroke> strokes = painter.Strokes();
    std::vector<char> pages;
    for (const engine::Painter::Stroke& stroke : strokes) {
        pages.push_back(IsAPage(painter.LastList(), stroke) ? 1 : 0);
    }

    std::vector<std::string> faults;
    for (size_t i = 0; i < strokes.size(); ++i) {
        engine::Label* label = strokes[i].graphic->Self().Get<engine::Label>();
        if (label != strokes[i].graphic || !IsSeen(*label) || SeenTextSize(*label) < 1.0f ||
            IsGreyedOut(label->Self()) || (within != nullptr && !IsUnder(label->Self(), *within))) {
            continue;
        }
        const std::vector<engine::Vec2> glyphs = GlyphPoints(painter.LastList(), strokes[i]);
        if (glyphs.empty()) {
            continue;
        }
        if (const Cover cover = CoverOf(painter, pages, i, glyphs, label->Self(), badges, marks);
            cover.graphic) {
            faults.push_back(DescribeCover(*label, cover));
        }
    }
    return faults;
}

namespace {

/// A pop-up as the frame draws it: where its first stroke lies in the order, all that it draws opaque, and
/// the first of its texts that is seen.
struct DrawnPopUp {
    const engine::Node* node = nullptr;
    size_t first = 0;
    std::optional<engine::Rect> solid;
    engine::Label* words = nullptr;
};

std::vector<DrawnPopUp> DrawnPopUps(const engine::Painter& painter) {
    const engine::DrawList& frame = painter.LastList();
    std::vector<DrawnPopUp> drawn;
    for (size_t i = 0; i < painter.Strokes().size(); ++i) {
        const engine::Painter::Stroke& stroke = painter.Strokes()[i];
        const engine::Node* popUp = PopUpOf(stroke.graphic->Self());
        if (popUp == nullptr || stroke.quadCount == 0) {
            continue;
        }
        auto at = std::ranges::find(drawn, popUp, &DrawnPopUp::node);
        if (at == drawn.end()) {
            at = drawn.insert(drawn.end(), DrawnPopUp{.node = popUp, .first = i});
        }
        for (const engine::DrawList::ScreenQuad& quad : QuadsOf(frame, stroke)) {
            if (quad.color[3] >= OpaqueAlpha) {
                const engine::Rect bounds = engine::BoundsOf(quad.corners);
                at->solid = at->solid ? engine::Rect{glm::min(at->solid->min, bounds.min),
                                                     glm::max(at->solid->max, bounds.max)}
                                      : bounds;
            }
        }
        auto* label = stroke.graphic->Self().Get<engine::Label>();
        // Read wherever it is: a pop-up that a pile's card opens is as much in view as any other.
        if (at->words == nullptr && label == stroke.graphic && !label->Text().empty() &&
            !GlyphPoints(frame, stroke).empty()) {
            at->words = label;
        }
    }
    std::erase_if(drawn, [](const DrawnPopUp& popUp) { return popUp.words == nullptr || !popUp.solid; });
    return drawn;
}

/// The page drawn over what the pop-up explains, between the two: the pop-up, lifted over everything,
/// has outlived the page it belongs to.
const engine::Graphic* PageOverSubject(const engine::Painter& painter, std::span<const char> pages,
                                       const DrawnPopUp& popUp) {
    const engine::Node& subject = SubjectOf(*popUp.node);
    const std::span<const engine::Painter::Stroke> strokes = painter.Strokes();
    const auto isSubject = [&](const engine::Painter::Stroke& stroke) {
        const engine::Node& node = stroke.graphic->Self();
        return stroke.quadCount > 0 && IsUnder(node, subject) && !IsUnder(node, *popUp.node);
    };
    const auto drawnFirst = std::ranges::find_if(strokes.first(popUp.first), isSubject);
    if (drawnFirst == strokes.first(popUp.first).end()) {
        return nullptr;
    }

    const engine::DrawList& frame = painter.LastList();
    const auto from = static_cast<size_t>(drawnFirst - strokes.begin());
    const engine::Vec2 middle = SolidPart(frame, *drawnFirst, 0.0f).Centre();
    for (size_t i = from + 1; i < popUp.first; ++i) {
        const engine::Node& node = strokes[i].graphic->Self();
        if (pages[i] == 0 || IsUnder(node, subject) || PopUpOf(node) != nullptr || IsTutorialText(node)) {
            continue;
        }
        for (const engine::DrawList::ScreenQuad& quad : QuadsOf(frame, strokes[i])) {
            if (quad.color[3] >= OpaqueAlpha && frame.States()[quad.state].clip.Contains(middle) &&
                IsInside(quad.corners, middle)) {
                return strokes[i].graphic;
            }
        }
    }
    return nullptr;
}

} // namespace

std::vector<std::string> FindStrayPopUps(const engine::Painter& painter) {
    std::vector<char> pages;
    for (const engine::Painter::Stroke& stroke : painter.Strokes()) {
        pages.push_back(IsAPage(painter.LastList(), stroke) ? 1 : 0);
    }

    std::vector<std::string> faults;
    const engine::Rect screen{{0.0f, 0.0f}, painter.LastList().ScreenSize()};
    for (const DrawnPopUp& popUp : DrawnPopUps(painter)) {
        const std::string& words = popUp.words->Text();
        const engine::Vec2 edge(EdgeUnits * PixelsPerCanvasUnit(*popUp.words));
        const engine::Rect solid{popUp.solid->min + edge, popUp.solid->max - edge};
        if (glm::any(glm::lessThan(solid.min, screen.min - 1.0f)) ||
            glm::any(glm::greaterThan(solid.max, screen.max + 1.0f))) {
            faults.push_back(fmt::format("{} leaves the screen: {}", popUp.node->Path(), words));
        }
        if (const engine::Graphic* page = PageOverSubject(painter, pages, popUp)) {
            faults.push_back(fmt::format("{} outlives its page, hidden under {}: {}", popUp.node->Path(),
                                         page->Self().Path(), words));
        }
    }
    return faults;
}

std::vector<std::string> FindCoveredText(const engine::World& world, BadgesUnderPointedPanels badges,
                                         MarksUnderLessons marks) {
    engine::Painter painter;
    painter.Paint(world);
    return FindCoveredText(painter, badges, marks);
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
