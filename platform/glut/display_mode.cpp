/*
 * Steps through the display modes in a cycle and places the picture in the window for each mode.
 */
#include "platform/glut/display_mode.h"

#include "platform/screen.h"

namespace platform::glut {

DisplayMode next_display_mode(DisplayMode mode) {
  switch (mode) {
    case DisplayMode::window:
      return DisplayMode::full_screen_stretched;
    case DisplayMode::full_screen_stretched:
      return DisplayMode::full_screen_kept_shape;
    case DisplayMode::full_screen_kept_shape:
      return DisplayMode::window;
  }
  return DisplayMode::window;
}

PixelRect picture_area(DisplayMode mode, int width, int height) {
  if (mode != DisplayMode::full_screen_kept_shape) return {0, 0, width, height};
  // Compared in whole numbers: width / height against 320 / 200.
  if (width * screen_height > height * screen_width) {
    // 1920 x 1080 gives a width of 1728 and bars of 96 at each side.
    const int kept_width = height * screen_width / screen_height;
    return {(width - kept_width) / 2, 0, kept_width, height};
  }
  // 1280 x 1024 gives a height of 800 and bars of 112; a window of exactly the picture's shape
  // also lands here, with none.
  const int kept_height = width * screen_height / screen_width;
  return {0, (height - kept_height) / 2, width, kept_height};
}

}  // namespace platform::glut
