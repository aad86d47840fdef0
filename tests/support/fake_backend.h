#pragma once

#include <atomic>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend.h"
#include "platform/key_buffer.h"

namespace testing_support {

// The tests' one stand-in for a back end. Its clock is virtual: it moves only when the game
// idles (or the test jumps it), so a test on its own thread sees every step the runtime takes.
// What the tests need to vary is set in `Options` and by the hooks: an idle that returns
// sooner than asked, a run's end, keys typed at set times, a look at each clock read. With
// `real_time_slowdown` the clock runs on the steady clock instead, slowed, and idle really
// sleeps on the key buffer, for a game on a thread of its own.
class FakeBackend : public platform::Backend {
 public:
  // Thrown from idle once the clock has passed `end_seconds`.
  struct OutOfTime {};
  // Thrown from a clock read when the game reads the clock over and over without idling: it
  // spins instead of sleeping.
  struct Spinning {};

  static constexpr double forever = std::numeric_limits<double>::infinity();

  struct Options {
    // The time of day when the clock stands at 0.
    double start_of_day = 12 * 3600.0;
    // Each idle moves the clock by what the runtime asks, but by no more than this.
    double longest_idle = forever;
    double end_seconds = forever;
    // The error box's answer: go on, or end the program.
    bool continue_after_error = true;
    // 0 for the virtual clock; else the clock is real time slowed this many times.
    double real_time_slowdown = 0;
  };

  FakeBackend() : FakeBackend(Options{}) {}
  explicit FakeBackend(Options options);

  // The runtime's key buffer: where scripted keys go and what a real-time idle sleeps on.
  void listen_to(platform::KeyBuffer& keys) { keys_ = &keys; }
  // Each byte of `keys` as a key press, one per idle, once the clock has reached `seconds`;
  // the clock stops at each such moment, and keys already due come a millisecond apart.
  void type_at(double seconds, const std::string& keys) {
    scripted_keys_.emplace_back(seconds, keys);
  }
  // Called at each steady clock read, before it is answered; it may jump the clock.
  void on_clock_read(std::function<void()> hook) { on_clock_read_ = std::move(hook); }
  // Called at the end of each idle, once the clock has moved and a due key was typed; it may
  // type keys itself or throw to stop the run.
  void on_idle(std::function<void()> hook) { on_idle_ = std::move(hook); }
  // Moves the virtual clock on at once.
  void jump(double seconds) { now_ += seconds; }
  // Where the run ends: idle throws OutOfTime once the clock has passed it.
  void end_at(double seconds) { options_.end_seconds = seconds; }

  // The steady time, as the runtime would read it but without calling the clock-read hook.
  double now() const;

  int idles() const { return idles_; }
  const std::vector<std::string>& error_messages() const { return error_messages_; }
  bool full_screen_requested() const { return full_screen_requested_; }

  double now_seconds() override;
  double seconds_since_midnight() override;
  void idle(double max_seconds) override;
  bool ask_continue(const std::string& message) override;
  void request_full_screen() override { full_screen_requested_ = true; }

 private:
  double until_next_key() const;
  void type_due_key();

  Options options_;
  platform::KeyBuffer* keys_ = nullptr;
  std::function<void()> on_clock_read_;
  std::function<void()> on_idle_;
  std::vector<std::pair<double, std::string>> scripted_keys_;
  std::vector<std::string> error_messages_;
  double now_ = 0;
  double real_start_ = 0;
  // Read from the test's thread while a real-time game idles.
  std::atomic<int> idles_ = 0;
  int time_of_day_reads_since_idle_ = 0;
  int steady_reads_since_idle_ = 0;
  bool full_screen_requested_ = false;
};

}  // namespace testing_support
