#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/adventure.h"
#include "platform/headless/headless_session.h"

namespace testing_support {

// The real adventure on the headless runtime, driven like a player at the keyboard.
// The game's state may be read and changed between two driver calls: the game thread is
// parked in a wait then.
class AdventureSession {
 public:
  // From the program's first line.
  AdventureSession();
  // From the entry of `first`, after `set_up` has prepared the state (the F1 trap is given
  // the inventory and switched on, as the start-up screens leave it).
  AdventureSession(game::Target first, const std::function<void(game::GameState&)>& set_up);

  // Types the text and Enter.
  void command(const std::string& line);
  // Types keys without Enter.
  void type(const std::string& keys) { session_.type(keys); }
  void press(const std::string& key_code) { session_.press(key_code); }
  void press_f1();
  void advance(double seconds) { session_.advance(seconds); }
  bool advance_until(const std::function<bool()>& condition, double max_seconds) {
    return session_.advance_until(condition, max_seconds);
  }
  // From the title screen through the start-up screens, answering N, into the house.
  void play_to_house();

  // Text row 1 to 25 decoded from the pixels; blanks kept, 40 characters.
  std::string row(int number);
  bool row_starts_with(int number, const std::string& text);
  // Whether the end-of-turn prompt waits for its key.
  bool prompt_shown();
  // All 25 rows, one a line, for failure messages.
  std::string screen_dump();
  std::uint8_t pixel(int x, int y);

  std::vector<platform::QueuedNote> notes();
  game::GameState& state() { return game_->state; }
  bool finished() const { return session_.finished(); }
  double now() { return session_.now(); }
  platform::Runtime& runtime() { return session_.runtime(); }
  platform::headless::HeadlessBackend& backend() { return session_.backend(); }

 private:
  game::Game* game_ = nullptr;
  platform::headless::HeadlessSession session_;
};

}  // namespace testing_support
