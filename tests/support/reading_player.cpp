/*
 * Wraps an AdventureSession in steps that type something, advance the clock until the expected
 * result shows or a limit runs out, and fail with a screen dump otherwise. The walk at the end
 * chains these steps into one fixed route. Its order matters, because things are fetched before
 * the place that uses them: the bark for the dog, the feather for the bird, the pie for the yeti,
 * the fish for the tiger.
 */
#include "support/reading_player.h"

#include <gtest/gtest.h>

#include "support/text_rows.h"

namespace testing_support {

void ReadingPlayer::answered(const std::string& typed, const std::string& first_line) {
  SCOPED_TRACE(typed);
  s_.command(typed);
  // Waits for the prompt first, so that row 22 is checked only once the answer is complete. A
  // failed assertion returns from here, and the closing key is then not typed.
  ASSERT_TRUE(s_.advance_until([&] { return s_.prompt_shown(); }, 15)) << s_.screen_dump();
  ASSERT_TRUE(s_.row_starts_with(22, first_line)) << s_.screen_dump();
  s_.type("x");
}

// With empty `keys` it types nothing and only waits, which suits a text that the last command is
// already bringing up. The text is left on the screen, so the caller types the key that dismisses
// it.
void ReadingPlayer::until_row_22_shows(const std::string& keys, const std::string& text) {
  SCOPED_TRACE(keys);
  s_.type(keys);
  ASSERT_TRUE(s_.advance_until([&] { return s_.row_starts_with(22, text); }, 15))
      << s_.screen_dump();
}

void ReadingPlayer::moved(const std::string& typed, const std::string& picture) {
  SCOPED_TRACE(typed);
  s_.command(typed);
  // Watches the game's state rather than the screen, so arrival counts as soon as the picture's
  // name changes, even if a text there still waits for a key.
  ASSERT_TRUE(s_.advance_until([&] { return s_.state().picture_name == picture; }, 5))
      << s_.screen_dump();
  // Reached only after a successful move, since the assertion above returns on failure.
  on_arrival(picture);
}

void walk_from_the_house_to_the_wizards_cavern(ReadingPlayer& player) {
  AdventureSession& s = player.session();
  ASSERT_EQ(s.state().picture_name, "1");
  ASSERT_NO_FATAL_FAILURE(player.answered("open closet", "YOU OPEN THE CLOSET AND SEE A BUNG."));
  ASSERT_NO_FATAL_FAILURE(player.answered("get feather", "YOU PICK UP THE FEATHER."));
  ASSERT_NO_FATAL_FAILURE(player.moved("open door", "2"));

  ASSERT_NO_FATAL_FAILURE(player.moved("n", "3"));
  ASSERT_NO_FATAL_FAILURE(player.answered("look hole", "YOU FIND SOME GOLD COINS INSIDE"));
  ASSERT_NO_FATAL_FAILURE(player.answered("get bark", "YOU PICK UP THE BARK."));
  ASSERT_NO_FATAL_FAILURE(player.moved("s", "2"));

  ASSERT_NO_FATAL_FAILURE(player.moved("s", "6"));
  ASSERT_NO_FATAL_FAILURE(player.answered("buy pie", "YOU BUY A DELICIOUS PIE"));
  ASSERT_NO_FATAL_FAILURE(player.answered("buy vegetables", "YOU BUY SOME VEGETABLES"));
  // The pie and the vegetables together use up the coins found in the hole.
  EXPECT_EQ(s.state().gold_coins, 0);
  ASSERT_NO_FATAL_FAILURE(player.moved("s", "7"));
  // Typed directly because the answer comes in two texts with a key between them, which answered()
  // does not handle.
  s.command("throw bark");
  ASSERT_NO_FATAL_FAILURE(player.until_row_22_shows("", "YOU THROW THE BARK AND THE DOG LEAVES."));
  ASSERT_NO_FATAL_FAILURE(
      player.until_row_22_shows("x", "THE FISHERMAN GIVES YOU AN EXTRA FISHING"));
  s.type("x");
  ASSERT_NO_FATAL_FAILURE(player.moved("n", "6"));
  ASSERT_NO_FATAL_FAILURE(player.moved("n", "2"));

  ASSERT_NO_FATAL_FAILURE(player.moved("w", "5"));
  ASSERT_NO_FATAL_FAILURE(player.answered("get pod", "OK. IT IS WARM TO THE TOUCH."));
  ASSERT_NO_FATAL_FAILURE(player.answered("give feather", "YOU GIVE THE FEATHER TO THE BIRD."));
  ASSERT_NO_FATAL_FAILURE(player.moved("e", "2"));

  ASSERT_NO_FATAL_FAILURE(player.moved("n", "3"));
  ASSERT_NO_FATAL_FAILURE(player.moved("e", "13"));
  ASSERT_NO_FATAL_FAILURE(player.answered("get bucket", "OK."));
  ASSERT_NO_FATAL_FAILURE(player.answered("get mushroom", "OK."));
  s.command("use bung");
  ASSERT_NO_FATAL_FAILURE(player.until_row_22_shows("", "YOU PLUG UP THE HOLE IN THE BUCKET"));
  s.type("x");
  s.type("x");
  ASSERT_NO_FATAL_FAILURE(player.moved("e", "14"));
  // Arriving here brings up a text of its own, which has to be dismissed before the next command.
  ASSERT_TRUE(s.row_starts_with(22, "YOU ARE HUNGRY.")) << s.screen_dump();
  s.type("x");
  ASSERT_NO_FATAL_FAILURE(player.answered("use bucket", "YOU FILL THE BUCKET"));
  s.command("use mushroom");
  // The "x" moves past an earlier text to reach this one.
  ASSERT_NO_FATAL_FAILURE(player.until_row_22_shows("x", "YOU PUT THE MUSHROOM IN THE BUCKET"));
  s.type("x");
  s.type("x");
  EXPECT_EQ(s.state().bucket_state, game::bucket_of_poison);
  s.command("eat vegetables");
  s.type("x");
  s.type("x");
  EXPECT_EQ(s.state().has_eaten, 1);
  ASSERT_NO_FATAL_FAILURE(player.moved("w", "13"));
  ASSERT_NO_FATAL_FAILURE(player.moved("w", "3"));
  ASSERT_NO_FATAL_FAILURE(player.moved("s", "2"));

  ASSERT_NO_FATAL_FAILURE(player.moved("e", "4"));
  ASSERT_NO_FATAL_FAILURE(player.answered("use pole", "YOU USE THE WORM AND CATCH A FISH!"));
  s.command("throw pie");
  ASSERT_NO_FATAL_FAILURE(player.until_row_22_shows("", "YOU THROW THE PIE."));
  s.type("x");
  ASSERT_TRUE(s.advance_until([&] { return s.prompt_shown(); }, 15)) << s.screen_dump();
  s.type("x");
  EXPECT_EQ(s.state().yeti_gone, 1);
  ASSERT_NO_FATAL_FAILURE(player.moved("e", "8"));
  ASSERT_NO_FATAL_FAILURE(player.answered("give fish", "THE TIGER LEAVES."));
  ASSERT_NO_FATAL_FAILURE(player.moved("e", "9"));

  s.command("talk dwarf");
  s.type("x");
  s.type("x");
  // Here the sign to go on is row 22 turning blank, not a new text.
  ASSERT_NO_FATAL_FAILURE(player.until_row_22_shows("x", blank_row));
  s.command("give poison");
  ASSERT_NO_FATAL_FAILURE(player.until_row_22_shows("", "THANKS FOR THE SOUP!"));
  s.type("x");
  s.type("x");
  ASSERT_NO_FATAL_FAILURE(player.answered("get sword", "OK."));
  ASSERT_NO_FATAL_FAILURE(player.moved("n", "AA1"));
}

}  // namespace testing_support
