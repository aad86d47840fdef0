/*
 * Keeps a virtual clock on which the game and driver threads take turns under one mutex. `idle`
 * moves the time on and parks the game thread at the limit; `resume_until` raises the limit,
 * releases that thread and waits for its next park or its end.
 */
#include "platform/headless/headless_backend.h"

#include <chrono>
#include <cmath>

namespace platform::headless {
namespace {
constexpr double seconds_per_day = 86400;
}

HeadlessBackend::HeadlessBackend(double start_seconds_since_midnight)
    : start_of_day_{start_seconds_since_midnight} {}

double HeadlessBackend::now_seconds() {
  std::scoped_lock lock{mutex_};
  return now_;
}

double HeadlessBackend::seconds_since_midnight() {
  std::scoped_lock lock{mutex_};
  // Wraps past midnight: a start of 86390 with the clock at 20 gives 10.
  return std::fmod(start_of_day_ + now_, seconds_per_day);
}

void HeadlessBackend::idle(double max_seconds) {
  std::unique_lock lock{mutex_};
  if (now_ < limit_) {
    // With the clock at 1.0 and the limit at 1.5, a wait of 0.2 leads to 1.2 and an infinite one
    // to 1.5. The minimum step lets even a loop of zero waits reach the limit.
    now_ = std::min(limit_, now_ + std::max(max_seconds, 1e-6));
    return;
  }
  parked_ = true;
  ++parks_;
  changed_.notify_all();
  changed_.wait(lock, [&] { return !parked_; });
}

bool HeadlessBackend::ask_continue(const std::string& message) {
  std::scoped_lock lock{mutex_};
  error_messages_.push_back(message);
  return continue_after_error_;
}

void HeadlessBackend::request_full_screen() {
  std::scoped_lock lock{mutex_};
  full_screen_ = true;
}

bool HeadlessBackend::resume_until(double limit_seconds, double real_timeout_seconds) {
  std::unique_lock lock{mutex_};
  if (finished_) return false;
  // Never lowered, so the clock can't stand beyond it. A limit equal to the current time still
  // releases a parked game, which runs up to its next `idle` with the clock unmoved.
  limit_ = std::max(limit_, limit_seconds);
  const std::uint64_t parks_before = parks_;
  parked_ = false;
  changed_.notify_all();
  const bool parked_again =
      changed_.wait_for(lock, std::chrono::duration<double>(real_timeout_seconds),
                        [&] { return finished_ || (parked_ && parks_ != parks_before); });
  // False for a timeout as well as for the end; `finished` tells the caller which.
  return parked_again && !finished_;
}

void HeadlessBackend::mark_finished() {
  std::scoped_lock lock{mutex_};
  finished_ = true;
  changed_.notify_all();
}

bool HeadlessBackend::finished() const {
  std::scoped_lock lock{mutex_};
  return finished_;
}

bool HeadlessBackend::full_screen_requested() const {
  std::scoped_lock lock{mutex_};
  return full_screen_;
}

std::vector<std::string> HeadlessBackend::error_messages() const {
  std::scoped_lock lock{mutex_};
  return error_messages_;
}

void HeadlessBackend::set_error_answer(bool continue_after_error) {
  std::scoped_lock lock{mutex_};
  continue_after_error_ = continue_after_error;
}

}  // namespace platform::headless
