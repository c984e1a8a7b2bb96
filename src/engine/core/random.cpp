/*
 * Draws numbers from a 64-bit state that each call advances by a fixed step and then scrambles.
 * The two shared generators have separate states, so draws from one never shift the other.
 */
#include "engine/core/random.h"

namespace engine {

namespace {

/// A float holds 24 bits exactly.
constexpr int SpareBits = 8;
constexpr float FloatSteps = 1 << 24;

} // namespace

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }

    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // Scales the draw instead of taking a remainder: 0x80000000 with a span of 6 gives 3.
    return static_cast<int>(min + static_cast<std::int64_t>((Next() * span) >> 32));
}

float Random::Range(float min, float max) {
    // Dividing by one step less lets the largest draw make the factor exactly 1.
    return min + (max - min) * (static_cast<float>(Next() >> SpareBits) / (FloatSteps - 1.0f));
}

float Random::Value() {
    return static_cast<float>(Next() >> SpareBits) / FloatSteps;
}

/// SplitMix64: neighbouring seeds give unrelated sequences.
std::uint32_t Random::Next() {
    state += 0x9e3779b97f4a7c15;

    std::uint64_t mixed = state;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return static_cast<std::uint32_t>((mixed ^ (mixed >> 31)) >> 32);
}

Random& Rng() {
    static Random generator;
    return generator;
}

Random& DecorRng() {
    static Random generator;
    return generator;
}

} // namespace engine
