#pragma once

#include <span>
#include <string>

#include "support/adventure_session.h"

namespace testing_support {

// A command and the answer it prints on row 22.
struct CommandAnswer {
  const char* typed;
  std::string answer;
};

// Types each command in turn and expects its answer on row 22 with the end-of-turn prompt,
// which a key then dismisses before the next command.
void expect_answers_at_prompt(AdventureSession& s, std::span<const CommandAnswer> table);

}  // namespace testing_support
