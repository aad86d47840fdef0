#include "platform/glut/window_waker.h"

#include <GL/glx.h>
#include <X11/Xlib.h>

#include <atomic>

namespace platform::glut {
namespace {

// Xlib's error handler is one for the whole process: the waker's own errors (a wake that
// reaches a window just destroyed) are dropped, all others go to the handler it replaced.
std::atomic<Display*> waker_display{nullptr};
XErrorHandler replaced_handler = nullptr;

int drop_waker_errors(Display* display, XErrorEvent* error) {
  if (display == waker_display.load()) return 0;
  return replaced_handler != nullptr ? replaced_handler(display, error) : 0;
}

}  // namespace

struct WindowWaker::Connection {
  Display* display = nullptr;
  Window window = 0;
};

WindowWaker::WindowWaker() = default;

WindowWaker::~WindowWaker() {
  detach();
}

bool WindowWaker::attach_to_current_window() {
  const GLXDrawable window = glXGetCurrentDrawable();
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr || window == 0) {
    if (display != nullptr) XCloseDisplay(display);
    return false;
  }
  waker_display = display;
  replaced_handler = XSetErrorHandler(drop_waker_errors);
  std::scoped_lock lock{mutex_};
  connection_ = std::make_unique<Connection>(Connection{display, window});
  return true;
}

void WindowWaker::detach() {
  std::scoped_lock lock{mutex_};
  if (!connection_) return;
  XSync(connection_->display, False);
  XSetErrorHandler(replaced_handler);
  XCloseDisplay(connection_->display);
  waker_display = nullptr;
  connection_.reset();
}

void WindowWaker::wake() {
  std::scoped_lock lock{mutex_};
  if (!connection_) return;
  XEvent event{};
  event.xexpose.type = Expose;
  event.xexpose.window = connection_->window;
  event.xexpose.count = 0;
  XSendEvent(connection_->display, connection_->window, False, ExposureMask, &event);
  XFlush(connection_->display);
}

}  // namespace platform::glut
