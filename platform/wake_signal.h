#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <stop_token>

namespace platform {

// Wakes one sleeping thread: any thread notifies, the sleeper sleeps until a notification it
// has not seen yet, a deadline or a stop request.
class WakeSignal {
 public:
  using Clock = std::chrono::steady_clock;

  // Any thread. Never blocks beyond the signal's own lock.
  void notify();
  // Any thread. The notifications so far: read it before looking at what the sleeper serves,
  // and a notification that comes after that look ends the next sleep at once.
  std::uint64_t notifications() const;
  // The sleeping thread. Blocks until there are more notifications than `seen`, until
  // `deadline` (none: no time limit) or until `stop` is requested.
  void sleep(std::uint64_t seen, std::optional<Clock::time_point> deadline,
             const std::stop_token& stop);

 private:
  mutable std::mutex mutex_;
  std::condition_variable_any notified_;
  std::uint64_t notifications_ = 0;
};

// Lets a sleeper be woken by the next change of something that changes often, such as the
// screen: while nobody asks, a change costs one atomic load, and each request brings at most
// one notification, however many changes follow.
class NextChangeAlarm {
 public:
  // The sleeping thread, before it looks at the source's state for the last time: `signal`
  // is notified at the first change after this call.
  void arm(WakeSignal& signal) { armed_.store(&signal); }
  // The writer, after every change. Never blocks beyond the signal's lock, and only when armed.
  void changed() {
    if (armed_.load() == nullptr) return;
    if (WakeSignal* signal = armed_.exchange(nullptr)) signal->notify();
  }

 private:
  std::atomic<WakeSignal*> armed_{nullptr};
};

}  // namespace platform
