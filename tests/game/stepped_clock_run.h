#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "game/game.h"
#include "platform/backend.h"
#include "platform/runtime.h"
#include "support/run_from_entry.h"

namespace testing_support {

// The adventure run on the test's own thread over a clock that moves only while the game
// idles, and that a test may move on at the step boundary that follows a change of the
// screen. A tick can then fall due between two steps of an answer, which a clock that moves
// only in the game's waits never allows.
class SteppedClockRun : public platform::Backend {
 public:
  using ScreenWatch = std::function<void(SteppedClockRun&, const platform::FourColourScreen&)>;

  SteppedClockRun() : runtime_{*this}, game_{runtime_} {}

  // Called at the first step boundary after each change of the screen.
  void watch_screen(ScreenWatch watch) { watch_ = std::move(watch); }
  // Each byte of `keys` as a key press, one per idle, once the clock has reached `seconds`.
  void type_at(double seconds, const std::string& keys) {
    scripted_keys_.emplace_back(seconds, keys);
  }
  // Moves the clock on at once.
  void jump(double seconds) { now_ += seconds; }

  // How the test expects a run to end: with the program's end, or still going when the clock
  // passes the run's end.
  enum class Ending { program_end, still_going };

  // Runs from the entry of `first`, prepared as the driven session prepares it, until the
  // program ends or the clock passes `end_seconds`; an ending other than `expected` fails the
  // test.
  void run(game::Target first, const std::function<void(game::GameState&)>& set_up,
           double end_seconds, Ending expected = Ending::program_end) {
    end_seconds_ = end_seconds;
    try {
      run_from_entry(game_, first, set_up);
    } catch (const OutOfTime&) {
      if (expected != Ending::still_going) {
        ADD_FAILURE() << "the program was still going when the clock passed " << end_seconds
                      << " s";
      }
    } catch (const platform::ProgramEnd&) {
      program_ended_ = true;
      if (expected != Ending::program_end) ADD_FAILURE() << "the program ended at " << now_ << " s";
    }
  }

  game::GameState& state() { return game_.state; }
  const platform::FourColourScreen& screen() { return runtime_.screen(); }
  bool program_ended() const { return program_ended_; }
  const std::vector<std::string>& error_messages() const { return error_messages_; }
  double now() const { return now_; }

  double now_seconds() override {
    const std::uint64_t version = runtime_.screen().version();
    if (watch_ && version != seen_version_) {
      seen_version_ = version;
      watch_(*this, runtime_.screen());
    }
    return now_;
  }
  double seconds_since_midnight() override { return 12 * 3600.0 + now_; }
  void idle(double max_seconds) override {
    now_ += std::min(max_seconds, until_next_key());
    if (now_ > end_seconds_) throw OutOfTime{};
    // One key per idle, as a typist would: the key buffer holds only fifteen.
    for (auto& [seconds, keys] : scripted_keys_) {
      if (seconds > now_ || keys.empty()) continue;
      runtime_.keys().push(std::string(1, keys.front()));
      keys.erase(0, 1);
      break;
    }
  }
  bool ask_continue(const std::string& message) override {
    error_messages_.push_back(message);
    return true;
  }
  void request_full_screen() override {}

 private:
  struct OutOfTime {};

  // The clock stops at the next scripted key; keys already due come a millisecond apart.
  double until_next_key() const {
    constexpr double typing_interval = 0.001;
    double until = std::numeric_limits<double>::infinity();
    for (const auto& [seconds, keys] : scripted_keys_) {
      if (!keys.empty()) until = std::min(until, std::max(seconds - now_, typing_interval));
    }
    return until;
  }

  platform::Runtime runtime_;
  game::Game game_;
  ScreenWatch watch_;
  std::vector<std::pair<double, std::string>> scripted_keys_;
  std::vector<std::string> error_messages_;
  std::uint64_t seen_version_ = 0;
  double now_ = 0;
  double end_seconds_ = 0;
  bool program_ended_ = false;
};

}  // namespace testing_support
