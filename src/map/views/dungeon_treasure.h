#pragma once

#include "map/views/map_figure.h"

namespace ostrel {

class TreasureData;

/// The figure of a treasure that lies on a cell, or whose card is being placed.
class DungeonTreasure : public MapFigure {
public:
    static void Describe(engine::Schema<DungeonTreasure>& schema);

    void SetTreasure(std::shared_ptr<const TreasureData> treasure);
    const std::shared_ptr<const TreasureData>& Data() const { return data; }
    std::string Name() const;

    void SetSorting(std::string_view layer, int order) { Sort(layer, order); }

    /// Glides onto a cell's spot, with a puff of sparks.
    void LayOn(engine::Node& spot, float seconds);
    void TearUpAndDestroy() { TearUp(); }

private:
    void OnUpdate() override;
    void FinishedTearing() { Self().Destroy(); }

    engine::Ref<engine::Animator> sparkle;
    float minSparkleDelay = 8.0f;
    float maxSparkleDelay = 15.0f;

    std::shared_ptr<const TreasureData> data;
    float untilSparkle = 0.0f;
};

} // namespace ostrel
