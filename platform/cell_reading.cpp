/*
 * Turns one text cell's pixels back into a character: the cell is packed into eight row bytes laid
 * out as the font's are, then looked up in the font by linear search.
 */
#include "platform/cell_reading.h"

#include <array>
#include <cstddef>

#include "platform/font.h"
#include "platform/screen.h"

namespace platform {
namespace {

constexpr int cell_size = 8;
using Glyph = std::array<std::uint8_t, cell_size>;

std::optional<char> byte_with_glyph(const Glyph& glyph, int first, int last) {
  // An int counter can pass 255 and so end the loop; a byte-sized one would wrap round.
  for (int byte = first; byte <= last; ++byte) {
    if (code_page_437_font[static_cast<std::size_t>(byte)] == glyph) {
      return static_cast<char>(byte);
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<char> character_in_cell(std::span<const std::uint8_t> colours, int row, int column) {
  Glyph glyph{};
  for (int y = 0; y < cell_size; ++y) {
    for (int x = 0; x < cell_size; ++x) {
      // Rows 1 to 25 and columns 1 to 40 stay on the screen: row 2, column 3 starts at pixel (16,
      // 8).
      const int pixel_x = (column - 1) * cell_size + x;
      const int pixel_y = (row - 1) * cell_size + y;
      const std::uint8_t colour =
          colours[static_cast<std::size_t>(pixel_y) * static_cast<std::size_t>(screen_width) +
                  static_cast<std::size_t>(pixel_x)];
      if (colour == 3) {
        glyph[static_cast<std::size_t>(y)] |= static_cast<std::uint8_t>(0x80 >> x);
      } else if (colour != 0) {
        return std::nullopt;
      }
    }
  }
  if (const auto printable = byte_with_glyph(glyph, ' ', '~')) return printable;
  return byte_with_glyph(glyph, 0, 255);
}

}  // namespace platform
