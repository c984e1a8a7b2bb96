#include "engine/ui/layout_source.h"

namespace engine {

// STAND-IN
void MarkLayoutDirty(Node&) {}

} // namespace engine
