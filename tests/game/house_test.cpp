/*
 * Plays the house through typed keys and reads back the screen rows and the game state. Tests of
 * the place itself come first, then those of the twenty-cell command line, of commands that work
 * everywhere, and of the F1 list. A test types a command, checks rows 22 and 23, and then types a
 * key to release the prompt; without that key the next command would lose its first letter to the
 * waiting prompt. Where a tune holds the game, the clock has to be advanced before the state is
 * read.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/adventure_session.h"
#include "support/text_rows.h"

namespace {

using testing_support::AdventureSession;
using testing_support::padded;
using testing_support::with_prompt;

// The house with a new game's state, F1 on, as the start-up screens leave it.
AdventureSession house() {
  return AdventureSession{game::Target::house, [](game::GameState&) {}};
}

TEST(House, AnswersEachCommandOfItsTable) {
  struct Case {
    const char* typed;
    std::string row22;
    std::string row23;
  };
  // The last four rows are refusals: here the bung and the feather can't be had with these words,
  // and directions lead nowhere.
  const Case cases[] = {
      {"look", "THIS IS YOUR HOUSE. YOU SEE A CLOSET,", "BED AND DOOR."},
      {"look closet", "IT'S A CLOSET.", ""},
      {"look bed", "IT'S A BED. YOUR PILLOW IS ON TOP OF", "THE BED."},
      {"get pillow", "YOU DON'T NEED THE PILLOW.", ""},
      {"look pillow", "THERE IS A FEATHER HERE.", ""},
      {"look door", "IT'S A DOOR. MAYBE YOU SHOULD OPEN IT.", ""},
      {"get bung", "I'M NOT SURE WHAT YOU MEAN.", ""},
      {"take feather", "I'M NOT SURE WHAT YOU MEAN.", ""},
      {"n", "I'M NOT SURE WHAT YOU MEAN.", ""},
      {"west", "I'M NOT SURE WHAT YOU MEAN.", ""},
  };
  // One session serves all the rows, so each of them also shows that the one before left the
  // command line ready.
  AdventureSession s = house();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    s.command(c.typed);
    EXPECT_EQ(s.row(22), padded(c.row22)) << s.screen_dump();
    EXPECT_EQ(s.row(23), with_prompt(c.row23));
    s.type("x");
    EXPECT_EQ(s.row(22), padded(""));
    EXPECT_EQ(s.row(23), padded("")) << "the prompt did not blank its rows";
  }
}

TEST(House, TheBungAndTheFeatherAreFoundWithTheFindTuneAndFoundAgainOnceUsedUp) {
  AdventureSession s = house();
  s.command("open closet");
  EXPECT_EQ(s.row(22), padded("YOU OPEN THE CLOSET AND SEE A BUNG."));
  // The words come first and the item is counted only after the tune, so this check has to stand
  // before the clock moves.
  EXPECT_EQ(s.state().has_bung, 0) << "the bung counted before its tune ended";
  s.advance(2);
  EXPECT_EQ(s.row(23), with_prompt("YOU PICK IT UP."));
  EXPECT_EQ(s.state().has_bung, 1);
  // Kept so that the second look into the closet can be shown to add no notes.
  const std::size_t notes_after_find = s.notes().size();
  EXPECT_EQ(notes_after_find, 7U) << "the find tune has seven notes";
  s.type("x");
  s.command("open closet");
  EXPECT_EQ(s.row(22), padded("THERE IS NOTHING IN THE CLOSET."));
  EXPECT_EQ(s.notes().size(), notes_after_find) << "no tune for an empty closet";
  s.type("x");

  s.command("get feather");
  s.advance(2);
  s.type("x");
  s.command("look pillow");
  EXPECT_EQ(s.row(22), padded("THERE IS NOTHING OF INTEREST HERE."));
  s.type("x");

  // Clearing the fields by hand stands in for using the things up elsewhere. The house goes by
  // what is carried now and keeps no memory of an earlier find.
  s.state().has_feather = 0;
  s.state().has_bung = 0;
  s.command("look pillow");
  EXPECT_EQ(s.row(22), padded("THERE IS A FEATHER HERE.")) << "a feather given away comes back";
  s.type("x");
  s.command("open closet");
  EXPECT_EQ(s.row(22), padded("YOU OPEN THE CLOSET AND SEE A BUNG."));
}

TEST(CommandLine, AssemblesTypedLinesIntoCommands) {
  // Built from a list of characters because a plain literal would end at the leading zero
  // character.
  const std::string left{'\0', '\x4b'};
  struct Case {
    std::string typed;
    std::string command;
  };
  // The line has twenty cells, and a run of three blanks ends the command, leaving one blank.
  // Seventeen letters leave three blank cells and so end in one blank; eighteen leave two, and
  // both stay; twenty leave none. Past the twentieth, each key replaces the last cell, so
  // twenty-five letters end in "SY". A single direction letter becomes the full word only when it
  // stands in the first cell.
  const Case cases[] = {
      {"", " "},
      {"look closet", "LOOK CLOSET "},
      {"e", "EAST "},
      {"e  ", "EAST "},
      {" e", " E "},
      {"w", "WEST "},
      {"s", "SOUTH "},
      {"N", "NORTH "},
      {"LOOK   CLOSET", "LOOK "},
      {"LOOK  CLOSET", "LOOK  CLOSET "},
      {"abcdefghijklmnopq", "ABCDEFGHIJKLMNOPQ "},
      {"abcdefghijklmnopqr", "ABCDEFGHIJKLMNOPQR  "},
      {"abcdefghijklmnopqrs", "ABCDEFGHIJKLMNOPQRS "},
      {"abcdefghijklmnopqrst", "ABCDEFGHIJKLMNOPQRST"},
      {"abcdefghijklmnopqrstuvwxy", "ABCDEFGHIJKLMNOPQRSY"},
      {"lookx\b closet", "LOOK CLOSET "},
      {"\b\blook", "LOOK "},
      {"look closetx\b", "LOOK CLOSET "},
      {"look\b\b", "LO "},
      {"abcdefghijklmnopqrstu\b", "ABCDEFGHIJKLMNOPQRS "},
      {"look" + left + "door", "LOOK" + std::string(1, '\0') + "\x4b" + "DOOR "},
  };
  AdventureSession s = house();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    s.command(c.typed);
    EXPECT_EQ(s.state().player_command, c.command);
    EXPECT_EQ(s.state().cursor_cell, 0);
    s.type("x");
  }
}

TEST(CommandLine, EchoesKeysAsTypedOnRow22) {
  AdventureSession s = house();
  s.type("look clo");
  EXPECT_EQ(s.row(22), padded("look clo"));
  s.type("\b\b");
  EXPECT_EQ(s.row(22), padded("look c"));
  // Six cells are taken, so "a" to "n" fill the other fourteen; "o" to "w" then replace one
  // another in the last cell, which ends as "w".
  s.type("abcdefghijklmnopqrstuvw");
  EXPECT_EQ(s.row(22), padded("look cabcdefghijklmw"))
      << "keys past the twentieth overwrite the last cell";
}

TEST(CommandLine, BackspaceBlanksTheCellsItStepsBackOverOnTheScreenAndInTheCommand) {
  AdventureSession s = house();
  s.type("look clo");
  s.type("\b\b\b\b");
  EXPECT_EQ(s.row(22), padded("look"));
  // Five backspaces for four letters, one more than there is to delete.
  s.type("\b\b\b\b\b");
  EXPECT_EQ(s.row(22), padded("")) << "backspace past the first cell stays there";
  s.type("b");
  EXPECT_EQ(s.row(22), padded("b")) << "the next key redraws every cell, the blanked ones blank";
  // Types nothing more and just ends the line that already holds "b".
  s.command("");
  EXPECT_EQ(s.state().player_command, "B ");
}

TEST(CommandsEverywhere, EatingAndUsingChangeTheState) {
  AdventureSession s{game::Target::house, [](game::GameState& st) {
                       st.has_pie = 1;
                       st.vegetables_count = 2;
                       st.bucket_state = 1;
                       st.has_mushroom = 1;
                       st.has_bung = 1;
                     }};
  s.command("eat pie");
  // The first key ends the command's own wait, the second the house's fallback prompt.
  s.type("xx");
  s.command("eat pie");
  EXPECT_EQ(s.row(23), padded("YOU DON'T HAVE ANY."));
  s.type("xx");
  s.command("eat vegetables");
  s.type("xx");
  EXPECT_EQ(s.state().vegetables_count, 0);
  EXPECT_EQ(s.state().has_eaten, 1);

  s.command("use bung");
  EXPECT_EQ(s.row(22), padded("YOU PLUG UP THE HOLE IN THE BUCKET"));
  s.advance(0.01);  // the pickup tune holds the game for a moment of its length
  s.type("xx");
  EXPECT_EQ(s.state().bucket_state, 2);
  EXPECT_EQ(s.state().has_bung, 0);

  // Set directly, because the mushroom dissolves only in a bucket of water.
  s.state().bucket_state = 3;
  s.command("use mushroom");
  s.type("x");
  EXPECT_EQ(s.row(22), padded("YOU PUT THE MUSHROOM IN THE BUCKET")) << s.screen_dump();
  EXPECT_EQ(s.row(23), padded("AND IT DISSOLVES INTO A POISON."));
  s.advance(0.3);  // this tune waits behind the rest of the one before it
  s.type("xx");
  EXPECT_EQ(s.state().bucket_state, 4);
  EXPECT_EQ(s.state().has_mushroom, 0);
}

TEST(CommandsEverywhere, QuitEndsAndFullscreenAsksForFullScreen) {
  AdventureSession s = house();
  s.command("fullscreen");
  // The command has no key wait of its own, so the fallback answer below is already on the screen.
  EXPECT_TRUE(s.backend().full_screen_requested());
  EXPECT_EQ(s.row(22), padded("I'M NOT SURE WHAT YOU MEAN."));
  s.type("x");
  s.command("q");
  EXPECT_EQ(s.row(22), padded("I'M NOT SURE WHAT YOU MEAN.")) << "Q alone is no command";
  s.type("x");
  s.command("quit");
  EXPECT_EQ(s.row(25), padded("Press any key to continue"));
  s.type("x");
  EXPECT_TRUE(s.finished());
}

TEST(Inventory, ListsWhatIsCarriedUntilAKeyAndThePromptStillWaits) {
  AdventureSession s{game::Target::house, [](game::GameState& st) {
                       st.has_bung = 1;
                       st.has_feather = 1;
                       st.gold_coins = 50;
                       st.vegetables_count = 2;
                       st.bucket_state = 3;
                     }};
  s.command("look");
  s.press_f1();
  EXPECT_EQ(s.row(22), "BUNG, FEATHER, GOLD, VEGETABLES, BUCKET ");
  EXPECT_EQ(s.row(23), padded("OF WATER, ")) << "the list wraps at column 40";
  // Pressed while the list is waiting, so two waits are now open, and each takes a key of its own.
  s.press_f1();
  s.type("x");
  EXPECT_EQ(s.row(22), "BUNG, FEATHER, GOLD, VEGETABLES, BUCKET ") << "a second F1 shows it again";
  s.type("x");
  EXPECT_EQ(s.row(22), padded(""));
  EXPECT_EQ(s.row(23), padded("")) << "the answer and the prompt's dots were not blanked";
  // The "l" releases the prompt of the earlier "look", and the command line gets only the rest.
  s.command("look door");
  EXPECT_EQ(s.state().player_command, "OOK DOOR ")
      << "after the list the prompt still waits, and takes the first key typed";
}

}  // namespace
