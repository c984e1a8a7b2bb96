#pragma once

#include "engine/scene/component.h"

namespace engine {

/// A component with a place in the order of drawing: first by layer, then by order, then by place in the
/// tree. The layers are listed in the asset "Render/SortingLayers".
class Sortable : public Component {
public:
    static void Describe(Schema<Sortable>& schema);

    const std::string& SortingLayer() const { return sortingLayer.name; }

    /// Throws `Error` when there is no such layer.
    void SetSortingLayer(std::string_view name);

    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }

    void SetSorting(std::string_view layer, int order) {
        SetSortingLayer(layer);
        SetSortingOrder(order);
    }

    /// Lower keys are drawn first. Whatever is on a screen canvas lies over the world's layers.
    std::int64_t SortKey(bool onScreenCanvas) const {
        const std::int64_t tier = onScreenCanvas || sortingLayer.inFront ? 1 : 0;
        return (tier << 56) + (std::int64_t{sortingLayer.rank} << 40) + sortingOrder;
    }

    struct Layer {
        std::string name = "Default";

        /// Counted from the default layer.
        int rank = 0;
        bool inFront = false;
    };

private:
    int sortingOrder = 0;
    Layer sortingLayer;
};

/// Keeps everything below its node together in the order of drawing, sorted among itself.
class SortingGroup : public Sortable {};

} // namespace engine
