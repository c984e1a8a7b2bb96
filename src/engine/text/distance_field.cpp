/*
 * Turns an oversampled coverage picture into a smaller field of signed distances stored as bytes.
 * MakeDistanceField seeds one grid with squared distances to the shape and another with those to
 * its outside, and DistanceTransform spreads each across the picture. The difference of their
 * roots is the depth inside the shape, which is summed over each block of fine cells and scaled to
 * a byte.
 */
#include "engine/text/distance_field.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Marks a cell that has no distance of its own; Sweep leaves such cells out of the envelope.
constexpr float Far = 1e9f;
constexpr std::uint8_t Covered = 255;

/// Gives every cell of a grid the least sum of another cell's value and the squared distance to that cell.
/// Along one line that is the lower envelope of one parabola for each cell.
class DistanceTransform {
public:
    explicit DistanceTransform(Int2 gridSize)
        : size(gridSize), values(std::max(size.x, size.y)), apexes(values.size()), starts(values.size()) {}

    // Columns first, then rows, works because a squared distance is the sum of its squared parts
    // along x and y.
    void Apply(std::vector<float>& grid) {
        for (int x = 0; x < size.x; ++x) {
            Sweep(grid.data() + x, size.x, size.y);
        }
        for (int y = 0; y < size.y; ++y) {
            Sweep(grid.data() + y * size.x, 1, size.x);
        }
    }

private:
    // The position where the two parabolas are equally high. Apexes 0 and 4 with values 0 and 8
    // cross at (8 + 16) / 8 = 3, where both give 9. `left` and `right` must differ.
    float Crossing(int left, int right) const {
        return (values[right] - values[left] + static_cast<float>(right * right - left * left)) /
               static_cast<float>(2 * (right - left));
    }

    void Sweep(float* line, int stride, int length) {
        int count = 0;
        for (int cell = 0; cell < length; ++cell) {
            // Copied because the second loop overwrites the line while it still needs the old
            // values.
            values[cell] = line[cell * stride];
            if (values[cell] >= Far) {
                continue;
            }

            // If the new parabola passes the last one before that one's own stretch begins, the
            // last is nowhere lowest and drops out.
            while (count > 0 && Crossing(apexes[count - 1], cell) <= starts[count - 1]) {
                --count;
            }
            starts[count] = count > 0 ? Crossing(apexes[count - 1], cell) : -Far;
            apexes[count++] = cell;
        }

        // Starts ascend, so `lowest` only moves forward and the sweep takes linear time. A line
        // without any source is left at Far for the other direction to fill.
        for (int cell = 0, lowest = 0; count > 0 && cell < length; ++cell) {
            while (lowest + 1 < count && starts[lowest + 1] < static_cast<float>(cell)) {
                ++lowest;
            }
            const int away = cell - apexes[lowest];
            line[cell * stride] = values[apexes[lowest]] + static_cast<float>(away * away);
        }
    }

    Int2 size;
    std::vector<float> values;
    std::vector<int> apexes;
    std::vector<float> starts;
};

} // namespace

std::vector<std::uint8_t> MakeDistanceField(std::span<const std::uint8_t> coverage, Int2 size, float spread) {
    // `coverage` must hold exactly this many cells, row by row, since the transform indexes the
    // grids by this size.
    const Int2 fine = size * FieldOversampling;
    std::vector<float> toInside(coverage.size());
    std::vector<float> toOutside(coverage.size());
    for (std::size_t cell = 0; cell < coverage.size(); ++cell) {
        // A partly covered cell tells how far past its centre the edge runs.
        const float depth = static_cast<float>(coverage[cell]) / Covered - 0.5f;
        // Coverage 64 is a depth of about -0.25: this grid gets 0.0625 and the other 0, so the
        // cell ends near -0.25.
        toInside[cell] = coverage[cell] == 0 ? Far : (depth < 0.0f ? depth * depth : 0.0f);
        toOutside[cell] = coverage[cell] == Covered ? Far : (depth > 0.0f ? depth * depth : 0.0f);
    }

    DistanceTransform transform(fine);
    transform.Apply(toInside);
    transform.Apply(toOutside);

    std::vector<float> depths(static_cast<std::size_t>(size.x) * size.y);
    for (int y = 0; y < fine.y; ++y) {
        for (int x = 0; x < fine.x; ++x) {
            const int cell = y * fine.x + x;
            depths[y / FieldOversampling * size.x + x / FieldOversampling] +=
                std::sqrt(toOutside[cell]) - std::sqrt(toInside[cell]);
        }
    }

    // One factor turns texels into fine cells and two account for the sum over a block. With a
    // spread of 4 the range is 64; a texel 2 inside sums to about 16 and gives 0.75, stored as
    // 191.
    const float fullRange = 2.0f * spread * FieldOversampling * FieldOversampling * FieldOversampling;
    std::vector<std::uint8_t> field(depths.size());
    std::ranges::transform(depths, field.begin(), [fullRange](float depth) {
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and lround could change pixels
        return static_cast<std::uint8_t>(Clamp01(0.5f + depth / fullRange) * Covered + 0.5f);
    });
    return field;
}

} // namespace engine
