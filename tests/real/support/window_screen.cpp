/*
 * Turns a window screenshot back into the game's own screen, one palette index per screen pixel,
 * row by row from the top left. The text functions read characters out of that grid cell by cell,
 * and picture_share compares it with a picture file. Both depend on the order in which
 * screen_in_area fills the grid, which is the one pixel_index computes.
 */
#include "real/support/window_screen.h"

#include <array>
#include <cstddef>

#include "harness/game_palette.h"
#include "harness/picture_file.h"
#include "platform/cell_reading.h"
#include "platform/screen.h"

namespace real_testing {
namespace {

std::size_t pixel_index(int x, int y) {
  return static_cast<std::size_t>(y) * platform::screen_width + static_cast<std::size_t>(x);
}

// Only an exact match counts, so a blended colour gives not_a_screen_colour.
std::uint8_t colour_index(const Rgb& rgb) {
  for (std::size_t i = 0; i < game_palette.size(); ++i) {
    if (game_palette[i] == rgb) return static_cast<std::uint8_t>(i);
  }
  return WindowScreen::not_a_screen_colour;
}

}  // namespace

std::optional<WindowScreen> screen_in_window(XDesktop& desktop, WindowId window) {
  constexpr int width = 2 * platform::screen_width;
  constexpr int height = 2 * platform::screen_height;
  const WindowGeometry size = desktop.geometry(window);
  if (size.width != width || size.height != height) return std::nullopt;
  return screen_in_area(desktop, window, {0, 0, width, height});
}

std::optional<WindowScreen> screen_in_area(XDesktop& desktop, WindowId window,
                                           const WindowGeometry& area) {
  const WindowPixels shot = desktop.screenshot(window);
  if (shot.empty() || area.x + area.width > shot.width || area.y + area.height > shot.height) {
    return std::nullopt;
  }
  WindowScreen screen;
  screen.colours.reserve(pixel_index(0, platform::screen_height));
  for (int y = 0; y < platform::screen_height; ++y) {
    for (int x = 0; x < platform::screen_width; ++x) {
      // Samples the middle of the stretch that each screen pixel covers, which keeps clear of its
      // edges at any scale. In an area twice the screen's width, x = 3 covers offsets 6 and 7 and
      // reads 7.
      const int shown_x = area.x + (2 * x + 1) * area.width / (2 * platform::screen_width);
      const int shown_y = area.y + (2 * y + 1) * area.height / (2 * platform::screen_height);
      screen.colours.push_back(colour_index(shot.at(shown_x, shown_y)));
    }
  }
  return screen;
}

std::string text_row(const WindowScreen& screen, int row) {
  std::string text;
  for (int column = 1; column <= platform::text_columns; ++column) {
    // A cell without a recognised character becomes a NUL byte, so column c stays at index c - 1.
    text += platform::character_in_cell(screen.colours, row, column).value_or('\0');
  }
  return text;
}

bool row_starts_with(const WindowScreen& screen, int row, const std::string& start) {
  return text_row(screen, row).starts_with(start);
}

std::string text_dump(const WindowScreen& screen) {
  std::string dump;
  for (int row = 1; row <= platform::text_rows; ++row) dump += text_row(screen, row) + "|\n";
  return dump;
}

// Lays the picture at the screen's top left corner and gives the matching part of its pixels, from
// 0 to 1: 4000 matches in a 100 x 50 picture give 0.8. An unreadable picture, or one larger than
// the screen, gives 0.
double picture_share(const WindowScreen& screen, const std::filesystem::path& picture_file) {
  const std::optional<Picture> picture = read_picture_file(picture_file);
  if (!picture || picture->width > platform::screen_width ||
      picture->height > platform::screen_height) {
    return 0;
  }
  int same = 0;
  for (int y = 0; y < picture->height; ++y) {
    for (int x = 0; x < picture->width; ++x) {
      if (screen.colours[pixel_index(x, y)] == picture->at(x, y)) ++same;
    }
  }
  return static_cast<double>(same) / (picture->width * picture->height);
}

}  // namespace real_testing
