/*
 * Counts notifications under a mutex, so one that arrives before the sleeper blocks is not lost.
 */
#include "platform/wake_signal.h"

namespace platform {

void WakeSignal::notify() {
  {
    std::scoped_lock lock{mutex_};
    ++notifications_;
  }
  notified_.notify_all();
}

std::uint64_t WakeSignal::notifications() const {
  std::scoped_lock lock{mutex_};
  return notifications_;
}

void WakeSignal::sleep(std::uint64_t seen, std::optional<Clock::time_point> deadline,
                       const std::stop_token& stop) {
  std::unique_lock lock{mutex_};
  // Already true when a notification followed the reading of `seen`; a spurious wakeup leaves it
  // false and the wait goes on.
  const auto notified = [&] { return notifications_ != seen; };
  if (deadline) {
    notified_.wait_until(lock, stop, *deadline, notified);
  } else {
    notified_.wait(lock, stop, notified);
  }
}

}  // namespace platform
