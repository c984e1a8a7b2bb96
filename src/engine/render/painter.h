#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/draw_order.h"

namespace engine {

class World;

/// Turns the scene into a draw list. A run that shows nothing never calls it, and so pays nothing for
/// drawing.
class Painter {
public:
    /// To be called between steps. The list holds until the next step.
    const DrawList& Paint(const World& world);

private:
    DrawOrder order;
    DrawList list;
};

} // namespace engine
