#pragma once

#include <atomic>
#include <memory>

#include "platform/glut/error_question.h"
#include "platform/glut/frame_store.h"
#include "platform/glut/wake_descriptor.h"
#include "platform/screen.h"

namespace platform::glut {

// What the window shares with the game thread (through GlutBackend) and with the background
// thread: the frames to draw, the error question, and two requests. Each of them wakes the
// window's loop, which serves them whether the window is visible or not. Any thread may call
// it, unless a method says otherwise.
class WindowLink {
 public:
  FrameStore& frames() { return frames_; }
  ErrorQuestion& error_question() { return error_question_; }
  WakeDescriptor& wake() { return wake_; }

  // Background thread only. Turns the pixels into the frame to draw next and wakes the window.
  void show_frame(const Frame& pixels);

  // Full screen, the image stretched, from the next frame on. Never blocks.
  void request_full_screen();
  // True once after each request.
  bool take_full_screen_request() { return full_screen_requested_.exchange(false); }

  // The game has ended: the window's loop is to return. Never blocks.
  void end_window_loop();
  bool window_loop_end_requested() const { return window_loop_end_requested_; }

 private:
  WakeDescriptor wake_;
  FrameStore frames_;
  ErrorQuestion error_question_{[this] { wake_.wake(); }};
  // Kept off the stack: a frame is almost 200 KB.
  std::unique_ptr<RgbFrame> built_frame_ = std::make_unique<RgbFrame>();
  std::atomic<bool> full_screen_requested_{false};
  std::atomic<bool> window_loop_end_requested_{false};
};

}  // namespace platform::glut
