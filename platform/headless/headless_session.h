#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <thread>

#include "platform/headless/headless_backend.h"
#include "platform/runtime.h"

namespace platform::headless {

// Runs a program on its own game thread over the headless back end and lets the driving
// thread (a test) type keys, move the virtual clock on and look at the screen and the sound
// queue between the game's waits. Only the driving thread calls these methods.
class HeadlessSession {
 public:
  using Program = std::function<void(Runtime&)>;

  // Starts the program and lets it run until it first waits.
  explicit HeadlessSession(Program program, double start_seconds_since_midnight = 12 * 3600.0);
  // Ends a program still running as closing the window would.
  ~HeadlessSession();
  HeadlessSession(const HeadlessSession&) = delete;
  HeadlessSession& operator=(const HeadlessSession&) = delete;

  // Each byte of `keys` as one key press, the game running until it waits after each, as
  // when a player types.
  void type(const Text& keys);
  // One key code (a character, or a zero byte and a scan code), then runs until it waits.
  void press(const Text& key_code);
  // Moves the virtual clock on by `seconds`, the game running all the while.
  void advance(double seconds);
  // Moves the clock on in steps of `step_seconds` until `condition` holds or `max_seconds`
  // have passed; true when it holds.
  bool advance_until(const std::function<bool()>& condition, double max_seconds,
                     double step_seconds = 0.01);

  bool finished() const { return finished_; }
  // The game thread's failure other than the program's end, rethrown.
  void rethrow_failure() const;
  double now() { return backend_.now_seconds(); }

  Runtime& runtime() { return runtime_; }
  HeadlessBackend& backend() { return backend_; }

 private:
  void resume(double limit_seconds);

  HeadlessBackend backend_;
  Runtime runtime_;
  std::thread game_thread_;
  bool finished_ = false;
  std::exception_ptr failure_;
};

}  // namespace platform::headless
