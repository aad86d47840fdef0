#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <thread>

#include "platform/screen.h"
#include "platform/sound_queue.h"
#include "platform/wake_signal.h"

namespace platform {

// The background thread: turns a changed screen into a frame, at once after a quiet spell and
// then about every 32 ms while the screen keeps changing, and feeds the audio output about
// every 4 ms while sound is queued or playing. Otherwise it sleeps until the screen changes
// or a note is queued.
class BackgroundThread {
 public:
  // Background thread. Hands the screen's pixels on to be shown; must not block for long.
  using FrameSink = std::function<void(const Frame& pixels)>;
  // Background thread. Feeds the audio output from the sound queue and returns whether sound
  // is still queued or playing; must not block for long. May be empty.
  using AudioPump = std::function<bool()>;

  // Starts the thread at once; the first frame is built and the pump called straight away.
  BackgroundThread(const FourColourScreen& screen, SoundQueue& sound, FrameSink show,
                   AudioPump pump);
  BackgroundThread(const BackgroundThread&) = delete;
  BackgroundThread& operator=(const BackgroundThread&) = delete;
  // Stops the thread and waits for it.
  ~BackgroundThread();

  // Any thread but the background one. Stops the thread and waits for it; neither the sink
  // nor the pump is called again afterwards.
  void stop();

 private:
  void run(const std::stop_token& stop);
  void build_frame();

  const FourColourScreen& screen_;
  SoundQueue& sound_;
  FrameSink show_;
  AudioPump pump_;
  WakeSignal wake_;
  // Kept off the stack: a frame is 64 KB.
  std::unique_ptr<Frame> pixels_ = std::make_unique<Frame>();
  std::optional<std::uint64_t> built_version_;
  std::jthread thread_;
};

}  // namespace platform
