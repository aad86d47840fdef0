// The "..." prompt that ends a turn, over an answer that fills rows 22 to 24 to the last
// column: what the dots cover, and what the key leaves of each row.
#include <gtest/gtest.h>

#include <string>

#include "game/game.h"
#include "platform/headless/headless_session.h"
#include "support/screen_text.h"
#include "support/text_rows.h"

namespace {

using testing_support::blank_row;
using testing_support::text_row;

TEST(EndTurnPrompt, DotsStandInColumns35To37OfRow23AndTheKeyBlanksAllButRow23sLastColumn) {
  const std::string row22(40, 'A');
  const std::string row23 = "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBZ";
  const std::string row24(40, 'C');
  platform::headless::HeadlessSession session{[&](platform::Runtime& runtime) {
    game::Game game{runtime};
    runtime.set_screen_mode(1);
    runtime.move_text_cursor(22, 1);
    runtime.print_text(row22 + row23 + row24, false);
    game.end_turn_prompt();
    runtime.print_text("D", false);
    game.wait_for_key();
  }};
  const platform::FourColourScreen& screen = session.runtime().screen();
  EXPECT_EQ(text_row(screen, 22), row22);
  EXPECT_EQ(text_row(screen, 23), std::string(34, 'B') + "...BBZ") << "the dots over the answer";
  EXPECT_EQ(text_row(screen, 24), row24);

  session.type("x");
  EXPECT_EQ(text_row(screen, 22), blank_row);
  EXPECT_EQ(text_row(screen, 23), std::string(39, ' ') + "Z") << "column 40 stays";
  EXPECT_EQ(text_row(screen, 24), "D" + row24.substr(1)) << "the cursor was not left at row 24";
}

}  // namespace
