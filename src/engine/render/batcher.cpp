#include "engine/render/batcher.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

constexpr float CellsPerPixel = 1.0f / 32.0f;

} // namespace

void Batcher::Arrange(const DrawList& list) {
    const auto quads = list.Quads();

    cells = Int2(list.ScreenSize() * CellsPerPixel) + 1;
    topBatch.assign(static_cast<size_t>(cells.x) * cells.y, 0);
    batches.clear();
    batchesOfState.resize(list.States().size());
    for (auto& ofState : batchesOfState) {
        ofState.clear();
    }

    batchOfQuad.resize(quads.size());
    for (size_t i = 0; i < quads.size(); ++i) {
        batchOfQuad[i] = Place(quads[i], list.States()[quads[i].state].clip);
    }

    std::uint32_t first = 0;
    for (Batch& batch : batches) {
        batch.first = first;
        first += std::exchange(batch.count, 0);
    }

    order.resize(quads.size());
    for (std::uint32_t i = 0; i < quads.size(); ++i) {
        Batch& batch = batches[batchOfQuad[i]];
        order[batch.first + batch.count++] = i;
    }
}

std::uint32_t Batcher::Place(const DrawList::ScreenQuad& quad, const Rect& clip) {
    const Rect bounds = BoundsOf(quad.corners);
    const Int2 low = glm::max(Int2(glm::max(bounds.min, clip.min) * CellsPerPixel), Int2(0));
    const Int2 high = glm::min(Int2(glm::min(bounds.max, clip.max) * CellsPerPixel), cells - 1);

    std::uint32_t earliest = 0;
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            earliest = std::max(earliest, topBatch[y * cells.x + x]);
        }
    }

    auto& candidates = batchesOfState[quad.state];
    if (candidates.empty() || candidates.back() < earliest) {
        candidates.push_back(static_cast<std::uint32_t>(batches.size()));
        batches.push_back({.state = quad.state});
    }

    const std::uint32_t chosen = *std::ranges::lower_bound(candidates, earliest);
    ++batches[chosen].count;

    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            topBatch[y * cells.x + x] = chosen;
        }
    }
    return chosen;
}

} // namespace engine
