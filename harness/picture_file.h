#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace real_testing {

// A picture file as colour indices, row by row.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> colours;

  std::uint8_t at(int x, int y) const {
    return colours[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                   static_cast<std::size_t>(x)];
  }
};

// Reads a picture file as the game does: its width in bits and its height, both 16-bit
// little-endian, then the rows, four pixels a byte with the first in the high bits, each row
// starting on a new byte; bytes past the file's end read as 0. Nothing if it holds no picture.
std::optional<Picture> read_picture_file(const std::filesystem::path& file);

}  // namespace real_testing
