#pragma once

#include <array>
#include <cstdint>
#include <mutex>
#include <string_view>

#include "platform/picture_buffer.h"
#include "platform/wake_signal.h"

namespace platform {

inline constexpr int screen_width = 320;
inline constexpr int screen_height = 200;
inline constexpr int text_rows = 25;
inline constexpr int text_columns = 40;

// One colour index (0 black, 1 cyan, 2 magenta, 3 light grey) per pixel, row after row.
using Frame = std::array<std::uint8_t, screen_width * screen_height>;

// The 320 x 200 four-colour screen with its 40 x 25 text grid of 8 x 8 cells.
// Written by the game thread only; any thread may take a snapshot. Every method locks the
// screen for its own duration, so a snapshot never shows half a box or half a glyph.
// Methods that return bool return false for an illegal function call and change nothing.
class FourColourScreen {
 public:
  FourColourScreen();

  // The four-colour mode: every pixel 0, cursor at row 1, column 1.
  void set_mode();
  // Every pixel 0, cursor at row 1, column 1.
  void clear();
  // Rows 1 to 25, columns 1 to 40.
  bool move_text_cursor(int row, int column);
  // Prints the bytes at the cursor: fits the text on the line, wraps at column 40, leaves the
  // cursor waiting in column 40, ends the line when asked and scrolls rows 1 to 24.
  void print(std::string_view text, bool end_line);
  // Corners in any order, both included, clipped to the screen.
  void fill_box(int x1, int y1, int x2, int y2, int colour);
  // Copies the rectangle, corners included, into the buffer as a picture.
  bool capture_picture(int x1, int y1, int x2, int y2, PictureBuffer& buffer);
  // Replaces the pixels covered by the picture, its top left corner at (x, y).
  bool draw_picture(int x, int y, const PictureBuffer& buffer);

  std::uint8_t pixel(int x, int y) const;
  int cursor_row() const;
  int cursor_column() const;

  // A copy of every pixel, and a counter that changes whenever a pixel may have changed.
  Frame snapshot() const;
  std::uint64_t version() const;
  // Any thread. `signal` is notified once, at the next change of the version; arm it before
  // reading the version, so that no change slips between the two.
  void wake_at_next_change(WakeSignal& signal) const;

 private:
  void print_byte(std::uint8_t byte);
  void new_line();
  void scroll();

  mutable std::mutex mutex_;
  Frame pixels_{};
  int row_ = 1;
  int column_ = 1;
  // A text that ended in column 40 leaves the cursor waiting there.
  bool waiting_at_line_end_ = false;
  std::uint64_t version_ = 0;
  mutable NextChangeAlarm change_alarm_;
};

}  // namespace platform
