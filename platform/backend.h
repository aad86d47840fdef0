#pragma once

#include <string>

namespace platform {

// What a back end gives the runtime: the clock, a way to wait without spinning, the error
// box and the display. The real one stands on the window and the wall clock; the headless
// one on a virtual clock that tests move.
class Backend {
 public:
  virtual ~Backend() = default;

  // Any thread. Seconds on a steady clock that never jumps, for waits, the timer and sound.
  virtual double now_seconds() = 0;
  // Any thread. Seconds since local midnight at full precision, 0 again at midnight.
  virtual double seconds_since_midnight() = 0;
  // Game thread. Sleeps for at most `max_seconds`, which may be infinite, and returns as soon
  // as the runtime's key buffer has news (a key, an F1 press, Pause or the end request since
  // the runtime last looked). It may return sooner than asked: the runtime sleeps again until
  // its deadline. Never spins.
  virtual void idle(double max_seconds) = 0;
  // Game thread. Shows the run-time error box with `message` and blocks until the player
  // answers: true to go on with the next step, false to end the program.
  virtual bool ask_continue(const std::string& message) = 0;
  // Game thread. Full screen, the image stretched over the monitor, from the next frame on.
  virtual void request_full_screen() = 0;
};

}  // namespace platform
