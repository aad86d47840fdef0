#include <gtest/gtest.h>

#include <string>

#include "support/adventure_session.h"
#include "support/scratch_picture_folder.h"
#include "support/text_rows.h"

namespace {

using testing_support::AdventureSession;
using testing_support::blank_row;

// A player who reads every answer: each step lets the game finish what it does (tunes,
// animations) before looking, and a step that goes wrong stops the run where it went wrong.
class WinningRun : public testing::Test {
 protected:
  // A command whose answer ends with the "..." prompt, which is then dismissed.
  void answered(const std::string& typed, const std::string& first_line) {
    SCOPED_TRACE(typed);
    s_.command(typed);
    ASSERT_TRUE(s_.advance_until([&] { return s_.prompt_shown(); }, 15)) << s_.screen_dump();
    ASSERT_TRUE(s_.row_starts_with(22, first_line)) << s_.screen_dump();
    s_.type("x");
  }

  // Keys typed until row 22 shows `text`: for answers that wait for a key on their way.
  void until_row_22_shows(const std::string& keys, const std::string& text) {
    SCOPED_TRACE(keys);
    s_.type(keys);
    ASSERT_TRUE(s_.advance_until([&] { return s_.row_starts_with(22, text); }, 15))
        << s_.screen_dump();
  }

  void moved(const std::string& typed, const std::string& picture) {
    SCOPED_TRACE(typed);
    s_.command(typed);
    ASSERT_TRUE(s_.advance_until([&] { return s_.state().picture_name == picture; }, 5))
        << s_.screen_dump();
  }

