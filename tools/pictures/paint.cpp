/*
 * Dithers two colours by testing a pixel's position against a repeating 4 x 4 threshold table.
 */
#include "paint.h"

#include <array>

namespace pictures {

namespace {

constexpr std::array<std::array<int, 4>, 4> bayer_order{{
    {0, 8, 2, 10},
    {12, 4, 14, 6},
    {3, 11, 1, 9},
    {15, 7, 13, 5},
}};

}  // namespace

// Level 0 never mixes and 16 always does; level 8 passes thresholds 0 to 7, which form a
// checkerboard.
bool Paint::mixes_at(int x, int y) const {
  return bayer_order[static_cast<std::size_t>(y & 3)][static_cast<std::size_t>(x & 3)] < level;
}

}  // namespace pictures
