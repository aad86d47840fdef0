#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/glut/display_mode.h"

namespace platform::glut {

enum class BoxButton { none, yes, no };

// The box that asks whether to go on after a run-time error, laid out for one window size:
// the message's first line in the title bar, the other lines below it, wrapped to fit, then
// the Yes and No buttons. Drawn in the code page 437 font, in window pixels, centred.
class ErrorBox {
 public:
  ErrorBox(const std::string& message, int window_width, int window_height);

  // Where the box sits in the window.
  const PixelRect& area() const { return area_; }
  // The button under a window pixel.
  BoxButton button_at(int x, int y) const;
  // Red, green, blue bytes a pixel, top row first, area().width x area().height pixels.
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }

 private:
  using Colour = std::array<std::uint8_t, 3>;

  void fill(const PixelRect& unit_rect, const Colour& colour);
  void write(const std::string& line, int unit_x, int unit_y, const Colour& colour);

  int scale_ = 1;
  PixelRect area_;
  PixelRect yes_button_;
  PixelRect no_button_;
  std::vector<std::uint8_t> pixels_;
};

}  // namespace platform::glut
