#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "harness/x_desktop.h"

namespace real_testing {

// The face of the run-time error box's Yes and No buttons, a colour outside the game's four.
inline constexpr Rgb error_box_button_face{212, 208, 200};

// The game's 320 x 200 screen as a 640 x 400 window shows it: one colour index (0 to 3) a
// pixel, or `not_a_screen_colour`.
struct WindowScreen {
  static constexpr std::uint8_t not_a_screen_colour = 255;
  std::vector<std::uint8_t> colours;
};

// The screen in `window`, read from one pixel of each 2 x 2 block; nothing when the window is
// not 640 x 400 or cannot be read.
std::optional<WindowScreen> screen_in_window(XDesktop& desktop, WindowId window);

// The screen shown scaled into `area` of `window` (by the nearest pixel, as in full screen),
// read from the window pixel nearest each screen pixel's centre; nothing when the window does
// not hold the area or cannot be read.
std::optional<WindowScreen> screen_in_area(XDesktop& desktop, WindowId window,
                                           const WindowGeometry& area);

// Text row 1 to 25 decoded against the game's font (colour 3 on 0); a cell that holds any
// other colour or matches no glyph reads as '\0'.
std::string text_row(const WindowScreen& screen, int row);
// Whether text row `row` begins with `start`.
bool row_starts_with(const WindowScreen& screen, int row, const std::string& start);

// All 25 rows, one a line, for failure messages.
std::string text_dump(const WindowScreen& screen);

// The share of the pixels of a picture file drawn at (0, 0) that the screen shows: near 1
// once the picture is drawn, whatever paint-over boxes hide.
double picture_share(const WindowScreen& screen, const std::filesystem::path& picture_file);

}  // namespace real_testing
