/*
 * Passes key events between threads under one mutex. Each accepted event changes its own state and
 * raises arrivals_ before arrived_ is notified. The waiter compares that count with the one it
 * last marked, so an event landing between mark_arrivals_seen and wait still ends the wait.
 */
#include "platform/key_buffer.h"

namespace platform {
namespace {
// condition_variable::wait_for adds the timeout to the clock's time point; a day is far
// below where that overflows and far above any wait the game times.
constexpr std::chrono::hours longest_timed_wait{24};
}  // namespace

void KeyBuffer::push(const Text& key_code) {
  {
    std::scoped_lock lock{mutex_};
    // Tested first, so even a trapped F1 that ends a pause is not counted, yet it still raises
    // arrivals_ to wake the held thread.
    if (pause_held_) {
      pause_held_ = false;
    } else if (f1_trapped_ && key_code == f1_key_code) {
      ++f1_presses_;
    } else if (keys_.size() < key_buffer_capacity) {
      keys_.push_back(key_code);
    } else {
      // A lost key leaves arrivals_ alone and wakes nobody.
      return;
    }
    ++arrivals_;
  }
  arrived_.notify_all();
}

Text KeyBuffer::pop() {
  std::scoped_lock lock{mutex_};
  if (keys_.empty()) return {};
  Text key_code = keys_.front();
  keys_.pop_front();
  return key_code;
}

void KeyBuffer::clear() {
  std::scoped_lock lock{mutex_};
  keys_.clear();
}

void KeyBuffer::set_f1_trapped(bool trapped) {
  std::scoped_lock lock{mutex_};
  f1_trapped_ = trapped;
}

int KeyBuffer::f1_presses() const {
  std::scoped_lock lock{mutex_};
  return f1_presses_;
}

bool KeyBuffer::take_f1_press() {
  std::scoped_lock lock{mutex_};
  if (f1_presses_ == 0) return false;
  --f1_presses_;
  return true;
}

void KeyBuffer::forget_f1_presses() {
  std::scoped_lock lock{mutex_};
  f1_presses_ = 0;
}

void KeyBuffer::request_pause() {
  {
    std::scoped_lock lock{mutex_};
    pause_held_ = true;
    ++arrivals_;
  }
  arrived_.notify_all();
}

bool KeyBuffer::pause_held() const {
  std::scoped_lock lock{mutex_};
  return pause_held_;
}

void KeyBuffer::request_program_end() {
  {
    std::scoped_lock lock{mutex_};
    program_end_requested_ = true;
    ++arrivals_;
  }
  arrived_.notify_all();
}

bool KeyBuffer::program_end_requested() const {
  std::scoped_lock lock{mutex_};
  return program_end_requested_;
}

void KeyBuffer::mark_arrivals_seen() {
  std::scoped_lock lock{mutex_};
  seen_arrivals_ = arrivals_;
}

bool KeyBuffer::has_news() const {
  std::scoped_lock lock{mutex_};
  return has_news_locked();
}

void KeyBuffer::wait(std::chrono::duration<double> timeout) {
  std::unique_lock lock{mutex_};
  const auto news = [&] { return has_news_locked(); };
  // Infinity and NaN both fail this test, so neither reaches the cast to nanoseconds, which could
  // not hold them.
  if (timeout < longest_timed_wait) {
    arrived_.wait_for(lock, std::chrono::duration_cast<std::chrono::nanoseconds>(timeout), news);
  } else {
    arrived_.wait(lock, news);
  }
}

bool KeyBuffer::has_news_locked() const {
  // The end request stays news even after a mark, so no later wait blocks once it is set.
  return arrivals_ != seen_arrivals_ || program_end_requested_;
}

}  // namespace platform
