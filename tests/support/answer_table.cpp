/*
 * Plays the commands through one session in table order, so a command meets the state that the
 * earlier ones left.
 */
#include "support/answer_table.h"

#include <gtest/gtest.h>

#include "support/text_rows.h"

namespace testing_support {

void expect_answers_at_prompt(AdventureSession& s, std::span<const CommandAnswer> table) {
  for (const CommandAnswer& c : table) {
    SCOPED_TRACE(c.typed);
    s.command(c.typed);
    EXPECT_EQ(s.row(22), padded(c.answer));
    EXPECT_TRUE(s.prompt_shown());
    s.type("x");
  }
}

}  // namespace testing_support
