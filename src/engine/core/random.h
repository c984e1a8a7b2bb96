#pragma once

#include <cstdint>
#include <iterator>

namespace engine {

/// A small seedable generator that gives the same numbers on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state(seed) {}

    void Seed(std::uint64_t seed) { state = seed; }

    /// From `min` up to but not including `max`; `min` when that leaves nothing.
    int Range(int min, int max);

    /// From `min` to `max`, both included.
    float Range(float min, float max);

    /// From 0 up to but not including 1.
    float Value();

    /// One element of a list that is not empty.
    template <class List>
    auto& Pick(List& list) {
        return list[Range(0, static_cast<int>(std::size(list)))];
    }

private:
    std::uint32_t Next();

    std::uint64_t state;
};

/// The generator of everything that decides the game.
Random& Rng();

/// The generator of what is only seen or heard, so that decoration never changes a deal.
Random& DecorRng();

} // namespace engine
