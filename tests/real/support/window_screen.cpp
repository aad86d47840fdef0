#include "real/support/window_screen.h"

#include <array>
#include <cstddef>

#include "harness/picture_file.h"
#include "platform/cell_reading.h"
#include "platform/screen.h"

// Last: Xlib's macros (None, Bool, Status) would break the headers above.
#include <X11/Xlib.h>

namespace real_testing {
namespace {

constexpr std::array<Rgb, 4> palette{{{0, 0, 0}, {0, 170, 170}, {170, 0, 170}, {170, 170, 170}}};

std::size_t pixel_index(int x, int y) {
  return static_cast<std::size_t>(y) * platform::screen_width + static_cast<std::size_t>(x);
}

std::uint8_t colour_index(const Rgb& rgb) {
  for (std::size_t i = 0; i < palette.size(); ++i) {
    if (palette[i] == rgb) return static_cast<std::uint8_t>(i);
  }
  return WindowScreen::not_a_screen_colour;
}

}  // namespace

std::optional<WindowScreen> screen_in_window(XDesktop& desktop, WindowId window) {
  constexpr int width = 2 * platform::screen_width;
  constexpr int height = 2 * platform::screen_height;
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(desktop.display(), window, &attributes) == 0 ||
      attributes.width != width || attributes.height != height) {
    return std::nullopt;
  }
  const WindowPixels shot = desktop.pixels(window, 0, 0, width, height);
  if (shot.empty()) return std::nullopt;
  WindowScreen screen;
  screen.colours.reserve(pixel_index(0, platform::screen_height));
  for (int y = 0; y < platform::screen_height; ++y) {
    for (int x = 0; x < platform::screen_width; ++x) {
      screen.colours.push_back(colour_index(shot.at(2 * x, 2 * y)));
    }
  }
  return screen;
}

std::string text_row(const WindowScreen& screen, int row) {
  std::string text;
  for (int column = 1; column <= platform::text_columns; ++column) {
    text += platform::character_in_cell(screen.colours, row, column).value_or('\0');
  }
  return text;
}

std::string text_dump(const WindowScreen& screen) {
  std::string dump;
  for (int row = 1; row <= platform::text_rows; ++row) dump += text_row(screen, row) + "|\n";
  return dump;
}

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
