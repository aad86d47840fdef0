#pragma once

namespace platform::glut {

// A file descriptor that turns readable when another thread wants the window's loop awake, so
// that the loop can sleep in poll() on it and on the display connection together.
class WakeDescriptor {
 public:
  // Ends the process with code 1, saying why on stderr, if the system has no descriptor left.
  WakeDescriptor();
  WakeDescriptor(const WakeDescriptor&) = delete;
  WakeDescriptor& operator=(const WakeDescriptor&) = delete;
  ~WakeDescriptor();

  // Any thread. Never blocks: the descriptor stays readable until the next `clear`.
  void wake();
  // Main thread, for poll().
  int descriptor() const { return descriptor_; }
  // Main thread, once poll() has found the descriptor readable. Never blocks.
  void clear();

 private:
  int descriptor_;
};

}  // namespace platform::glut
