#pragma once

#include <atomic>

#include "platform/glut/error_question.h"
#include "platform/glut/frame_store.h"

namespace platform::glut {

// What the window shares with the game thread (through GlutBackend) and with the background
// thread: the frames to draw, the error question, and two requests. Any thread may call it.
class WindowLink {
 public:
  FrameStore& frames() { return frames_; }
  ErrorQuestion& error_question() { return error_question_; }

  // Full screen, the image stretched, from the next frame on.
  void request_full_screen() { full_screen_requested_ = true; }
  // True once after each request.
  bool take_full_screen_request() { return full_screen_requested_.exchange(false); }

  // The game has ended: the window's event loop is to return.
  void end_window_loop() { window_loop_end_requested_ = true; }
  bool window_loop_end_requested() const { return window_loop_end_requested_; }

 private:
  FrameStore frames_;
  ErrorQuestion error_question_;
  std::atomic<bool> full_screen_requested_{false};
  std::atomic<bool> window_loop_end_requested_{false};
};

}  // namespace platform::glut
