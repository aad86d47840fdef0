#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>

#include "platform/glut/frame_store.h"
#include "platform/screen.h"

namespace platform::glut {

// The background thread: about every 32 ms it turns a changed screen into the frame that the
// window draws, and about every 4 ms it feeds the audio output.
class BackgroundThread {
 public:
  // Runs on the background thread; must not block for long. May be empty.
  using AudioPump = std::function<void()>;

  // Starts the thread at once; the first frame is built straight away.
  BackgroundThread(const FourColourScreen& screen, FrameStore& frames, AudioPump pump);
  BackgroundThread(const BackgroundThread&) = delete;
  BackgroundThread& operator=(const BackgroundThread&) = delete;
  // Stops the thread and waits for it.
  ~BackgroundThread();

  // Any thread but the background one. Stops the thread and waits for it; the pump is not
  // called again afterwards.
  void stop();

 private:
  void run(const std::stop_token& stop);
  void build_frame_if_changed();

  const FourColourScreen& screen_;
  FrameStore& frames_;
  AudioPump pump_;
  // Kept off the stack: a frame is almost 200 KB.
  std::unique_ptr<RgbFrame> frame_ = std::make_unique<RgbFrame>();
  std::optional<std::uint64_t> built_version_;
  std::mutex sleep_mutex_;
  std::condition_variable_any sleep_;
  std::jthread thread_;
};

}  // namespace platform::glut
