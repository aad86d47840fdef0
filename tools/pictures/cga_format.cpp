/*
 * Serialises a canvas into a four-byte size header followed by its packed rows.
 */
#include "cga_format.h"

#include <stdexcept>

namespace pictures {

std::vector<std::uint8_t> encode_cga(const Canvas& picture) {
  const int width_bits = picture.width() * 2;
  // The limit applies to bits, so the widest picture accepted is 32767 pixels.
  if (width_bits > 0xFFFF || picture.height() > 0xFFFF) {
    throw std::invalid_argument("picture too large for its size fields");
  }
  std::vector<std::uint8_t> bytes{
      static_cast<std::uint8_t>(width_bits & 0xFF),
      static_cast<std::uint8_t>(width_bits >> 8),
      static_cast<std::uint8_t>(picture.height() & 0xFF),
      static_cast<std::uint8_t>(picture.height() >> 8),
  };
  // Rounds up to whole bytes: 5 pixels take (5 + 3) / 4 = 2.
  const int bytes_per_row = (picture.width() + 3) / 4;
  for (int y = 0; y < picture.height(); ++y) {
    for (int column = 0; column < bytes_per_row; ++column) {
      unsigned packed = 0;
      for (int i = 0; i < 4; ++i) {
        const int x = column * 4 + i;
        const unsigned colour = x < picture.width() ? static_cast<unsigned>(picture.at(x, y)) : 0;
        // Pixel 0 shifts by 6 and pixel 3 by 0, so colours 1, 2, 3, 0 pack to 0x6C.
        packed |= colour << (6 - 2 * i);
      }
      bytes.push_back(static_cast<std::uint8_t>(packed));
    }
  }
  return bytes;
}

}  // namespace pictures
