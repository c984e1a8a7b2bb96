/*
 * Registers the mask component, which declares no fields of its own.
 */
#include "engine/render/mask.h"

namespace engine {

static const Registration<Mask> registration;

} // namespace engine
