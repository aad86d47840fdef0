#include <gtest/gtest.h>

#include <string>

#include "support/adventure_session.h"
#include "support/text_rows.h"

namespace {

using testing_support::AdventureSession;
using testing_support::blank_row;

TEST(StartupScreens, FollowOneAnotherWithTheirPausesAndKeys) {
  AdventureSession s;
  EXPECT_EQ(s.row(23).substr(15, 22), std::string(22, ' '))
      << "the credit line came before the title tune let go";
  s.advance(0.9);
  EXPECT_EQ(s.row(23).substr(15, 22), std::string(22, ' '));
  s.advance(0.2);
  EXPECT_EQ(s.row(23).substr(15, 22), "BY BRASKLEWORTHEN 2020") << s.screen_dump();

  s.type("x");
  s.type("x");  // typed ahead during the scroll's pause
  s.advance(1.9);
  EXPECT_FALSE(s.row_starts_with(5, "            INSTRUCTIONS")) << "the scroll ended early";
  s.advance(0.2);
  EXPECT_EQ(s.row(5), "            INSTRUCTIONS" + std::string(16, ' ')) << s.screen_dump();
  EXPECT_EQ(s.row(7), "Type North, South, East or West to Move.");
  EXPECT_EQ(s.row(1), std::string(40, '\xdb'));
  EXPECT_EQ(s.row(2), std::string(40, '\xb1'));
  EXPECT_EQ(s.row(3), std::string(40, '\xb0'));
  EXPECT_EQ(s.row(18), std::string(40, '\xdb'));
  EXPECT_FALSE(s.row_starts_with(20, "PRESS ANY KEY TO CONTINUE"));
  s.advance(2.1);
  EXPECT_TRUE(s.row_starts_with(20, "PRESS ANY KEY TO CONTINUE")) << s.screen_dump();

  s.type("x");
  EXPECT_TRUE(s.row_starts_with(1, "DO YOU WANT FULL SCREEN? (Y/N)")) << s.screen_dump();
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
  s.press(platform::f1_key_code);
  s.advance(2.1);
  s.type("x");
  s.advance(2.1);
  s.type("x");
  s.advance(2.1);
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
  s.state().has_mushroom = 1;
  s.state().gold_coins = 150;
  s.command("eat mushroom");
  EXPECT_TRUE(s.row_starts_with(22, "OK.")) << s.screen_dump();
  EXPECT_TRUE(s.row_starts_with(23, "YOU DON'T FEEL WELL."));
  s.type("x");
  EXPECT_TRUE(s.row_starts_with(23, "DORN HAS DIED. PRESS (F) TO PAY RESPECT")) << s.screen_dump();
  s.type("y");
  EXPECT_TRUE(s.row_starts_with(23, "DORN HAS DIED.")) << "only F pays respect";
  s.type("f");
  EXPECT_TRUE(s.row_starts_with(22, "DORN HAS DIED. PRESS (F) TO PAY RESPECT")) << s.screen_dump();
  EXPECT_TRUE(s.row_starts_with(23, "DO YOU WANT TO PLAY AGAIN"));
  EXPECT_EQ(s.row(24), blank_row);

  s.type("y");
  EXPECT_EQ(s.state().has_feather, 0);
  EXPECT_EQ(s.state().gold_coins, 0);
  EXPECT_EQ(s.state().has_mushroom, 0);
  EXPECT_EQ(s.state().tiger_present, 1);
  EXPECT_EQ(s.state().timed_scene, -1);
  EXPECT_EQ(s.state().input_cells[1], " ");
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
  s.press(platform::f1_key_code);
  EXPECT_EQ(s.row(22), blank_row) << "the inventory blanked rows 22 and 23";
  EXPECT_EQ(s.row(23), blank_row);
  s.type("x");
  EXPECT_NE(s.state().picture_name, "scroll") << "the inventory's key also ended the title";
  s.type("x");
  EXPECT_EQ(s.state().picture_name, "scroll");
}

TEST(Tomb, AnyKeyButYEndsTheProgramAfterTheClosingPrompt) {
  const char* answers[] = {"n", "\r", "F"};
  for (const char* answer : answers) {
    SCOPED_TRACE(answer);
    AdventureSession s;
    s.play_to_house();
    s.state().has_mushroom = 1;
    s.command("eat mushroom");
    s.type("x");
    s.type("f");
    s.type(answer);
    EXPECT_TRUE(s.row_starts_with(25, "Press any key to continue")) << s.screen_dump();
    EXPECT_FALSE(s.finished());
    s.type("x");
    EXPECT_TRUE(s.finished());
  }
}

}  // namespace
