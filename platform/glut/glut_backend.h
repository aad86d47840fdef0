#pragma once

#include <string>

#include "platform/backend.h"
#include "platform/glut/window_link.h"
#include "platform/key_buffer.h"

namespace platform::glut {

// The real back end: the steady and the wall clock, idling on the key buffer, the error box
// and full screen through the window.
class GlutBackend : public Backend {
 public:
  explicit GlutBackend(WindowLink& window);

  // Before the game thread starts: the key buffer whose arrivals end an idle.
  void listen_to(KeyBuffer& keys) { keys_ = &keys; }

  // Any thread. Never blocks.
  double now_seconds() override;
  // Any thread. From the local wall clock; never blocks.
  double seconds_since_midnight() override;
  // Game thread. Sleeps on the key buffer for at most `max_seconds` (infinite: until news);
  // a key, an F1 press, a Pause or a request to end wakes it at once.
  void idle(double max_seconds) override;
  // Game thread. Writes the message to stderr, then blocks until the player answers the box
  // in the window (before the window exists, until it is there). No window left: false at once.
  bool ask_continue(const std::string& message) override;
  // Game thread. Never blocks; wakes the window, whose main thread then switches.
  void request_full_screen() override;

 private:
  WindowLink& window_;
  KeyBuffer* keys_ = nullptr;
};

}  // namespace platform::glut
