#include "platform/background_thread.h"

#include <pthread.h>

#include <algorithm>
#include <chrono>

namespace platform {
namespace {

using Clock = WakeSignal::Clock;
constexpr auto frame_period = std::chrono::milliseconds{32};
constexpr auto audio_period = std::chrono::milliseconds{4};

}  // namespace

BackgroundThread::BackgroundThread(const FourColourScreen& screen, SoundQueue& sound,
                                   FrameSink show, AudioPump pump)
    : screen_{screen},
      sound_{sound},
      show_{std::move(show)},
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
  // So that the thread can be told apart in /proc and in a debugger.
  pthread_setname_np(pthread_self(), "background");
  std::optional<Clock::time_point> last_frame;
  bool sounding = static_cast<bool>(pump_);
  while (!stop.stop_requested()) {
    const std::uint64_t seen = wake_.notifications();
    const auto now = Clock::now();
    const auto frame_due = [&] { return last_frame ? *last_frame + frame_period : now; };

    if (screen_.version() != built_version_ && now >= frame_due()) {
      build_frame();
      last_frame = now;
    }
    if (pump_ && (sounding || sound_.has_pending())) sounding = pump_();

    std::optional<Clock::time_point> deadline;
    if (sounding) deadline = now + audio_period;
    // Whatever has no deadline asks to be woken by its next change; a change that came in
    // since it was last looked at is served straight away.
    if (screen_.version() != built_version_) {
      deadline = std::min(deadline.value_or(Clock::time_point::max()), frame_due());
    } else {
      screen_.wake_at_next_change(wake_);
      if (screen_.version() != built_version_) continue;
    }
    if (pump_ && !sounding) {
      sound_.wake_at_next_enqueue(wake_);
      if (sound_.has_pending()) continue;
    }
    wake_.sleep(seen, deadline, stop);
  }
}

void BackgroundThread::build_frame() {
  // The version is read before the pixels: a change that slips in between shows next round.
  const std::uint64_t version = screen_.version();
  *pixels_ = screen_.snapshot();
  show_(*pixels_);
  built_version_ = version;
}

}  // namespace platform
