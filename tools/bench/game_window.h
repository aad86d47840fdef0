#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "harness/picture_file.h"
#include "harness/x_desktop.h"

namespace bench {

using real_testing::Picture;

// Polls `condition` with next to no pause between tries, so the moment it first holds is
// known to within one try. False if it still does not hold after `timeout`.
bool poll_until(const std::function<bool()>& condition, std::chrono::milliseconds timeout);

// The game's 640 x 400 window, where each of the 320 x 200 screen's pixels is a 2 x 2 block
// and the 40 x 25 text cells are 16 x 16; read through the window's pixels.
class GameWindow {
 public:
  GameWindow(real_testing::XDesktop& desktop, real_testing::WindowId window);

  // True when the window shows `picture` at (0, 0), its screen rows from `rows` on left out.
  bool shows_picture(const Picture& picture, int rows);
  // True when any pixel of text row `row`, columns `first` to `last` (from 1), is not black.
  bool has_ink(int row, int first, int last);
  // The pixels of one text cell.
  real_testing::WindowPixels cell(int row, int column);

 private:
  real_testing::XDesktop& desktop_;
  real_testing::WindowId window_;
};

}  // namespace bench
