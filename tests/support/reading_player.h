#pragma once

#include <functional>
#include <string>

#include "support/adventure_session.h"

namespace testing_support {

// A player who reads every answer: each step lets the game finish what it does (tunes,
// animations) before looking, and a step that goes wrong fails where it went wrong (wrap the
// steps in ASSERT_NO_FATAL_FAILURE to stop there).
class ReadingPlayer {
 public:
  explicit ReadingPlayer(AdventureSession& session) : s_{session} {}

  // A command whose answer ends with the "..." prompt, which is then dismissed.
  void answered(const std::string& typed, const std::string& first_line);
  // Keys typed until row 22 shows `text`: for answers that wait for a key on their way.
  void until_row_22_shows(const std::string& keys, const std::string& text);
  // A command that moves to the place whose picture is `picture`; `on_arrival` then runs.
  void moved(const std::string& typed, const std::string& picture);

  AdventureSession& session() { return s_; }

  std::function<void(const std::string& picture)> on_arrival = [](const std::string&) {};

 private:
  AdventureSession& s_;
};

// Every place on the way from the house to the wizard's cavern, each thing fetched and used
// on the way: the cavern's entry is the last step, its opening text waiting for a key.
void walk_from_the_house_to_the_wizards_cavern(ReadingPlayer& player);

}  // namespace testing_support
