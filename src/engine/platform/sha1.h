/*
 * Offers SHA-1 as a single call that returns the 20 raw bytes, not hex text.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace engine {

using Sha1Digest = std::array<std::uint8_t, 20>;

Sha1Digest Sha1(std::string_view bytes);

} // namespace engine
