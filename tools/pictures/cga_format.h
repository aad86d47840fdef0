#pragma once

#include <cstdint>
#include <vector>

#include "canvas.h"

namespace pictures {

// The bytes of one picture buffer as the game loads it: little-endian 16-bit width in bits
// (two a pixel), little-endian 16-bit height, then each row packed four pixels a byte, first
// pixel in the high bits, the bits after a row's last pixel 0.
std::vector<std::uint8_t> encode_cga(const Canvas& picture);

}  // namespace pictures