  testing_support::ScratchPictureFolder folder_;
  AdventureSession s_;
};

TEST_F(WinningRun, FromTheTitleScreenToTheEndOfTheProgram) {
  s_.play_to_house();
  ASSERT_EQ(s_.state().picture_name, "1");

  ASSERT_NO_FATAL_FAILURE(answered("open closet", "YOU OPEN THE CLOSET AND SEE A BUNG."));
  ASSERT_NO_FATAL_FAILURE(answered("get feather", "YOU PICK UP THE FEATHER."));
  ASSERT_NO_FATAL_FAILURE(moved("open door", "2"));

  ASSERT_NO_FATAL_FAILURE(moved("n", "3"));
  ASSERT_NO_FATAL_FAILURE(answered("look hole", "YOU FIND SOME GOLD COINS INSIDE"));
  ASSERT_NO_FATAL_FAILURE(answered("get bark", "YOU PICK UP THE BARK."));
  ASSERT_NO_FATAL_FAILURE(moved("s", "2"));

  ASSERT_NO_FATAL_FAILURE(moved("s", "6"));
  ASSERT_NO_FATAL_FAILURE(answered("buy pie", "YOU BUY A DELICIOUS PIE"));
  ASSERT_NO_FATAL_FAILURE(answered("buy vegetables", "YOU BUY SOME VEGETABLES"));
  EXPECT_EQ(s_.state().gold_coins, 0);
  ASSERT_NO_FATAL_FAILURE(moved("s", "7"));
  s_.command("throw bark");
  ASSERT_NO_FATAL_FAILURE(until_row_22_shows("", "YOU THROW THE BARK AND THE DOG LEAVES."));
  ASSERT_NO_FATAL_FAILURE(until_row_22_shows("x", "THE FISHERMAN GIVES YOU AN EXTRA FISHING"));
  s_.type("x");
  ASSERT_NO_FATAL_FAILURE(moved("n", "6"));
  ASSERT_NO_FATAL_FAILURE(moved("n", "2"));

  ASSERT_NO_FATAL_FAILURE(moved("w", "5"));
  ASSERT_NO_FATAL_FAILURE(answered("get pod", "OK. IT IS WARM TO THE TOUCH."));
  ASSERT_NO_FATAL_FAILURE(answered("give feather", "YOU GIVE THE FEATHER TO THE BIRD."));
  ASSERT_NO_FATAL_FAILURE(moved("e", "2"));

  ASSERT_NO_FATAL_FAILURE(moved("n", "3"));
  ASSERT_NO_FATAL_FAILURE(moved("e", "13"));
  ASSERT_NO_FATAL_FAILURE(answered("get bucket", "OK."));
  ASSERT_NO_FATAL_FAILURE(answered("get mushroom", "OK."));
  s_.command("use bung");
  ASSERT_NO_FATAL_FAILURE(until_row_22_shows("", "YOU PLUG UP THE HOLE IN THE BUCKET"));
  s_.type("x");
  s_.type("x");
  ASSERT_NO_FATAL_FAILURE(moved("e", "14"));
  ASSERT_TRUE(s_.row_starts_with(22, "YOU ARE HUNGRY.")) << s_.screen_dump();
  s_.type("x");
  ASSERT_NO_FATAL_FAILURE(answered("use bucket", "YOU FILL THE BUCKET"));
  s_.command("use mushroom");
  ASSERT_NO_FATAL_FAILURE(until_row_22_shows("x", "YOU PUT THE MUSHROOM IN THE BUCKET"));
  s_.type("x");
  s_.type("x");
  EXPECT_EQ(s_.state().bucket_state, game::bucket_of_poison);
  s_.command("eat vegetables");
  s_.type("x");
  s_.type("x");
  EXPECT_EQ(s_.state().has_eaten, 1);
  ASSERT_NO_FATAL_FAILURE(moved("w", "13"));
  ASSERT_NO_FATAL_FAILURE(moved("w", "3"));
  ASSERT_NO_FATAL_FAILURE(moved("s", "2"));

  ASSERT_NO_FATAL_FAILURE(moved("e", "4"));
  ASSERT_NO_FATAL_FAILURE(answered("use pole", "YOU USE THE WORM AND CATCH A FISH!"));
  s_.command("throw pie");
  ASSERT_NO_FATAL_FAILURE(until_row_22_shows("", "YOU THROW THE PIE."));
  s_.type("x");
  ASSERT_TRUE(s_.advance_until([&] { return s_.prompt_shown(); }, 15)) << s_.screen_dump();
  s_.type("x");
  EXPECT_EQ(s_.state().yeti_gone, 1);
  ASSERT_NO_FATAL_FAILURE(moved("e", "8"));
  ASSERT_NO_FATAL_FAILURE(answered("give fish", "THE TIGER LEAVES."));
  ASSERT_NO_FATAL_FAILURE(moved("e", "9"));

  s_.command("talk dwarf");
  s_.type("x");
  s_.type("x");
  ASSERT_NO_FATAL_FAILURE(until_row_22_shows("x", blank_row));
  s_.command("give poison");
  ASSERT_NO_FATAL_FAILURE(until_row_22_shows("", "THANKS FOR THE SOUP!"));
  s_.type("x");
  s_.type("x");
  ASSERT_NO_FATAL_FAILURE(answered("get sword", "OK."));
  ASSERT_NO_FATAL_FAILURE(moved("n", "AA1"));

  s_.type("x");
  s_.type("x");
  s_.advance(9);
  EXPECT_EQ(s_.state().wizard_ticks_left, 26);
  s_.command("throw thermal pod");
  ASSERT_TRUE(s_.row_starts_with(5, "            CONGRATULATIONS")) << s_.screen_dump();
  // The game's state lives on the game thread, which ends with the program.
  const game::GameState& state = s_.state();
  EXPECT_EQ(state.has_sword, 1);
  EXPECT_EQ(state.has_pole, 1);
  EXPECT_EQ(state.has_thermal_pod, 1);
  EXPECT_EQ(state.tiger_present, 0);
  EXPECT_EQ(state.dwarf_asleep, 1);
  EXPECT_EQ(state.dog_gone, 1);
  EXPECT_EQ(state.bird_gone, 1);
  s_.advance(3.1);
  s_.type("x");
  s_.type("x");
  ASSERT_TRUE(s_.row_starts_with(25, "Press any key to continue")) << s_.screen_dump();
  EXPECT_FALSE(s_.finished());
  s_.type("x");
  EXPECT_TRUE(s_.finished());

  EXPECT_TRUE(s_.backend().error_messages().empty());
}

}  // namespace
