#pragma once

namespace platform::glut {

// How the window shows the picture. Alt+Enter steps through them in this order and round.
enum class DisplayMode {
  window,
  full_screen_stretched,
  full_screen_kept_shape,  // the picture's shape kept, black bars beside or above it
};

DisplayMode next_display_mode(DisplayMode mode);

// A rectangle of window pixels, (x, y) its top left corner.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool contains(int px, int py) const {
    return px >= x && px < x + width && py >= y && py < y + height;
  }
  bool operator==(const PixelRect&) const = default;
};

// The part of a window of `width` x `height` pixels that the picture fills: all of it, or,
// with the shape kept, the largest 320 x 200 shaped rectangle in its middle.
PixelRect picture_area(DisplayMode mode, int width, int height);

}  // namespace platform::glut
