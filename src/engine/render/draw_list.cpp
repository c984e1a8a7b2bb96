/*
 * Gathers a frame's quads in screen space and compares two frames to find what must be drawn
 * again. Each quad holds an index into the states, and each state an index into the effects, so
 * the three lists only make sense together. Transform, tint, clip and effect are set first and
 * baked into the quads added afterwards. Comparison relies on recorded texture revisions, since a
 * texture can change while its address stays the same.
 */
#include "engine/render/draw_list.h"

#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <optional>

namespace engine {

namespace {

// Scales by the opacity before rounding, so precision is lost only once. For (1, 0.5, 0, 0.5) the
// scale is 127.5 and the bytes are 128, 64, 0, 128.
std::array<std::uint8_t, 4> Premultiply(Color color) {
    const float alpha = Clamp01(color.a) * 255.0f;
    const auto channel = [alpha](float value) {
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and lround could change pixels
        return static_cast<std::uint8_t>(Clamp01(value) * alpha + 0.5f);
    };
    return {channel(color.r), channel(color.g), channel(color.b), channel(1.0f)};
}

/// Where `inner` would lie if `from` were stretched over `to`.
Rect Remap(const Rect& inner, const Rect& from, const Rect& to) {
    // `from` must have a size on both axes, as it is the divisor.
    const Vec2 scale = to.Size() / from.Size();
    return {to.min + (inner.min - from.min) * scale, to.min + (inner.max - from.min) * scale};
}

} // namespace

void DrawList::Reset(Vec2 newScreenSize, Color newBackground) {
    screenSize = newScreenSize;
    background = newBackground;
    quads.clear();
    states.clear();
    textureRevisions.clear();
    effects.clear();

    transform = {};
    tint = {};
    clip = {{0.0f, 0.0f}, screenSize};
    effect = NoEffect;
}

// Makes the material's effect current, reusing an equal one of this frame. The values are stored
// as a copy, so later changes to the material don't reach quads already added.
void DrawList::SetMaterial(const Material* material, const ShaderValues* overrides) {
    if (!material || !material->shader) {
        effect = NoEffect;
        return;
    }

    // Most quads take their material as it is, and find its effect among those of the frame without a copy.
    const ShaderValues* values = &material->values;
    std::optional<ShaderValues> merged;
    if (overrides && !overrides->Entries().empty()) {
        merged = material->values;
        // Overrides are set last and so win over the material's own values.
        for (const auto& [name, value] : overrides->Entries()) {
            merged->Set(name, value);
        }
        values = &*merged;
    }

    const auto found = std::ranges::find_if(effects, [&](const Effect& each) {
        return each.shader == material->shader && each.values == *values;
    });
    // When nothing was found this is the size of the list, which is the index the new effect gets
    // below.
    effect = static_cast<int>(found - effects.begin());
    if (found == effects.end()) {
        effects.push_back({material->shader, merged ? std::move(*merged) : ShaderValues(*values)});
    }
}

Rect DrawList::VisibleArea() const {
    // A transform that flattens everything has no inverse, and then nothing can be seen.
    const auto toLocal = transform.Inverse();
    return toLocal ? toLocal->Bounds(clip) : Rect{};
}

void DrawList::Add(const Texture& texture, std::span<const Quad> added) {
    // Looked up at the first quad that is kept, so a texture whose quads are all skipped leaves no
    // state behind.
    std::optional<std::uint32_t> state;

    for (const Quad& quad : added) {
        const auto color = Premultiply(quad.color * tint);
        // An opacity under 0.5 / 255 rounds to 0, and the premultiplied colours are then 0 as
        // well.
        if (color.back() == 0) {
            continue;
        }

        const std::array corners{transform * quad.corners[0], transform * quad.corners[1],
                                 transform * quad.corners[2], transform * quad.corners[3]};
        const Rect bounds = BoundsOf(corners);
        // The test uses the upright box, so a turned quad may be kept though only its box meets
        // the clip.
        if (!clip.Overlaps(bounds) || bounds.Width() <= 0.0f || bounds.Height() <= 0.0f) {
            continue;
        }

        if (!state) {
            state = StateFor(texture);
        }
        quads.push_back({corners, quad.uv, quad.part, quad.weight, quad.softness, color, *state});
    }
}

void DrawList::AddRect(const Rect& rect, Color color) {
    Add(Texture::White(), {.corners = Quad::CornersOf(rect), .color = color});
}

void DrawList::AddSprite(const Sprite& sprite, const Rect& rect, Color color) {
    // The texture holds just the trimmed area, so the quad shrinks to match. With a size of 100, a
    // trim from 10 to 60 and a target from 0 to 200, `part` is 0.1 to 0.6 and the quad spans 20 to
    // 120.
    const Rect part{sprite.trim.min / sprite.size, sprite.trim.max / sprite.size};
    const Rect shown{rect.min + part.min * rect.Size(), rect.min + part.max * rect.Size()};
    Add(*sprite.texture, {.corners = Quad::CornersOf(shown), .uv = sprite.uv, .color = color, .part = part});
}

void DrawList::AddSpritePart(const Sprite& sprite, const Rect& source, const Rect& rect, Color color) {
    // Only what the source shares with the trimmed area has texels. For a source from 0 to 20, a
    // trim from 10 to 60 and a target from 0 to 40, 10 to 20 is kept and drawn at 20 to 40.
    const Rect kept{glm::max(source.min, sprite.trim.min), glm::min(source.max, sprite.trim.max)};
    if (kept.Width() <= 0.0f || kept.Height() <= 0.0f) {
        return;
    }

    Add(*sprite.texture, {.corners = Quad::CornersOf(Remap(kept, source, rect)),
                          .uv = Remap(kept, sprite.trim, sprite.uv),
                          .color = color,
                          .part = {kept.min / sprite.size, kept.max / sprite.size}});
}

std::uint32_t DrawList::StateFor(const Texture& texture) {
    const State wanted{&texture, effect, clip};
    const auto index = static_cast<std::uint32_t>(std::ranges::find(states, wanted) - states.begin());
    if (index == states.size()) {
        states.push_back(wanted);
        // Must grow in step with `states`, as both are read with the same index.
        textureRevisions.push_back(texture.Revision());
    }
    return index;
}

bool DrawList::operator==(const DrawList& other) const {
    if (screenSize != other.screenSize || background != other.background ||
        quads.size() != other.quads.size()) {
        return false;
    }
    if (states != other.states || textureRevisions != other.textureRevisions || effects != other.effects) {
        return false;
    }

    // A ScreenQuad has no padding.
    return quads.empty() ||
           std::memcmp(quads.data(), other.quads.data(), quads.size() * sizeof(ScreenQuad)) == 0;
}

bool DrawList::SameState(std::uint32_t mine, const DrawList& other, std::uint32_t theirs,
                         std::optional<std::uint64_t> revision) const {
    const State& state = states[mine];
    const State& their = other.states[theirs];
    // Compares texture addresses without following them, because the other list's textures may be
    // gone.
    if (state != their || revision.value_or(textureRevisions[mine]) != other.textureRevisions[theirs]) {
        return false;
    }
    // NoEffect is -1 and must not be used as an index. Equal indices still need their effects
    // compared, since each list numbers its own.
    return state.effect == NoEffect || effects[state.effect] == other.effects[their.effect];
}

std::optional<Rect> DrawList::ChangedSince(const DrawList& before) const {
    if (screenSize != before.screenSize || background != before.background) {
        return std::nullopt;
    }

    // For each state of this list, the one of `before` that draws the same, if any. A distance texture that
    // was written since (a page of glyphs that gained some) still draws the same outside the rows written.
    struct Match {
        std::uint32_t theirs = static_cast<std::uint32_t>(-1);
        std::pair<int, int> rowsWritten{0, 0};
    };
    std::vector<Match> matches(states.size());
    for (std::uint32_t mine = 0; mine < states.size(); ++mine) {
        const Texture& texture = *states[mine].texture;
        Match& match = matches[mine];
        for (std::uint32_t theirs = 0; theirs < before.states.size(); ++theirs) {
            // An exact match ends the search and replaces a match by written rows found earlier.
            if (SameState(mine, before, theirs)) {
                match = {theirs};
                break;
            }

            const std::uint64_t then = before.textureRevisions[theirs];
            // The first revision guards against a newer texture that took the address of one
            // destroyed since.
            const bool isWrittenSince = texture.TexelFormat() == Texture::Format::Distance &&
                                        texture.FirstRevision() <= then && then < textureRevisions[mine];
            if (match.theirs == Match{}.theirs && isWrittenSince && SameState(mine, before, theirs, then)) {
                match = {theirs, texture.RowsWrittenSince(then)};
            }
        }
    }

    // Everything but the state, which comes last, has no padding.
    static_assert(offsetof(ScreenQuad, state) + sizeof(ScreenQuad::state) == sizeof(ScreenQuad));
    // States are compared through their match and not by index, as the same state may stand
    // elsewhere in the other list. An unmatched state fails here, so its quads count as changed.
    const auto same = [&](const ScreenQuad& mine, const ScreenQuad& theirs) {
        const Match& match = matches[mine.state];
        if (match.theirs != theirs.state || std::memcmp(&mine, &theirs, offsetof(ScreenQuad, state)) != 0) {
            return false;
        }

        // A texel more on each side for the filtering.
        const auto [first, last] = match.rowsWritten;
        const float rows = static_cast<float>(states[mine.state].texture->Size().y);
        // With 512 rows and v from 0.25 to 0.125, the quad reads rows 64 to 128, widened to 63 and
        // 129. Writing rows 100 to 110 changes it; writing from row 129 on doesn't.
        const int top = static_cast<int>(std::floor(std::min(mine.uv.min.y, mine.uv.max.y) * rows)) - 1;
        const int bottom = static_cast<int>(std::ceil(std::max(mine.uv.min.y, mine.uv.max.y) * rows)) + 1;
        return last <= first || bottom <= first || top >= last;
    };

    // What lies under and over the quads that changed is drawn again wherever they are or were.
    const size_t shorter = std::min(quads.size(), before.quads.size());
    size_t first = 0;
    while (first < shorter && same(quads[first], before.quads[first])) {
        ++first;
    }
    size_t last = 0;
    // The limit keeps the equal tail from overlapping the equal head. From A B C to A X B C, the
    // head is 1 and the tail 2, so only X is left as changed.
    while (last < shorter - first &&
           same(quads[quads.size() - 1 - last], before.quads[before.quads.size() - 1 - last])) {
        ++last;
    }

    std::optional<Rect> area;
    const auto take = [&](std::span<const ScreenQuad> changed) {
        for (const ScreenQuad& quad : changed) {
            const Rect bounds = BoundsOf(quad.corners);
            area = area ? Rect{glm::min(area->min, bounds.min), glm::max(area->max, bounds.max)} : bounds;
        }
    };
    take(std::span(quads).subspan(first, quads.size() - last - first));
    // The old places count too, or quads that moved or vanished would stay on the screen.
    take(std::span(before.quads).subspan(first, before.quads.size() - last - first));
    // An empty rectangle means that nothing changed, unlike no value, which means that everything
    // may have.
    return area.value_or(Rect{});
}

} // namespace engine
