/*
 * Checks the wizard's countdown and what can happen while it runs: commands, the inventory,
 * entering the cavern again and the death at its end. The tests start in the cavern, pass the two
 * opening texts and then move the session's clock, reading the ticks left from the state and the
 * beeps from the notes queued. Time is counted from the second key, since the countdown stands
 * still until the opening texts have been passed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/picture_geometry.h"
#include "support/adventure_session.h"
#include "support/scratch_picture_folder.h"
#include "support/text_rows.h"

namespace {

using game::Target;
using testing_support::AdventureSession;
using testing_support::blank_row;
using testing_support::padded;

namespace geometry = game::picture_geometry;

// A countdown beep is recognised by its 200 Hz; the times returned are in the order in which the
// notes were queued.
std::vector<double> beep_times(AdventureSession& s) {
  std::vector<double> times;
  for (const platform::QueuedNote& queued : s.notes()) {
    if (queued.note.hertz == 200) times.push_back(queued.start_seconds);
  }
  return times;
}

// Compares the start of the row only, because the end of an earlier answer can still stand behind
// this line.
bool hesitancy_death_shown(AdventureSession& s) {
  return s.row_starts_with(22, "YOUR HESITANCY HAS COST YOU DEARLY.");
}
bool tomb_shown(AdventureSession& s) {
  return s.row_starts_with(23, "DORN HAS DIED.");
}

// The countdown starts with the second key, so a caller's later advances measure time from the
// return of this function.
void pass_opening_texts(AdventureSession& s) {
  s.type("x");
  s.type("x");
}

class WizardsCavern : public testing::Test {
 protected:
  testing_support::ScratchPictureFolder folder_;
};

TEST_F(WizardsCavern, ThirtyBeepsTwoSecondsApartThenTheHesitancyDeathsThreeScreens) {
  folder_.write_plain_picture("CUBE", 8, 8, 3);
  AdventureSession s{Target::wizards_cavern, [](game::GameState&) {}};
  EXPECT_EQ(s.row(22), padded("YOU ARE STANDING IN THE CAVERN OF THE  ")) << s.screen_dump();
  EXPECT_EQ(s.row(23), padded("EVIL WIZARD. ALL AROUND YOU ARE THE"));
  EXPECT_EQ(s.state().wizard_ticks_left, 30);
  s.advance(10);
  EXPECT_TRUE(beep_times(s).empty()) << "the countdown ran during the opening texts";
  s.type("x");
  EXPECT_EQ(s.row(22), padded("CARCASSES OF SLAIN ICE DWARFS."));
  EXPECT_EQ(s.row(23), blank_row);
  s.type("x");
  EXPECT_EQ(s.row(22), blank_row);
  EXPECT_EQ(s.state().timed_scene, game::scene_wizard);
  const double started = s.now();

  s.command("melt the wizard");
  const std::string melt_answer = "WHAT WOULD YOU LIKE TO MELT HIM WITH?";
  EXPECT_EQ(s.row(22), padded(melt_answer));
  // Thirty ticks of two seconds make 60; the limit of 61 leaves a second to spare.
  ASSERT_TRUE(s.advance_until([&] { return hesitancy_death_shown(s); }, 61)) << s.screen_dump();
  EXPECT_NEAR(s.now(), started + 60, 0.05);
  const std::vector<double> beeps = beep_times(s);
  ASSERT_EQ(beeps.size(), 30u);
  for (std::size_t beep = 0; beep < beeps.size(); ++beep) {
    // The index starts at 0 while the first beep comes after a full interval: beep 0 is due at 2
    // seconds, beep 29 at 60.
    EXPECT_NEAR(beeps[beep], started + 2.0 * static_cast<double>(beep + 1), 0.05) << beep;
  }
  EXPECT_EQ(s.state().wizard_ticks_left, 0);

  // The death line has 35 characters and the answer 37, so the last two, "H?", remain visible.
  // Three spaces fill the row to its 40 columns.
  EXPECT_EQ(s.row(22), "YOUR HESITANCY HAS COST YOU DEARLY." + melt_answer.substr(35) + "   ")
      << "the first line is printed over the answer";
  EXPECT_EQ(s.row(23), padded("THE WIZARD, SENSING YOUR APPRESNSION;"));
  s.advance(10);
  EXPECT_EQ(beep_times(s).size(), 30u) << "the countdown went on over the death";
  s.type("x");
  EXPECT_EQ(s.row(22), padded("UNLEASES A FATAL BOLT FROM THE"));
  EXPECT_EQ(s.row(23), padded("ICE SCEPTER."));
  // The cube's picture is plain colour 3, so a 0 at its corner shows that it has not been drawn
  // yet.
  EXPECT_EQ(s.pixel(geometry::ice_cube.x, geometry::ice_cube.y), 0)
      << "the cube came before the last screen";
  s.type("x");
  EXPECT_EQ(s.row(22), "    WITH LUCK, YOU WILL THAW IN         ");
  EXPECT_EQ(s.row(23), padded("     SEVERAL MILLION YEARS."));
  EXPECT_EQ(s.pixel(geometry::ice_cube.x, geometry::ice_cube.y), 3)
      << "the cube is drawn on the cavern";
  EXPECT_FALSE(tomb_shown(s));
  s.type("x");
  EXPECT_TRUE(tomb_shown(s)) << s.screen_dump();
}

TEST_F(WizardsCavern, DeathWhileTheInventoryIsShownLeavesF1QuietUntilTheNextGame) {
  AdventureSession s{Target::wizards_cavern, [](game::GameState& st) { st.has_thermal_pod = 1; }};
  pass_opening_texts(s);
  // Fifty seconds use up 25 ticks and leave ten seconds, so the death comes while the inventory is
  // on the screen.
  s.advance(50);
  s.press_f1();
  EXPECT_EQ(s.row(22), padded("THERMAL POD, "));
  ASSERT_TRUE(s.advance_until([&] { return hesitancy_death_shown(s); }, 11)) << s.screen_dump();
  // One key for each of the three death screens; the third brings the tomb.
  s.type("x");
  s.type("x");
  s.type("x");
  ASSERT_TRUE(tomb_shown(s)) << s.screen_dump();
  s.press_f1();
  EXPECT_TRUE(tomb_shown(s)) << "F1 showed the inventory over the tomb";
  s.type("f");
  s.type("y");
  EXPECT_EQ(s.row(23).substr(15, 22), "BY BRASKLEWORTHEN 2020") << s.screen_dump();
  s.press_f1();
  // The title line stood in this row just before, so an empty row shows that the key was acted
  // upon.
  EXPECT_EQ(s.row(23), blank_row) << "F1 did not work again in the new game";
}

TEST_F(WizardsCavern, AnswersComeWithoutAPromptAndStayWhileTheNextCommandIsTyped) {
  struct Case {
    const char* typed;
    std::string answer;
  };
  const Case cases[] = {
      {"look", "THE EVIL WIZARD STARES AT YOU"},
      {"melt wizard", "WHAT WOULD YOU LIKE TO MELT HIM WITH?"},
      {"throw thermal pod", "YOU DON'T HAVE ONE."},
      {"n", "I DIDN'T CATCH THAT."},
      {"west", "I DIDN'T CATCH THAT."},
  };
  // The setup changes nothing, so the player has no pod and the throw is refused.
  AdventureSession s{Target::wizards_cavern, [](game::GameState&) {}};
  pass_opening_texts(s);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    s.command(c.typed);
    EXPECT_EQ(s.row(22), padded(c.answer));
    EXPECT_EQ(s.row(23), blank_row);
  }
  s.command("melt wizard");
  s.type("lo");
  // Typing clears the first 20 columns and leaves the rest of the old answer: "lo" and 18 spaces,
  // then the answer from its column 20 on.
  EXPECT_EQ(s.row(22), "lo" + std::string(18, ' ') + "TO MELT HIM WITH?   ");
  EXPECT_EQ(s.state().wizard_ticks_left, 30);
}

TEST_F(WizardsCavern, GoEndInsideStartsTheCavernOverWhileTheCountdownGoesOn) {
  AdventureSession s{Target::wizards_cavern, [](game::GameState&) {}};
  pass_opening_texts(s);
  s.advance(10.5);
  // Ticks fall at 2, 4, 6, 8 and 10 seconds, which takes 30 down to 25.
  ASSERT_EQ(s.state().wizard_ticks_left, 25);
  s.command("go end");
  EXPECT_EQ(s.row(22), padded("YOU ARE STANDING IN THE CAVERN OF THE  "));
  EXPECT_EQ(s.state().wizard_ticks_left, 30);
  s.advance(4.1);
  // No key has answered the new opening text, yet two more ticks pass: 30 - 2 = 28. The beeps add
  // up over both visits, 5 + 2 = 7.
  EXPECT_EQ(s.state().wizard_ticks_left, 28) << "the opening texts held the countdown";
  EXPECT_EQ(beep_times(s).size(), 7u);
}

}  // namespace
