/*
 * Runs a game inside a headless session and passes keys, time and screen reads through to it. Both
 * constructors give the session a function that builds the Game as its own local and leaves the
 * address in game_, which state() then reads. So state() has nothing to point at before that
 * function has started, nor once it has ended.
 */
#include "support/adventure_session.h"

#include "support/run_from_entry.h"
#include "support/screen_text.h"
#include "support/text_rows.h"

namespace testing_support {

AdventureSession::AdventureSession()
    : session_{[this](platform::Runtime& runtime) {
        game::Game game{runtime};
        game_ = &game;
        game::run_game(game);
      }} {}

AdventureSession::AdventureSession(game::Target first,
                                   const std::function<void(game::GameState&)>& set_up)
    : session_{[this, first, set_up](platform::Runtime& runtime) {
        game::Game game{runtime};
        // Must come before the call below, which never returns.
        game_ = &game;
        run_from_entry(game, first, set_up);
      }} {}

void AdventureSession::command(const std::string& line) {
  session_.type(line + "\r");
}

void AdventureSession::press_f1() {
  session_.press(platform::f1_key_code);
}

void AdventureSession::play_to_house() {
  session_.advance(1.5);
  session_.type("x");
  session_.advance(2.1);
  session_.type("x");
  session_.advance(2.1);
  session_.type("x");
  session_.advance(2.1);
  session_.type("n");
}

std::string AdventureSession::row(int number) {
  return text_row(session_.runtime().screen(), number);
}

bool AdventureSession::row_starts_with(int number, const std::string& text) {
  // Searching backwards from position 0 can match only at the row's start; an empty text matches
  // any row.
  return row(number).rfind(text, 0) == 0;
}

bool AdventureSession::prompt_shown() {
  return row(prompt_row).substr(prompt_dots_at, prompt_dots.size()) == prompt_dots;
}

std::string AdventureSession::screen_dump() {
  std::string dump;
  for (int number = 1; number <= platform::text_rows; ++number) {
    dump += row(number) + "|\n";
  }
  return dump;
}

std::uint8_t AdventureSession::pixel(int x, int y) {
  return session_.runtime().screen().pixel(x, y);
}

std::vector<platform::QueuedNote> AdventureSession::notes() {
  return session_.runtime().sound().history();
}

}  // namespace testing_support
