#include "platform/glut/background_thread.h"

#include <algorithm>
#include <chrono>

namespace platform::glut {
namespace {

using Clock = std::chrono::steady_clock;
constexpr auto frame_period = std::chrono::milliseconds{32};
constexpr auto audio_period = std::chrono::milliseconds{4};

}  // namespace

BackgroundThread::BackgroundThread(const FourColourScreen& screen, FrameStore& frames,
                                   AudioPump pump)
    : screen_{screen},
      frames_{frames},
      pump_{std::move(pump)},
      thread_{[this](const std::stop_token& stop) { run(stop); }} {}

BackgroundThread::~BackgroundThread() {
  stop();
}

void BackgroundThread::stop() {
  thread_.request_stop();
  if (thread_.joinable()) thread_.join();
}

void BackgroundThread::run(const std::stop_token& stop) {
  auto next_frame = Clock::now();
  while (!stop.stop_requested()) {
    const auto now = Clock::now();
    if (now >= next_frame) {
      build_frame_if_changed();
      // A late round keeps no backlog: the next frame is one period from now.
      next_frame = std::max(next_frame + frame_period, now);
    }
    if (pump_) pump_();
    std::unique_lock lock{sleep_mutex_};
    sleep_.wait_for(lock, stop, audio_period, [] { return false; });
  }
}

void BackgroundThread::build_frame_if_changed() {
  // The version is read before the pixels: a change that slips in between shows next round.
  const std::uint64_t version = screen_.version();
  if (built_version_ == version) return;
  build_rgb_frame(screen_.snapshot(), *frame_);
  frames_.publish(*frame_);
  built_version_ = version;
}

}  // namespace platform::glut
