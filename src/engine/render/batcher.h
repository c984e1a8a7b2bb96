#pragma once

#include "engine/render/draw_list.h"

namespace engine {

/// Gathers a draw list's quads into few calls. A quad joins an earlier call of its kind as long as it passes
/// nothing that it overlaps, so fifty labelled buttons take two calls and the shaders need only one texture.
class Batcher {
public:
    struct Batch {
        std::uint32_t state = 0;
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };

    void Arrange(const DrawList& list);

    std::span<const Batch> Batches() const { return batches; }

    /// Indices into the list's quads; each batch is a range of these.
    std::span<const std::uint32_t> Order() const { return order; }

private:
    std::uint32_t Place(const DrawList::ScreenQuad& quad, const Rect& clip);

    std::vector<Batch> batches;
    std::vector<std::uint32_t> order;
    std::vector<std::uint32_t> batchOfQuad;
    std::vector<std::vector<std::uint32_t>> batchesOfState;

    /// For each cell of a coarse grid over the screen, the last batch that touches it.
    std::vector<std::uint32_t> topBatch;
    Int2 cells{};
};

} // namespace engine
