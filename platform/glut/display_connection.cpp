#include "platform/glut/display_connection.h"

#include <GL/glx.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>

namespace platform::glut {
namespace {

// Xlib calls this from whichever call finds the connection broken, and must not see it
// return. No exit handler runs: the audio library's would trip over the thread feeding it.
[[noreturn]] int end_on_lost_display(Display*) {
  constexpr char line[] = "adventure: the display connection was lost\n";
  [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, line, sizeof line - 1);
  std::_Exit(1);
}

}  // namespace

void end_program_on_display_loss() {
  XSetIOErrorHandler(end_on_lost_display);
  // A write to a server that has gone then fails, and Xlib hands the loss to the handler,
  // rather than the signal killing the process.
  std::signal(SIGPIPE, SIG_IGN);
}

DisplayConnection DisplayConnection::of_current_context() {
  return DisplayConnection{glXGetCurrentDisplay()};
}

void DisplayConnection::sleep_until_news(WakeDescriptor& wake) {
  // XPending flushes the requests Xlib holds and moves whatever the server has sent into the
  // queue, so an event read meanwhile (by a reply's wait, say) is never left to sleep on.
  if (XPending(display_) > 0) return;
  std::array<pollfd, 2> watched{
      {{ConnectionNumber(display_), POLLIN, 0}, {wake.descriptor(), POLLIN, 0}}};
  while (poll(watched.data(), watched.size(), -1) < 0 && errno == EINTR) {
  }
  if ((watched[1].revents & POLLIN) != 0) wake.clear();
}

}  // namespace platform::glut
