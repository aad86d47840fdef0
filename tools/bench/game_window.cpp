/*
 * Judges what the game shows by reading its window's pixels and comparing them with the palette.
 * Text cells and screen pixels are first scaled to window coordinates, and a read that yields no
 * pixels counts as not shown, so a caller can simply keep polling.
 */
#include "tools/bench/game_window.h"

#include <algorithm>
#include <array>
#include <thread>

#include "harness/game_palette.h"

namespace bench {
namespace {

using real_testing::game_palette;
using real_testing::Rgb;
using real_testing::WindowPixels;

constexpr int scale = 2;
constexpr int cell_pixels = 8 * scale;

bool all_black(const WindowPixels& pixels) {
  return std::all_of(pixels.pixels.begin(), pixels.pixels.end(),
                     [](const Rgb& pixel) { return pixel == game_palette[0]; });
}

}  // namespace

bool poll_until(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!condition()) {
    // Checked only after a failed try, so the condition is tested at least once, and a slow one
    // can overrun the timeout.
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::microseconds{100});
  }
  return true;
}

GameWindow::GameWindow(real_testing::XDesktop& desktop, real_testing::WindowId window)
    : desktop_{desktop}, window_{window} {}

bool GameWindow::shows_picture(const Picture& picture, int rows) {
  const int height = std::min(picture.height, rows);
  const WindowPixels shot = desktop_.pixels(window_, 0, 0, picture.width * scale, height * scale);
  if (shot.empty()) return false;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      // Colours are stored row by row: in a picture 320 wide, pixel (5, 2) is entry 645 and is
      // looked up at window pixel (10, 4), the top left of its block.
      const std::uint8_t colour = picture.colours[static_cast<std::size_t>(y * picture.width + x)];
      if (shot.at(x * scale, y * scale) != game_palette[colour]) return false;
    }
  }
  return true;
}

bool GameWindow::has_ink(int row, int first, int last) {
  // Columns 35 to 37 of row 23 give a box at (544, 352), 48 pixels wide and 16 high.
  const WindowPixels shot =
      desktop_.pixels(window_, (first - 1) * cell_pixels, (row - 1) * cell_pixels,
                      (last - first + 1) * cell_pixels, cell_pixels);
  return !shot.empty() && !all_black(shot);
}

WindowPixels GameWindow::cell(int row, int column) {
  return desktop_.pixels(window_, (column - 1) * cell_pixels, (row - 1) * cell_pixels, cell_pixels,
                         cell_pixels);
}

}  // namespace bench
