#pragma once

#include "engine/core/math.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

/// A shape is drawn this many times larger than the field that is made from it.
constexpr int FieldOversampling = 2;

/// Turns a shape's coverage, of `size` times `FieldOversampling`, into a field of `size`: one half on the
/// shape's edge, full at `spread` texels inside it and nothing at `spread` texels outside.
std::vector<std::uint8_t> MakeDistanceField(std::span<const std::uint8_t> coverage, Int2 size, float spread);

} // namespace engine
