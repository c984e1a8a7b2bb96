#pragma once

#include "engine/render/draw_list.h"

#include <optional>

namespace engine {

/// Gathers a draw list's quads into few calls. A quad joins an earlier call of its kind as long as it passes
/// nothing that it overlaps, so fifty labelled buttons take two calls and the shaders need only one texture.
///
/// Quads without a material share a call whatever their texture, up to `TexturesPerCall` textures, so that
/// text, the pictures under it and the pages of an atlas need not take turns. A quad with a material keeps
/// to calls of its own state, for its shader knows one texture only.
class Batcher {
public:
    static constexpr std::uint32_t TexturesPerCall = 8;

    struct Batch {
        /// The state of its first quad, which gives the effect and the clip of all.
        std::uint32_t state = 0;
        std::uint32_t first = 0;
        std::uint32_t count = 0;

        /// What its quads sample, by slot.
        std::array<const Texture*, TexturesPerCall> textures{};
        std::uint32_t textureCount = 0;
    };

    /// Leaves out the quads that show nothing inside `within`, when given: for a frame that draws only part
    /// of the screen.
    void Arrange(const DrawList& list, const std::optional<Rect>& within = std::nullopt);

    std::span<const Batch> Batches() const { return batches; }

    /// Indices into the list's quads; each batch is a range of these.
    std::span<const std::uint32_t> Order() const { return order; }

    /// For each entry of `Order`, the slot of its texture in its batch.
    std::span<const std::uint8_t> Slots() const { return slots; }

private:
    /// Which states may share a call.
    void FindKinds(const DrawList& list);

    /// The batch and the slot.
    std::pair<std::uint32_t, std::uint8_t> Place(const DrawList::ScreenQuad& quad, const DrawList& list);

    std::vector<Batch> batches;
    std::vector<std::uint32_t> order;
    std::vector<std::uint8_t> slots;
    std::vector<std::pair<std::uint32_t, std::uint8_t>> placeOfQuad;
    std::vector<std::array<std::uint8_t, TexturesPerCall>> slotsAfterSort;
    std::vector<std::uint32_t> kindOfState;
    std::vector<std::vector<std::uint32_t>> batchesOfKind;

    /// For each cell of a coarse grid over the screen, the last batch that touches it.
    std::vector<std::uint32_t> topBatch;
    Int2 cells{};
};

} // namespace engine
