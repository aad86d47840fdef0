#pragma once

#include <array>
#include <cstdint>

namespace platform {

// The 8 x 8 code page 437 font: one glyph a byte value, one byte a pixel row, the leftmost
// pixel in the high bit. Generated at build time from a Debian console font.
extern const std::array<std::array<std::uint8_t, 8>, 256> code_page_437_font;

}  // namespace platform
