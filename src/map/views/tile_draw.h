#pragma once

#include "engine/scene/component.h"

namespace ostrel {

/// Draws the sprite on its node in, through the shader value "_Amount", or fades its bare outline in.
class TileDraw : public engine::Component {
public:
    /// Shows it whole.
    void SetTile();

    /// Both times are divided by the animation speed.
    void StartDraw(bool highlight, float duration, float delay);

private:
    void setProgress(float amount);
    engine::Sequence draw(bool highlight, float duration, float delay);

    engine::SequenceHandle drawing;
};

} // namespace ostrel
