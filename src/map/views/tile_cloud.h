#pragma once

#include "engine/scene/component.h"

namespace ostrel {

/// One cloud of the fog over an unexplored room.
class TileCloud : public engine::Component {
public:
    static void Describe(engine::Schema<TileCloud>& schema);

    /// Blows it away for good.
    void Disperse();

    /// Whether it grows in when it is switched on.
    bool animate = false;

private:
    void OnEnabled() override;

    engine::Ref<engine::Node> image;
    engine::Ref<engine::Node> dispersePos;
    float scaleTime = 0.4f;
    float disperseSpeed = 2.5f;
    bool dispersed = false;
};

} // namespace ostrel
