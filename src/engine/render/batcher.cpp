/*
 * Sorts a draw list's quads into batches that can each be drawn with one call, without changing
 * what lies over what. `Arrange` first numbers the states by kind, then lets `Place` choose a
 * batch and a texture slot for each visible quad in list order. Only when all batch sizes are
 * known can it give each batch its range and fill in `order` and `slots`. The grid and the lists
 * of batches by kind are working state for one list and are reset at the start of each run.
 */
#include "engine/render/batcher.h"

#include "engine/render/texture.h"

#include <algorithm>
#include <bit>
#include <numeric>
#include <optional>
#include <tuple>
#include <utility>

namespace engine {

namespace {

// One grid cell covers 32 by 32 units of the screen. Larger cells would make more quads count as
// overlapping that do not touch, and so split more batches.
constexpr float CellsPerPixel = 1.0f / 32.0f;

/// The place of a quad that is left out.
constexpr std::pair<std::uint32_t, std::uint8_t> Nowhere{static_cast<std::uint32_t>(-1), 0};

bool SharesCalls(const DrawList::State& state) {
    return state.effect == DrawList::NoEffect;
}

/// The slot of the texture in the batch, taking a free one if need be; none when all are taken.
std::optional<std::uint8_t> SlotFor(Batcher::Batch& batch, const Texture* texture) {
    const auto used = std::span(batch.textures).first(batch.textureCount);
    const auto found = std::ranges::find(used, texture);
    if (found != used.end()) {
        return static_cast<std::uint8_t>(found - used.begin());
    }
    if (batch.textureCount == Batcher::TexturesPerCall) {
        return std::nullopt;
    }

    batch.textures[batch.textureCount] = texture;
    return static_cast<std::uint8_t>(batch.textureCount++);
}

/// Software drawing prepares a shader for each mix of texture kinds that a call samples, slot by slot, so
/// the slots go in the order of their kinds: a call's mix is then one of few.
auto KindOf(const Texture& texture) {
    const Int2 size = texture.Size();
    return std::tuple(texture.TexelFormat(), std::has_single_bit(static_cast<unsigned>(size.x)),
                      std::has_single_bit(static_cast<unsigned>(size.y)));
}

/// Puts the batch's textures in order of kind, and gives for each slot before the one after.
std::array<std::uint8_t, Batcher::TexturesPerCall> SortByKind(Batcher::Batch& batch) {
    // `before` gives the old slot for each new one, and `after` is its inverse. If slots 0, 1 and
    // 2 belong in the order 1, 2, 0, then `before` is {1, 2, 0} and `after` is {2, 0, 1}.
    std::array<std::uint8_t, Batcher::TexturesPerCall> before{};
    const auto used = std::span(before).first(batch.textureCount);
    std::iota(used.begin(), used.end(), std::uint8_t{0});
    std::ranges::stable_sort(used, {}, [&](std::uint8_t slot) { return KindOf(*batch.textures[slot]); });

    std::array<std::uint8_t, Batcher::TexturesPerCall> after{};
    // A copy, since the loop overwrites slots that it has yet to read.
    const auto textures = batch.textures;
    for (size_t slot = 0; slot < batch.textureCount; ++slot) {
        batch.textures[slot] = textures[before[slot]];
        after[before[slot]] = static_cast<std::uint8_t>(slot);
    }
    return after;
}

} // namespace

void Batcher::Arrange(const DrawList& list, const std::optional<Rect>& within) {
    const auto quads = list.Quads();

    // The extra cell takes the remainder at the far edges: 800 by 600 gives 26 by 19 cells.
    cells = Int2(list.ScreenSize() * CellsPerPixel) + 1;
    topBatch.assign(static_cast<size_t>(cells.x) * cells.y, 0);
    batches.clear();
    FindKinds(list);

    const auto isSeen = [&](const DrawList::ScreenQuad& quad) {
        const Rect& clip = list.States()[quad.state].clip;
        const Rect bounds = BoundsOf(quad.corners);
        const Vec2 low = glm::max(glm::max(bounds.min, clip.min), within->min);
        const Vec2 high = glm::min(glm::min(bounds.max, clip.max), within->max);
        // Strict comparisons leave out a quad that only touches the edge of the clip or of
        // `within`.
        return low.x < high.x && low.y < high.y;
    };

    placeOfQuad.resize(quads.size());
    size_t placed = 0;
    for (size_t i = 0; i < quads.size(); ++i) {
        // `isSeen` reads `within`, so it may run only when there is one.
        const bool isPlaced = !within || isSeen(quads[i]);
        placeOfQuad[i] = isPlaced ? Place(quads[i], list) : Nowhere;
        placed += isPlaced ? 1 : 0;
    }

    std::uint32_t first = 0;
    slotsAfterSort.resize(batches.size());
    for (size_t i = 0; i < batches.size(); ++i) {
        batches[i].first = first;
        // Counts of 3, 2 and 4 give the starts 0, 3 and 5. Each count goes back to zero because
        // the last loop counts up again to find the next free place.
        first += std::exchange(batches[i].count, 0);
        slotsAfterSort[i] = SortByKind(batches[i]);
    }

    order.resize(placed);
    slots.resize(placed);
    for (std::uint32_t i = 0; i < quads.size(); ++i) {
        const auto [index, slot] = placeOfQuad[i];
        if (index == Nowhere.first) {
            continue;
        }
        Batch& batch = batches[index];
        // Quads come in list order, so those within a batch keep it, and overlapping quads may
        // share a batch.
        const std::uint32_t at = batch.first + batch.count++;
        order[at] = i;
        slots[at] = slotsAfterSort[index][slot];
    }
}

void Batcher::FindKinds(const DrawList& list) {
    const auto states = list.States();
    kindOfState.resize(states.size());

    std::uint32_t kinds = 0;
    for (size_t i = 0; i < states.size(); ++i) {
        // Starts as a new kind, and the search replaces that if an earlier state matches. A state
        // with an effect skips the search: plain, effect, plain with equal clips gives 0, 1, 0.
        kindOfState[i] = kinds;
        for (size_t earlier = 0; earlier < i && SharesCalls(states[i]); ++earlier) {
            if (SharesCalls(states[earlier]) && states[earlier].clip == states[i].clip) {
                kindOfState[i] = kindOfState[earlier];
                break;
            }
        }
        if (kindOfState[i] == kinds) {
            ++kinds;
        }
    }

    batchesOfKind.resize(kinds);
    // Clearing the inner lists instead of replacing them keeps their storage for the next frame.
    for (auto& ofKind : batchesOfKind) {
        ofKind.clear();
    }
}

std::pair<std::uint32_t, std::uint8_t> Batcher::Place(const DrawList::ScreenQuad& quad,
                                                      const DrawList& list) {
    const DrawList::State& state = list.States()[quad.state];
    const Rect bounds = BoundsOf(quad.corners);
    // Only the part inside the clip counts, limited to the grid. A quad beyond the grid can leave
    // `low` above `high`; the loops then visit no cell, and it may join the first batch of its
    // kind that has room.
    const Int2 low = glm::max(Int2(glm::max(bounds.min, state.clip.min) * CellsPerPixel), Int2(0));
    const Int2 high = glm::min(Int2(glm::min(bounds.max, state.clip.max) * CellsPerPixel), cells - 1);

    // Becomes the highest batch index in the cells under the quad. Joining a batch before that one
    // could draw the quad beneath something it should cover.
    std::uint32_t earliest = 0;
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            earliest = std::max(earliest, topBatch[y * cells.x + x]);
        }
    }

    // Any batch of the kind from the earliest on may take it: nothing drawn after that batch lies under it.
    auto& candidates = batchesOfKind[kindOfState[quad.state]];
    std::optional<std::pair<std::uint32_t, std::uint8_t>> chosen;
    // Batch indices are added in rising order, which the binary search needs. With candidates 0, 2
    // and 5 and an earliest of 1, batch 2 is tried first, then 5 if 2 has no slot left.
    for (auto candidate = std::ranges::lower_bound(candidates, earliest);
         candidate != candidates.end() && !chosen; ++candidate) {
        if (const auto slot = SlotFor(batches[*candidate], state.texture)) {
            chosen.emplace(*candidate, *slot);
        }
    }
    // A new batch goes at the end, and so above all earlier ones. Its slots are all free, so the
    // lookup cannot come back empty.
    if (!chosen) {
        const auto index = static_cast<std::uint32_t>(batches.size());
        candidates.push_back(index);
        Batch& batch = batches.emplace_back(Batch{.state = quad.state});
        chosen.emplace(index, *SlotFor(batch, state.texture));
    }

    ++batches[chosen->first].count;
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            // The chosen batch is never below `earliest`, so a cell's entry can only stay or rise.
            topBatch[y * cells.x + x] = chosen->first;
        }
    }
    return *chosen;
}

} // namespace engine
