#pragma once

#include <memory>
#include <mutex>

namespace platform::glut {

// Wakes the window's event loop, which otherwise sleeps until the window has an event of its
// own: an Expose event sent to the window over a display connection of the waker's own, so
// that freeglut calls the display callback, where the window looks at what waits for it.
class WindowWaker {
 public:
  WindowWaker();
  WindowWaker(const WindowWaker&) = delete;
  WindowWaker& operator=(const WindowWaker&) = delete;
  ~WindowWaker();

  // Main thread, just after the window is made, its GL context current. Opens the waker's
  // own connection to the display; false if none can be opened.
  bool attach_to_current_window();
  // Main thread, before the window goes. Waits until the server has taken every wake sent so
  // far; later wakes do nothing.
  void detach();
  // Any thread. Never blocks beyond handing one event to the X server; does nothing before
  // attach or after detach.
  void wake();

 private:
  struct Connection;
  std::mutex mutex_;
  std::unique_ptr<Connection> connection_;
};

}  // namespace platform::glut
