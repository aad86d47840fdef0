#pragma once

#include <atomic>
#include <memory>

#include "platform/glut/error_question.h"
#include "platform/glut/frame_store.h"
#include "platform/glut/window_waker.h"
#include "platform/screen.h"

namespace platform::glut {

// What the window shares with the game thread (through GlutBackend) and with the background
// thread: the frames to draw, the error question, and two requests. Each of them wakes the
// window's event loop. Any thread may call it, unless a method says otherwise.
class WindowLink {
 public:
  FrameStore& frames() { return frames_; }
  ErrorQuestion& error_question() { return error_question_; }
  WindowWaker& waker() { return waker_; }

  // Background thread only. Turns the pixels into the frame to draw next and wakes the window.
  void show_frame(const Frame& pixels);

  // Full screen, the image stretched, from the next frame on. Never blocks for long.
  void request_full_screen();
  // True once after each request.
  bool take_full_screen_request() { return full_screen_requested_.exchange(false); }

  // The game has ended: the window's event loop is to return. Never blocks for long.
  void end_window_loop();
  bool window_loop_end_requested() const { return window_loop_end_requested_; }

 private:
  WindowWaker waker_;
  FrameStore frames_;
  ErrorQuestion error_question_{[this] { waker_.wake(); }};
  // Kept off the stack: a frame is almost 200 KB.
  std::unique_ptr<RgbFrame> built_frame_ = std::make_unique<RgbFrame>();
  std::atomic<bool> full_screen_requested_{false};
  std::atomic<bool> window_loop_end_requested_{false};
};

}  // namespace platform::glut
