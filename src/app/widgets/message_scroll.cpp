#include "app/widgets/message_scroll.h"

#include "app/widgets/clip_speed.h"
#include "engine/animation/animator.h"
#include "engine/render/painter.h"
#include "engine/render/screen_space.h"
#include "engine/scene/world.h"
#include "engine/text/label.h"

namespace ostrel {

static const engine::Registration<MessageScroll> registration;

namespace {

/// The sizes that the banner tries, from its own down.
constexpr std::array Scales{1.0f, 0.8f, 0.6f};

/// The least text that reads, in units of a canvas that fills the screen.
constexpr float SmallestReadable = 28.0f;

/// How far apart the places are that it tries, in the same units.
constexpr float PlaceStep = 20.0f;

/// How far it stays from any text, in the same units: far enough to leave the edge of the text's own box or
/// panel in view.
constexpr float TextMargin = 30.0f;

/// Below this opacity a glyph is drawn too faint to be read, and a picture is a shadow or a veil that the
/// text behind it reads through.
constexpr std::uint8_t OpaqueAlpha = 204;

using Stroke = engine::Painter::Stroke;

/// The opaque quads of a stroke, with the box around them all.
struct Cover {
    engine::Rect spread;
    std::vector<engine::Rect> parts;
};

/// The box of each glyph that the screen shows, but the banner's own: not drawn faint, not clipped away, not
/// hidden behind a picture that is drawn after it.
std::vector<engine::Rect> TextInView(const engine::Node& banner) {
    engine::Painter painter;
    const engine::DrawList& frame = painter.Paint(banner.GetWorld());
    const std::span<const Stroke> strokes = painter.Strokes();
    const auto quadsOf = [&](const Stroke& stroke) {
        return frame.Quads().subspan(stroke.firstQuad, stroke.quadCount);
    };
    const auto isText = [](const Stroke& stroke) {
        return dynamic_cast<const engine::Label*>(stroke.graphic) != nullptr;
    };
    const auto isOwn = [&](const Stroke& stroke) { return stroke.graphic->Self().IsWithin(&banner); };

    std::vector<std::optional<Cover>> covers(strokes.size());
    for (std::size_t index = 0; index < strokes.size(); ++index) {
        if (isText(strokes[index]) || isOwn(strokes[index])) {
            continue;
        }
        for (const engine::DrawList::ScreenQuad& quad : quadsOf(strokes[index])) {
            if (quad.color[3] >= OpaqueAlpha) {
                const engine::Rect part = engine::BoundsOf(quad.corners);
                std::optional<Cover>& cover = covers[index];
                if (!cover) {
                    cover = Cover{part, {}};
                }
                cover->spread = {glm::min(cover->spread.min, part.min),
                                 glm::max(cover->spread.max, part.max)};
                cover->parts.push_back(part);
            }
        }
    }
    const auto isHidden = [&](std::size_t drawn, engine::Vec2 middle) {
        for (std::size_t index = drawn + 1; index < strokes.size(); ++index) {
            const std::optional<Cover>& cover = covers[index];
            if (cover && cover->spread.Contains(middle) &&
                std::ranges::any_of(cover->parts,
                                    [&](const engine::Rect& part) { return part.Contains(middle); })) {
                return true;
            }
        }
        return false;
    };

    std::vector<engine::Rect> glyphs;
    for (std::size_t index = 0; index < strokes.size(); ++index) {
        if (!isText(strokes[index]) || isOwn(strokes[index])) {
            continue;
        }
        for (const engine::DrawList::ScreenQuad& quad : quadsOf(strokes[index])) {
            const engine::Rect box = engine::BoundsOf(quad.corners);
            if (quad.color[3] >= OpaqueAlpha && frame.States()[quad.state].clip.Contains(box.Centre()) &&
                !isHidden(index, box.Centre())) {
                glyphs.push_back(box);
            }
        }
    }
    return glyphs;
}

} // namespace

void MessageScroll::Describe(engine::Schema<MessageScroll>& schema) {
    schema.Required("text", &MessageScroll::text);
    schema.Required("animator", &MessageScroll::animator);
}

void MessageScroll::Show(Variant& variant, const std::string& msg, float speed, float autoHideDelay) {
    text->SetText(msg);
    animator->SetFloat("speed", ClipSpeed(speed));
    animator->ResetTrigger(variant.hideTrigger);
    animator->SetTrigger(variant.showTrigger);

    if (autoHideDelay > 0.0f) {
        const auto hide = [this, &variant] {
            variant.autoHide = {};
            Hide(variant);
        };
        variant.autoHide = After(autoHideDelay, hide);
    }
}

void MessageScroll::SetMessageClearOfText(const std::string& msg, float speed, float autoHideDelay) {
    text->SetText(msg);
    PlaceClearOfText();
    Show(plain, msg, speed, autoHideDelay);
}

void MessageScroll::PlaceClearOfText() {
    engine::Node& self = Self();
    if (!ownPlace) {
        ownPlace = self.LocalPosition();
    }
    const std::vector<engine::Rect> around = TextInView(self);
    const float fitted = text->FittedFontSize();

    for (const float scale : Scales) {
        if (fitted * scale < SmallestReadable) {
            break;
        }
        self.SetLocalScale(scale);
        for (float y = ownPlace->y;; y -= PlaceStep) {
            self.SetLocalPosition(engine::Vec3(ownPlace->x, y, ownPlace->z));
            const engine::Rect box = engine::ScreenRectOf(self);
            if (box.min.y < 0.0f) {
                break;
            }
            const engine::Vec2 margin(TextMargin * box.Height() / (self.Size().y * scale));
            const engine::Rect clear{box.min - margin, box.max + margin};
            if (std::ranges::none_of(around,
                                     [&](const engine::Rect& each) { return each.Overlaps(clear); })) {
                return;
            }
        }
    }
    self.SetLocalScale(1.0f);
    self.SetLocalPosition(*ownPlace);
}

void MessageScroll::Hide(Variant& variant) {
    std::exchange(variant.autoHide, {}).Stop();
    animator->ResetTrigger(variant.showTrigger);
    animator->SetTrigger(variant.hideTrigger);
}

} // namespace ostrel
