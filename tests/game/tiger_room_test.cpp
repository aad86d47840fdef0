/*
 * Follows the tiger's timed advance from entering its room to the strike, and the ways of stopping
 * it or leaving it behind. The fixture writes a picture with a plain block for the tiger, so a
 * test can compare the sprite's place in the state with the pixels on the screen. Sessions start
 * in the room, where the tiger moves one step a second, and expected places come from a table
 * indexed by the number of steps taken. Most tests stop the clock halfway between two steps, so
 * that the few moments a command takes do not change which step is due.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/picture_geometry.h"
#include "support/adventure_session.h"
#include "support/answer_table.h"
#include "support/scratch_picture_folder.h"
#include "support/screen_text.h"
#include "support/stepped_clock_run.h"
#include "support/text_rows.h"
#include "support/tiger_scene.h"

namespace {

using game::Target;
using testing_support::AdventureSession;
using testing_support::CommandAnswer;
using testing_support::padded;

namespace geometry = game::picture_geometry;
namespace tiger_scene = testing_support::tiger_scene;
using tiger_scene::left_edge_after;

constexpr int tiger_colour = 2;
constexpr int band_colour = 1;

// True only while the death line stands on row 23; once F is pressed the question scrolls it up to
// row 22.
bool tomb_shown(AdventureSession& s) {
  return s.row_starts_with(23, "DORN HAS DIED.");
}

// Picture "8" is black but for the tiger, a magenta block where the room captures it.
class TigerRoom : public testing::Test {
 protected:
  // The picture is written in the constructor because a session loads it on entering the room, and
  // the tests build their sessions afterwards.
  TigerRoom() {
    folder_.write_picture("8", 320, 94, [](int x, int y) {
      return x >= tiger_scene::captured.x1 && y >= tiger_scene::captured.y1 ? tiger_colour : 0;
    });
  }

  // The tiger's left edge on a row it covers: the first magenta pixel right of the room's
  // box, or -1.
  static int tiger_left_edge(AdventureSession& s) {
    // Row 60 crosses the tiger's body. The band painted around it has another colour, so the scan
    // passes over it and stops at the tiger itself.
    for (int x = tiger_scene::gone_box.x1; x < 320; ++x) {
      if (s.pixel(x, 60) == tiger_colour) return x;
    }
    return -1;
  }

  testing_support::ScratchPictureFolder folder_;
};

TEST_F(TigerRoom, TigerCreepsTenPixelsASecondAndStrikesOnItsFourteenthStep) {
  AdventureSession s{Target::tiger_room, [](game::GameState&) {}};
  EXPECT_EQ(s.state().timed_scene, game::scene_tiger);
  EXPECT_EQ(s.state().sprite_x, left_edge_after[0]);
  EXPECT_EQ(tiger_left_edge(s), left_edge_after[0]);
  for (int step = 1; step <= tiger_scene::last_step_survived; ++step) {
    SCOPED_TRACE(step);
    const int x = left_edge_after[step];
    // The step must come within 1.1 s of the one before; the clock check below then ties step n to
    // second n, so that small delays cannot add up unseen.
    ASSERT_TRUE(s.advance_until([&] { return s.state().sprite_x == static_cast<float>(x); }, 1.1));
    EXPECT_NEAR(s.now(), step, 0.05) << "one step a second";
    EXPECT_EQ(tiger_left_edge(s), x) << "the tiger is drawn where it stands";
    // The tiger covers columns x to x + width - 1, so this is the first column it has just left.
    EXPECT_EQ(s.pixel(x + tiger_scene::width, 60), band_colour) << "the band clears behind it";
    EXPECT_EQ(s.pixel(x + 50, tiger_scene::drawn_top), tiger_colour) << "drawn from row 37 on";
    // In the same column, the top row of the step's box still shows the band, so the tiger is
    // drawn below that row.
    EXPECT_EQ(s.pixel(x + 50, tiger_scene::step_box.y1), band_colour);
  }
  EXPECT_FALSE(tomb_shown(s)) << "the thirteenth step kept the player alive";
  ASSERT_TRUE(s.advance_until([&] { return tomb_shown(s); }, 1.1)) << s.screen_dump();
  EXPECT_NEAR(s.now(), tiger_scene::seconds_to_strike, 0.05);
  EXPECT_EQ(s.state().sprite_x, left_edge_after[tiger_scene::striking_step]);
}

TEST_F(TigerRoom, AHalfTypedCommandIsLostWhenTheTigerStrikes) {
  AdventureSession s{Target::tiger_room, [](game::GameState& st) { st.has_fish = 1; }};
  // Half a second before the strike, which falls at 14 s.
  s.advance(13.5);
  // Enter is never pressed, so the command does not run and the fish is still there at the tomb.
  s.type("give fi");
  ASSERT_TRUE(s.advance_until([&] { return tomb_shown(s); }, 1));
  EXPECT_EQ(s.state().has_fish, 1);
}

TEST_F(TigerRoom, FishGivenInTimeSendsTheTigerAwayForGood) {
  AdventureSession s{Target::tiger_room, [](game::GameState& st) { st.has_fish = 1; }};
  // The fifth step came at 5 s and the sixth is due at 6 s, which leaves half a second for the
  // command.
  s.advance(5.5);
  ASSERT_EQ(s.state().sprite_x, left_edge_after[5]);
  s.command("throw fish");
  EXPECT_TRUE(s.row_starts_with(22, "THE TIGER LEAVES.")) << s.screen_dump();
  EXPECT_EQ(s.state().tiger_present, 0);
  EXPECT_EQ(s.state().has_fish, 0);
  constexpr geometry::Rect gone = tiger_scene::gone_box;
  EXPECT_EQ(s.pixel(gone.x1, gone.y1), band_colour);
  // The corner x2, y2 is painted too: the box includes its last column and row.
  EXPECT_EQ(s.pixel(gone.x2, gone.y2), band_colour);
  EXPECT_EQ(s.pixel(gone.x1 - 1, 60), 0);
  EXPECT_EQ(s.pixel(200, gone.y1 - 1), tiger_colour) << "the box leaves the tiger's top row";
  EXPECT_EQ(s.pixel(200, gone.y2 + 1), tiger_colour) << "and its bottom row";

  // Twenty seconds is longer than the nine steps the tiger still lacked for its strike. The
  // scene's number stays on the tiger, so that number alone does not show that the timer is
  // running.
  s.advance(20);
  EXPECT_EQ(s.state().sprite_x, left_edge_after[5]) << "the tiger moved after it left";
  EXPECT_EQ(s.state().timed_scene, game::scene_tiger);
  // A key has to dismiss each answer before the next command can be typed.
  s.type("x");
  // The fish was used up by the first throw, so asking again gets the answer for having none.
  s.command("give fish");
  EXPECT_EQ(s.row(22), padded("YOU DON'T HAVE ANY"));
  s.type("x");
  s.command("look");
  EXPECT_TRUE(s.row_starts_with(22, "THERE IS NOTHING OF INTEREST HERE"));
  s.type("x");
  s.command("e");
  EXPECT_EQ(s.state().picture_name, "9") << "east leads to the cavern entrance";
  EXPECT_EQ(s.state().timed_scene, game::scene_none);
}

// The driven session's clock moves only in the game's waits; this run moves it on right after
// the answer is printed, before the answer switches the timer off.
TEST_F(TigerRoom, ATickBetweenTheAnswerAndTheTimerSwitchingOffStillMovesTheTiger) {
  struct Case {
    double typed_at;
    float tiger_x_after;
    bool killed;
  };
  // A jump of 1 s from just after 5.5 s passes the sixth step at 6 s, which only moves the tiger;
  // from just after 13.5 s it passes the fourteenth at 14 s, which kills.
  for (const Case& c :
       {Case{5.5, static_cast<float>(left_edge_after[6]), false},
        Case{13.5, static_cast<float>(left_edge_after[tiger_scene::striking_step]), true}}) {
    SCOPED_TRACE(c.typed_at);
    testing_support::SteppedClockRun run;
    run.type_at(c.typed_at, "give fish\r");
    // The answer may still be on row 22 at later changes of the screen; without this flag the
    // clock would jump again at each of them.
    bool jumped = false;
    run.watch_screen(
        [&](testing_support::SteppedClockRun& r, const platform::FourColourScreen& screen) {
          if (!jumped && testing_support::text_row(screen, 22).rfind("THE TIGER LEAVES.", 0) == 0) {
            jumped = true;
            r.jump(1.0);
          }
        });
    // No key is typed after the command, so the run waits on the answer or at the tomb until the
    // clock passes 30 s, and that is the expected ending.
    run.run(
        Target::tiger_room, [](game::GameState& st) { st.has_fish = 1; }, 30,
        testing_support::SteppedClockRun::Ending::still_going);
    ASSERT_TRUE(jumped);
    EXPECT_EQ(run.state().sprite_x, c.tiger_x_after);
    // A strike during the answer abandons it after its text is printed, so the tiger stays present
    // and the fish is not taken.
    EXPECT_EQ(run.state().tiger_present, c.killed ? 1 : 0);
    EXPECT_EQ(run.state().has_fish, c.killed ? 1 : 0) << "the answer was finished after a death";
    EXPECT_EQ(testing_support::text_row(run.screen(), 23).rfind("DORN HAS DIED.", 0) == 0,
              c.killed);
  }
}

TEST_F(TigerRoom, AnswersWhileTheTigerIsThere) {
  const CommandAnswer cases[] = {
      {"give fish", "YOU DON'T HAVE ANY"},
      {"look", "A TIGER IS GOING TO ATTACK YOU!"},
      {"south", "THAT WAY IS BLOCKED."},
      {"n", "THAT WAY IS BLOCKED."},
      {"east", "THERE IS A TIGER IN THE WAY"},
      {"give tiger fish", "NOT SURE WHAT YOU MEAN BY THAT."},
  };
  AdventureSession s{Target::tiger_room, [](game::GameState&) {}};
  testing_support::expect_answers_at_prompt(s, cases);
  // The refused moves must leave the player in the room, and the refused gifts must leave the
  // tiger there.
  EXPECT_EQ(s.state().picture_name, "8");
  EXPECT_EQ(s.state().tiger_present, 1);
}

TEST_F(TigerRoom, EnteredWithTheTigerGoneHidesItAndStopsTheClock) {
  AdventureSession s{Target::tiger_room, [](game::GameState& st) { st.tiger_present = 0; }};
  EXPECT_EQ(s.pixel(tiger_scene::gone_box.x1, tiger_scene::gone_box.y1), band_colour);
  EXPECT_EQ(s.pixel(250, 60), band_colour);
  EXPECT_EQ(s.pixel(250, tiger_scene::captured.y1), tiger_colour)
      << "the box starts one row below the tiger";
  // A tiger that was present would have struck at 14 s; here it must not have taken even its first
  // step.
  s.advance(20);
  EXPECT_EQ(s.state().sprite_x, left_edge_after[0]);
  EXPECT_EQ(s.state().timed_scene, game::scene_tiger);
  s.command("look");
  EXPECT_TRUE(s.row_starts_with(22, "THERE IS NOTHING OF INTEREST HERE"));
}

TEST_F(TigerRoom, WestAndBackRestartsTheTigerAtItsPlace) {
  AdventureSession s{Target::tiger_room, [](game::GameState& st) { st.yeti_gone = 1; }};
  s.advance(3.5);
  ASSERT_EQ(s.state().sprite_x, left_edge_after[3]);
  s.command("w");
  EXPECT_EQ(s.state().picture_name, "4") << "west leads to the yeti bridge";
  EXPECT_EQ(s.state().timed_scene, game::scene_none);
  // With no scene timed, the sprite's place keeps the value of the third step while the player is
  // away, and only entering the room again resets it.
  s.advance(5);
  EXPECT_EQ(s.state().sprite_x, left_edge_after[3]) << "the ticks left running moved the tiger";

  s.command("e");
  EXPECT_EQ(s.state().picture_name, "8");
  EXPECT_EQ(s.state().sprite_x, left_edge_after[0]);
  // The player comes back at about 8.5 s, so the old beat would bring a step at 9 s, half a second
  // later. No step after 0.9 s shows that the beat started afresh.
  s.advance(0.9);
  EXPECT_EQ(s.state().sprite_x, left_edge_after[0])
      << "the old beat went on after the timer was set again";
  s.advance(0.2);
  EXPECT_EQ(s.state().sprite_x, left_edge_after[1]);
}

// Picture "AA1", the wizard's sprite, is a small grey square.
TEST_F(TigerRoom, GoEndWithTheTigerThereLetsItGoOnStrikingInTheCavern) {
  folder_.write_plain_picture("AA1", 8, 8, 3);
  AdventureSession s{Target::tiger_room, [](game::GameState&) {}};
  s.advance(2.5);
  ASSERT_EQ(s.state().sprite_x, left_edge_after[2]);
  s.command("go end");
  EXPECT_TRUE(s.row_starts_with(22, "YOU ARE STANDING IN THE CAVERN")) << s.screen_dump();
  EXPECT_EQ(s.state().timed_scene, game::scene_tiger);

  // The cavern sets the timer to a two-second beat at about 2.5 s, so the third step is due at 4.5
  // s: not yet at 4.4 s, but done at 4.6 s.
  s.advance(1.9);
  EXPECT_EQ(s.state().sprite_x, left_edge_after[2])
      << "the cavern's timer setting restarts the beat at 2 s";
  s.advance(0.2);
  EXPECT_EQ(s.state().sprite_x, left_edge_after[3]);
  EXPECT_EQ(s.pixel(left_edge_after[3], tiger_scene::drawn_top), 3)
      << "the cavern's own sprite is drawn in the tiger's place";
  EXPECT_EQ(s.pixel(250, 60), band_colour) << "no tiger is drawn";

  ASSERT_TRUE(s.advance_until([&] { return tomb_shown(s); }, 30)) << s.screen_dump();
  // Two of the fourteen steps were taken in the room. The remaining twelve, counted from 2.5 s and
  // including the one seen above, take 24 s and put the strike at 26.5 s.
  EXPECT_NEAR(s.now(), 2.5 + 12 * 2, 0.05) << "twelve more steps, two seconds apart";
  for (const platform::QueuedNote& note : s.notes()) EXPECT_NE(note.note.hertz, 200);
}

TEST_F(TigerRoom, GoEndThenPassingTheCavernsTextsHandsTheTimerToTheWizard) {
  AdventureSession s{Target::tiger_room, [](game::GameState&) {}};
  s.advance(2.5);
  s.command("go end");
  // Two keys pass the cavern's texts; until then the timer still belongs to the tiger.
  s.type("x");
  s.type("x");
  EXPECT_EQ(s.state().timed_scene, game::scene_wizard);
  s.advance(10.5);
  // At the two-second beat, 10.5 s would have brought the tiger five steps on; its place has not
  // changed, because the ticks now go to the wizard's count.
  EXPECT_EQ(s.state().sprite_x, left_edge_after[2]);
  EXPECT_EQ(s.state().wizard_ticks_left, 25);
}

}  // namespace
