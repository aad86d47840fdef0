/*
 * Checks what follows the throwing of the thermal pod, with each game started in the wizard's
 * cavern and the pod already in hand. One test moves the session's clock by hand between keys and
 * checks the closing text, the tunes, the pause and the key waits after it. The other runs on a
 * stepped clock and samples the screen from a callback, because the picture it wants is replaced
 * before the game next waits. Both spend two keys on the opening texts before they type the
 * command.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/adventure_session.h"
#include "support/scratch_picture_folder.h"
#include "support/screen_text.h"
#include "support/stepped_clock_run.h"
#include "support/text_rows.h"

namespace {

using game::Target;
using testing_support::AdventureSession;
using testing_support::blank_row;
using testing_support::full_block_row;
using testing_support::light_shade_row;
using testing_support::medium_shade_row;
using testing_support::padded;

void carry_the_pod(game::GameState& s) {
  s.has_thermal_pod = 1;
}

class Victory : public testing::Test {
 protected:
  // As a member it exists before the test body starts a game and outlives the session declared
  // there.
  testing_support::ScratchPictureFolder folder_;
};

TEST_F(Victory, ClosingScreenPausesThreeSecondsThenTakesTwoKeysAndTheClosingPrompt) {
  AdventureSession s{Target::wizards_cavern, carry_the_pod};
  s.type("x");
  s.type("x");
  // The countdown beeps every two seconds once the opening texts are passed, so 4.5 seconds leave
  // two beeps, at 2 and 4. The count of 200 Hz notes at the end relies on this.
  s.advance(4.5);
  s.command("throw thermal pod");
  const double won = s.now();
  const std::string expected_rows[] = {full_block_row,
                                       medium_shade_row,
                                       light_shade_row,
                                       blank_row,
                                       padded("            CONGRATULATIONS"),
                                       blank_row,
                                       padded("YOU HAVE DEFEATED THE EVIL WIZARD."),
                                       padded("I HOPE YOU HAVE ENJOYED THIS GAME."),
                                       padded("CREATED FOR STORYSMITHON 2020."),
                                       padded("               THE END."),
                                       blank_row,
                                       light_shade_row,
                                       medium_shade_row,
                                       full_block_row,
                                       blank_row};
  for (int row = 1; row <= 15; ++row) {
    EXPECT_EQ(s.row(row), expected_rows[row - 1]) << "row " << row << "\n" << s.screen_dump();
  }

  // A negative start means that no tune has been found yet; if none is queued, the comparison with
  // the moment of victory fails.
  double first_start = -1;
  double last_end = 0;
  for (const platform::QueuedNote& queued : s.notes()) {
    // Notes from before the victory and the 200 Hz countdown beeps are left out, so that the span
    // measured is that of the tunes alone.
    if (queued.start_seconds < won - 0.01 || queued.note.hertz == 200) continue;
    if (first_start < 0) first_start = queued.start_seconds;
    last_end = queued.start_seconds + queued.note.seconds();
  }
  EXPECT_NEAR(first_start, won, 0.05) << "the victory tunes were not queued at once";
  EXPECT_NEAR(last_end - first_start, 7.39, 0.1);

  s.advance(1);
  // These keys arrive one second into the pause. They must not shorten it, but they stay queued
  // and answer the two key waits after it: at 2.8 seconds row 25 is still blank, at 3.2 the prompt
  // is there.
  s.type("ab");
  s.advance(1.8);
  EXPECT_EQ(s.row(25), blank_row) << "the pause was cut short";
  s.advance(0.4);
  EXPECT_TRUE(s.row_starts_with(25, "Press any key to continue"))
      << "the keys typed in the pause did not answer the two key waits\n"
      << s.screen_dump();
  // Ten seconds would hold five more beeps if the countdown were still running.
  s.advance(10);
  EXPECT_EQ(s.state().has_thermal_pod, 1);
  int beeps = 0;
  for (const platform::QueuedNote& queued : s.notes())
    if (queued.note.hertz == 200) ++beeps;
  EXPECT_EQ(beeps, 2) << "the wizard beeped after the victory";
  EXPECT_FALSE(s.finished()) << "the closing prompt took a key typed before it";
  s.type("z");
  EXPECT_TRUE(s.finished());
}

// The victory screen stands for no time before the closing screen replaces it, so this run
// looks at the screen at every step instead of between the game's waits.
TEST_F(Victory, ShowsTheMeltedWizardWithItsTwoLinesFirst) {
  folder_.write_plain_picture("0", 320, 166, 1);
  folder_.write_plain_picture("AA1", 16, 16, 2);
  folder_.write_plain_picture("WIZ", 16, 16, 3);
  testing_support::SteppedClockRun run;
  run.type_at(0, "xx");
  run.type_at(1, "throw thermal pod\r");
  std::string first_line;
  // No screen colour is negative, so a value left at -1 shows that the victory screen was not
  // seen.
  int wizard_sprite = -1;
  int left_of_wizard_sprite = -1;
  int above_wizard_sprite = -1;
  int cavern_sprite = -1;
  int cavern = -1;
  run.watch_screen([&](testing_support::SteppedClockRun&,
                       const platform::FourColourScreen& screen) {
    if (!first_line.empty()) return;
    // The second line is the trigger, so that the first can be read from the same screen. Later
    // steps return early and cannot overwrite these samples.
    if (testing_support::text_row(screen, 23) != padded("HIS SHRIEKS OF PAIN SHAKE THE CAVE.")) {
      return;
    }
    first_line = testing_support::text_row(screen, 22);
    wizard_sprite = screen.pixel(39, 7);
    left_of_wizard_sprite = screen.pixel(38, 7);
    above_wizard_sprite = screen.pixel(39, 6);
    // Each picture has a colour of its own. The 16 by 16 melting wizard at (39, 7) ends at (54,
    // 22), so this point tests that the other sprite is still on the screen.
    cavern_sprite = screen.pixel(109, 65);
    cavern = screen.pixel(300, 100);
  });
  run.run(Target::wizards_cavern, carry_the_pod, 10,
          testing_support::SteppedClockRun::Ending::still_going);
  EXPECT_EQ(first_line, padded("THE THERMAL POD MELTS THE WIZARD."));
  EXPECT_EQ(wizard_sprite, 3) << "the melting wizard's corner stands at (39, 7)";
  EXPECT_EQ(left_of_wizard_sprite, 1);
  EXPECT_EQ(above_wizard_sprite, 1);
  EXPECT_EQ(cavern_sprite, 2);
  EXPECT_EQ(cavern, 1);
  EXPECT_EQ(run.state().picture_name, "WIZ");
  EXPECT_EQ(testing_support::text_row(run.screen(), 5), padded("            CONGRATULATIONS"));
  EXPECT_TRUE(run.error_messages().empty());
}

}  // namespace
