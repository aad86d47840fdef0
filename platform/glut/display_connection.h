#pragma once

#include "platform/glut/wake_descriptor.h"

// Xlib's connection type, declared here so that users need not include Xlib and its macros.
struct _XDisplay;

namespace platform::glut {

// Main thread, before the display is opened. From then on the loss of the display connection
// (its server gone or killed) ends the process at once, whatever the other threads are doing:
// one line on stderr and exit code 1, running no exit handler and raising no signal.
void end_program_on_display_loss();

// The one connection to the display that freeglut opened, which only the main thread uses.
class DisplayConnection {
 public:
  // Main thread, with the window's GL context current.
  static DisplayConnection of_current_context();
  // Main thread. `display` stays open for as long as this is used.
  explicit DisplayConnection(_XDisplay* display) : display_{display} {}

  // Main thread. Returns at once when events wait in Xlib's queue; otherwise sends what Xlib
  // holds back and sleeps until the server sends something or `wake` is woken, clearing it.
  void sleep_until_news(WakeDescriptor& wake);

 private:
  _XDisplay* display_;
};

}  // namespace platform::glut
