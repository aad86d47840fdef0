#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "platform/backend.h"

namespace platform::headless {

// A back end with no window and a virtual clock. The game thread's idle jumps the clock to
// the moment the runtime sleeps until, but no further than the limit the driving thread
// allows; at the limit the game thread parks until the driver resumes it. So a test runs a
// minute of play in microseconds, and the game never sees the driver between two of its
// steps.
class HeadlessBackend : public Backend {
 public:
  explicit HeadlessBackend(double start_seconds_since_midnight);

  double now_seconds() override;
  double seconds_since_midnight() override;
  // Game thread. Moves the virtual clock on by `max_seconds` (at least a microsecond), capped
  // at the limit; parks when the clock already stands at the limit.
  void idle(double max_seconds) override;
  // Game thread. Records the message and answers as set by `set_error_answer`.
  bool ask_continue(const std::string& message) override;
  void request_full_screen() override;

  // Driver thread. Lets the game run until it idles at `limit_seconds` (steady time), then
  // returns. Returns early, false, when the game parks no more (it ended), or after
  // `real_timeout_seconds` of real time (the game runs without idling).
  bool resume_until(double limit_seconds, double real_timeout_seconds);
  // Game thread, when the game has ended: releases a waiting driver for good.
  void mark_finished();

  bool finished() const;
  bool full_screen_requested() const;
  std::vector<std::string> error_messages() const;
  void set_error_answer(bool continue_after_error);

 private:
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  double start_of_day_;
  double now_ = 0;
  double limit_ = 0;
  bool parked_ = false;
  bool finished_ = false;
  std::uint64_t parks_ = 0;
  bool full_screen_ = false;
  bool continue_after_error_ = true;
  std::vector<std::string> error_messages_;
};

}  // namespace platform::headless
