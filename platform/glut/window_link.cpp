/*
 * Stores each piece of news before waking the loop, so that a loop woken by it finds the news in
 * place.
 */
#include "platform/glut/window_link.h"

namespace platform::glut {

void WindowLink::show_frame(const Frame& pixels) {
  build_rgb_frame(pixels, *built_frame_);
  frames_.publish(*built_frame_);
  wake_.wake();
}

void WindowLink::request_full_screen() {
  full_screen_requested_ = true;
  wake_.wake();
}

void WindowLink::end_window_loop() {
  window_loop_end_requested_ = true;
  wake_.wake();
}

}  // namespace platform::glut
