/*
 * Plays the opening screens and the tomb in a driven session: a test types keys, moves the clock
 * on by seconds and reads rows of the screen or the game's state back. The startup tests begin at
 * the title, while the tomb tests begin in the house and die by eating the mushroom, which they
 * put straight into the state. Each key or pause takes the session to the next screen, so the
 * steps within a test cannot be reordered. Pauses are pinned by looking just before and just after
 * they should end.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/adventure_session.h"
#include "support/scratch_picture_folder.h"
#include "support/screen_text.h"
#include "support/text_rows.h"

namespace {

using testing_support::AdventureSession;
using testing_support::blank_row;
using testing_support::full_block_row;
using testing_support::light_shade_row;
using testing_support::medium_shade_row;
using testing_support::padded;

TEST(StartupScreens, FollowOneAnotherWithTheirPausesAndKeys) {
  testing_support::ScratchPictureFolder folder;
  AdventureSession s;
  // Rows count from 1 but substr counts from 0: the 22 characters from index 15 are where the
  // credit line will stand.
  EXPECT_EQ(s.row(23).substr(15, 22), std::string(22, ' '))
      << "the credit line came before the title tune let go";
  s.advance(0.9);
  EXPECT_EQ(s.row(23).substr(15, 22), std::string(22, ' '));
  // Nothing at 0.9 s and the credit at 1.1 s place its appearance at about one second.
  s.advance(0.2);
  // 15 spaces, 22 characters of credit and 3 spaces fill the 40 columns, so this also checks that
  // the rest of the row is blank.
  EXPECT_EQ(s.row(23), std::string(15, ' ') + "BY BRASKLEWORTHEN 2020   ") << s.screen_dump();

  s.type("x");
  s.type("x");  // typed ahead during the scroll's pause
  // The key typed ahead must not cut the pause short: the scroll is still up after 1.9 s, and the
  // instructions are there at 2.1 s without a further key.
  s.advance(1.9);
  EXPECT_FALSE(s.row_starts_with(5, "            INSTRUCTIONS")) << "the scroll ended early";
  s.advance(0.2);
  const std::string instructions[] = {full_block_row,
                                      medium_shade_row,
                                      light_shade_row,
                                      blank_row,
                                      padded("            INSTRUCTIONS"),
                                      blank_row,
                                      "Type North, South, East or West to Move.",
                                      padded("Use words like GET, THROW, OPEN, EAT,"),
                                      padded("USE, or other action words to interact"),
                                      padded("with the world. "),
                                      padded("Press F1 for a list of your inventory."),
                                      padded("Type QUIT to end the game."),
                                      padded("Enjoy yourself and try to beat the EVIL"),
                                      padded("WIZARD."),
                                      blank_row,
                                      light_shade_row,
                                      medium_shade_row,
                                      full_block_row};
  // Screen rows start at 1 and the array at 0, hence the row - 1.
  for (int row = 1; row <= 18; ++row) {
    EXPECT_EQ(s.row(row), instructions[row - 1]) << "row " << row << "\n" << s.screen_dump();
  }
  EXPECT_EQ(s.row(20), blank_row);
  s.advance(2.1);
  EXPECT_EQ(s.row(20), padded("PRESS ANY KEY TO CONTINUE")) << s.screen_dump();

  s.type("x");
  EXPECT_EQ(s.row(1), padded("DO YOU WANT FULL SCREEN? (Y/N)")) << s.screen_dump();
  for (int row = 2; row <= 25; ++row) EXPECT_EQ(s.row(row), blank_row) << "row " << row;
  // This answer is typed as soon as the question appears, so it has to wait out the question's
  // pause before it takes effect.
  s.type("y");
  s.advance(1.9);
  EXPECT_FALSE(s.backend().full_screen_requested()) << "answered before its 2-second pause";
  s.advance(0.2);
  EXPECT_TRUE(s.backend().full_screen_requested());
  EXPECT_EQ(s.state().picture_name, "1") << "the house was not entered";
}

TEST(StartupScreens, AnyKeyButYKeepsTheWindowAndF1IsOrdinaryInTheFirstGame) {
  AdventureSession s;
  s.advance(1.5);
  // In the first game F1 ends the title like another key; in a later game it opens the inventory
  // instead.
  s.press(platform::f1_key_code);
  s.advance(2.1);
  s.type("x");
  s.advance(2.1);
  s.type("x");
  s.advance(2.1);
  // The question's pause has already run out in the 2.1 s before this key, so the answer counts at
  // once and no further advance is needed.
  s.type("N");
  EXPECT_FALSE(s.backend().full_screen_requested());
  EXPECT_EQ(s.state().picture_name, "1");
}

TEST(Tomb, DeathByMushroomThenPlayAgainResetsTheGame) {
  AdventureSession s;
  s.play_to_house();
  s.command("get feather");
  s.advance(2);
  s.type("x");
  // Setting the state directly saves playing through the places where these are found; the values
  // are non-zero so that the reset after the replay can be seen.
  s.state().has_mushroom = 1;
  s.state().gold_coins = 150;
  s.command("eat mushroom");
  EXPECT_EQ(s.row(21), padded("eat mushroom")) << "the second line did not scroll\n"
                                               << s.screen_dump();
  EXPECT_EQ(s.row(22), padded("OK."));
  EXPECT_EQ(s.row(23), padded("YOU DON'T FEEL WELL."));
  s.type("x");
  EXPECT_TRUE(s.row_starts_with(23, "DORN HAS DIED. PRESS (F) TO PAY RESPECT")) << s.screen_dump();
  s.type("y");
  EXPECT_TRUE(s.row_starts_with(23, "DORN HAS DIED.")) << "only F pays respect";
  s.type("f");
  // Printing the question scrolls the screen by one row, which takes the death line from row 23 to
  // row 22.
  EXPECT_TRUE(s.row_starts_with(22, "DORN HAS DIED. PRESS (F) TO PAY RESPECT")) << s.screen_dump();
  EXPECT_TRUE(s.row_starts_with(23, "DO YOU WANT TO PLAY AGAIN"));
  EXPECT_EQ(s.row(24), blank_row);

  s.type("y");
  EXPECT_EQ(s.state().has_feather, 0);
  EXPECT_EQ(s.state().gold_coins, 0);
  EXPECT_EQ(s.state().has_mushroom, 0);
  // The reset restores starting values rather than zeroing the whole state: the tiger is back at 1
  // and no scene is timed, which is -1.
  EXPECT_EQ(s.state().tiger_present, 1);
  EXPECT_EQ(s.state().timed_scene, -1);
  EXPECT_EQ(s.state().input_cells[1], " ");
  // The credit is read without advancing the clock, whereas the first game shows it only after
  // about a second.
  EXPECT_EQ(s.row(23).substr(15, 22), "BY BRASKLEWORTHEN 2020")
      << "a replay's title tune held the title screen";
}

TEST(Tomb, F1ShowsTheInventoryDuringALaterGamesStartupScreens) {
  AdventureSession s;
  s.play_to_house();
  s.state().has_mushroom = 1;
  s.command("eat mushroom");
  s.type("x");
  s.type("F");
  s.type("Y");
  // F and Y have started the second game, so the session now stands at its title screen.
  s.press(platform::f1_key_code);
  EXPECT_EQ(s.row(22), blank_row) << "the inventory blanked rows 22 and 23";
  EXPECT_EQ(s.row(23), blank_row);
  // This key closes the inventory only; it takes a second one to leave the title for the scroll.
  s.type("x");
  EXPECT_NE(s.state().picture_name, "scroll") << "the inventory's key also ended the title";
  s.type("x");
  EXPECT_EQ(s.state().picture_name, "scroll");
}

// A tomb picture over the whole screen in cyan, which reads as no character: each line shows
// exactly where it was printed, and which rows the scroll and the closing prompt paint black.
TEST(Tomb, ItsLinesTheScrollAndTheClosingPromptStandOnTheirRowsOverThePicture) {
  testing_support::ScratchPictureFolder folder;
  folder.write_plain_picture("tomb", 320, 200, 1);
  // Fills a line up to 40 cells with the mark for a cell that holds picture instead of text. The
  // text may be at most 40 characters, since the subtraction is unsigned; the death line has 39
  // and gets one such cell.
  const auto over_picture = [](const std::string& text) {
    return text + std::string(40 - text.size(), testing_support::unreadable_cell);
  };
  const std::string picture_row = over_picture("");
  const std::string death_line = "DORN HAS DIED. PRESS (F) TO PAY RESPECT";
  AdventureSession s{game::Target::house, [](game::GameState& st) { st.has_mushroom = 1; }};
  s.command("eat mushroom");
  s.type("x");
  EXPECT_EQ(s.row(22), picture_row) << s.screen_dump();
  EXPECT_EQ(s.row(23), over_picture(death_line));
  EXPECT_EQ(s.row(24), picture_row);
  EXPECT_EQ(s.row(25), picture_row);

  s.type("f");
  EXPECT_EQ(s.row(21), picture_row) << s.screen_dump();
  EXPECT_EQ(s.row(22), over_picture(death_line)) << "the question did not scroll the screen";
  EXPECT_EQ(s.row(23), over_picture("DO YOU WANT TO PLAY AGAIN"));
  // The scroll moves rows 1 to 24 and leaves row 24 black, while row 25 keeps its picture until
  // the closing prompt clears it.
  EXPECT_EQ(s.row(24), blank_row);
  EXPECT_EQ(s.row(25), picture_row) << "the scroll moved the last row";

  s.type("n");
  EXPECT_EQ(s.row(24), blank_row) << s.screen_dump();
  EXPECT_EQ(s.row(25), padded("Press any key to continue")) << "the last row was not cleared";
}

TEST(Tomb, AnyKeyButYEndsTheProgramAfterTheClosingPrompt) {
  // F pays respect on the screen before, but at this question it counts as a no, just as Enter
  // does.
  const char* answers[] = {"n", "\r", "F"};
  for (const char* answer : answers) {
    SCOPED_TRACE(answer);
    // Each answer ends the program, so each needs a session of its own.
    AdventureSession s;
    s.play_to_house();
    s.state().has_mushroom = 1;
    s.command("eat mushroom");
    s.type("x");
    s.type("f");
    s.type(answer);
    EXPECT_TRUE(s.row_starts_with(25, "Press any key to continue")) << s.screen_dump();
    // The closing prompt still waits for a key, so the program may not end before the next one is
    // typed.
    EXPECT_FALSE(s.finished());
    s.type("x");
    EXPECT_TRUE(s.finished());
  }
}

}  // namespace
