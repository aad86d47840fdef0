/*
 * Loads the whole file into memory, then unpacks its two-bit pixels into one colour index per
 * byte.
 */
#include "harness/picture_file.h"

#include <fstream>
#include <iterator>

namespace real_testing {

std::optional<Picture> read_picture_file(const std::filesystem::path& file) {
  std::ifstream in{file, std::ios::binary};
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>{in}, {}};
  if (bytes.size() < 4) return std::nullopt;
  // The width counts bits, two a pixel: bytes 0x80 0x02 are 640 bits, so 320 pixels.
  Picture picture{(bytes[0] | (bytes[1] << 8)) / 2, bytes[2] | (bytes[3] << 8), {}};
  if (picture.width == 0 || picture.height == 0) return std::nullopt;
  // Rounded up: 5 pixels take 2 bytes.
  const int bytes_per_row = (picture.width + 3) / 4;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const std::size_t at = 4 + static_cast<std::size_t>(y * bytes_per_row + x / 4);
      const int byte = at < bytes.size() ? bytes[at] : 0;
      // Pixel 1 of a byte is shifted down by 4, pixel 3 by 0.
      picture.colours.push_back(static_cast<std::uint8_t>((byte >> (6 - 2 * (x % 4))) & 3));
    }
  }
  return picture;
}

}  // namespace real_testing
