#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/game.h"
#include "platform/runtime.h"
#include "support/fake_backend.h"

namespace testing_support {

// The adventure run on the test's own thread over the fake back end's virtual clock, which
// moves only while the game idles and which a test may move on at the step boundary that
// follows a change of the screen. A tick can then fall due between two steps of an answer,
// which a clock that moves only in the game's waits never allows.
class SteppedClockRun {
 public:
  using ScreenWatch = std::function<void(SteppedClockRun&, const platform::FourColourScreen&)>;

  explicit SteppedClockRun(FakeBackend::Options options = {});
  SteppedClockRun(const SteppedClockRun&) = delete;
  SteppedClockRun& operator=(const SteppedClockRun&) = delete;

  // Called at the first step boundary after each change of the screen; it takes the back
  // end's clock-read hook.
  void watch_screen(ScreenWatch watch);
  // Each byte of `keys` as a key press, one per idle, once the clock has reached `seconds`.
  void type_at(double seconds, const std::string& keys) { backend_.type_at(seconds, keys); }
  // Moves the clock on at once.
  void jump(double seconds) { backend_.jump(seconds); }

  // How the test expects a run to end: with the program's end, or still going when the clock
  // passes the run's end.
  enum class Ending { program_end, still_going };

  // Runs from the entry of `first`, prepared as the driven session prepares it, until the
  // program ends or the clock passes `end_seconds`; an ending other than `expected` fails the
  // test. Whatever else the back end's hooks throw goes on to the caller.
  void run(game::Target first, const std::function<void(game::GameState&)>& set_up,
           double end_seconds, Ending expected = Ending::program_end);

  game::GameState& state() { return game_.state; }
  const game::Game& game() const { return game_; }
  platform::Runtime& runtime() { return runtime_; }
  FakeBackend& backend() { return backend_; }
  const platform::FourColourScreen& screen() { return runtime_.screen(); }
  bool program_ended() const { return program_ended_; }
  const std::vector<std::string>& error_messages() const { return backend_.error_messages(); }
  double now() const { return backend_.now(); }

 private:
  FakeBackend backend_;
  platform::Runtime runtime_;
  game::Game game_;
  ScreenWatch watch_;
  std::uint64_t seen_version_ = 0;
  bool program_ended_ = false;
};

}  // namespace testing_support
