#include "platform/key_buffer.h"

namespace platform {

void KeyBuffer::push(const Text& key_code) {
  {
    std::scoped_lock lock{mutex_};
    if (f1_trapped_ && key_code == f1_key_code) {
      ++f1_presses_;
    } else if (keys_.size() < key_buffer_capacity) {
      keys_.push_back(key_code);
    } else {
      return;
    }
    ++wakeups_;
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
    pause_requested_ = true;
    ++wakeups_;
  }
  arrived_.notify_all();
}

bool KeyBuffer::take_pause_request() {
  std::scoped_lock lock{mutex_};
  const bool requested = pause_requested_;
  pause_requested_ = false;
  return requested;
}

void KeyBuffer::request_program_end() {
  {
    std::scoped_lock lock{mutex_};
    program_end_requested_ = true;
    ++wakeups_;
  }
  arrived_.notify_all();
}

bool KeyBuffer::program_end_requested() const {
  std::scoped_lock lock{mutex_};
  return program_end_requested_;
}

void KeyBuffer::wait(std::chrono::duration<double> timeout) {
  std::unique_lock lock{mutex_};
  // Only news ends the wait: keys already waiting must not turn a caller's poll into a spin.
  if (program_end_requested_) return;
  const std::uint64_t seen = wakeups_;
  arrived_.wait_for(lock, timeout, [&] { return wakeups_ != seen; });
}

}  // namespace platform
