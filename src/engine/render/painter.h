#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/draw_order.h"

#include <vector>

namespace engine {

class Graphic;
class World;

/// Turns the scene into a draw list. A run that shows nothing never calls it, and so pays nothing for
/// drawing.
class Painter {
public:
    /// To be called between steps. The list holds until the next step.
    const DrawList& Paint(const World& world);

    /// Which graphic added which quads of the last list, back to front.
    struct Stroke {
        const Graphic* graphic;
        size_t firstQuad;
        size_t quadCount;
    };

    std::span<const Stroke> Strokes() const { return strokes; }
    const DrawList& LastList() const { return list; }

private:
    DrawOrder order;
    DrawList list;
    std::vector<Stroke> strokes;
};

} // namespace engine
