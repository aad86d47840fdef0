#include "support/screen_text.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>

#include "platform/font.h"

namespace testing_support {
namespace {

using Cell = std::array<std::uint8_t, 8>;

std::optional<Cell> read_cell(const platform::Frame& frame, int row, int column) {
  Cell cell{};
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      const int pixel_x = (column - 1) * 8 + x;
      const int pixel_y = (row - 1) * 8 + y;
      const std::uint8_t colour =
          frame[static_cast<std::size_t>(pixel_y) * platform::screen_width + pixel_x];
      if (colour == 1 || colour == 2) return std::nullopt;
      if (colour == 3) cell[static_cast<std::size_t>(y)] |= static_cast<std::uint8_t>(0x80 >> x);
    }
  }
  return cell;
}

char decode(const Cell& cell) {
  for (int byte = ' '; byte <= '~'; ++byte) {
    if (platform::code_page_437_font[static_cast<std::size_t>(byte)] == cell) {
      return static_cast<char>(byte);
    }
  }
  for (int byte = 0; byte < 256; ++byte) {
    if (platform::code_page_437_font[static_cast<std::size_t>(byte)] == cell) {
      return static_cast<char>(byte);
    }
  }
  return unreadable_cell;
}

}  // namespace

std::string text_row(const platform::FourColourScreen& screen, int row) {
  if (row < 1 || row > platform::text_rows) throw std::out_of_range("no such text row");
  const platform::Frame frame = screen.snapshot();
  std::string text;
  for (int column = 1; column <= platform::text_columns; ++column) {
    const std::optional<Cell> cell = read_cell(frame, row, column);
    text += cell ? decode(*cell) : unreadable_cell;
  }
  return text;
}

}  // namespace testing_support
