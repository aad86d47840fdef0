/*
 * Plays one whole game from the title screen to the end of the program, with a reading player to
 * find the way to the cavern, then checks the state gathered on the way and that the backend
 * reported no errors.
 */
#include <gtest/gtest.h>

#include "support/adventure_session.h"
#include "support/reading_player.h"
#include "support/scratch_picture_folder.h"

namespace {

using testing_support::AdventureSession;

TEST(WinningRun, FromTheTitleScreenToTheEndOfTheProgram) {
  testing_support::ScratchPictureFolder folder;
  AdventureSession s;
  testing_support::ReadingPlayer player{s};
  s.play_to_house();
  // A fatal failure inside the helper returns from the helper alone; this wrapper ends the test
  // too.
  ASSERT_NO_FATAL_FAILURE(testing_support::walk_from_the_house_to_the_wizards_cavern(player));

  s.type("x");
  s.type("x");
  s.advance(9);
  // Nine seconds hold four ticks of two seconds, and 30 - 4 = 26.
  EXPECT_EQ(s.state().wizard_ticks_left, 26);
  s.command("throw thermal pod");
  ASSERT_TRUE(s.row_starts_with(5, "            CONGRATULATIONS")) << s.screen_dump();
  // The game's state lives on the game thread, which ends with the program.
  const game::GameState& state = s.state();
  EXPECT_EQ(state.has_sword, 1);
  EXPECT_EQ(state.has_pole, 1);
  EXPECT_EQ(state.has_thermal_pod, 1);
  EXPECT_EQ(state.tiger_present, 0);
  EXPECT_EQ(state.dwarf_asleep, 1);
  EXPECT_EQ(state.dog_gone, 1);
  EXPECT_EQ(state.bird_gone, 1);
  s.advance(3.1);
  s.type("x");
  s.type("x");
  ASSERT_TRUE(s.row_starts_with(25, "Press any key to continue")) << s.screen_dump();
  EXPECT_FALSE(s.finished());
  s.type("x");
  EXPECT_TRUE(s.finished());

  EXPECT_TRUE(s.backend().error_messages().empty());
}

}  // namespace
