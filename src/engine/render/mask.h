#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Cuts off what is below its node, for the eye and for the pointer, at the upright box around its rectangle.
class Mask : public Component {};

} // namespace engine
