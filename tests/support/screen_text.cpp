/*
 * Reads one row of text back from the screen's pixels; a single snapshot serves the whole row, so
 * its 40 cells belong to the same frame.
 */
#include "support/screen_text.h"

#include <stdexcept>

#include "platform/cell_reading.h"

namespace testing_support {

std::string text_row(const platform::FourColourScreen& screen, int row) {
  if (row < 1 || row > platform::text_rows) throw std::out_of_range("no such text row");
  const platform::Frame frame = screen.snapshot();
  std::string text;
  for (int column = 1; column <= platform::text_columns; ++column) {
    text += platform::character_in_cell(frame, row, column).value_or(unreadable_cell);
  }
  return text;
}

}  // namespace testing_support
