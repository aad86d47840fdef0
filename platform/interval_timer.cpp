/*
 * Keeps one next due time and one due flag: update raises the flag once the caller's clock reaches
 * that time, and take_due lowers it.
 */
#include "platform/interval_timer.h"

#include <limits>

namespace platform {

void IntervalTimer::set(double interval_seconds, double now_seconds) {
  interval_ = interval_seconds;
  due_ = false;
  next_due_ = now_seconds + interval_;
}

void IntervalTimer::switch_on(double now_seconds) {
  if (on_) return;
  on_ = true;
  due_ = false;
  next_due_ = now_seconds + interval_;
}

void IntervalTimer::switch_off() {
  on_ = false;
  due_ = false;
}

void IntervalTimer::update(double now_seconds, bool blocked) {
  if (!on_ || due_ || blocked || now_seconds < next_due_) return;
  due_ = true;
  const bool missed_more_than_an_interval = now_seconds - next_due_ > interval_;
  // With an interval of 1 and a tick due at 10, an update at 10.4 sets 11, while one at 12.5 sets
  // 13.5.
  next_due_ = missed_more_than_an_interval ? now_seconds + interval_ : next_due_ + interval_;
}

double IntervalTimer::next_due_seconds() const {
  if (!on_ || due_) return std::numeric_limits<double>::infinity();
  return next_due_;
}

bool IntervalTimer::take_due() {
  const bool was_due = due_;
  due_ = false;
  return was_due;
}

}  // namespace platform
